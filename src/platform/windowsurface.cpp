/*
 * Hands a content area's paint, mouse and resize events to its window, through a guarded pointer
 * that reads null once the window is destroyed.
 */
#include "platform/windowsurface.h"

#include "platform/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace tq {

WindowSurface::WindowSurface(Window& window, QWidget* parent) : QWidget(parent), m_window(&window) {
    setFocusPolicy(Qt::NoFocus);
}

void WindowSurface::paintEvent(QPaintEvent*) {
    if (!m_window)
        return;
    QPainter painter(this);
    m_window->paintSurface(painter);
}

void WindowSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A press the window reports as handled ends here; an unhandled one goes to the base class,
    // whose default is to ignore it so that the parent widget can have it.
    if (m_window && m_window->surfaceMouseDown(p.x(), p.y()))
        return;
    QWidget::mousePressEvent(event);
}

void WindowSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (m_window)
        m_window->surfaceMouseUp(p.x(), p.y());
    QWidget::mouseReleaseEvent(event);
}

void WindowSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_window)
        m_window->surfaceResized();
}

} // namespace tq
