#pragma once

#include "platform/menuitem.h"

namespace tq {

// The framework's quit item: choosing it quits the application (every window is asked
// first, see Application::Quit) unless a handler bound to its name took the command.
class QuitMenuItem : public MenuItem {
    Q_OBJECT

public:
    QuitMenuItem();
    bool Action() override;
    bool automaticEnabling() const override { return true; }
};

} // namespace tq
