#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3, third mixed kind: two bracketed powers of terms in up to three letters,
// multiplied or divided (3(2a^3b^2)^2 x 2(a^2c^1)^3, 6(6p^2q^5r^1)^3 ÷ 2(2p^2q^4)^2).
// Lesson code 210, or 310 in the topic with negative indices when an index is negative
// or a letter the pupil must keep cancels.
IndexSum DrawL8Case5Sum(Random& r, bool negativeIndices);

// The practice generator: draws from `r`, reads Module1.N and NveIndices, writes slot
// N's Q and An1 and Module1.w.
void L8Case5Sums(Module1& m, Random& r);

} // namespace tq
