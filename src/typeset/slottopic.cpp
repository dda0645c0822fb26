/*
 * Converts positions in the topic list to the codes kept in a slot, and back.
 */
#include "typeset/slottopic.h"

namespace tq {

int SlotTopic::indexOf(const SumSlot& slot) {
    switch (slot.Topic) {
    case ExpressionsCode:
        return Expressions;
    case FractionsCode:
        return Fractions;
    case IndicesCode:
        return Indices;
    default:
        return None;
    }
}

int SlotTopic::codeOf(int topicIndex) {
    switch (topicIndex) {
    case 0:
        return ExpressionsCode;
    case 1:
        return FractionsCode;
    // Both positions store code 8, so a sum recorded under 3 reads back through indexOf as 2.
    case 2:
    case 3:
        return IndicesCode;
    default:
        return 0;
    }
}

void SlotTopic::record(SumSlot& slot, int topicIndex) { slot.Topic = codeOf(topicIndex); }

} // namespace tq
