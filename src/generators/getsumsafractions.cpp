#include "generators/getsumsafractions.h"

#include "generators/fractionsumframe.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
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

bool RepeatsEarlierSum(const Module1& m) {
    const QString& question = m.slot(m.N).Q1;
    for (int i = 1; i <= m.N - 1; ++i) {
        if (TextEq(question, m.slot(i).Q1))
            return true;
    }
    return false;
}

} // namespace

bool GetSumsAFractions(Module1& m, Graphics& measurer, int maxDraws) {
    Random r;
    for (int draw = 1; draw <= maxDraws; ++draw) {
        const Generator generate = ChooseGenerator(m, r);
        // The generators clear the slot themselves; doing it here as well keeps the rule
        // in one obvious place for whoever adds a generator that forgets.
        fractionframe::ClearFractionSumFields(m.slot(m.N));
        generate(m, measurer);
        m.Flag = RepeatsEarlierSum(m) ? 1 : 0;
        if (m.Flag == 0)
            return true;
    }
    m.Flag = 0;
    return false;
}

} // namespace tq
