#pragma once

#include "lessons/revealstep.h"

#include <functional>
#include <vector>

namespace tq {

class PushButton;
class Window;

// The Continue button's machine.  It keeps no counter: each click looks, from the last
// step's marker backwards, for the first marker already visible and takes the step
// after it (the first step when none is).  The last step hides the button itself, so a
// section of n steps takes exactly n clicks.
class StepReveal {
public:
    // Runs a named handler of the page (a step's "call").
    using Caller = std::function<void(const QString& handler)>;

    // The index of the step the next click takes.
    static std::size_t nextStep(const Window& page, const std::vector<RevealStep>& steps);
    // One click of `button` over its `steps`.
    static void click(Window& page, PushButton& button, const std::vector<RevealStep>& steps,
                      const Caller& call);

    // The caption a button shows while its step's animation runs, and after.
    static QString waitCaption();
    static QString continueCaption();
};

} // namespace tq
