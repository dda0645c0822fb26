#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3 of "Indices (with Negative)" only: a product or quotient of two or three terms
// in three letters whose indices may be negative or zero
// (6a^2b^-3 x 4a^-5b^4c^1 ÷ 3b^2c^-1).  Lesson code 311 for products, 312 for quotients.
IndexSum DrawL8Case6NegSum(Random& r);

// The practice generator: draws from `r`, reads Module1.N, writes slot N's Q and An1
// and Module1.w.
void L8Case6NegSums(Module1& m, Random& r);

} // namespace tq
