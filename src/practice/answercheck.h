#pragma once

#include "practice/answermarking.h"
#include "practice/answernotationcheck.h"
#include "practice/answerpreparation.h"
#include "state/topic.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tq {

class Module1;
class Random;

// What the practice window reads off its controls when OK is pressed.
struct OkPressInput {
    QString answerText;    // Window1.Answer1
    Topic topic = Topic::Expressions; // Window1.PopupMenu1's list index
    bool easySums = false; // Window1.EasyCkBox
    QString dateText;      // Window1.DateField
};

enum class OkVerdict { Refused, Right, Wrong };

// What the window does with the press, as data.
//
// Every press: set Answer1's text to `answerFieldText`; call Refresh(false); set the
// status line's colour and text to `statusColour` / `statusText`.
// Refused: give Answer1 the focus and, when `selStart` >= 0, set its SelStart to it.
// Right or Wrong: hide OKButton, disable Answer1, show PrintButton and QuitButton, show
// ContinueButton when `marking.continueVisible` (else hide it); when `marking.well` is
// set, put its picture into that well; ScoreText gets `marking.scoreText` in
// `marking.scoreColour`; when `showCorrectAnswer`, show StaticText12 and clear
// Canvas2's backdrop; then hide Answer1 and Canvas4.
struct OkPressResult {
    OkVerdict verdict = OkVerdict::Refused;
    QString answerFieldText;
    QString statusText;
    QColor statusColour;
    int selStart = -1;
    int notationTest = 0; // the refusing test, 1 to 20, or 0
    MarkingOutcome marking;
    bool showCorrectAnswer = false;
};

// The OK press of the practice window, from reading the answer to the feedback, on the
// state module (the feedback message is picked with `random`).  The window only moves
// the result onto its controls.
class AnswerCheck {
public:
    static OkPressResult OKButton_Action(Module1& m, const OkPressInput& input, Random& random);

    // The spelling or normaliser step of a topic, on an answer that passed the checks:
    // topic 0 rewrites Y1 with the spelling table, topic 1 Y2 with the fraction
    // normaliser; topics 2 and 3 were normalised while preparing.
    static void normalise(Module1& m, Topic topic);
};

} // namespace tq
