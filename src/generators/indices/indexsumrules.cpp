/*
 * Supplies the letters, index signs and power spellings that index sums are built from, and stores
 * a finished sum in the practice slot. The random helpers keep no state of their own, so their
 * results depend just on the order of the draws taken from the Random passed in. Letters travel as
 * character codes until Chr turns them into text.
 */
#include "generators/indices/indexsumrules.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

constexpr int kCodeA = 97;
constexpr int kCodeE = 101;
constexpr int kCodeL = 108;
constexpr int kCodeO = 111;
constexpr int kCodeX = 120;
constexpr int kCodeY = 121;
constexpr int kCodeZ = 122;

bool isSkippedLetter(int code) {
    return code == kCodeE || code == kCodeL || code == kCodeO;
}

} // namespace

int IndexLetterDraw(Random& r) {
    // Two codes land on each of f, m and p, so those letters come up twice as often as the others.
    const int code = r.InRange(kCodeA, kCodeZ);
    return isSkippedLetter(code) ? code + 1 : code;
}

// Expects a code below z: 122 would give 123, which is not a letter.
int LetterAfter(int code) {
    const int next = code + 1;
    return isSkippedLetter(next) ? next + 1 : next;
}

int NextLetterRule(int code) {
    if (code == kCodeY || code == kCodeZ)
        return code - 1;
    return LetterAfter(code);
}

std::array<QString, 3> LetterTrioRule(Random& r) {
    const int code = IndexLetterDraw(r);
    if (code == kCodeY || code == kCodeZ)
        return {Chr(kCodeX), Chr(kCodeY), Chr(kCodeZ)};
    const int second = LetterAfter(code);
    return {Chr(code), Chr(second), Chr(LetterAfter(second))};
}

int NegativeIndexDraw(Random& r, int index, bool negativeIndices, int negatingValue) {
    if (!negativeIndices)
        return index;
    return r.InRange(1, 2) == negatingValue ? -index : index;
}

int SignedIndexDraw(Random& r, int low, int high) {
    const int magnitude = r.InRange(low, high);
    return r.InRange(1, 2) == 1 ? -magnitude : magnitude;
}

QString CoefficientText(qint64 coefficient) {
    return coefficient == 1 ? QString() : Str(coefficient);
}

QString PowerText(const QString& letter, int index) {
    return letter + u'^' + Str(index);
}

QString PowerTextUnlessZero(const QString& letter, int index) {
    return index == 0 ? QString() : PowerText(letter, index);
}

int RedrawUntil(Random& r, int low, int high, const std::function<bool(int)>& accept) {
    for (int i = 0; i < kMaxRedraws; ++i) {
        const int v = r.InRange(low, high);
        if (accept(v))
            return v;
    }
    // Scanning the range needs no draw, so it ends even when the source keeps returning rejected
    // values.
    for (int v = low; v <= high; ++v) {
        if (accept(v))
            return v;
    }
    return low;
}

// Exact while the result fits in 64 bits. A negative exponent skips the loop and gives 1, so
// callers pass the size of the power.
qint64 IntPow(qint64 base, int exponent) {
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

void WritePracticeIndexSum(Module1& m, const IndexSum& sum) {
    SumSlot& slot = m.slot(m.N);
    slot.Q = sum.question;
    slot.An1 = sum.answer;
    m.w = sum.code;
}

} // namespace tq
