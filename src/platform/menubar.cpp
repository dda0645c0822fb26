/*
 * Feeds one set of actions into several QMenuBar widgets. A new title goes to the widgets already
 * made, and a new widget picks up the titles already there, so titles and widgets may be added in
 * either order. Lookups and the enabling pass walk the same tree of items from the titles down.
 */
#include "platform/menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace tq {

MenuBar::MenuBar() = default;

MenuBar::~MenuBar() {
    // The window widgets outlive the bar only at the very end; leave them empty.
    for (const QPointer<QMenuBar>& w : m_widgets)
        if (w)
            w->clear();
}

MenuItem* MenuBar::Append(std::unique_ptr<MenuItem> title) {
    if (!title)
        return nullptr;
    MenuItem* raw = title.release();
    // Ownership passes from the unique_ptr to the QObject tree. The title's parentItem() stays
    // null, and prepareForEnabling tells titles from items by that.
    raw->setParent(this);
    raw->ensureMenu();
    m_titles.push_back(raw);
    for (const QPointer<QMenuBar>& w : m_widgets)
        if (w)
            w->addAction(raw->action());
    return raw;
}

MenuItem* MenuBar::Child(const QString& name) const {
    for (MenuItem* t : m_titles)
        if (t->Name() == name)
            return t;
    return nullptr;
}

MenuItem* MenuBar::FindItem(const QString& name) const {
    for (MenuItem* t : m_titles)
        if (MenuItem* found = t->FindItem(name))
            return found;
    return nullptr;
}

std::vector<MenuItem*> MenuBar::entries() const {
    std::vector<MenuItem*> all;
    std::function<void(MenuItem*)> walk = [&](MenuItem* item) {
        all.push_back(item);
        for (int i = 0; i < item->Count(); ++i)
            walk(item->Item(i));
    };
    for (MenuItem* t : m_titles)
        walk(t);
    return all;
}

void MenuBar::prepareForEnabling() {
    for (MenuItem* t : m_titles)
        t->SetEnabled(true);
    for (MenuItem* item : entries()) {
        if (item->parentItem() == nullptr)
            continue; // a title
        item->SetEnabled(item->AutoEnable() && item->automaticEnabling());
    }
}

QMenuBar* MenuBar::makeWidget(QWidget* parent) {
    auto* widget = new QMenuBar(parent);
    widget->setObjectName(QStringLiteral("MenuBar"));
    for (MenuItem* t : m_titles)
        widget->addAction(t->action());
    // A widget that has been destroyed leaves a null pointer behind; these are dropped here so the
    // list does not grow as windows come and go.
    m_widgets.removeAll(QPointer<QMenuBar>());
    m_widgets.append(QPointer<QMenuBar>(widget));
    return widget;
}

} // namespace tq
