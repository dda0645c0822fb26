#include "generators/indices/getsumsindices.h"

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

void runGenerator(Module1& m, Random& r, IndexGenerator g) {
    switch (g) {
    case IndexGenerator::L8Case1Sums: L8Case1Sums(m, r); break;
    case IndexGenerator::L8Case2Sums: L8Case2Sums(m, r); break;
    case IndexGenerator::L8Case3Sums: L8Case3Sums(m, r); break;
    case IndexGenerator::L8Case4Sums: L8Case4Sums(m, r); break;
    case IndexGenerator::L8Case5Sums: L8Case5Sums(m, r); break;
    case IndexGenerator::L8Case6Sums: L8Case6Sums(m, r); break;
    case IndexGenerator::L8Case3NegSums: L8Case3NegSums(m, r); break;
    case IndexGenerator::L8Case6NegSums: L8Case6NegSums(m, r); break;
    case IndexGenerator::None: break;
    }
}

} // namespace

IndexGenerator Level3IndexGenerator(int k, int j, bool negativeIndices) {
    if (k < 2)
        return IndexGenerator::L8Case1Sums;
    if (k < 4)
        return IndexGenerator::L8Case2Sums;
    if (k < 12) {
        if (negativeIndices && j == 1)
            return IndexGenerator::L8Case3NegSums;
        return IndexGenerator::L8Case3Sums;
    }
    if (k < 16)
        return IndexGenerator::L8Case4Sums;
    if (k < 20)
        return IndexGenerator::L8Case5Sums;
    return negativeIndices ? IndexGenerator::L8Case6NegSums : IndexGenerator::L8Case6Sums;
}

IndexGenerator ChooseIndexGenerator(int level, bool negativeIndices, Random& r) {
    if (level == 1)
        return IndexGenerator::L8Case1Sums;
    if (level == 2)
        return IndexGenerator::L8Case2Sums;
    const int k = r.InRange(1, 25);
    const int j = (negativeIndices && k >= 4 && k <= 11) ? r.InRange(1, 2) : 0;
    return Level3IndexGenerator(k, j, negativeIndices);
}

bool GetSumsIndices(Module1& m, Random& r, int maxDraws) {
    // A level with no generator returns at once: comparing its unchanged question with
    // the earlier ones would draw again for ever.
    if (m.Level < 1 || m.Level > 3 || m.N < 1 || m.N > Module1::MaxSlot) {
        m.Flag = 0;
        return false;
    }
    const bool negative = m.NveIndices == 1;
    const auto drawOnce = [&] {
        m.NQ = m.Level == 1 ? 12 : 15;
        runGenerator(m, r, ChooseIndexGenerator(m.Level, negative, r));
    };
    // A session whose questions have run out would hang the practice window if drawing
    // went on until a new one turned up, so the draws are bounded and the caller is told.
    const bool fresh = drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::Markers);
    m.Flag = 0;
    SumSlot& slot = m.slot(m.N);
    slot.Q1 = slot.Q;
    return fresh;
}

} // namespace tq
