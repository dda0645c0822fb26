#include "generators/getsumsafractions.h"

#include "generators/fractionsumframe.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
#include "generators/norepeatdraw.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

using Generator = void (*)(Module1&, Graphics&);

Generator ChooseGenerator(Module1& m, Random& r) {
    if (m.Level == 1) {
        m.NQ = 12;
        switch (r.InRange(1, 3)) {
        case 1: return &Level1Sums1;
        case 2: return &Level1Sums2;
        default: return &Level1Sums3;
        }
    }
    if (m.Level == 2) {
        m.NQ = 15;
        switch (r.InRange(1, 5)) {
        case 1: return &Level2Sums1;
        case 2: return &Level2Sums2;
        case 3: return &Level2Sums3;
        case 4: return &Level2Sums4;
        default: return &Level2Sums5;
        }
    }
    // Miscellaneous: the kinds with more to practise come up twice as often.
    m.NQ = 12;
    switch (r.InRange(1, 11)) {
    case 1: return &Level1Sums1;
    case 2: return &Level1Sums2;
    case 3:
    case 4: return &Level1Sums3;
    case 5: return &Level2Sums1;
    case 6: return &Level2Sums2;
    case 7:
    case 8: return &Level2Sums3;
    case 9: return &Level2Sums4;
    default: return &Level2Sums5;
    }
}

} // namespace

bool GetSumsAFractions(Module1& m, Graphics& measurer, int maxDraws) {
    Random r;
    SumSlot& slot = m.slot(m.N);
    const auto drawOnce = [&] {
        const Generator generate = ChooseGenerator(m, r);
        // Every draw starts from an empty slot: a thrown-away draw must not leave an
        // accepted spelling, a sign marker or a letter for the sum that replaces it.
        fractionframe::ClearFractionSumFields(slot);
        generate(m, measurer);
    };
    // Drawing is bounded, so that a session whose sums have run out tells the window
    // instead of hanging it.
    if (drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::Markers, &SumSlot::Q1))
        return true;
    fractionframe::ClearFractionSumFields(slot);
    return false;
}

} // namespace tq
