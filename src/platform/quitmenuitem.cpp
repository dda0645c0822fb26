/*
 * Gives its action Qt's quit role, by which macOS places it in the application menu.
 */
#include "platform/quitmenuitem.h"

#include "platform/application.h"

#include <QAction>

namespace tq {

QuitMenuItem::QuitMenuItem() {
    action()->setMenuRole(QAction::QuitRole);
}

bool QuitMenuItem::Action() {
    Quit();
    return true;
}

} // namespace tq
