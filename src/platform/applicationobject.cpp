#include "platform/applicationobject.h"

#include "platform/application.h"
#include "platform/menubar.h"
#include "platform/menuenabling.h"
#include "platform/window.h"

#include <QMenuBar>

namespace tq {

namespace {
QPointer<ApplicationObject> g_app;
}

ApplicationObject::ApplicationObject() = default;

ApplicationObject::~ApplicationObject() = default;

void ApplicationObject::AddMenuHandler(const QString& itemName, MenuHandler handler) {
    m_handlers.insert(itemName, std::move(handler));
}

bool ApplicationObject::HandleMenuCommand(const QString& itemName) {
    const auto it = m_handlers.constFind(itemName);
    if (it == m_handlers.constEnd() || !*it)
        return false;
    const MenuHandler handler = *it; // the handler may rebind names while it runs
    return handler();
}

void RuntimeRegisterAppObject(ApplicationObject* app) {
    g_app = app;
    if (!app) {
        Application::instance().setMenuBarFactory(nullptr);
        MenuEnabling::uninstall();
        return;
    }
    // Document windows show the application's bar; dialogs, pages and the help window,
    // which on other desktops borrow the bar of the window behind them, show none.
    Application::instance().setMenuBarFactory([](Window& window) -> QMenuBar* {
        ApplicationObject* registered = getAppObject();
        tq::MenuBar* bar = registered ? registered->MenuBar() : nullptr;
        if (!bar || window.Frame() != FrameKind::Document)
            return nullptr;
        return bar->makeWidget();
    });
    MenuEnabling::install();
}

ApplicationObject* getAppObject() {
    return g_app.data();
}

} // namespace tq
