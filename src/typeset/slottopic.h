#pragma once

#include "state/sumslot.h"

namespace tq {

// The topic of the sum held in a slot, told from the slot itself rather than from what
// a topic list shows now: after a session the pupil may pick another topic before the
// next sum is made, and the canvases must go on showing the sum that is there as the
// kind of sum it is.
//
// The slot's `Topic` holds the topic code (2 expressions, 10 fractions, 8 indices, the
// codes test papers store); a practice driver records it when it fills the slot.
// A topic index is the position in the topic list (0 expressions, 1 fractions, 2 and 3
// the two index topics).
class SlotTopic {
public:
    static constexpr int None = -1;
    static constexpr int Expressions = 0;
    static constexpr int Fractions = 1;
    static constexpr int Indices = 2;

    static constexpr int ExpressionsCode = 2;
    static constexpr int FractionsCode = 10;
    static constexpr int IndicesCode = 8;

    // The topic index of the sum in `slot`: Expressions, Fractions or Indices, or None
    // for a slot that records no topic (an empty slot).
    static int indexOf(const SumSlot& slot);
    // The code to record for a sum made under topic index `topicIndex` (0 for none).
    static int codeOf(int topicIndex);
    // Records in `slot` that its sum was made under `topicIndex`.
    static void record(SumSlot& slot, int topicIndex);
};

} // namespace tq
