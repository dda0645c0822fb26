/*
 * Paints a canvas control through a PaintedWidget whose paint function calls back into paint().
 * There the backdrop goes down first, and then the window's handler gets a Graphics made for that
 * one painter. The lasting Graphics in m_own borrows the same painter meanwhile, and the event
 * filter keeps its size in step with the widget.
 */
#include "platform/canvas.h"

#include "platform/paintedwidget.h"
#include "platform/paintergraphicsbackend.h"

#include <QEvent>
#include <QPainter>

namespace tq {

Canvas::Canvas(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_surface(new PaintedWidget(surface())),
      m_own(settings.Width, settings.Height) {
    // Clicks pass through until setHandler binds a mouse event, which clears this attribute.
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_surface->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_surface);
}

void Canvas::applySettings(const ControlSettings& s) {
    if (s.Picture)
        m_backdrop = s.Picture();
}

void Canvas::SetBackdrop(const QImage& picture) {
    m_backdrop = picture;
    m_surface->update();
}

bool Canvas::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Paint || Control::supportsEvent(event);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_surface && event->type() == QEvent::Resize)
        m_own.setSize(m_surface->width(), m_surface->height());
    return Control::eventFilter(watched, event);
}

void Canvas::paint(QPainter& painter) {
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    if (!hasHandler(ControlEvent::Paint))
        return;
    // The scope must live until raisePaint returns.
    auto scope = m_own.paintWith(painter);
    tq::Graphics g = makePainterGraphics(painter, m_surface->width(), m_surface->height());
    raisePaint(g);
}

} // namespace tq
