#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;
class Random;

// Level 1, "Addition and Subtraction": two to four terms in x, y, x^2 or a^2b to be
// collected.  Writes slot N's question, Module1.Ans1/Ans2 and the lesson page code w.
// `easy` is the practice window's "Easy Sums" box.
void CASE1Sums(Module1& m, bool easy);

// ---- the pieces CASE1Sums is made of, shared with the test paper's level 1 ----

// The practice ranges of e and f.
const PracticeLadder& level1Ladder();
// e and f from the given spans, then g and j (Rnd × 50 + 3); each rounded and signed by
// a coin in h, in the order e, f, g, j; then the term texts.
void drawLevel1Numbers(Module1& m, DrawSpan e, DrawSpan f);
// es = e1 x (never bracketed), fs = f1 x, gs = g1 y, js = j1 y (bracketed when negative).
void spellLevel1Terms(Module1& m);
// The practice kind (1 to 9) from the easy box, N and score1; kept in d1.
int chooseLevel1Kind(Module1& m, bool easy, Random& r);
// One kind's question, answers, A/A1/A2 and w, from e1, f1, g1, j1 and their texts.
// Kind 6 draws its third x coefficient from `r`.
void writeLevel1Kind(Module1& m, const ExprSumTarget& target, Random& r, int kind);

} // namespace tq
