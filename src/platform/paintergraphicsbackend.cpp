/*
 * Turns text, lines, rectangles, pictures and the caution icon into QPainter calls. The drawing
 * methods return at once while no painter is lent; the measuring ones work from FontMapper alone
 * and need none. Drawing and measuring a height break text through the same linesOf, so both see
 * the same lines. A method that changes the painter's state does so under a SavedPainter, so no
 * font, pen, hint or translation leaks into the next call.
 */
#include "platform/paintergraphicsbackend.h"

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace tq {

namespace {

// Leaves the caller's painter as it found it: a canvas's painter is shared by the Paint
// event's own Graphics, the canvas's persistent one and the widget code around them.
class SavedPainter {
public:
    explicit SavedPainter(QPainter& p) : m_p(p) { m_p.save(); }
    ~SavedPainter() { m_p.restore(); }
    // A copy would call restore a second time for the one save, and pop a state that belongs to
    // the caller.
    SavedPainter(const SavedPainter&) = delete;
    SavedPainter& operator=(const SavedPainter&) = delete;

private:
    QPainter& m_p;
};

// Gives LineBreaker a measure in the very style the text is drawn in, so breaks fall where the
// drawn text reaches wrapWidth.
QStringList linesOf(const TextStyle& style, const QString& text, double wrapWidth) {
    return LineBreaker::lines(text, wrapWidth, [&style](const QString& piece) {
        return FontMapper::width(style, piece);
    });
}

} // namespace

PainterGraphicsBackend::PainterGraphicsBackend(QPainter* painter, double width, double height)
    : m_painter(painter), m_width(width), m_height(height) {}

void PainterGraphicsBackend::setPainter(QPainter* painter) { m_painter = painter; }

void PainterGraphicsBackend::setSize(double width, double height) {
    m_width = width;
    m_height = height;
}

void PainterGraphicsBackend::drawString(const TextStyle& style, const QString& text, double x,
                                        double y, double wrapWidth) {
    if (!m_painter || text.isEmpty())
        return;
    SavedPainter saved(*m_painter);
    QFont font = FontMapper::font(style);
    // The font's own underline may stop short of trailing blanks; ours spans the advance.
    font.setUnderline(false);
    m_painter->setFont(font);
    m_painter->setPen(style.color);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    const double lineHeight = FontMapper::lineHeight(style);
    // The y passed in is the baseline of the first line, not the top of the text.
    double baseline = y;
    // An empty line draws nothing but still moves the baseline down. With y = 20 and a line height
    // of 12, three lines sit at 20, 32 and 44.
    for (const QString& line : linesOf(style, text, wrapWidth)) {
        if (!line.isEmpty()) {
            m_painter->drawText(QPointF(x, baseline), line);
            if (style.underline) {
                const QRectF bar(x, baseline + FontMapper::underlineOffset(style),
                                 FontMapper::width(style, line),
                                 FontMapper::underlineThickness(style));
                m_painter->fillRect(bar, style.color);
            }
        }
        baseline += lineHeight;
    }
}

double PainterGraphicsBackend::stringWidth(const TextStyle& style, const QString& text) {
    return FontMapper::width(style, text);
}

double PainterGraphicsBackend::stringHeight(const TextStyle& style, const QString& text,
                                            double wrapWidth) {
    // Line count times line height, so three lines of 12 give 36.
    return double(linesOf(style, text, wrapWidth).size()) * FontMapper::lineHeight(style);
}

double PainterGraphicsBackend::textAscent(const TextStyle& style) {
    return FontMapper::ascent(style);
}

double PainterGraphicsBackend::textHeight(const TextStyle& style) {
    return FontMapper::lineHeight(style);
}

void PainterGraphicsBackend::drawLine(const QColor& color, int penWidth, double x1, double y1,
                                      double x2, double y2) {
    if (!m_painter)
        return;
    SavedPainter saved(*m_painter);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    // Qt takes a pen width of 0 as one device pixel at any scale, so widths below 1 are raised to
    // 1 and scale with the painter. The square cap carries the line half a pen width past each end
    // point.
    m_painter->setPen(QPen(color, std::max(1, penWidth), Qt::SolidLine, Qt::SquareCap,
                           Qt::MiterJoin));
    m_painter->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphicsBackend::fillRect(const QColor& color, double x, double y, double w,
                                      double h) {
    if (!m_painter || w <= 0 || h <= 0)
        return;
    SavedPainter saved(*m_painter);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->fillRect(QRectF(x, y, w, h), color);
}

// Covers the area with the opaque background colour; it does not make the pixels transparent.
void PainterGraphicsBackend::clearRect(double x, double y, double w, double h) {
    fillRect(m_background, x, y, w, h);
}

void PainterGraphicsBackend::drawCautionIcon(double x, double y) {
    if (!m_painter)
        return;
    SavedPainter saved(*m_painter);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    // Moves the origin to the icon's corner, so the shapes below use fixed coordinates within the
    // 32 x 32 square.
    m_painter->translate(x, y);
    const QPolygonF triangle({QPointF(16, 1.5), QPointF(30.5, 29.5), QPointF(1.5, 29.5)});
    m_painter->setPen(QPen(QColor(120, 90, 0), 1.5, Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
    m_painter->setBrush(QColor(255, 204, 0));
    m_painter->drawPolygon(triangle);
    // Without this the triangle's outline pen would also stroke the mark and make it fatter.
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(Qt::black);
    // The stem of the mark, centred on x = 16 like the dot below it, tapers from 3.6 wide at the
    // top to 1.8 at the bottom.
    QPainterPath bar;
    bar.moveTo(14.2, 10);
    bar.lineTo(17.8, 10);
    bar.lineTo(16.9, 21);
    bar.lineTo(15.1, 21);
    bar.closeSubpath();
    m_painter->drawPath(bar);
    m_painter->drawEllipse(QPointF(16, 25), 1.8, 1.8);
}

void PainterGraphicsBackend::drawPicture(const QImage& picture, double x, double y) {
    if (!m_painter || picture.isNull())
        return;
    // Changes no painter state, so it needs no SavedPainter.
    m_painter->drawImage(QPointF(x, y), picture);
}

Graphics makePainterGraphics(QPainter& painter, double width, double height) {
    return Graphics(std::make_shared<PainterGraphicsBackend>(&painter, width, height));
}

} // namespace tq
