#include "support/controlprobe.h"

#include "platform/menubar.h"
#include "platform/menuitem.h"
#include "platform/textfield.h"
#include "platform/textlimitvalidator.h"
#include "platform/timer.h"

#include <QLineEdit>
#include <QTimer>

namespace tq {

int limitText(const TextField& field) {
    const auto* limit = qobject_cast<const TextLimitValidator*>(field.lineEdit()->validator());
    return limit ? limit->limit() : 0;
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

} // namespace tq
