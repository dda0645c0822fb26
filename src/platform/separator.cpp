/*
 * Paints an etched line through the middle of its box, a grey stroke beside a white one, on a
 * child widget that lets mouse events through.
 */
#include "platform/separator.h"

#include "platform/paintedwidget.h"

#include <QPainter>

namespace tq {

Separator::Separator(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_groove(new PaintedWidget(surface())) {
    m_groove->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_groove->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_groove);
}

void Separator::paint(QPainter& painter) {
    const QColor dark(0x99, 0x99, 0x99);
    const QColor light(Qt::white);
    const int w = m_groove->width();
    const int h = m_groove->height();
    if (w >= h) {
        const int y = h / 2;
        // With h = 10, grey fills row 4 and white row 5; with h = 1 both land on row 0 and white
        // covers grey.
        painter.fillRect(0, y - 1 < 0 ? 0 : y - 1, w, 1, dark);
        painter.fillRect(0, y, w, 1, light);
    } else {
        const int x = w / 2;
        painter.fillRect(x - 1 < 0 ? 0 : x - 1, 0, 1, h, dark);
        painter.fillRect(x, 0, 1, h, light);
    }
}

} // namespace tq
