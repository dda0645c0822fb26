#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 1 of the indices topics: products, quotients and mixed product-quotient chains
// of powers of one or two letters, with or without coefficients (a^4 x a^3,
// 6a^5 ÷ 3a^4, 8k^9 ÷ 2k^3 x m^2).  Lesson codes 201 to 204, or 301 to 304 when an
// index of the question or of the answer is not positive.
IndexSum DrawL8Case1Sum(Random& r, bool negativeIndices);

// The practice generator: draws from `r`, reads Module1.N and NveIndices, writes slot
// N's Q and An1 and Module1.w.
void L8Case1Sums(Module1& m, Random& r);

} // namespace tq
