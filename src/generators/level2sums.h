#pragma once

namespace tq {

class Graphics;
class Module1;

// The level-2 fraction sums: products and quotients of two algebraic fractions, answered
// in lowest terms.  Each fills slot `m.N` (cleared first of every field an earlier draw
// wrote), sets `m.w`, draws from the program's random source in the order its kind
// prescribes, and pads its display copies measured with `measurer`, the question canvas's
// graphics, which it leaves at "Helvetica" 12, not bold.  As1/As2 times Cs1/Cs2 is always
// the answer; the question as shown is Af1/Af2, Q, Cf1/Cf2 and the one-line Q1.

// Product of two one-term fractions, 2a/3b x 5/8a.  Lesson page 105.
void Level2Sums1(Module1& m, Graphics& measurer);

// Quotient of two one-term fractions, 3a/4b ÷ a/2; one kind may answer with a mixed
// number (whole part in tq1).  Lesson page 106.
void Level2Sums2(Module1& m, Graphics& measurer);

// Product or quotient sharing a two-term factor that cancels, (2a + 5)/3b x
// (4ab - 6b)/(6a + 15), shown in one of four arrangements.  Lesson page 107 or 108.
void Level2Sums3(Module1& m, Graphics& measurer);

// Product or quotient whose two-term factors are of opposite sign, (3a - 5)/4 x
// (2a + 7)/(10 - 6a); a negative answer has the sign marker "-" in tq1 and a second
// accepted spelling.  Lesson page 109 or 110.
void Level2Sums4(Module1& m, Graphics& measurer);

// Product or quotient with two-term numerators and denominators that cancel by
// factorising; a number answer may be a mixed number (whole part in tq1).  Lesson page
// 111 or 112.
void Level2Sums5(Module1& m, Graphics& measurer);

} // namespace tq
