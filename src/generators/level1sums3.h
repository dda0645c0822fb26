#pragma once

namespace tq {

class Graphics;
class Module1;

// The third kind of level-1 fraction sum: p/(ax + b) ± q/(cx + d), answered as one
// fraction over the factored common denominator with up to eight accepted spellings
// (An1..An8; the factor orders and the turned binomials such as (5 - 2x)).  Fills slot
// `m.N` (cleared first), sets `m.w` to 103 ("+") or 104 ("–"), and measures its display
// copies with `measurer`, which it leaves at "Helvetica" 12, not bold.  As1 and Cs1 hold
// the two-term denominators, As2 and Cs2 the numbers on top.
void Level1Sums3(Module1& m, Graphics& measurer);

} // namespace tq
