#include "platform/canvasgraphics.h"

#include "platform/paintergraphicsbackend.h"

namespace tq {

CanvasGraphics::CanvasGraphics(double width, double height)
    : m_canvas(std::make_shared<PainterGraphicsBackend>(nullptr, width, height)),
      m_graphics(m_canvas) {}

void CanvasGraphics::setSize(double width, double height) { m_canvas->setSize(width, height); }

CanvasGraphics::PaintScope CanvasGraphics::paintWith(QPainter& painter) {
    QPainter* previous = m_canvas->painter();
    m_canvas->setPainter(&painter);
    return PaintScope(m_canvas, previous);
}

bool CanvasGraphics::isPainting() const { return m_canvas->painter() != nullptr; }

void CanvasGraphics::redirect(std::shared_ptr<GraphicsBackend> backend) {
    m_graphics.setBackend(backend ? std::move(backend) : m_canvas);
}

CanvasGraphics::PaintScope::PaintScope(std::shared_ptr<PainterGraphicsBackend> backend,
                                       QPainter* previous)
    : m_backend(std::move(backend)), m_previous(previous) {}

CanvasGraphics::PaintScope::PaintScope(PaintScope&& other) noexcept
    : m_backend(std::move(other.m_backend)), m_previous(other.m_previous) {}

CanvasGraphics::PaintScope::~PaintScope() {
    if (m_backend)
        m_backend->setPainter(m_previous);
}

} // namespace tq
