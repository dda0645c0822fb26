/*
 * Stores each drawing call as a Record and paints nothing, so that a page can be examined or
 * dumped as text afterwards. The draw methods go through add, which stamps the operation, position
 * and current page, and then fill in their own fields. Text is measured through m_widthOf and
 * m_fixedLineHeight, which either follow FontMapper or give fixed figures. strings, texts, ofKind
 * and dump read the list without changing it.
 */
#include "platform/recordinggraphicsbackend.h"

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"

namespace tq {

namespace {

// A size of zero or less means the default size.
int usableSize(int size) { return size > 0 ? size : FontMapper::DefaultSize; }

// Ten significant digits hide rounding noise: 0.1 + 0.2 is written as 0.3, and 12.0 as 12.
QString number(double v) { return QString::number(v, 'g', 10); }

} // namespace

RecordingGraphicsBackend::RecordingGraphicsBackend(double width, double height)
    : m_width(width), m_height(height) {
    // Gives m_widthOf a function from the start, so that text can be measured before a test picks
    // its metrics.
    setRealMetrics();
}

void RecordingGraphicsBackend::setRealMetrics() {
    m_widthOf = [](const TextStyle& style, const QString& text) {
        return FontMapper::width(style, text);
    };
    // A negative height is the mark for real metrics; lineHeightOf and textAscent test for it.
    m_fixedLineHeight = -1;
}

void RecordingGraphicsBackend::setFixedMetrics(double charWidth, double lineHeight) {
    m_widthOf = [charWidth](const TextStyle&, const QString& text) {
        // With a charWidth of 6, "abcde" is 30 wide. size() counts UTF-16 units, so a character
        // outside the basic plane counts twice.
        return double(text.size()) * charWidth;
    };
    // A negative argument becomes 0, because a stored negative would switch the heights back to
    // the real fonts.
    m_fixedLineHeight = std::max(0.0, lineHeight);
}

// Replaces the widths alone; line heights stay in the mode they were in. An empty function is
// ignored, as stringWidth would have nothing to call.
void RecordingGraphicsBackend::setWidthFunction(WidthFunction width) {
    if (width)
        m_widthOf = std::move(width);
}

void RecordingGraphicsBackend::setSize(double width, double height) {
    m_width = width;
    m_height = height;
}

void RecordingGraphicsBackend::setPrintChoice(int copies, int firstPage, int lastPage) {
    m_copies = copies;
    m_firstPage = firstPage;
    m_lastPage = lastPage;
}

// Negative asks the font, positive is the height for every style, and 0 makes a line as high as
// its font size: size 14 gives 14.
double RecordingGraphicsBackend::lineHeightOf(const TextStyle& style) const {
    if (m_fixedLineHeight < 0)
        return FontMapper::lineHeight(style);
    return m_fixedLineHeight > 0 ? m_fixedLineHeight : double(usableSize(style.size));
}

// The reference points into `records`, and a later append may move the elements. Callers fill in
// their fields at once and do not keep it.
RecordingGraphicsBackend::Record& RecordingGraphicsBackend::add(Op op, double x, double y) {
    Record r;
    r.op = op;
    r.x = x;
    r.y = y;
    r.page = m_page;
    records.append(r);
    return records.last();
}

void RecordingGraphicsBackend::drawString(const TextStyle& style, const QString& text, double x,
                                          double y, double wrapWidth) {
    Record& r = add(Op::DrawString, x, y);
    r.text = text;
    r.wrap = wrapWidth;
    r.style = style;
}

double RecordingGraphicsBackend::stringWidth(const TextStyle& style, const QString& text) {
    // A width function is not asked about empty text, so a custom one need not handle it.
    if (text.isEmpty())
        return 0.0;
    return LineBreaker::widestLine(
        text, [this, &style](const QString& line) { return m_widthOf(style, line); });
}

// Lines are broken with stringWidth as the measure, so a change of metrics moves the breaks too.
// Three lines at a height of 12 give 36.
double RecordingGraphicsBackend::stringHeight(const TextStyle& style, const QString& text,
                                              double wrapWidth) {
    const QStringList lines = LineBreaker::lines(
        text, wrapWidth, [this, &style](const QString& piece) { return stringWidth(style, piece); });
    return double(lines.size()) * lineHeightOf(style);
}

double RecordingGraphicsBackend::textAscent(const TextStyle& style) {
    if (m_fixedLineHeight < 0)
        return FontMapper::ascent(style);
    // Fixed metrics put the baseline at four fifths of the line: a height of 20 gives an ascent of
    // 16.
    return lineHeightOf(style) * 0.8;
}

double RecordingGraphicsBackend::textHeight(const TextStyle& style) { return lineHeightOf(style); }

void RecordingGraphicsBackend::drawLine(const QColor& color, int penWidth, double x1, double y1,
                                        double x2, double y2) {
    Record& r = add(Op::DrawLine, x1, y1);
    r.x2 = x2;
    r.y2 = y2;
    r.penWidth = penWidth;
    // The colour of lines and rectangles is kept in the style, where describe looks for it
    // whatever the operation.
    r.style.color = color;
}

void RecordingGraphicsBackend::fillRect(const QColor& color, double x, double y, double w,
                                        double h) {
    Record& r = add(Op::FillRect, x, y);
    r.w = w;
    r.h = h;
    r.style.color = color;
}

void RecordingGraphicsBackend::drawRect(const QColor& color, int penWidth, double x, double y,
                                        double w, double h) {
    Record& r = add(Op::DrawRect, x, y);
    r.w = w;
    r.h = h;
    r.penWidth = penWidth;
    r.style.color = color;
}

void RecordingGraphicsBackend::clearRect(double x, double y, double w, double h) {
    Record& r = add(Op::ClearRect, x, y);
    r.w = w;
    r.h = h;
}

void RecordingGraphicsBackend::drawCautionIcon(double x, double y) {
    add(Op::DrawCautionIcon, x, y);
}

void RecordingGraphicsBackend::drawPicture(const QImage& picture, double x, double y) {
    Record& r = add(Op::DrawPicture, x, y);
    // Only the picture's size in pixels is kept, not its contents.
    r.w = picture.width();
    r.h = picture.height();
}

bool RecordingGraphicsBackend::nextPage() {
    // Recorded before the counter goes up, so the break belongs to the page it ends: [p1]
    // NextPage, and what follows is [p2].
    add(Op::NextPage, 0, 0);
    ++m_page;
    return true;
}

QList<RecordingGraphicsBackend::Record> RecordingGraphicsBackend::strings() const {
    QList<Record> out;
    for (const Record& r : records) {
        // Empty strings are recorded and show up in dump, but are left out here and so in texts as
        // well.
        if (r.op == Op::DrawString && !r.text.isEmpty())
            out.append(r);
    }
    return out;
}

QStringList RecordingGraphicsBackend::texts() const {
    QStringList out;
    for (const Record& r : strings())
        out << r.text;
    return out;
}

QList<RecordingGraphicsBackend::Record> RecordingGraphicsBackend::ofKind(Op op) const {
    QList<Record> out;
    for (const Record& r : records) {
        if (r.op == op)
            out.append(r);
    }
    return out;
}

QString RecordingGraphicsBackend::opName(Op op) {
    switch (op) {
    case Op::DrawString:
        return QStringLiteral("DrawString");
    case Op::DrawLine:
        return QStringLiteral("DrawLine");
    case Op::FillRect:
        return QStringLiteral("FillRect");
    case Op::DrawRect:
        return QStringLiteral("DrawRect");
    case Op::ClearRect:
        return QStringLiteral("ClearRect");
    case Op::DrawCautionIcon:
        return QStringLiteral("DrawCautionIcon");
    case Op::DrawPicture:
        return QStringLiteral("DrawPicture");
    case Op::NextPage:
        return QStringLiteral("NextPage");
    }
    // Reached only by a value that is no named Op. With no default label in the switch, a compiler
    // can warn when a new Op is not handled.
    return QStringLiteral("?");
}

// Bold "Hi" at (10, 20) in black becomes: [p1] DrawString "Hi" (10, 20) | "Serif" 12 bold #000000.
QString RecordingGraphicsBackend::describe(const Record& r) {
    QString s = QStringLiteral("[p%1] %2").arg(r.page).arg(opName(r.op));
    const QString at = QStringLiteral(" (%1, %2)").arg(number(r.x), number(r.y));
    const QString colour = QStringLiteral(" %1").arg(r.style.color.name());
    switch (r.op) {
    case Op::DrawString: {
        s += QStringLiteral(" \"%1\"").arg(r.text) + at;
        // A wrap width of 0 is not written.
        if (r.wrap != 0)
            s += QStringLiteral(" wrap %1").arg(number(r.wrap));
        s += QStringLiteral(" | \"%1\" %2").arg(r.style.font).arg(r.style.size);
        if (r.style.bold)
            s += QStringLiteral(" bold");
        if (r.style.italic)
            s += QStringLiteral(" italic");
        if (r.style.underline)
            s += QStringLiteral(" underline");
        if (r.style.oldRenderer)
            s += QStringLiteral(" old-renderer");
        s += colour;
        break;
    }
    case Op::DrawLine:
        s += at + QStringLiteral(" to (%1, %2) pen %3").arg(number(r.x2), number(r.y2)).arg(r.penWidth) +
             colour;
        break;
    case Op::FillRect:
    case Op::DrawRect:
    case Op::ClearRect:
    case Op::DrawPicture:
        s += at + QStringLiteral(" %1 x %2").arg(number(r.w), number(r.h));
        // Only the kinds that store a pen width or a colour print one; clearRect and drawPicture
        // set neither.
        if (r.op == Op::DrawRect)
            s += QStringLiteral(" pen %1").arg(r.penWidth);
        if (r.op == Op::FillRect || r.op == Op::DrawRect)
            s += colour;
        break;
    case Op::DrawCautionIcon:
        s += at;
        break;
    case Op::NextPage:
        break;
    }
    return s;
}

QString RecordingGraphicsBackend::dump() const {
    QStringList lines;
    for (const Record& r : records)
        lines << describe(r);
    return lines.join(QLatin1Char('\n'));
}

// Page numbers start again at 1, while size, metrics and print choice stay as set.
void RecordingGraphicsBackend::clear() {
    records.clear();
    m_page = 1;
}

} // namespace tq
