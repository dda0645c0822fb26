#pragma once

#include "generators/fractionsum.h"

namespace tq {

class Graphics;
class Module1;
class Random;

// The first two kinds of level-1 fraction sums.  Each core draws from `r` in the order the
// kind prescribes and returns the sum unpadded; each practice store function draws one
// from `r` and stores it into slot `m.N` and `m.w` (StorePracticeFractionSum), padded as
// measured on `measurer`.

// The sum or difference of two simple fractions with the letter in both numerators
// (a/2 + 3a/4) or in both denominators (1/2a – 3/4a).  Lesson page 101.
FractionSum DrawLevel1Sum1(Random& r);
void Level1Sums1(Module1& m, Graphics& measurer, Random& r);

// The sum or difference of two fractions with two-term numerators over whole numbers,
// (2y + 3)/4 + (y - 5)/6.  Lesson page 102.
FractionSum DrawLevel1Sum2(Random& r);
void Level1Sums2(Module1& m, Graphics& measurer, Random& r);

} // namespace tq
