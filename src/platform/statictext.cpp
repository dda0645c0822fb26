/*
 * Paints a label's text line by line on a child widget that lets mouse events through. Settings
 * and SetText fill the members; paint() reads them together with the control's current font and
 * colour, so a font or colour change needs only a repaint.
 */
#include "platform/statictext.h"

#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "platform/linebreaker.h"
#include "platform/paintedwidget.h"
#include "platform/paintergraphicsbackend.h"

#include <QPainter>

namespace tq {

StaticText::StaticText(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_label(new PaintedWidget(surface())) {
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_label->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_label);
}

void StaticText::applySettings(const ControlSettings& s) {
    m_text = s.Text;
    m_align = s.TextAlign;
    m_multiline = s.Multiline;
    m_tightLines = s.TightLines;
    m_back = s.BackColor;
}

void StaticText::SetText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_label->update();
}

void StaticText::applyFont() {
    m_label->update();
}
void StaticText::applyColors() {
    m_label->update();
}

bool StaticText::supportsEvent(ControlEvent event) const {
    return event != ControlEvent::KeyDown && event != ControlEvent::GotFocus &&
           event != ControlEvent::LostFocus && Control::supportsEvent(event);
}

void StaticText::paint(QPainter& painter) {
    const double w = m_label->width();
    // Filled before the test for empty text, so a label without text still shows its BackColor.
    if (m_back)
        painter.fillRect(m_label->rect(), *m_back);
    if (m_text.isEmpty())
        return;
    Graphics g = makePainterGraphics(painter, w, m_label->height());
    g.TextFont = TextFont();
    g.TextSize = TextSize();
    g.Bold = Bold();
    g.Italic = Italic();
    g.Underline = Underline();
    g.ForeColor = TextColor();
    TextStyle style;
    style.font = TextFont();
    style.size = TextSize();
    style.bold = Bold();
    const double ascent = m_tightLines ? FontMapper::tightAscent(style) : g.TextAscent();
    const double lineHeight = m_tightLines ? FontMapper::tightLineHeight(style) : g.TextHeight();
    // The callback measures with g, so the font fields above must be set first; wrapping and
    // alignment then use the same widths.
    const QStringList lines = LineBreaker::lines(
        m_text, m_multiline ? w : 0.0, [&g](const QString& s) { return g.StringWidth(s); });
    // DrawString is given a baseline, not a top edge: an ascent of 12 and a line height of 15 put
    // the lines at 12, 27 and 42.
    double baseline = ascent;
    for (const QString& line : lines) {
        double x = 0;
        // In a box 100 wide, a line of 40 starts at 30 when centred and at 60 when right-aligned;
        // a line of 120 starts at -10 or -20, left of the box.
        if (m_align == 1)
            x = (w - g.StringWidth(line)) / 2.0;
        else if (m_align == 2)
            x = w - g.StringWidth(line);
        g.DrawString(line, x, baseline);
        baseline += lineHeight;
    }
}

} // namespace tq
