#include "generators/practicesums.h"

#include "generators/case1sums.h"
#include "generators/case2sums.h"
#include "generators/case3sums.h"
#include "generators/getsumsafractions.h"
#include "generators/indices/getsumsindices.h"
#include "generators/norepeatdraw.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/metricsbackend.h"
#include "platform/text.h"
#include "state/module1.h"

#include <memory>

namespace tq {

namespace {

bool drawExpressionSum(Module1& m, Random& r, const PracticeOptions& options) {
    if (m.Level < 1 || m.Level > 3)
        return false;
    SumSlot& slot = m.slot(m.N);
    ExpressionSum drawn;
    const auto drawOnce = [&] {
        int level = m.Level;
        if (level == 3)
            level = r.InRange(1, 3);
        switch (level) {
        case 1:
            drawn = CASE1Sums(m, r, options.easy);
            break;
        case 2:
            drawn = CASE2Sums(m, r, options.easy);
            break;
        default:
            drawn = CASE3Sums(m, r, options.easy);
            break;
        }
        slot.Q = respaceExpressionQuestion(slot.Q);
    };
    // A session whose ranges have run dry would hang the window if drawing went on
    // until a new sum turned up, so the number of draws is bounded and the window is told.
    if (!drawUntilNew(m, drawOnce, options.maxDraws, RejectedPieces::Markers)) {
        slot.Q.clear();
        m.Ans1.clear();
        m.Ans2.clear();
        return false;
    }
    slot.Q1 = slot.Q;
    if (options.displayPieces)
        options.displayPieces(m, m.N);
    m.Ans1 = dropLeadingPlus(m.Ans1);
    m.Ans2 = dropLeadingPlus(m.Ans2);
    if (options.drawnExpression)
        *options.drawnExpression = drawn;
    return true;
}

bool drawFractionSum(Module1& m, Random& r, const PracticeOptions& options) {
    if (options.measurer)
        return GetSumsAFractions(m, *options.measurer, r, options.maxDraws);
    static Graphics fixedWidths = [] {
        auto backend = std::make_shared<MetricsBackend>();
        backend->setFixedMetrics(7);
        return Graphics(backend);
    }();
    return GetSumsAFractions(m, fixedWidths, r, options.maxDraws);
}

bool drawIndexSum(Module1& m, Random& r, Topic topic, const PracticeOptions& options) {
    // The topic alone decides whether indices may be negative, so the generators that
    // make only negative indices can never serve "Indices (Positive Only)".
    m.NveIndices = topic == Topic::IndicesNegative ? 1 : 0;
    if (!GetSumsIndices(m, r, options.maxDraws)) {
        if (m.N >= 1 && m.N <= Module1::MaxSlot) {
            SumSlot& slot = m.slot(m.N);
            slot.Q.clear();
            slot.Q1.clear();
            slot.An1.clear();
        }
        m.Flag = 1;
        return false;
    }
    if (options.displayPieces)
        options.displayPieces(m, m.N);
    return true;
}

} // namespace

bool drawPracticeSum(Module1& m, Random& r, Topic topic, const PracticeOptions& options) {
    switch (topic) {
    case Topic::Expressions:
        return drawExpressionSum(m, r, options);
    case Topic::Fractions:
        return drawFractionSum(m, r, options);
    case Topic::IndicesPositive:
    case Topic::IndicesNegative:
        return drawIndexSum(m, r, topic, options);
    }
    return false;
}

QStringList practiceAnswers(const Module1& m, Topic topic) {
    switch (topic) {
    case Topic::Expressions:
        return {m.Ans1, m.Ans2};
    case Topic::Fractions: {
        // An1 to An8 of the sum, the forms a kind does not use left out.
        QStringList forms;
        for (int k = 1; k <= 8; ++k)
            if (!m.slot(m.N).An(k).isEmpty())
                forms << m.slot(m.N).An(k);
        return forms;
    }
    case Topic::IndicesPositive:
    case Topic::IndicesNegative:
        return {m.slot(m.N).An1};
    }
    return {};
}

} // namespace tq
