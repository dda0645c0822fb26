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
    if (m.Level == 1) {
        m.NQ = 12;
        switch (r.InRange(1, 3)) {
        case 1: return &DrawLevel1Sum1;
        case 2: return &DrawLevel1Sum2;
        default: return &DrawLevel1Sum3;
        }
    }
    if (m.Level == 2) {
        m.NQ = 15;
        switch (r.InRange(1, 5)) {
        case 1: return &DrawLevel2Sum1;
        case 2: return &DrawLevel2Sum2;
        case 3: return &DrawLevel2Sum3;
        case 4: return &DrawLevel2Sum4;
        default: return &DrawLevel2Sum5;
        }
    }
    // Miscellaneous: the kinds with more to practise come up twice as often.
    m.NQ = 12;
    switch (r.InRange(1, 11)) {
    case 1: return &DrawLevel1Sum1;
    case 2: return &DrawLevel1Sum2;
    case 3:
    case 4: return &DrawLevel1Sum3;
    case 5: return &DrawLevel2Sum1;
    case 6: return &DrawLevel2Sum2;
    case 7:
    case 8: return &DrawLevel2Sum3;
    case 9: return &DrawLevel2Sum4;
    default: return &DrawLevel2Sum5;
    }
}

} // namespace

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
