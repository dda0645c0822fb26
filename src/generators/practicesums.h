#pragma once

#include "generators/expressionsumframe.h"
#include "state/topic.h"

#include <QStringList>

#include <functional>

namespace tq {

class Graphics;
class Module1;
class Random;

struct PracticeOptions {
    // The practice window's "Easy Sums" box (expressions only).
    bool easy = false;
    // How many draws one sum may take before the driver gives up on finding a question
    // the session has not had yet.
    int maxDraws = 1000;
    // Cuts slot N's display line into its pieces, measured on the caller's canvas; called
    // once the sum is final.  Left empty by callers that show nothing (tests, benchmark).
    std::function<void(Module1&, int slot)> displayPieces;
    // The surface on which fraction sums measure the blanks that pad their display copies
    // (left at "Helvetica" 12, not bold).  The program passes the stored-text widths of
    // typesetting, so a sum is stored the same with or without a display.  Null: every
    // character 7 pixels wide, for callers that want the sums' values and show nothing.
    Graphics* measurer = nullptr;
    // When set, receives the expression sum kept, as its core drew it, with the numbers it
    // was drawn from.
    ExpressionSum* drawnExpression = nullptr;
};

// Draws the next practice sum of `topic`, every number from `r`, into slot Module1.N,
// which the caller has already raised (and whose Qn it has set).  For expressions: the
// generator of Module1.Level (at level 3 one of the three at random, drawn afresh on every redraw),
// the question respaced, drawn again while it repeats an earlier sum of the session, Q1
// made from it, the display pieces cut, and one leading "+" dropped from Ans1 and Ans2.
// Returns false, with Module1.Flag = 1 and slot N's question, Ans1 and Ans2 emptied, when
// no new sum turned up within `maxDraws` draws, and for a topic or level that draws
// nothing.  For the indices topics Module1.NveIndices is set from the topic and the
// index driver draws; on failure slot N's Q, Q1 and An1 are emptied.
bool drawPracticeSum(Module1& m, Random& r, Topic topic, const PracticeOptions& options);

// The accepted answers of the sum just drawn, in the order the checker tries them.
QStringList practiceAnswers(const Module1& m, Topic topic);

} // namespace tq
