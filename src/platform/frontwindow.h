#pragma once

namespace tq {

// The program's windows brought to the front, as when its icon is clicked: every window on
// screen is restored from the dock and raised, and the one to work in (the window that was
// active, else the first on screen) is raised last and activated.  While a dialog, prompt
// or message box is open (ModalWatch), that alone is raised and activated, and a dialog
// that is no window of the program's is left in front: no window is lifted over it.
class FrontWindow {
public:
    static void Raise();
};

} // namespace tq
