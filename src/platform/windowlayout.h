#pragma once

#include "platform/binding.h"
#include "platform/controlsettings.h"
#include "platform/windowsettings.h"

#include <vector>

namespace tq {

// Everything a window is built from: its own settings, its controls in creation order
// (also the stacking order: a later control lies over an earlier one) and the handlers
// bound by control and event name.
struct WindowLayout {
    WindowSettings window;
    std::vector<ControlSettings> controls;
    std::vector<Binding> bindings;
};

} // namespace tq
