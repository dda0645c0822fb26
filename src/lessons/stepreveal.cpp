/*
 * Works out how far a reveal has come from what is visible on the page, then carries out one step
 * of it. Visibility is the only record of progress, so whatever shows or hides a marker also moves
 * the reveal.
 */
#include "lessons/stepreveal.h"

#include "platform/controls.h"
#include "platform/window.h"

namespace tq {

std::size_t StepReveal::nextStep(const Window& page, const std::vector<RevealStep>& steps) {
    // The test comes before the decrement, so k runs from size - 1 down to 1. With three steps it
    // tries the marker of step 1, then of step 0; if only the latter is visible, the result is 1.
    // The last step's marker is not looked at.
    for (std::size_t k = steps.size(); k-- > 1;) {
        const QString& marker = steps[k - 1].marker;
        if (!marker.isEmpty() && page.control(marker).Visible())
            return k;
    }
    return 0;
}

void StepReveal::click(Window& page, PushButton& button, const std::vector<RevealStep>& steps,
                       const Caller& call) {
    if (steps.empty())
        return;
    const std::size_t k = nextStep(page, steps);
    const RevealStep& step = steps[k];
    for (const QString& name : step.show)
        page.control(name).SetVisible(true);
    for (const QString& name : step.hide)
        page.control(name).SetVisible(false);
    for (const RevealSet& change : step.set) {
        Control& c = page.control(change.name);
        if (change.color)
            c.SetTextColor(*change.color);
        if (change.text)
            c.SetText(*change.text);
    }
    if (step.wait) {
        // No second step may start while the animation runs.
        button.SetEnabled(false);
        button.SetCaption(waitCaption());
    }
    if (!step.call.isEmpty() && call)
        call(step.call);
    // The handler may have closed the page, and the push below may too, so each is followed by
    // this test before controls are touched again.
    if (page.isClosed())
        return;
    if (!step.press.isEmpty())
        page.pushButton(step.press).Push();
    if (page.isClosed())
        return;
    if (k + 1 == steps.size())
        button.SetVisible(false);
}

QString StepReveal::waitCaption() { return QStringLiteral("Wait"); }
QString StepReveal::continueCaption() { return QStringLiteral("Continue"); }

} // namespace tq
