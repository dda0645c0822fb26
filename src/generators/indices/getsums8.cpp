/*
 * Draws index sums for a test paper and puts one into slot N. GetSums8 has a generator chosen by
 * level, and the matching named function empties the slot, draws the sum and stores its question
 * and answer. This repeats until the question is new to the paper or the draws run out. NveIndices
 * steers both the choice of generator and the signs inside some of them, and only the value 1
 * turns negative indices on.
 */
#include "generators/indices/getsums8.h"

#include "generators/indices/l8case1sums.h"
#include "generators/indices/l8case2sums.h"
#include "generators/indices/l8case3negsums.h"
#include "generators/indices/l8case3sums.h"
#include "generators/indices/l8case4sums.h"
#include "generators/indices/l8case5sums.h"
#include "generators/indices/l8case6negsums.h"
#include "generators/indices/l8case6sums.h"
#include "generators/norepeatdraw.h"
#include "platform/randomsource.h"
#include "state/module1.h"

namespace tq {

namespace {

// Only the first five kinds take the negative setting; the other three are called without it. None
// gives a default IndexSum.
IndexSum DrawTestPaperIndexSum(IndexGenerator g, Random& r, bool negative) {
    switch (g) {
    case IndexGenerator::L8Case1Sums: return DrawL8Case1Sum(r, negative);
    case IndexGenerator::L8Case2Sums: return DrawL8Case2Sum(r, negative);
    case IndexGenerator::L8Case3Sums: return DrawL8Case3Sum(r, negative);
    case IndexGenerator::L8Case4Sums: return DrawL8Case4Sum(r, negative);
    case IndexGenerator::L8Case5Sums: return DrawL8Case5Sum(r, negative);
    case IndexGenerator::L8Case6Sums: return DrawL8Case6Sum(r);
    case IndexGenerator::L8Case3NegSums: return DrawL8Case3NegSum(r, OuterPowerOne::SignOnly);
    case IndexGenerator::L8Case6NegSums: return DrawL8Case6NegSum(r);
    case IndexGenerator::None: break;
    }
    return {};
}

// One sum of generator `g` drawn from `r` into slot N, emptied first.
void StoreTestPaperIndexSum(Module1& m, Random& r, IndexGenerator g) {
    SumSlot& s = m.slot(m.N);
    // Just Q and Ans10 are written below, so without this step Ans20 and the accepted forms would
    // survive from an earlier draw.
    ClearTestPaperIndexFields(s);
    const IndexSum sum = DrawTestPaperIndexSum(g, r, m.NveIndices == 1);
    s.Q = sum.question;
    s.Ans10 = sum.answer;
}

} // namespace

void ClearTestPaperIndexFields(SumSlot& s) {
    for (QString* field : {&s.Q, &s.Q1, &s.Ans10, &s.Ans20})
        field->clear();
    for (int k = 1; k <= 8; ++k)
        s.An(k).clear();
}

void L8Case1SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case1Sums);
}

void L8Case2SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case2Sums);
}

void L8Case3SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case3Sums);
}

void L8Case4SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case4Sums);
}

void L8Case5SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case5Sums);
}

void L8Case6SumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case6Sums);
}

void L8Case3NegSumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case3NegSums);
}

void L8Case6NegSumsT(Module1& m, Random& r) {
    StoreTestPaperIndexSum(m, r, IndexGenerator::L8Case6NegSums);
}


bool GetSums8(Module1& m, Random& r, int maxDraws) {
    m.Flag = 0;
    // A level with no generator returns at once: its unchanged question would be compared
    // and drawn again for ever.
    if (m.Level < 1 || m.Level > 3 || m.N < 1 || m.N > Module1::MaxSlot)
        return false;
    // Serves the choice of generator only; the store step reads NveIndices again for itself.
    const bool negative = m.NveIndices == 1;
    const auto drawOnce = [&] {
        // The choice is made inside the draw, so a repeated question can be replaced by one of
        // another kind.
        switch (ChooseIndexGenerator(m.Level, negative, r)) {
        case IndexGenerator::L8Case1Sums: L8Case1SumsT(m, r); break;
        case IndexGenerator::L8Case2Sums: L8Case2SumsT(m, r); break;
        case IndexGenerator::L8Case3Sums: L8Case3SumsT(m, r); break;
        case IndexGenerator::L8Case4Sums: L8Case4SumsT(m, r); break;
        case IndexGenerator::L8Case5Sums: L8Case5SumsT(m, r); break;
        case IndexGenerator::L8Case6Sums: L8Case6SumsT(m, r); break;
        case IndexGenerator::L8Case3NegSums: L8Case3NegSumsT(m, r); break;
        case IndexGenerator::L8Case6NegSums: L8Case6NegSumsT(m, r); break;
        case IndexGenerator::None: break;
        }
    };
    // Bounded, so that a paper whose sums have run out is told so instead of hanging the
    // editor.
    const bool fresh = drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::MarkersAndPowers);
    // Flag is set back to 0 whatever the loop left in it, so callers learn of a failure from the
    // return value.
    m.Flag = 0;
    SumSlot& s = m.slot(m.N);
    if (!fresh) {
        // The slot still holds the last rejected sum here, which must not stay on the paper.
        ClearTestPaperIndexFields(s);
        return false;
    }
    // Every draw empties Q1, so the copy has to wait for the accepted question. The paper's
    // fraction driver compares by Q1 across all topics and would miss this sum without it.
    s.Q1 = s.Q;
    return true;
}

} // namespace tq
