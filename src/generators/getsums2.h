#pragma once

// The expression sums of a test paper: the three generators, one per type of sums, and
// the driver that puts one into the paper's next slot.  The generators are the practice
// cores drawn with the test paper's fixed number ranges and kinds; nothing here reads
// the sum number or a score, so a paper's sums do not grow harder as it fills.

#include "generators/expressionsumframe.h"

#include <functional>

namespace tq {

class Module1;
class Random;

// "Addition and Subtraction": kinds 1 to 9, easy sums of kinds 1, 4 and 9 only.
ExpressionSum DrawL2CASE1Sum(Random& r, bool easy);
// "Multiplication and Division": products and quotients, easy sums of the first three
// kinds only.
ExpressionSum DrawL2CASE2Sum(Random& r, bool easy);
// "Miscellaneous": kinds 1 to 12, easy sums of kinds 1 and 2 only.
ExpressionSum DrawL2CASE3Sum(Random& r, bool easy);

// The store functions: each draws one sum from `r` into slot Module1.N (question into Q,
// answers into Ans10/Ans20, the lesson page into Module1.w).
void L2CASE1Sums(Module1& m, Random& r, bool easy);
void L2CASE2Sums(Module1& m, Random& r, bool easy);
void L2CASE3Sums(Module1& m, Random& r, bool easy);

// The spacing of an accepted answer on the paper: one leading "+" dropped, a blank on
// each side of every sign, and none after a leading minus ("-5x+3y" -> "-5x + 3y").
QString respaceTestAnswer(const QString& answer);

struct TestPaperExpressionOptions {
    // The test window's "Easy Sums" box.
    bool easy = false;
    // How many draws one sum may take before the driver gives up finding a question the
    // paper does not hold yet (far more than any type needs for 200 sums).
    int maxDraws = 100000;
    // Cuts slot N's question into its display pieces, measured on the paper view.
    // Left empty by callers that show nothing.
    std::function<void(Module1&, int slot)> displayPieces;
};

// Fills slot Module1.N with one expression sum of the type Module1.Level (at level 3 a
// type drawn afresh for every draw): the question respaced, drawn again while it repeats
// an earlier sum of the paper (whatever its topic), Q1 made from it, the display pieces
// cut and both answers spaced.  False, with slot N's question and answers emptied, for a
// level other than 1 to 3 and when no new sum turned up within maxDraws.
bool DrawTestPaperExpressionSum(Module1& m, Random& r, const TestPaperExpressionOptions& options);

} // namespace tq
