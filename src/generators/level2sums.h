#pragma once

#include "generators/fractionsum.h"

namespace tq {

class Graphics;
class Module1;
class Random;

// The level-2 fraction sums: products and quotients of two algebraic fractions, answered
// in lowest terms.  Each core draws from `r` in the order its kind prescribes and returns
// the sum unpadded; each practice store function draws one from `r` and stores it into
// slot `m.N` and `m.w` (StorePracticeFractionSum), padded as measured on `measurer`.
// As1/As2 times Cs1/Cs2 is always the answer; the question as shown is Af1/Af2, Q, Cf1/Cf2 and the one-line Q1.

// Product of two one-term fractions, 2a/3b x 5/8a.  Lesson page 105.
FractionSum DrawLevel2Sum1(Random& r);
void Level2Sums1(Module1& m, Graphics& measurer, Random& r);

// Quotient of two one-term fractions, 3a/4b ÷ a/2; one kind may answer with a mixed
// number (whole part in tq1).  Lesson page 106.
FractionSum DrawLevel2Sum2(Random& r);
void Level2Sums2(Module1& m, Graphics& measurer, Random& r);

// Product or quotient sharing a two-term factor that cancels, (2a + 5)/3b x
// (4ab - 6b)/(6a + 15), shown in one of four arrangements.  Lesson page 107 or 108.
FractionSum DrawLevel2Sum3(Random& r);
void Level2Sums3(Module1& m, Graphics& measurer, Random& r);

// Product or quotient whose two-term factors are of opposite sign, (3a - 5)/4 x
// (2a + 7)/(10 - 6a); a negative answer has the sign marker "-" in tq1 and a second
// accepted spelling.  Lesson page 109 or 110.
FractionSum DrawLevel2Sum4(Random& r);
void Level2Sums4(Module1& m, Graphics& measurer, Random& r);

// Product or quotient with two-term numerators and denominators that cancel by
// factorising; a number answer may be a mixed number (whole part in tq1).  Lesson page
// 111 or 112.
FractionSum DrawLevel2Sum5(Random& r);
void Level2Sums5(Module1& m, Graphics& measurer, Random& r);

} // namespace tq
