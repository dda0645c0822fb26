#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3, first mixed kind: two or three bracketed powers with coefficients, multiplied
// or divided (3(2a^4)^3 x 2(a^4)^2, 6(2p^4)^3 ÷ 3(2p^3)^2 x 3(q^5)^2).  Lesson code 208,
// or 308 when an index of the question or of the answer is not positive.
IndexSum DrawL8Case3Sum(Random& r, bool negativeIndices);

// The practice generator: draws from `r`, reads Module1.N and NveIndices, writes slot
// N's Q and An1 and Module1.w.
void L8Case3Sums(Module1& m, Random& r);

} // namespace tq
