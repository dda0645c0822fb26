#pragma once

#include <QString>

namespace tq {

class Window;

// One practice exercise of a revision page as its OK button's checker sees it: the
// controls it works on and the page's counters, and the one press of OK that marks a
// typed answer (three tries, praise, the answer shown after the third wrong try, the
// count of right answers and the success ratio the generator's ladder reads).
struct RevisionExercise {
    // Controls, by name.
    QString field;        // the answer field
    QString okButton;     // the button whose press this is
    QString feedback;     // the prompt and feedback line
    QString countDisplay; // right answers so far
    QString countLabel;   // "correct" under or after the count
    QString noAnswer;     // the message for an empty answer

    // The page's counters.
    int* tries = nullptr;
    int* right = nullptr;
    const int* sums = nullptr;
    double* ratio = nullptr;
    QString* answer1 = nullptr;
    const QString* answer2 = nullptr;
    bool respaceShownAnswer = false; // the brackets page writes the shown answer spaced

    // Marks the field's answer.  Returns true when the sum is finished (answered right,
    // or its answer shown), for the page's own finishing steps.
    bool mark(Window& page) const;
};

} // namespace tq
