#pragma once

namespace tq {

class Graphics;
class Module1;

// The first two kinds of level-1 fraction sums.  Each fills slot `m.N` (the slot starts
// cleared of every field an earlier draw wrote), sets `m.w`, draws from the program's
// random source in the order the kind prescribes, and measures the display copies with
// `measurer`, the question canvas's graphics, which it leaves at "Helvetica" 12, not bold.

// The sum or difference of two simple fractions with the letter in both numerators
// (a/2 + 3a/4) or in both denominators (1/2a – 3/4a).  Lesson page 101.
void Level1Sums1(Module1& m, Graphics& measurer);

// The sum or difference of two fractions with two-term numerators over whole numbers,
// (2y + 3)/4 + (y - 5)/6.  Lesson page 102.
void Level1Sums2(Module1& m, Graphics& measurer);

} // namespace tq
