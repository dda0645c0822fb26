#pragma once

#include "platform/window.h"

namespace tq {

// What the three-button prompts of the test activities share (the save-changes prompt,
// the hand-up confirmation, the print-before-switching prompt): a movable modal box of
// 430 x 122 on its parent window's screen, with no close box and a fixed size, the
// caution icon at its top left, and "Cancel" in the middle of its row of buttons.  Each
// prompt gives its title, its texts, its other two buttons and its handlers.
class PromptBox : public Window {
    Q_OBJECT

public:
    void Event_Paint(Graphics& g) override;

protected:
    PromptBox() = default;

    // The box under `title`, shown as soon as it is built.
    static WindowSettings frame(const QString& title);
    // "Cancel" in the row of buttons at `top`: the Escape key presses it.
    static ControlSettings cancelButton(int top);
};

} // namespace tq
