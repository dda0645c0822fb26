/*
 * Runs the quit in two passes, first asking the open windows and then closing them, before ending
 * the event loop. It also keeps the factory that makes menu bars for windows.
 */
#include "platform/application.h"

#include "platform/window.h"
#include "platform/windowregistry.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace tq {

Application& Application::instance() {
    static Application app;
    return app;
}

void Application::Quit(int exitCode) {
    if (m_quitting)
        return;
    m_quitting = true;
    // Clears the flag however Quit is left, so a quit that a window refused can be tried again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_quitting};

    // The guarded pointers turn null if a window is destroyed meanwhile, so both passes test each
    // one again.
    const std::vector<QPointer<Window>> windows = WindowRegistry::openWindows();
    for (const QPointer<Window>& w : windows) {
        if (w && !w->isClosed() && w->Event_CancelClose(true))
            return;
    }
    for (const QPointer<Window>& w : windows) {
        if (w && !w->isClosed())
            w->closeWithoutAsking();
    }
    if (m_loopEnd) {
        m_loopEnd(exitCode);
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        // Queued, so that the handler that quit runs to its end first.
        QMetaObject::invokeMethod(
            app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
    }
}

void Application::setMenuBarFactory(MenuBarFactory factory) {
    m_menuBarFactory = std::move(factory);
}

// Null when no factory is set; the factory may return null as well.
QMenuBar* Application::makeMenuBar(Window& window) const {
    return m_menuBarFactory ? m_menuBarFactory(window) : nullptr;
}

void Quit(int exitCode) {
    Application::instance().Quit(exitCode);
}

} // namespace tq
