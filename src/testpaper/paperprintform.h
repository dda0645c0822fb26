#pragma once

namespace tq {

// What the printed test paper reads of the test window: which activity is on and the
// examiner's choices that change what is printed.
struct PaperPrintForm {
    bool preparing = false;       // the examiner prepares a paper
    bool sitting = false;         // a candidate sits a paper
    bool checkingScripts = false; // the examiner checks answer scripts
    bool answerKeyTicked = true;  // "Print Answer Key", read only while preparing
    int displayOrder = 0;         // checking: 0 the candidate's order, 1 the examiner's
};

} // namespace tq
