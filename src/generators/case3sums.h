#pragma once

#include "generators/expressionsumframe.h"

namespace tq {

class Module1;
class Random;

// Level 3, "Miscellaneous": products and brackets to multiply out and collect, in twelve
// kinds.  Writes slot N's question, Module1.Ans1/Ans2 and the lesson page code w.
void CASE3Sums(Module1& m, bool easy);

// ---- the pieces CASE3Sums is made of, shared with the test paper's level 3 ----

const PracticeLadder& level3Ladder();
// The kind draw's span: the kind is Round(Rnd × span + 1).
int level3KindSpan(const Module1& m, bool easy);
// The entry numbers: e1 and f1 from the given spans (e drawn before f), g1 from
// Rnd × 10 + 2, then the kind d1 = Round(Rnd × kindSpan + 1).  All positive.
void drawLevel3Entry(Module1& m, DrawSpan e, DrawSpan f, int kindSpan);
// The block of one kind (1 to 12), from the positive e1, f1 and g1: its own draws,
// question, answers, A/A1/A2/A0 and w.  Kinds 1 and 2 draw their shape from `gen`.
void writeLevel3Kind(Module1& m, const ExprSumTarget& target, Random& gen, int kind);

} // namespace tq
