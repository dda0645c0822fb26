/*
 * Turns an answer number from 1 to 8 into its SumSlot member through a pointer table; at() throws
 * for other numbers.
 */
#include "state/sumslot.h"

#include <array>

namespace tq {

namespace {
constexpr std::array<QString SumSlot::*, 8> kAnswerForms{
    &SumSlot::An1, &SumSlot::An2, &SumSlot::An3, &SumSlot::An4,
    &SumSlot::An5, &SumSlot::An6, &SumSlot::An7, &SumSlot::An8};
}

QString& SumSlot::An(int k) { return this->*kAnswerForms.at(std::size_t(k - 1)); }
const QString& SumSlot::An(int k) const { return this->*kAnswerForms.at(std::size_t(k - 1)); }

} // namespace tq
