/*
 * Reads an example's progress off the page: the answer label tells whether the explanation may
 * start and the visible groups tell which comes next, so the stage is only written here, at the
 * last step.
 */
#include "revision/examplecontinue.h"

#include "lessons/pagewindow.h"
#include "lessons/stepreveal.h"
#include "platform/controls.h"

namespace tq {

bool ExampleContinue::revealNext(PageWindow& page, PushButton& button, int& stage) const {
    // The answer is written once and stays: from then on every press is an explanation step.
    if (page.control(answerLabel).Text() != answer)
        return false;
    // Asked before click(), because the click shows a group and so changes what nextStep would
    // return.
    const bool last = StepReveal::nextStep(page, steps) + 1 == steps.size();
    StepReveal::click(page, button, steps, {});
    if (last && lastResetsStage)
        stage = 0;
    return true;
}

RevealStep ExampleContinue::step(const QString& marker, const QStringList& show) {
    RevealStep s;
    s.show = show;
    s.marker = marker;
    return s;
}

void ExampleContinue::wait(PushButton& button) {
    button.SetEnabled(false);
    button.SetCaption(StepReveal::waitCaption());
}

void ExampleContinue::giveBack(PushButton& button) {
    button.SetEnabled(true);
    button.SetCaption(StepReveal::continueCaption());
}

} // namespace tq
