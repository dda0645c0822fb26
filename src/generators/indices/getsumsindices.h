#pragma once

namespace tq {

class Module1;
class Random;

// How many draws the index driver makes at most before it gives up looking for a
// question the session has not had yet.  Far more than a session of 200 sums needs.
inline constexpr int kMaxIndexDraws = 10000;

// The generators the index driver can call, in the order of the level-3 table.
enum class IndexGenerator {
    None,
    L8Case1Sums,
    L8Case2Sums,
    L8Case3Sums,
    L8Case4Sums,
    L8Case5Sums,
    L8Case6Sums,
    L8Case3NegSums,
    L8Case6NegSums,
};

// Draws the next practice sum of "Indices (Positive Only)" or "Indices (with Negative)"
// from `r` into slot Module1.N, which the caller has already raised.  By Module1.Level: level 1
// sets NQ to 12 and calls L8Case1Sums, level 2 sets NQ to 15 and calls L8Case2Sums,
// level 3 sets NQ to 15 and picks a generator by a weighted draw (the negative-index
// generators only when Module1.NveIndices is 1, L8Case6Sums only when it is not).  The
// sum is drawn again, level-3 choice included, while its question repeats one of slots
// 1 to N - 1; then Q1 of the slot is set to its question and Flag is 0.
//
// Returns false, drawing nothing and changing nothing, for a level other than 1 to 3 or
// a sum number outside 1 to 200; and false, with slot N holding the last (repeated)
// draw, when `maxDraws` draws found no new question.
bool GetSumsIndices(Module1& m, Random& r, int maxDraws = kMaxIndexDraws);

// The generator that the level-3 kind draw k (1 to 25) and, for k from 4 to 11 in the
// topic with negative indices, the further draw j (1 or 2) pick.
IndexGenerator Level3IndexGenerator(int k, int j, bool negativeIndices);

// The generator of `level` (1 to 3): level 1 and 2 draw nothing; level 3 draws its kind
// from 1 to 25 with `r` and, in the topic with negative indices for the kinds 4 to 11, a
// further 1 or 2 (Level3IndexGenerator).
IndexGenerator ChooseIndexGenerator(int level, bool negativeIndices, Random& r);

} // namespace tq
