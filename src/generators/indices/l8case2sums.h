#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 2 of the indices topics: a bracket of one, two or three letter powers raised to
// an outer power, with or without a coefficient inside and one in front ((a^5)^3,
// 3(2a^5)^3, 4(d^2f^7)^3).  Lesson codes 205 to 207 by the number of letters, 305 to 307
// when an index of the question or of the answer is negative.
IndexSum DrawL8Case2Sum(Random& r, bool negativeIndices);

// The practice generator: draws from `r`, reads Module1.N and NveIndices, writes slot
// N's Q and An1 and Module1.w.
void L8Case2Sums(Module1& m, Random& r);

} // namespace tq
