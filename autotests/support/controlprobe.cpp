#include "support/controlprobe.h"
#include "support/stateprobe.h"

#include "platform/control.h"
#include "platform/menubar.h"
#include "platform/menuitem.h"
#include "platform/pushbutton.h"
#include "platform/tabpanel.h"
#include "platform/textfield.h"
#include "platform/textlimitvalidator.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace tq {

int limitText(const TextField& field) {
    const auto* limit = qobject_cast<const TextLimitValidator*>(lineEditOf(field)->validator());
    return limit ? StateProbe::limit(*limit) : 0;
}

bool timerRunning(const Timer& timer) {
    const auto* clock = timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return clock && clock->isActive();
}

std::vector<MenuItem*> menuTitles(const MenuBar& bar) {
    std::vector<MenuItem*> titles;
    for (MenuItem* entry : bar.entries())
        if (!entry->parentItem())
            titles.push_back(entry);
    return titles;
}

QString helpTagOf(const Control& control) {
    return control.widget() ? control.widget()->toolTip() : QString();
}

QLineEdit* lineEditOf(const TextField& field) {
    return qobject_cast<QLineEdit*>(field.widget());
}

QPushButton* buttonOf(const PushButton& button) {
    return qobject_cast<QPushButton*>(button.widget());
}

QTabWidget* tabsOf(const TabPanel& panel) {
    return qobject_cast<QTabWidget*>(panel.widget());
}

} // namespace tq
