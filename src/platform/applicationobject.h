#pragma once

#include "platform/folderitem.h"
#include "platform/menubar.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace tq {

// The program's application object: the framework raises its events on it and runs the
// menu handlers bound to it.  The program derives its own class, creates one instance at
// start-up and registers it (RuntimeRegisterAppObject); until then there is none.
class ApplicationObject : public QObject {
    Q_OBJECT

public:
    ApplicationObject();
    ~ApplicationObject() override;

    // Raised whenever the framework needs the menu items' state (see MenuEnabling), after
    // the bar has been prepared (MenuBar::prepareForEnabling).
    virtual void Event_EnableMenuItems() {}
    // A document the desktop asks the program to open.
    virtual void Event_OpenDocument(const FolderItem& item) { Q_UNUSED(item); }

    // The menu bar that every document window shows (not owned).
    tq::MenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(tq::MenuBar* bar) { m_menuBar = bar; }

    // Binds `handler` to the menu item of that name; it runs when the item is chosen and
    // returns true when it handled the command (false lets the item's own Action run).
    // A second binding for a name replaces the first.
    using MenuHandler = std::function<bool()>;
    void AddMenuHandler(const QString& itemName, MenuHandler handler);
    bool hasMenuHandler(const QString& itemName) const { return m_handlers.contains(itemName); }
    // Runs the handler bound to `itemName`: its result, false when none is bound.
    bool HandleMenuCommand(const QString& itemName);

private:
    QPointer<tq::MenuBar> m_menuBar;
    QHash<QString, MenuHandler> m_handlers;
};

// Registers the application object (not owned; nullptr unregisters).  From then on the
// document windows show its menu bar and the framework raises its events.
void RuntimeRegisterAppObject(ApplicationObject* app);
// The registered application object, or nullptr.
ApplicationObject* getAppObject();

} // namespace tq
