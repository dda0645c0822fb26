/*
 * Supplies the explanatory text for a chosen type of sums from a constant table with one row per
 * level and one column per topic. of() asks note() for the table entry and, for the first topic,
 * adds the line from easySumsLine(). Levels count from 1 and topics from 0, and a pair outside the
 * table gives an empty string all the way through.
 */
#include "help/selectornotes.h"

#include "platform/text.h"

#include <array>

namespace tq {

namespace {

// clang-format off
constexpr std::array<std::array<const char*, SelectorNotes::Topics>, SelectorNotes::Levels> Notes{{
    {{
        "Select this option if you want to practise the addition and subtraction of algebraic "
        "terms. The sums will get progressively more challenging if your score is high.",
        "Select this option if you want to practise the addition and subtraction of algebraic "
        "fractions.",
        "Select this option if you want to practise the addition and subtraction of positive "
        "indices.",
        "Select this option if you want to practise the addition and subtraction of positive "
        "and negative indices.",
    }},
    {{
        "Select this option if you want to practise the multiplication and division of "
        "algebraic terms. The sums will get progressively more challenging if your score is "
        "high.",
        "Select this option if you want to practise the multiplication and division of "
        "algebraic fractions.",
        "Select this option if you want to practise the multiplication of positive indices.",
        "Select this option if you want to practise the multiplication of positive and "
        "negative indices.",
    }},
    {{
        "Select this option if you want to practise all types of sums on algebraic terms. "
        "These will include addition, subtraction, multiplication, division, removal of "
        "brackets and sums involving simple indices. The sums will get progressively more "
        "challenging if your score is high.",
        "Select this option if you want to practise all types of sums on algebraic fractions. "
        "These will include addition, subtraction, multiplication and division of algebraic "
        "fractions.",
        "Select this option if you want to practise all types of sums on positive indices. "
        "These will include addition, subtraction and multiplication.",
        "Select this option if you want to practise all types of sums on positive and "
        "negative indices. These will include addition, subtraction and multiplication.",
    }},
}};
// clang-format on

} // namespace

QString SelectorNotes::note(int level, int topic) {
    // Checked before the subtraction and the casts below, since level 0 would become a huge
    // unsigned index.
    if (level < 1 || level > Levels || topic < 0 || topic >= Topics)
        return {};
    // Only the level is shifted: level 2 with topic 3 reads Notes[1][3], the note on multiplying
    // positive and negative indices.
    return QString::fromUtf8(Notes[std::size_t(level - 1)][std::size_t(topic)]);
}

QString SelectorNotes::easySumsLine() {
    return QStringLiteral(
        "[Check the 'Easy Sums' checkbox for sums that will be suitable for beginners.]");
}

QString SelectorNotes::of(int level, int topic) {
    const QString text = note(level, topic);
    // The test for empty text keeps the easy-sums line from appearing by itself: of(0, 0) stays
    // empty, of(1, 0) is the note, a line end and the extra line, and of(1, 1) is the note alone.
    if (topic == 0 && !text.isEmpty())
        return text + EndOfLine() + easySumsLine();
    return text;
}

} // namespace tq
