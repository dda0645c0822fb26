/*
 * Rewrites an expression answer so that letter pairs and unit coefficients follow one spelling.
 * The text passes through the table rows in order, each working on the result of the one before,
 * and then loses a leading 1 and a leading plus. The table is built on first use and shared
 * afterwards.
 */
#include "practice/answerspellingtable.h"

#include "platform/text.h"

#include <QStringList>

namespace tq {

namespace {

constexpr char16_t singleLetters[] = u"abcdeqrxy";
const char16_t* const pairs[] = {u"xy", u"xz", u"yz", u"pq", u"pr"};

// The nine letters give 18 rows, the pair swaps 5 and the signed pairs 10, which fills RowCount
// exactly. A new letter or pair must raise RowCount too, or the writes run past the array.
std::array<AnswerSpellingTable::Row, AnswerSpellingTable::RowCount> buildRows() {
    std::array<AnswerSpellingTable::Row, AnswerSpellingTable::RowCount> rows;
    int i = 0;
    for (const QChar sign : {QChar(u'+'), QChar(u'-')})
        for (const char16_t* l = singleLetters; *l; ++l)
            rows[i++] = {QString(sign) + u'1' + QChar(*l), QString(sign) + QChar(*l)};
    for (const char16_t* pair : pairs) {
        const QString p = QString::fromUtf16(pair);
        rows[i++] = {QString(p[1]) + p[0], p};
    }
    // These rows follow the swaps because they know only the ordered pair: "+1zx" first becomes
    // "+1xz", then "+xz".
    for (const QChar sign : {QChar(u'+'), QChar(u'-')})
        for (const char16_t* pair : pairs) {
            const QString p = QString::fromUtf16(pair);
            rows[i++] = {QString(sign) + u'1' + p, QString(sign) + p};
        }
    return rows;
}

bool startsWithSign(const QString& s) { return s.startsWith(u'+') || s.startsWith(u'-'); }

} // namespace

const std::array<AnswerSpellingTable::Row, AnswerSpellingTable::RowCount>&
AnswerSpellingTable::rows() {
    static const auto table = buildRows();
    return table;
}

// A caret after the match blocks only the pair swaps; "+1x^2" may become "+x^2" since the index
// stays on x.
QString AnswerSpellingTable::applyRow(const QString& s, const Row& row) {
    return replaceOutsideIndices(s, row.find, row.replacement, !startsWithSign(row.find));
}

QString AnswerSpellingTable::replaceOutsideIndices(const QString& s, const QString& find,
                                                   const QString& replacement, bool guardAfter) {
    // An empty find would match without moving the search on, so the loop could not end.
    if (find.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    qsizetype searchFrom = 0;
    for (;;) {
        const qsizetype at = s.indexOf(find, searchFrom);
        if (at < 0)
            break;
        const qsizetype after = at + find.size();
        const bool caretBefore = at > 0 && s[at - 1] == u'^';
        const bool caretAfter = after < s.size() && s[after] == u'^';
        if (caretBefore || (guardAfter && caretAfter)) {
            // The copy position stays put, so the skipped occurrence is copied with the next
            // stretch.
            searchFrom = at + 1;
            continue;
        }
        out += QStringView(s).mid(from, at - from);
        out += replacement;
        from = searchFrom = after;
    }
    out += QStringView(s).mid(from);
    return out;
}

QString AnswerSpellingTable::apply(const QString& answer) {
    QString y = answer;
    for (const Row& row : rows())
        y = applyRow(y, row);

    // Leading-one rule: a unit coefficient at the very start.  (The test sitting's list
    // also names "1xy", "1xz" and "1yz"; the first list has already dropped their "1".)
    static const QStringList oneLetter{"1a", "1b", "1c", "1d", "1e", "1q", "1r", "1x", "1y"};
    static const QStringList onePair{"1xy", "1xz", "1yz", "1pq", "1pr"};
    for (const QString& start : oneLetter)
        if (TextEq(Left(y, 2), start)) {
            y = Mid(y, 2);
            break;
        }
    for (const QString& start : onePair)
        if (TextEq(Left(y, 3), start)) {
            y = Mid(y, 2);
            break;
        }
    // Leading-plus rule.
    if (Left(y, 1) == u"+") {
        // A second sign keeps the plus, so "+-3" is left alone.
        const QString second = Mid(y, 2, 1);
        if (second != u"+" && second != u"-")
            y = Mid(y, 2);
    }
    return y;
}

} // namespace tq
