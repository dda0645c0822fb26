#pragma once

#include "platform/controlkind.h"
#include "platform/windowlayout.h"

#include <functional>
#include <memory>

namespace tq {

class Control;
class Window;

// The one way every window is built from its table: its own settings, then each control
// in creation order (made from its kind, added under its name, given its property list,
// placed in its parent control and on its tab), then the handlers by control and event
// name, then the tab order by TabIndex.  No handler runs while a window is built.
class WindowBuilder {
public:
    using Factory = std::function<std::unique_ptr<Control>(Window&, const ControlSettings&)>;

    static void build(Window& window, const WindowLayout& layout);

    static std::unique_ptr<Control> makeControl(Window& window, const ControlSettings& settings);

private:
    static void placeControl(Window& window, Control& control, const ControlSettings& settings);
    static void bind(Window& window, const Binding& binding);
    static void orderTabs(Window& window);
};

} // namespace tq
