#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace tq {

// One entry of the menu bar: a menu title, an item or a separator (an item whose text is
// "-").  An item that holds other items is a menu: the bar shows it as a title, a menu
// shows it as a submenu.  Every window's menu bar shows the same entries, so a caption,
// enabling or visibility set here shows in all of them at once.
//
// Choosing an enabled item (from the menu or by its shortcut) runs the menu handler that
// the application object has bound to the item's name; when there is none, or it returns
// false, the item's own Action runs.
class MenuItem : public QObject {
    Q_OBJECT

public:
    MenuItem();
    ~MenuItem() override;

    QString Name() const { return m_name; }
    void SetName(const QString& name);
    // The caption, ampersands included (an ampersand marks the access key).
    void SetText(const QString& text);
    // The shortcut as text ("Ctrl+P"); "" for none.
    void SetKeyboardShortcut(const QString& shortcut);
    // False: the item is disabled before each menu-enabling event, which may enable it.
    // True: the framework enables it by itself (see MenuBar::prepareForEnabling).
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool on) { m_autoEnable = on; }
    // Enabling and visibility live on action(), where every menu bar reads them.
    void SetEnabled(bool on);
    void SetVisible(bool on);
    bool isSeparator() const;

    // The items of this menu, in order.
    MenuItem* Append(std::unique_ptr<MenuItem> item);
    int Count() const { return int(m_children.size()); }
    MenuItem* Item(int index) const;
    // This item or any item below it with that name (depth first, in menu order).
    MenuItem* FindItem(const QString& name);
    MenuItem* parentItem() const { return m_parent; }

    // What the item does of its own when chosen and no handler took the command; true when
    // it did something.  The standard Cut, Copy and Paste items act on the focused text
    // field; other items do nothing.
    virtual bool Action();

    // The framework's side.
    QAction* action() const { return m_action; }
    // Makes this entry a menu (done when it is put on a bar or given an item).
    QMenu* ensureMenu();
    // The user chose the item: the bound handler, else Action.
    void choose();
    // The automatic enabling of an item whose AutoEnable is true.
    virtual bool automaticEnabling() const;
    // Whether the name is one of the framework's standard edit items.
    static bool isStandardEditName(const QString& name);

private:
    void updateAction();

    QString m_name;
    QString m_text;
    QString m_shortcut;
    bool m_autoEnable = true;
    QAction* m_action;
    std::unique_ptr<QMenu> m_menu;
    std::vector<MenuItem*> m_children; // owned as QObject children
    MenuItem* m_parent = nullptr;
};

} // namespace tq
