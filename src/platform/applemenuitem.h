#pragma once

#include "platform/menuitem.h"

namespace tq {

// The item that tells about the program.  Where the desktop has an application menu the
// item moves there; on Linux it stays where the menu table puts it (the Help menu), which
// is where users look for it.
class AppleMenuItem : public MenuItem {
    Q_OBJECT

public:
    AppleMenuItem();
};

} // namespace tq
