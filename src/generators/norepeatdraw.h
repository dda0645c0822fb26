#pragma once

#include "state/sumslot.h"

#include <QString>

#include <functional>

namespace tq {

class Module1;

// The expression drivers' respacing of a generated question: " +" -> " + ", " +  " ->
// " + ", " -" -> " – " and every other "-" -> "–" (en dash), in this order.
QString respaceExpressionQuestion(const QString& question);

// True when slot N's question equals (letter case ignored) one of slots 1 to N - 1.  The
// question is the slot's Q, or the field named (fraction sums keep theirs in Q1).
bool repeatsEarlierQuestion(const Module1& m, QString SumSlot::*question = &SumSlot::Q);

// What a rejected draw wipes from slot N before the next draw.
enum class RejectedPieces {
    Markers,          // dist1..3, dp1..3 = 0; xsign1..3 = "" (practice, two players)
    MarkersAndPowers, // the same and sdist1, sdist2 = "" (test papers)
};

// Draws slot N with `drawOnce` until its question repeats no earlier sum, making at most
// `maxDraws` draws.  Module1.Flag is 1 while the latest draw repeats, else 0.  Returns
// false when every draw repeated: the generators' ranges hold no new sum for this slot.
bool drawUntilNew(Module1& m, const std::function<void()>& drawOnce, int maxDraws,
                  RejectedPieces wipe, QString SumSlot::*question = &SumSlot::Q);

} // namespace tq
