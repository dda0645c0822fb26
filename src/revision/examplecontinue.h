#pragma once

#include "lessons/revealstep.h"

#include <QString>
#include <vector>

namespace tq {

class PageWindow;
class PushButton;

// What an animated example's Continue button does once its pictures have run and its
// answer has been written: each press shows the next group of the explanation, read from
// what is visible (StepReveal), and the last one hides the button.  The tile pages share
// it, and the "Wait" their runs put on the button.
struct ExampleContinue {
    QString answerLabel;           // the example's sum text
    QString answer;                // what it reads once the answer is written
    std::vector<RevealStep> steps; // the explanation groups; every step but the last has a marker
    bool lastResetsStage = true;   // the last press hands the stage to the next example

    // The press, when the answer is already written: true when it took it (and then the
    // last step sets `stage` back to 0 where the example hands it on).
    bool revealNext(PageWindow& page, PushButton& button, int& stage) const;

    // A step of the explanation: the controls it shows and the one a later press reads.
    static RevealStep step(const QString& marker, const QStringList& show);
    // A run starts: no press may reach the example until its last frame.
    static void wait(PushButton& button);
    // The run's last frame gives the button back.
    static void giveBack(PushButton& button);
};

} // namespace tq
