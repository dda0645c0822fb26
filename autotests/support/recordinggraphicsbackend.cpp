/*
 * Turns drawing calls into Record values instead of pixels. Each drawing override goes through
 * add(), which stamps the current page and appends the record, and then fills in the fields its
 * operation uses. The readers copy from that one list in call order and leave it unchanged, so a
 * test can query it repeatedly.
 */
#include "support/recordinggraphicsbackend.h"

namespace tq {

namespace {

// Ten significant digits in 'g' form hide rounding noise and trailing zeros: 12.0 prints as 12,
// and 0.1 + 0.2 as 0.3.
QString number(double v) { return QString::number(v, 'g', 10); }

} // namespace

void RecordingGraphicsBackend::setPrintChoice(int copies, int firstPage, int lastPage) {
    m_copies = copies;
    m_firstPage = firstPage;
    m_lastPage = lastPage;
}

// The reference points into the records list, so a caller must fill it in before anything else is
// appended, as growth can move the elements.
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

void RecordingGraphicsBackend::drawLine(const QColor& color, int penWidth, double x1, double y1,
                                        double x2, double y2) {
    Record& r = add(Op::DrawLine, x1, y1);
    r.x2 = x2;
    r.y2 = y2;
    r.penWidth = penWidth;
    r.style.color = color;
}

void RecordingGraphicsBackend::fillRect(const QColor& color, double x, double y, double w,
                                        double h) {
    Record& r = add(Op::FillRect, x, y);
    r.w = w;
    r.h = h;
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
    r.w = picture.width();
    r.h = picture.height();
}

bool RecordingGraphicsBackend::nextPage() {
    // Recorded before the count goes up, so a feed belongs to the page it ends: the first one
    // reads "[p1] NextPage" and the text after it "[p2]".
    add(Op::NextPage, 0, 0);
    ++m_page;
    return true;
}

QList<RecordingGraphicsBackend::Record> RecordingGraphicsBackend::strings() const {
    QList<Record> out;
    for (const Record& r : records) {
        // Empty texts are skipped here only; they stay in the records and still show up in
        // ofKind(Op::DrawString) and dump().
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
    // There is no default label, so a compiler that checks switches can point out an enumerator
    // added without a name; the return at the end covers other values.
    switch (op) {
    case Op::DrawString:
        return QStringLiteral("DrawString");
    case Op::DrawLine:
        return QStringLiteral("DrawLine");
    case Op::FillRect:
        return QStringLiteral("FillRect");
    case Op::ClearRect:
        return QStringLiteral("ClearRect");
    case Op::DrawCautionIcon:
        return QStringLiteral("DrawCautionIcon");
    case Op::DrawPicture:
        return QStringLiteral("DrawPicture");
    case Op::NextPage:
        return QStringLiteral("NextPage");
    }
    return QStringLiteral("?");
}

QString RecordingGraphicsBackend::describe(const Record& r) {
    QString s = QStringLiteral("[p%1] %2").arg(r.page).arg(opName(r.op));
    const QString at = QStringLiteral(" (%1, %2)").arg(number(r.x), number(r.y));
    const QString colour = QStringLiteral(" %1").arg(r.style.color.name());
    switch (r.op) {
    case Op::DrawString: {
        // The text is put in before the position is joined on, so a "%1" inside a drawn text is
        // not taken for a placeholder.
        s += QStringLiteral(" \"%1\"").arg(r.text) + at;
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
    case Op::ClearRect:
    case Op::DrawPicture:
        s += at + QStringLiteral(" %1 x %2").arg(number(r.w), number(r.h));
        // Only the fill stored a colour; the other two kinds still hold the style's initial one,
        // which would mislead in a dump.
        if (r.op == Op::FillRect)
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

void RecordingGraphicsBackend::clear() {
    // The page rectangle and the print choice stay as they were set.
    records.clear();
    m_page = 1;
}

} // namespace tq
