#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;
class Random;

// Level 1, "Addition and Subtraction": two to four terms in x, y, x^2 or a^2b to be
// collected.  The core draws the practice sum for sum number `n` at running score
// `score1`; `easy` is the practice window's "Easy Sums" box.  The practice store function
// draws one from `r` for Module1.N and score1, stores it (StorePracticeExpressionSum)
// and returns it.
ExpressionSum DrawCASE1Sum(Random& r, bool easy, int n, double score1);
ExpressionSum CASE1Sums(Module1& m, Random& r, bool easy);

// ---- the pieces CASE1Sums is made of, shared with the test paper's level 1 ----

// The practice ranges of e and f.
const PracticeLadder& level1Ladder();
// e and f from the given spans, then g and j (r.Rnd() × 50 + 3); each rounded and signed by
// a coin in h, in the order e, f, g, j; then the term texts.
void drawLevel1Numbers(ExpressionWork& v, Random& r, DrawSpan e, DrawSpan f);
// es = e1 x (never bracketed), fs = f1 x, gs = g1 y, js = j1 y (bracketed when negative).
void spellLevel1Terms(ExpressionWork& v);
// The practice kind (1 to 9) from the easy box, the sum number and score1; kept in d1.
int chooseLevel1Kind(ExpressionWork& v, bool easy, int n, double score1, Random& r);
// One kind's question, answers and lesson page into `sum` (A/A1/A2 into `v`), from e1,
// f1, g1, j1 and their texts.  Kind 6 draws its third x coefficient from `r`.
void writeLevel1Kind(ExpressionWork& v, ExpressionSum& sum, Random& r, int kind);

} // namespace tq
