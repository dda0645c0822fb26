#pragma once

#include <QString>
#include <array>

namespace tq {

// `AnswerSpellingTable`: brings a typed expression answer (blanks removed, "^1" pieces
// cut out) into the spelling the expression generators store their accepted answers in:
// no unit coefficient before a letter or letter pair, the pairs written "xy", "xz",
// "yz", "pq", "pr", no leading "+".  Practice, the test sitting and the two-player
// window all mark expressions through this one pass.
class AnswerSpellingTable {
public:
    struct Row {
        QString find;
        QString replacement;
    };
    static constexpr int RowCount = 33;

    static const std::array<Row, RowCount>& rows();

    // The 33 rows in order, then the leading-one rule, then the leading-plus rule.
    static QString apply(const QString& answer);

    // One row over the whole text, in one sweep from the left.  An occurrence is left
    // alone where replacing it would change the value rather than the spelling: a sign
    // row right after "^" (there the sign belongs to an index: "x^-1a" is not "x^-a"),
    // and a letter pair with "^" on either side (the index belongs to one letter only:
    // "yx^2" is not "xy^2").
    static QString applyRow(const QString& answer, const Row& row);

    // ReplaceAll (one sweep from the left) that leaves alone an occurrence standing right
    // after a "^" and, when `guardAfter`, one standing right before a "^".
    static QString replaceOutsideIndices(const QString& s, const QString& find,
                                         const QString& replacement, bool guardAfter);
};

} // namespace tq
