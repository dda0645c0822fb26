/*
 * Watches the application for moments when the state of the menus is about to matter and runs an
 * enabling pass. The event filter runs one at once through raiseGuarded, while focus changes go
 * through schedule, which waits for the event loop. Flags at file level, shared by the static
 * methods, keep passes from nesting and requests from piling up.
 */
#include "platform/menuenabling.h"

#include "platform/applicationobject.h"
#include "platform/menubar.h"
#include "platform/unhandledexception.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace tq {

namespace {
bool g_installed = false;
bool g_running = false;
bool g_scheduled = false;
QMetaObject::Connection g_focusConnection;
} // namespace

MenuEnabling* MenuEnabling::instance() {
    static MenuEnabling* watcher = new MenuEnabling(); // lives as long as the process
    return watcher;
}

void MenuEnabling::install() {
    // Without an application nothing is recorded, so a later call can still install the filter.
    if (g_installed || !qApp)
        return;
    g_installed = true;
    qApp->installEventFilter(instance());
    g_focusConnection =
        QObject::connect(qApp, &QApplication::focusChanged, instance(), [] { schedule(); });
}

void MenuEnabling::uninstall() {
    if (!g_installed)
        return;
    g_installed = false;
    if (qApp)
        qApp->removeEventFilter(instance());
    QObject::disconnect(g_focusConnection);
}

void MenuEnabling::raise() {
    ApplicationObject* app = getAppObject();
    if (!app || g_running)
        return;
    g_running = true;
    // Clears the flag on the way out, also when the event throws; left set, it would block later
    // passes.
    struct Done {
        ~Done() { g_running = false; }
    } done;
    if (tq::MenuBar* bar = app->MenuBar())
        bar->prepareForEnabling();
    app->Event_EnableMenuItems();
}

void MenuEnabling::raiseGuarded() {
    try {
        raise();
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
    }
}

void MenuEnabling::schedule() {
    if (g_scheduled || !qApp || !getAppObject())
        return;
    g_scheduled = true;
    QTimer::singleShot(0, instance(), [] {
        // Cleared before the pass, so a request made during it gets a pass of its own afterwards.
        g_scheduled = false;
        raiseGuarded();
    });
}

bool MenuEnabling::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift alone is not in the mask, so typing a capital letter runs no pass.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            raiseGuarded();
        break;
    }
    case QEvent::MouseButtonPress:
        if (qobject_cast<QMenuBar*>(watched))
            raiseGuarded();
        break;
    default:
        break;
    }
    return false;
}

void EnableMenuItems() {
    MenuEnabling::raise();
}

} // namespace tq
