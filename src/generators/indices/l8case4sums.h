#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3, second mixed kind: a chain of three bracketed powers of one letter, joined by
// " x " and " ÷ " (3(2a^2)^3 x 2(a^3)^2 x 3(a^2)^2, 4(b^5)^3 x 3(2b^4)^3 ÷ 4(b^3)^2).
// A large coefficient and index send the third bracket to the divisor.  Lesson code 209,
// or 309 when an index is not positive.
IndexSum DrawL8Case4Sum(Random& r, bool negativeIndices);

// The practice generator: draws from `r`, reads Module1.N and NveIndices, writes slot
// N's Q and An1 and Module1.w.
void L8Case4Sums(Module1& m, Random& r);

} // namespace tq
