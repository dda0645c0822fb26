#pragma once

#include <QString>

namespace tq {

class Module1;
class Random;

// The message after a marked answer: a praise or a wrong-answer message picked at
// random, or the remark about an index 1 that need not have been written.
class AnswerFeedback {
public:
    static const QString& praise(int r);       // r 1 to 5 its row, anything else row 6
    static const QString& wrongMessage(int r); // likewise
    static const QString& indexOneRemark();

    // R: `rnd` (a draw in [0, 1)) × 6 + 1, truncated toward zero: 1 to 6.
    static int pick(double rnd);

    // The message for a right (or wrong) answer with pick `r`.
    static QString message(bool right, int r, bool indexOneDropped);

    // Draws R from `random`, sets Module1::R and Module1::RW (a praise when slot N's
    // RorW is "correct.", a wrong-answer message otherwise) and adds Module1::s1 to
    // Module1::TotalSec.  Returns the message to show in white.
    static QString give(Module1& m, bool indexOneDropped, Random& random);
};

} // namespace tq
