#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;
class Random;

// Level 3, "Miscellaneous": products and brackets to multiply out and collect, in twelve
// kinds.  The core draws the practice sum for sum number `n` at running score `score1`;
// the practice store function draws one from `r` for Module1.N and score1, stores it
// (StorePracticeExpressionSum) and returns it.
ExpressionSum DrawCASE3Sum(Random& r, bool easy, int n, double score1);
ExpressionSum CASE3Sums(Module1& m, Random& r, bool easy);

// ---- the pieces CASE3Sums is made of, shared with the test paper's level 3 ----

const PracticeLadder& level3Ladder();
// The kind draw's span: the kind is r.Rnd() × span + 1, rounded to a whole number.
int level3KindSpan(bool easy, int n, double score1);
// The entry numbers: e1 and f1 from the given spans (e drawn before f), g1 from
// r.Rnd() × 10 + 2, then the kind d1 = r.Rnd() × kindSpan + 1, each rounded to a whole
// number.  All positive.
void drawLevel3Entry(ExpressionWork& v, Random& r, DrawSpan e, DrawSpan f, int kindSpan);
// The block of one kind (1 to 12), from the positive e1, f1 and g1: its own draws, and
// the question, answers and lesson page into `sum`.  Kinds 1 and 2 draw their shape from
// `r`.
void writeLevel3Kind(ExpressionWork& v, ExpressionSum& sum, Random& r, int kind);

} // namespace tq
