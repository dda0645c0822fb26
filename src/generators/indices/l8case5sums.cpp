#include "generators/indices/l8case5sums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");
constexpr int kNegatingValue = 1;

int signedIndex(Random& r, bool neg, int index) {
    return NegativeIndexDraw(r, index, neg, kNegatingValue);
}

// A(B a^a1 b^b1 c^c1)^m and C(D a^a2 b^b2 c^c2)^n, and the coefficient they come to.
struct TwoBrackets {
    int a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0, m = 0, n = 0;
    qint64 A = 1, B = 1, C = 1, D = 1;
    Rational k;
};

// An index of the second or third letter: 0 (the letter left out) to 7, signed.
int optionalIndex(Random& r, bool neg) {
    const int index = r.InRange(0, 7);
    return index > 0 ? signedIndex(r, neg, index) : index;
}

// The two brackets multiplied: the more the insides come to, the smaller the coefficients
// in front.
TwoBrackets drawProduct(Random& r, bool neg) {
    TwoBrackets t;
    t.a1 = signedIndex(r, neg, r.InRange(2, 9));
    t.m = r.InRange(2, 5);
    t.b1 = optionalIndex(r, neg);
    t.c1 = optionalIndex(r, neg);
    t.a2 = r.InRange(2, 9);
    // With negative indices, a first bracket of positive indices makes the second's
    // first index negative.
    if (neg)
        t.a2 = (t.a1 > 0 && t.b1 > 0 && t.c1 > 0) ? -t.a2 : signedIndex(r, neg, t.a2);
    t.b2 = optionalIndex(r, neg);
    t.c2 = optionalIndex(r, neg);
    t.n = r.InRange(2, 5);
    t.B = t.m == 2 ? r.InRange(1, 10) : t.m == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
    if (t.B == 1)
        t.D = t.n == 2 ? r.InRange(2, 10) : t.n == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
    const qint64 p = IntPow(t.B, t.m) * IntPow(t.D, t.n);
    if (p < 10) {
        t.A = r.InRange(2, 5);
        t.C = r.InRange(2, 5);
    } else if (p < 20) {
        t.A = r.InRange(2, 3);
        t.C = r.InRange(2, 3);
    } else if (p < 101) {
        if (r.InRange(0, 1) == 0)
            t.A = r.InRange(2, 3);
        else
            t.C = r.InRange(2, 3);
    }
    t.k = Rational(p * t.A * t.C);
    return t;
}

// The coefficients of a quotient, so that the first bracket's comes out a multiple of
// the second's where it can.
void drawQuotientCoefficients(Random& r, TwoBrackets& t) {
    t.D = t.n == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
    if (t.D == 1) {
        t.B = t.m == 2 ? r.InRange(1, 5) : t.m == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
    } else {
        // The multiplier's range goes by the index of the first letter in the
        // divisor, not by a power.
        const qint64 multiplier = t.a2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
        t.B = t.m < t.n ? multiplier * IntPow(t.D, t.n - t.m + 1) : multiplier * t.D;
    }
    if (IntPow(t.D, t.n) < 10) {
        t.C = r.InRange(2, 3);
        t.A = t.C * r.InRange(2, 5);
    } else {
        t.A = r.InRange(1, 3);
    }
    t.k = Rational(t.A * IntPow(t.B, t.m), t.C * IntPow(t.D, t.n));
}

// The first bracket divided by the second; without negative indices every letter of the
// first outweighs its share of the second.
TwoBrackets drawQuotient(Random& r, bool neg) {
    TwoBrackets t;
    t.a2 = r.InRange(2, 5);
    t.n = r.InRange(2, 4);
    t.m = r.InRange(2, 4);
    if (neg)
        t.a1 = signedIndex(r, neg, r.InRange(2, 11));
    else
        t.a1 = RedrawUntil(r, 2, 11, [&t](int v) { return v * t.m > t.a2 * t.n; });
    drawQuotientCoefficients(r, t);
    t.b1 = signedIndex(r, neg, r.InRange(1, 11));
    if (neg) {
        t.b2 = r.InRange(0, 5);
        t.b2 = (t.a1 > 0 && t.b1 > 0) ? -t.b2 : signedIndex(r, neg, t.b2);
    } else {
        t.b2 = RedrawUntil(r, 0, 5, [&t](int v) { return v * t.n < t.b1 * t.m; });
    }
    t.c1 = r.InRange(0, 9);
    if (t.c1 >= 2)
        t.c2 = RedrawUntil(r, 0, 5, [&t](int v) { return v * t.n < t.c1 * t.m; });
    return t;
}

QString bracketText(qint64 front, qint64 inner, const std::array<QString, 3>& L, int a, int b,
                    int c, int power) {
    return CoefficientText(front) + u'(' + CoefficientText(inner) + PowerText(L[0], a) +
           PowerTextUnlessZero(L[1], b) + PowerTextUnlessZero(L[2], c) +
           QStringLiteral(")^") + Str(power);
}

// Whether a sum with negative indices still belongs to the lesson of positive ones: no
// index of the question or the answer is negative, and no letter the pupil must keep
// cancels (a zero only where a letter is left out).
bool keepsEveryLetter(const TwoBrackets& t, bool product, int e1, int e2, int e3) {
    if (product)
        return t.a1 > 0 && t.b1 >= 0 && t.c1 >= 0 && t.a2 > 0 && t.b2 >= 0 && t.c2 >= 0 &&
               e1 > 0 && e2 >= 0 && e3 >= 0;
    return t.a1 > 0 && t.b1 > 0 && t.c1 >= 0 && t.a2 > 0 && t.b2 >= 0 && t.c2 >= 0 && e1 > 0 &&
           e2 > 0 && e3 >= 0;
}

} // namespace

IndexSum DrawL8Case5Sum(Random& r, bool neg) {
    const std::array<QString, 3> L = LetterTrioRule(r);
    const bool product = r.InRange(0, 10) <= 4;
    const TwoBrackets t = product ? drawProduct(r, neg) : drawQuotient(r, neg);

    const int e1 = product ? t.a1 * t.m + t.a2 * t.n : t.a1 * t.m - t.a2 * t.n;
    const int e2 = product ? t.b1 * t.m + t.b2 * t.n : t.b1 * t.m - t.b2 * t.n;
    const int e3 = product ? t.c1 * t.m + t.c2 * t.n : t.c1 * t.m - t.c2 * t.n;

    IndexSum sum;
    sum.question = bracketText(t.A, t.B, L, t.a1, t.b1, t.c1, t.m) +
                   (product ? kTimes : kDivide) +
                   bracketText(t.C, t.D, L, t.a2, t.b2, t.c2, t.n);
    sum.answer = IndexMonomial(t.k).add(L[0], e1).add(L[1], e2).add(L[2], e3).canonical();
    sum.code = !neg || keepsEveryLetter(t, product, e1, e2, e3) ? 210 : 310;
    return sum;
}

void L8Case5Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case5Sum(r, m.NveIndices == 1));
}

} // namespace tq
