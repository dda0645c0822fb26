#pragma once

#include "platform/graphics.h"

#include <memory>

class QPainter;

namespace tq {

class PainterGraphicsBackend;

// The persistent Graphics a canvas (or a window) owns, reachable at any time: settings
// made on it (font, size, bold, italic, ...) stay for every later use, in and out of
// Paint.  Outside a Paint it measures and draws nothing; while a Paint has lent it the
// painter (paintWith), it draws on the canvas as well.
//
// A canvas widget keeps one of these, keeps its size in step (setSize on resize), and in
// its paintEvent does
//     QPainter p(this);
//     auto scope = own.paintWith(p);
//     Graphics g = makePainterGraphics(p, width(), height());
//     handler(g);                  // may also draw through own.graphics()
class CanvasGraphics {
public:
    explicit CanvasGraphics(double width = 0, double height = 0);

    Graphics& graphics() { return m_graphics; }

    void setSize(double width, double height);

    // Lends `painter` for as long as the scope lives; drawing through graphics() then
    // lands on it.  Scopes nest: the end of one gives back the painter it replaced.  A
    // scope stays where paintWith made it (it is neither copied nor moved).
    class PaintScope {
    public:
        PaintScope(PaintScope&&) = delete;
        PaintScope& operator=(PaintScope&&) = delete;
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
        ~PaintScope();

    private:
        friend class CanvasGraphics;
        PaintScope(std::shared_ptr<PainterGraphicsBackend> backend, QPainter* previous);
        std::shared_ptr<PainterGraphicsBackend> m_backend;
        QPainter* m_previous;
    };
    [[nodiscard]] PaintScope paintWith(QPainter& painter);

private:
    std::shared_ptr<PainterGraphicsBackend> m_canvas;
    Graphics m_graphics;
};

} // namespace tq
