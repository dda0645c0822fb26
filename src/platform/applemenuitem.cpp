/*
 * Gives its action Qt's About role as it is made.
 */
#include "platform/applemenuitem.h"

#include <QAction>

namespace tq {

AppleMenuItem::AppleMenuItem() {
    action()->setMenuRole(QAction::AboutRole);
}

} // namespace tq
