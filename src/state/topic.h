#pragma once

#include <optional>

namespace tq {

// The practice topics, in the order of the practice window's topic list.
enum class Topic {
    Expressions = 0,     // "Algebraic Expressions"
    Fractions = 1,       // "Algebraic Fractions"
    IndicesPositive = 2, // "Indices (Positive Only)"
    IndicesNegative = 3, // "Indices (with Negative)"
};

constexpr bool isIndicesTopic(Topic t) {
    return t == Topic::IndicesPositive || t == Topic::IndicesNegative;
}

// The topic list's row of a topic, and the topic of a row: none for -1 (nothing chosen)
// or a row beyond the four.
constexpr int topicListRow(Topic t) { return static_cast<int>(t); }
constexpr std::optional<Topic> topicOfListRow(int row) {
    if (row < 0 || row > topicListRow(Topic::IndicesNegative))
        return std::nullopt;
    return static_cast<Topic>(row);
}

// The topic codes a sum's slot records and a test-paper document stores: 2 expressions,
// 10 fractions, 8 indices (both index topics), 0 for none.
inline constexpr int ExpressionsTopicCode = 2;
inline constexpr int FractionsTopicCode = 10;
inline constexpr int IndicesTopicCode = 8;

constexpr int topicCode(Topic t) {
    switch (t) {
    case Topic::Expressions: return ExpressionsTopicCode;
    case Topic::Fractions: return FractionsTopicCode;
    case Topic::IndicesPositive:
    case Topic::IndicesNegative: return IndicesTopicCode;
    }
    return 0;
}

// The topic of a recorded code; an index sum reads back as "Indices (Positive Only)",
// since the code does not tell the two index topics apart.  None for any other code.
constexpr std::optional<Topic> topicOfCode(int code) {
    switch (code) {
    case ExpressionsTopicCode: return Topic::Expressions;
    case FractionsTopicCode: return Topic::Fractions;
    case IndicesTopicCode: return Topic::IndicesPositive;
    default: return std::nullopt;
    }
}

} // namespace tq
