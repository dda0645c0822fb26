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

using Generator = FractionSum (*)(Random&);

Generator ChooseGenerator(Module1& m, Random& r) {
    static constexpr Generator kinds[] = {&DrawLevel1Sum1, &DrawLevel1Sum2, &DrawLevel1Sum3,
                                          &DrawLevel2Sum1, &DrawLevel2Sum2, &DrawLevel2Sum3,
                                          &DrawLevel2Sum4, &DrawLevel2Sum5};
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

bool GetSumsAFractions(Module1& m, Graphics& measurer, int maxDraws) {
    Random r;
    const auto drawOnce = [&] {
        const Generator generate = ChooseGenerator(m, r);
        // The store writes every fraction field: a thrown-away draw leaves no accepted
        // spelling, sign marker or letter for the sum that replaces it.
        StorePracticeFractionSum(m, generate(r), measurer);
    };
    // Drawing is bounded, so that a session whose sums have run out tells the window
    // instead of hanging it.
    if (drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::Markers, &SumSlot::Q1))
        return true;
    StoreFractionSum(m.slot(m.N), FractionSum{}, measurer, FractionPaddingStyle::Practice());
    return false;
}

} // namespace tq
