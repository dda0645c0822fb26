#include "platform/windowframe.h"

#include "platform/window.h"
#include "platform/windowsurface.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tq {

WindowFrame::WindowFrame(Window& window)
    : QWidget(nullptr), m_window(&window), m_layout(new QVBoxLayout(this)),
      m_surface(new WindowSurface(window, this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_surface);
}

void WindowFrame::setMenuBar(QMenuBar* menuBar) {
    m_layout->setMenuBar(menuBar);
}

void WindowFrame::holdSize(bool fixed) {
    m_holdSize = fixed;
    m_layout->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    m_layout->activate();
}

void WindowFrame::closeEvent(QCloseEvent* event) {
    // The Window decides and hides the frame itself when the close goes ahead.
    event->ignore();
    if (m_window)
        m_window->closeBoxClicked();
}

void WindowFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && m_window)
        m_window->activationChanged(isActiveWindow());
    // A window system that zooms a window of fixed size anyway (or one that ignores the
    // size limits) gets the window back at its own size.
    constexpr Qt::WindowStates zoomed = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && m_holdSize && (windowState() & zoomed)) {
        setWindowState(windowState() & ~zoomed);
        resize(minimumSize());
    }
    QWidget::changeEvent(event);
}

void WindowFrame::keyPressEvent(QKeyEvent* event) {
    if (m_window) {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (isReturn && m_window->pressDefaultButton())
            return;
        if (event->key() == Qt::Key_Escape && m_window->pressCancelButton())
            return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tq
