#pragma once

namespace tq {

// The program's windows brought to the front, as when its icon is clicked: every window on
// screen is restored from the dock and raised, and the one to work in (an open prompt,
// else the window that was active, else the first on screen) is raised last and activated.
class FrontWindow {
public:
    static void Raise();
};

} // namespace tq
