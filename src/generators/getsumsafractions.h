#pragma once

namespace tq {

class Graphics;
class Module1;
class Random;

// How many draws the fraction driver makes at most before it gives up looking for a
// question the session has not had yet.  Far more than a session of 200 sums can need.
inline constexpr int kMaxFractionDraws = 10000;

// Draws the next practice sum of "Algebraic Fractions" from `r` into slot `m.N`: the generator is
// chosen by `m.Level` (level 1: the three adding kinds; level 2: the five multiplying and
// dividing kinds; otherwise all eight, weighted), `m.NQ` is set (12, 15, 12), and the
// draw is made again while its one-line question Q1 repeats one of slots 1..N-1 (letter
// case ignored).  Every draw starts from a slot emptied of every field a generator writes.
// Returns true with `m.Flag` 0.  Returns false when `maxDraws` draws found no new
// question: `m.Flag` is then 1 and the slot's fraction fields are empty.
bool GetSumsAFractions(Module1& m, Graphics& measurer, Random& r,
                       int maxDraws = kMaxFractionDraws);

// The kind of fraction sum for `level`, with one draw from `r`, numbered 1 to 8: the three
// adding kinds (two simple fractions, two-term numerators, two-term denominators), then
// the five multiplying and dividing kinds in the order of DrawLevel2Sum1..5.  Level 1
// draws 1 to 3 evenly, level 2 draws 4 to 8 evenly, any other level draws all eight from
// 1 to 11, kinds 3, 6 and 8 twice as often as the others.
int FractionKindDraw(int level, Random& r);

} // namespace tq
