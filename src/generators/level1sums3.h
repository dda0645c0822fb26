#pragma once

#include "generators/fractionsum.h"

namespace tq {

class Graphics;
class Module1;
class Random;

// The third kind of level-1 fraction sum: p/(ax + b) ± q/(cx + d), answered as one
// fraction over the factored common denominator with up to eight accepted spellings
// (An1..An8; the factor orders and the turned binomials such as (5 - 2x)).  Lesson page
// 103 ("+") or 104 ("–").  As1 and Cs1 hold the two-term denominators, As2 and Cs2 the
// numbers on top.  The core draws from `r` and returns the sum unpadded; the practice
// store function stores one into slot `m.N` and `m.w`, padded as measured on `measurer`.
FractionSum DrawLevel1Sum3(Random& r);
void Level1Sums3(Module1& m, Graphics& measurer, Random& r);

} // namespace tq
