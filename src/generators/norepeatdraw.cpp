/*
 * Redraws a sum until its question differs from those in the earlier slots, within a fixed number
 * of tries. The drawing itself is the caller's callback, which must fill slot N of the shared
 * Module1.
 */
#include "generators/norepeatdraw.h"

#include "platform/text.h"
#include "state/module1.h"

namespace tq {

QString respaceExpressionQuestion(const QString& question) {
    // The first replacement turns an already spaced " + " into " +  ", which the second shortens
    // again.
    QString q = ReplaceAll(question, QStringLiteral(" +"), QStringLiteral(" + "));
    q = ReplaceAll(q, QStringLiteral(" +  "), QStringLiteral(" + "));
    // Must precede the bare "-" step, which would otherwise leave "2x -3" without a blank after
    // its dash.
    q = ReplaceAll(q, QStringLiteral(" -"), QStringLiteral(" \u2013 "));
    return ReplaceAll(q, QStringLiteral("-"), QStringLiteral("\u2013"));
}

bool repeatsEarlierQuestion(const Module1& m, QString SumSlot::*question) {
    const QString& q = m.slot(m.N).*question;
    for (int i = 1; i < m.N; ++i) {
        if (TextEq(q, m.slot(i).*question))
            return true;
    }
    return false;
}

namespace {

void wipeRejected(SumSlot& s, RejectedPieces wipe) {
    s.dist1 = s.dist2 = s.dist3 = 0;
    s.dp1 = s.dp2 = s.dp3 = 0;
    s.xsign1.clear();
    s.xsign2.clear();
    s.xsign3.clear();
    if (wipe == RejectedPieces::MarkersAndPowers) {
        s.sdist1.clear();
        s.sdist2.clear();
    }
}

} // namespace

bool drawUntilNew(Module1& m, const std::function<void()>& drawOnce, int maxDraws,
                  RejectedPieces wipe, QString SumSlot::*question) {
    for (int draws = 0; draws < maxDraws; ++draws) {
        drawOnce();
        if (!repeatsEarlierQuestion(m, question)) {
            m.Flag = 0;
            return true;
        }
        // The rejected question itself stays in the slot, even after the last try.
        wipeRejected(m.slot(m.N), wipe);
        m.Flag = 1;
    }
    return false;
}

} // namespace tq
