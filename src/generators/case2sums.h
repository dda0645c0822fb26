#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;

// Level 2, "Multiplication and Division": a product or quotient of terms in two letters,
// with an index in the harder bands.  Writes slot N's question, Module1.Ans1/Ans2 and w.
void CASE2Sums(Module1& m, bool easy);

// ---- the pieces CASE2Sums is made of, shared with the test paper's level 2 ----

const PracticeLadder& level2Ladder();
// Whether the practice band draw may reach the bands with an index.
bool level2WideBands(const Module1& m, bool easy);
// The whole sum from the given spans of e and f; `wideBands` draws the band from 1..100
// rather than 1..64.
void makeLevel2Sum(Module1& m, const ExprSumTarget& target, DrawSpan e, DrawSpan f,
                   bool wideBands);
// The band (1 to 5) a band draw d1 falls in.
int level2Band(int d1);

} // namespace tq
