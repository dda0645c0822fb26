#pragma once

#include "platform/menuitem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace tq {

// The framework's menu bar: the menu titles in bar order, each holding its items.  One
// bar serves every window.  Each document window gets a QMenuBar widget of its own
// (makeWidget) that shows the bar's menus; the menus and their actions are shared, so a
// change made through the items shows in every window's bar at once and a shortcut acts
// in whichever window is active.  Widgets per window because a Linux main window owns its
// menu bar widget; shared menus because the program has one bar.
class MenuBar : public QObject {
    Q_OBJECT

public:
    MenuBar();
    ~MenuBar() override;

    // Puts a menu title on the bar, after the others.
    MenuItem* Append(std::unique_ptr<MenuItem> title);
    // The title of that name among the bar's direct children, or nullptr.
    MenuItem* Child(const QString& name) const;
    // The framework's lookup by name across the whole bar, nested menus included: the
    // first entry of that name, titles before their items, in bar order; nullptr if none.
    MenuItem* FindItem(const QString& name) const;
    // Every entry, titles and items, in bar order.
    std::vector<MenuItem*> entries() const;

    // Before each menu-enabling event: titles enabled, items whose AutoEnable is false
    // disabled, the others as the framework's automatic enabling has them.  Captions and
    // visibility stay as they are.
    void prepareForEnabling();

    // A menu bar widget for one window, showing this bar's menus (owned by `parent`).
    QMenuBar* makeWidget(QWidget* parent = nullptr);

private:
    std::vector<MenuItem*> m_titles; // owned as QObject children
    QList<QPointer<QMenuBar>> m_widgets;
};

} // namespace tq
