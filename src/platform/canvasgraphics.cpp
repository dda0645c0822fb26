/*
 * Shares one painter backend between a lasting Graphics and the scopes that lend it a painter.
 */
#include "platform/canvasgraphics.h"

#include "platform/paintergraphicsbackend.h"

namespace tq {

CanvasGraphics::CanvasGraphics(double width, double height)
    : m_canvas(std::make_shared<PainterGraphicsBackend>(nullptr, width, height)),
      m_graphics(m_canvas) {}

void CanvasGraphics::setSize(double width, double height) { m_canvas->setSize(width, height); }

CanvasGraphics::PaintScope CanvasGraphics::paintWith(QPainter& painter) {
    // Remembered for nesting: when A is lent and then B, the end of the inner scope puts A back
    // and the end of the outer one restores null.
    QPainter* previous = m_canvas->painter();
    m_canvas->setPainter(&painter);
    return PaintScope(m_canvas, previous);
}

CanvasGraphics::PaintScope::PaintScope(std::shared_ptr<PainterGraphicsBackend> backend,
                                       QPainter* previous)
    : m_backend(std::move(backend)), m_previous(previous) {}

CanvasGraphics::PaintScope::~PaintScope() { m_backend->setPainter(m_previous); }

} // namespace tq
