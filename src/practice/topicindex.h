#pragma once

namespace tq {

// The practice topic, as the practice window's topic list numbers it.  The window casts
// its list index straight into this type, so a value outside the four below can arrive;
// every routine that switches on it treats such a value as "no topic".
enum class TopicIndex : int {
    Expressions = 0,     // "Algebraic Expressions"
    Fractions = 1,       // "Algebraic Fractions"
    IndicesPositive = 2, // "Indices (Positive Only)"
    IndicesNegative = 3, // "Indices (with Negative)"
};

constexpr bool isIndicesTopic(TopicIndex t) {
    return t == TopicIndex::IndicesPositive || t == TopicIndex::IndicesNegative;
}

} // namespace tq
