/*
 * Draws a line on a widget just large enough to hold it. applySettings stores the end points in
 * window coordinates, then place sizes the widget from them, and paint shifts them back into the
 * widget's own coordinates.
 */
#include "platform/line.h"

#include "platform/paintedwidget.h"

#include <QPainter>
#include <algorithm>

namespace tq {

Line::Line(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_stroke(new PaintedWidget(surface())) {
    m_stroke->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_stroke->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_stroke);
}

void Line::applySettings(const ControlSettings& s) {
    m_x1 = s.X1;
    m_y1 = s.Y1;
    m_x2 = s.X2;
    m_y2 = s.Y2;
    m_width = std::max(1, s.BorderWidth);
    m_color = s.LineColor;
    place();
}

// The widget covers the line with room for its thickness on every side.
void Line::place() {
    // The square caps and the stroke's thickness reach beyond the end points. A line from (10, 20)
    // to (50, 20), 3 thick, gets a box from (7, 17) to (53, 23).
    const int margin = m_width;
    const QRect box = QRect(QPoint(std::min(m_x1, m_x2), std::min(m_y1, m_y2)),
                            QPoint(std::max(m_x1, m_x2), std::max(m_y1, m_y2)))
                          .adjusted(-margin, -margin, margin, margin);
    setBuiltGeometry(box);
    m_stroke->update();
}

void Line::paint(QPainter& painter) {
    // With the widget at (7, 17), the window point (10, 20) is drawn at (3, 3).
    const QPoint origin = m_stroke->pos();
    QPen pen(m_color, m_width, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}

} // namespace tq
