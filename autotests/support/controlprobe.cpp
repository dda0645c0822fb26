/*
 * Looks behind platform objects at what Qt holds for them: a control's widget, a line edit's
 * validator, a timer's child QTimer. The timer functions all go through clockOf, and limitText
 * goes through lineEditOf. The widget casts give null when the control has no widget or one of
 * another class.
 */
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

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>

namespace tq {

int limitText(const TextField& field) {
    // No validator, or one of another class, counts as no limit and gives 0. The field must
    // already have its QLineEdit.
    const auto* limit = qobject_cast<const TextLimitValidator*>(lineEditOf(field)->validator());
    return limit ? StateProbe::limit(*limit) : 0;
}

namespace {

QTimer* clockOf(const Timer& timer) {
    return timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool timerRunning(const Timer& timer) {
    const QTimer* clock = clockOf(timer);
    return clock && clock->isActive();
}

int timerPeriod(const Timer& timer) {
    const QTimer* clock = clockOf(timer);
    // -1 stands for no QTimer at all, which keeps it apart from a real interval of 0.
    return clock ? clock->interval() : -1;
}

bool fireTimer(Timer& timer) {
    QTimer* clock = clockOf(timer);
    if (!clock || !clock->isActive())
        return false;
    // The event carries the QTimer's own id, because QTimer ignores other ids. sendEvent delivers
    // at once, so directly connected slots have run when this returns.
    QTimerEvent due(clock->timerId());
    QCoreApplication::sendEvent(clock, &due);
    return true;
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
