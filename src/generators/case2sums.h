#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;
class Random;

// Level 2, "Multiplication and Division": a product or quotient of terms in two letters,
// with an index in the harder bands.  The core draws the practice sum for sum number `n`
// at running score `score1`; the practice store function draws one for Module1.N and
// score1 from `r`, stores it (StorePracticeExpressionSum) and returns it.
ExpressionSum DrawCASE2Sum(Random& r, bool easy, int n, double score1);
ExpressionSum CASE2Sums(Module1& m, Random& r, bool easy);

// ---- the pieces CASE2Sums is made of, shared with the test paper's level 2 ----

const PracticeLadder& level2Ladder();
// Whether the practice band draw may reach the bands with an index.
bool level2WideBands(bool easy, int n, double score1);
// The whole sum from the given spans of e and f; `wideBands` draws the band from 1..100
// rather than 1..64.
void makeLevel2Sum(ExpressionWork& v, ExpressionSum& sum, Random& r, DrawSpan e, DrawSpan f,
                   bool wideBands);
// The band (1 to 5) a band draw d1 falls in.
int level2Band(int d1);

} // namespace tq
