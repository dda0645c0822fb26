#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3, fourth mixed kind, positive indices only: a chain of two or three terms in
// three letters (12a^5b^4c^3 ÷ 2a^2b^1c^2, 4a^3b^2 x 6a^5b^1c^2 ÷ 3a^2b^1).  Lesson code
// 211 for the product forms, 212 for the division forms.
IndexSum DrawL8Case6Sum(Random& r);

// The practice generator: draws from `r`, reads Module1.N, writes slot N's Q and An1
// and Module1.w.
void L8Case6Sums(Module1& m, Random& r);

} // namespace tq
