#pragma once

#include <QString>

#include <array>
#include <functional>

namespace tq {

class Module1;
class Random;

// One index sum as a generator makes it: the question, its one accepted answer in
// canonical form and the lesson page code Help Me opens for it.  The generators' cores
// return this, so the practice driver and the test paper can store it where each keeps
// its sums.
struct IndexSum {
    QString question;
    QString answer;
    int code = 0;
};

// The rules every index generator shares.

// The first letter's character code: a to z drawn evenly, with e, l and o moved on to
// f, m and p (they read too much like other symbols in a sum).
int IndexLetterDraw(Random& r);
// The code of the letter after `code`, passing over e, l and o.
int LetterAfter(int code);
// The second letter of a level-1 sum: the letter after, but x after y and y after z.
int NextLetterRule(int code);
// Three letters in alphabetical order: the drawn letter and the two after it, or x, y, z
// when the drawn letter is y or z.
std::array<QString, 3> LetterTrioRule(Random& r);

// An index drawn positive and, in the topic with negative indices only, turned negative
// when a further InRange(1, 2) gives `negatingValue`.  Without negative indices no
// further draw is made.
int NegativeIndexDraw(Random& r, int index, bool negativeIndices, int negatingValue);
// The generators used only with negative indices always draw the sign: a magnitude from
// low to high, then InRange(1, 2), a 1 making it negative.
int SignedIndexDraw(Random& r, int low, int high);

// Empty for a coefficient of 1, else its digits.
QString CoefficientText(qint64 coefficient);
// letter + "^" + index, the index always written ("a^1", "a^-3").
QString PowerText(const QString& letter, int index);
// The same, or nothing when the index is 0 (the letter is absent from that term).
QString PowerTextUnlessZero(const QString& letter, int index);

// The most draws a "draw again until" step makes.  With any honest source every such
// step ends within a handful of draws; the cap only keeps a broken source from hanging
// the window.
inline constexpr int kMaxRedraws = 1000;
// Draws InRange(low, high) until `accept` holds, at most kMaxRedraws times; after that it
// gives the smallest value of the range that `accept` takes, without a further draw (or
// `low` when there is none).
int RedrawUntil(Random& r, int low, int high, const std::function<bool(int)>& accept);

// Whole-number power, for the small bases and exponents of the sums (exponent >= 0).
qint64 IntPow(qint64 base, int exponent);

// The practice store: question and answer into slot Module1.N, code into Module1.w.
void WritePracticeIndexSum(Module1& m, const IndexSum& sum);

} // namespace tq
