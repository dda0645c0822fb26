#include "generators/indices/l8case3sums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");
constexpr int kNegatingValue = 1;
constexpr int kCodeY = 121;
constexpr int kCodeZ = 122;

// c(k L^m)^p
QString bracket(qint64 c, qint64 k, const QString& letter, int m, int p) {
    return CoefficientText(c) + u'(' + CoefficientText(k) + PowerText(letter, m) +
           QStringLiteral(")^") + Str(p);
}

int signedIndex(Random& r, bool neg, int index) {
    return NegativeIndexDraw(r, index, neg, kNegatingValue);
}

// The two brackets in the first letter, c1(k1 L^m1)^p1 and c2(k2 L^m2)^p2, and the
// coefficient they come to.
struct TwoBrackets {
    int m1 = 0, p1 = 0, m2 = 0, p2 = 0;
    qint64 k1 = 1, k2 = 1, c1 = 1, c2 = 1;
    Rational coefficient;
};

// The two brackets multiplied: the more the insides come to, the smaller the coefficients
// in front.
TwoBrackets drawProduct(Random& r, bool neg) {
    TwoBrackets b;
    b.m1 = signedIndex(r, neg, r.InRange(2, 9));
    b.p1 = r.InRange(2, 5);
    b.m2 = signedIndex(r, neg, r.InRange(2, 9));
    b.p2 = r.InRange(2, 5);
    b.k1 = b.p1 == 2 ? r.InRange(1, 10) : b.p1 == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
    if (b.k1 == 1)
        b.k2 = b.p2 == 2 ? r.InRange(2, 10) : b.p2 == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
    const qint64 w = IntPow(b.k1, b.p1) * IntPow(b.k2, b.p2);
    if (w < 10) {
        b.c1 = r.InRange(2, 5);
        b.c2 = r.InRange(2, 5);
    } else if (w < 20) {
        b.c1 = r.InRange(2, 3);
        b.c2 = r.InRange(2, 3);
    } else if (w < 101) {
        if (r.InRange(0, 1) == 0)
            b.c1 = r.InRange(2, 3);
        else
            b.c2 = r.InRange(2, 3);
    }
    b.coefficient = Rational(w * b.c1 * b.c2);
    return b;
}

// The first bracket divided by the second: drawn with positive indices, so that the
// first outweighs the second, and signed last.
TwoBrackets drawQuotient(Random& r, bool neg) {
    TwoBrackets b;
    b.m2 = r.InRange(2, 5);
    b.p2 = r.InRange(2, 4);
    b.p1 = r.InRange(2, 4);
    b.m1 = RedrawUntil(r, 2, 11, [&b](int v) { return b.p1 * v > b.m2 * b.p2; });
    b.k2 = b.p2 == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
    if (b.k2 == 1) {
        b.k1 = b.p1 == 2 ? r.InRange(1, 5) : b.p1 == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
    } else {
        const qint64 multiplier = b.m2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
        b.k1 = b.p1 >= b.p2 ? multiplier * b.k2 : multiplier * IntPow(b.k2, b.p2 - b.p1 + 1);
    }
    if (IntPow(b.k2, b.p2) < 10) {
        b.c2 = r.InRange(2, 3);
        b.c1 = r.InRange(2, 5) * b.c2;
    } else {
        b.c1 = r.InRange(1, 3);
    }
    b.m1 = signedIndex(r, neg, b.m1);
    b.m2 = signedIndex(r, neg, b.m2);
    b.coefficient = Rational(b.c1 * IntPow(b.k1, b.p1), b.c2 * IntPow(b.k2, b.p2));
    return b;
}

// The third bracket c3(L2^m3)^p3, in the second letter.
struct ThirdBracket {
    int m3 = 0, p3 = 0;
    qint64 c3 = 1;
};

ThirdBracket drawThird(Random& r, bool neg, bool product, const TwoBrackets& b) {
    ThirdBracket t;
    // In the topic with negative indices the third index is negative when the first two
    // are positive, and otherwise takes its own sign draw.
    const auto signOfThird = [&] {
        if (neg)
            t.m3 = (b.m1 > 0 && b.m2 > 0) ? -t.m3 : signedIndex(r, neg, t.m3);
    };
    // The larger the first two come to, the smaller the coefficient in front.
    t.m3 = r.InRange(2, 9);
    if (product) {
        signOfThird();
        t.p3 = r.InRange(2, 5);
        const Rational v = b.coefficient;
        t.c3 = v < Rational(50) ? r.InRange(2, 4) : v < Rational(100) ? 2 : 1;
    } else {
        t.p3 = r.InRange(2, 5);
        const Rational g = b.coefficient;
        t.c3 = g < Rational(20) ? r.InRange(2, 5) : g < Rational(80) ? 2 : 1;
        signOfThird();
    }
    return t;
}

} // namespace

IndexSum DrawL8Case3Sum(Random& r, bool neg) {
    // The second letter always follows the first here: a drawn z gives y and z.
    int first = IndexLetterDraw(r);
    int second = 0;
    if (first == kCodeZ || first == kCodeY) {
        first = kCodeY;
        second = kCodeZ;
    } else {
        second = LetterAfter(first);
    }
    const QString L1 = Chr(first);
    const QString L2 = Chr(second);

    const bool product = r.InRange(0, 10) <= 5;
    const TwoBrackets b = product ? drawProduct(r, neg) : drawQuotient(r, neg);
    const int shape = r.InRange(0, 10);
    const int e = product ? b.m1 * b.p1 + b.m2 * b.p2 : b.m1 * b.p1 - b.m2 * b.p2;
    const QString term1 = bracket(b.c1, b.k1, L1, b.m1, b.p1);
    const QString term2 = bracket(b.c2, b.k2, L1, b.m2, b.p2);
    IndexSum sum;
    if (shape <= 5) {
        sum.question = term1 + (product ? kTimes : kDivide) + term2;
        sum.answer = IndexMonomial(b.coefficient).add(L1, e).canonical();
        sum.code = (b.m1 > 0 && b.m2 > 0 && e > 0) ? 208 : 308;
        return sum;
    }

    const ThirdBracket t = drawThird(r, neg, product, b);
    const int f = t.m3 * t.p3;
    const QString term3 = bracket(t.c3, 1, L2, t.m3, t.p3);
    sum.question = product ? term1 + kTimes + term3 + kTimes + term2
                           : term1 + kDivide + term2 + kTimes + term3;
    sum.answer =
        IndexMonomial(b.coefficient * Rational(t.c3)).add(L1, e).add(L2, f).canonical();
    sum.code = (b.m1 > 0 && b.m2 > 0 && e > 0 && t.m3 > 0 && f > 0) ? 208 : 308;
    return sum;
}

void L8Case3Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case3Sum(r, m.NveIndices == 1));
}

} // namespace tq
