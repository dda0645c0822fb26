/*
 * Runs one press of OK: the typed text is prepared, its notation is checked, and only an answer
 * that passes is normalised, marked and stored for display. Module1 carries the working state
 * between the steps. A refused press has already replaced Y1 and Y2 but leaves the score and slot
 * N alone.
 */
#include "practice/answercheck.h"

#include "practice/afcleananstext.h"
#include "practice/answerdisplaypieces.h"
#include "practice/answerfeedback.h"
#include "practice/answerspellingtable.h"
#include "state/module1.h"

namespace tq {

void AnswerCheck::normalise(Module1& m, Topic topic) {
    if (topic == Topic::Expressions)
        m.Y1 = AnswerSpellingTable::apply(m.Y1);
    else if (topic == Topic::Fractions)
        AFcleanAnsText(m);
}

OkPressResult AnswerCheck::OKButton_Action(Module1& m, const OkPressInput& input,
                                           Random& random) {
    OkPressResult out;
    const PreparedAnswer prepared = AnswerPreparation::prepare(input.answerText, input.topic);
    m.Y1 = prepared.Y1;
    m.Y2 = prepared.Y2;
    out.answerFieldText = prepared.answerFieldText;

    const NotationResult notation = AnswerNotationCheck::check(prepared, input.topic);
    if (!notation.passed) {
        out.verdict = OkVerdict::Refused;
        out.statusText = notation.message;
        out.statusColour = QColor(255, 0, 0);
        out.selStart = notation.selStart;
        out.notationTest = notation.test;
    } else {
        // The order matters: mark compares the spelling normalise leaves behind, and give reads
        // the RorW that mark writes. store follows marking, as it puts blanks into Ans1.
        normalise(m, input.topic);
        out.marking = AnswerMarking::mark(m, input.topic, input.easySums, input.dateText);
        out.verdict = out.marking.right ? OkVerdict::Right : OkVerdict::Wrong;
        AnswerDisplayPieces::store(m, input.topic);
        out.statusText = AnswerFeedback::give(m, prepared.findings.indexOneDropped, random);
        out.statusColour = QColor(255, 255, 255);
        out.showCorrectAnswer = !out.marking.right;
    }

    m.RFresh1 = true;
    m.RFresh2 = true;
    m.RFresh3 = true;
    m.RFresh4 = true;
    return out;
}

} // namespace tq
