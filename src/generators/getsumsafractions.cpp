#include "generators/getsumsafractions.h"

#include "generators/fractionsum.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
#include "generators/norepeatdraw.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

using Store = void (*)(Module1&, Graphics&, Random&);

Store ChooseKind(Module1& m, Random& r) {
    static constexpr Store kinds[] = {&Level1Sums1, &Level1Sums2, &Level1Sums3,
                                      &Level2Sums1, &Level2Sums2, &Level2Sums3,
                                      &Level2Sums4, &Level2Sums5};
    m.NQ = m.Level == 2 ? 15 : 12;
    return kinds[FractionKindDraw(m.Level, r) - 1];
}

} // namespace

int FractionKindDraw(int level, Random& r) {
    if (level == 1)
        return r.InRange(1, 3);
    if (level == 2)
        return 3 + r.InRange(1, 5);
    // Miscellaneous: the kinds with more to practise come up twice as often.
    static constexpr int misc[] = {1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8};
    return misc[r.InRange(1, 11) - 1];
}

bool GetSumsAFractions(Module1& m, Graphics& measurer, Random& r, int maxDraws) {
    const auto drawOnce = [&] {
        const Store store = ChooseKind(m, r);
        // The store writes every fraction field: a thrown-away draw leaves no accepted
        // spelling, sign marker or letter for the sum that replaces it.
        store(m, measurer, r);
    };
    // Drawing is bounded, so that a session whose sums have run out tells the window
    // instead of hanging it.
    if (drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::Markers, &SumSlot::Q1))
        return true;
    StoreFractionSum(m.slot(m.N), FractionSum{}, measurer, FractionPaddingStyle::Practice());
    return false;
}

} // namespace tq
