/*
 * Paints a filled box through a callback that reads the colours and border width at each repaint.
 * applySettings only stores them, while SetFillColor also asks for the repaint that makes a later
 * change visible.
 */
#include "platform/rectangle.h"

#include "platform/paintedwidget.h"

#include <QPainter>
#include <algorithm>

namespace tq {

Rectangle::Rectangle(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_box(new PaintedWidget(surface())) {
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_box->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_box);
}

void Rectangle::applySettings(const ControlSettings& s) {
    m_fill = s.FillColor;
    m_border = s.BorderColor;
    m_borderWidth = s.BorderWidth;
}

void Rectangle::SetFillColor(const QColor& color) {
    m_fill = color;
    m_box->update();
}

void Rectangle::paint(QPainter& painter) {
    const QRect r = m_box->rect();
    painter.fillRect(r, m_fill);
    // Half the box is the limit, so opposite strips meet but never cross: a border of 5 in a 40 x
    // 6 box becomes min(5, 20, 3) = 3.
    const int b = std::min({m_borderWidth, r.width() / 2, r.height() / 2});
    if (b <= 0)
        return;
    painter.fillRect(0, 0, r.width(), b, m_border);
    painter.fillRect(0, r.height() - b, r.width(), b, m_border);
    painter.fillRect(0, 0, b, r.height(), m_border);
    painter.fillRect(r.width() - b, 0, b, r.height(), m_border);
}

} // namespace tq
