#include "generators/indices/l8case4sums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");
constexpr int kNegatingValue = 1;

QString bracket(qint64 front, qint64 inner, const QString& letter, int index, int power) {
    return CoefficientText(front) + u'(' + CoefficientText(inner) + PowerText(letter, index) +
           QStringLiteral(")^") + Str(power);
}

// The largest of 5, 4, 3, 2 that divides `c`, or 0 when none does.
qint64 divisorOf(qint64 c) {
    for (qint64 n = 5; n >= 2; --n) {
        if (c % n == 0)
            return n;
    }
    return 0;
}

// An index drawn positive, turned negative by a further draw of 1 in the topic with
// negative indices.
int signedIndex(Random& r, bool neg, int index) {
    return NegativeIndexDraw(r, index, neg, kNegatingValue);
}

// The first two brackets m1(k1 v^e1)^p1 and m2(k2 v^e2)^p2, what they come to (c v^e) and
// the divisor a large result sends the third bracket to (0: the third multiplies).
struct FirstTwo {
    int e1 = 0, p1 = 0, e2 = 0, p2 = 0;
    qint64 k1 = 1, k2 = 1, m1 = 1, m2 = 1;
    Rational c;
    int e = 0;
    qint64 divisor = 0;
};

// The two brackets multiplied.
FirstTwo drawProduct(Random& r, bool neg) {
    FirstTwo t;
    t.e1 = signedIndex(r, neg, r.InRange(2, 9));
    t.p1 = r.InRange(2, 5);
    t.e2 = signedIndex(r, neg, r.InRange(2, 9));
    t.p2 = r.InRange(2, 5);
    t.k1 = t.p1 == 2 ? r.InRange(1, 10) : t.p1 == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
    if (t.k1 == 1)
        t.k2 = t.p2 == 2 ? r.InRange(2, 10) : t.p2 == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
    const qint64 p = IntPow(t.k1, t.p1) * IntPow(t.k2, t.p2);
    if (p < 10) {
        t.m1 = r.InRange(2, 5);
        t.m2 = r.InRange(2, 5);
    } else if (p < 20) {
        t.m1 = r.InRange(2, 3);
        t.m2 = r.InRange(2, 3);
    } else if (p < 101) {
        if (r.InRange(0, 1) == 0)
            t.m1 = r.InRange(2, 3);
        else
            t.m2 = r.InRange(2, 3);
    }
    t.c = Rational(p * t.m1 * t.m2);
    t.e = t.e1 * t.p1 + t.e2 * t.p2;
    if (t.c.numerator() > 90 && t.e > 25)
        t.divisor = divisorOf(t.c.numerator());
    return t;
}

// The first bracket divided by the second, so that the quotient comes out whole where it
// can.
FirstTwo drawQuotient(Random& r, bool neg) {
    FirstTwo t;
    t.e2 = signedIndex(r, neg, r.InRange(2, 5));
    t.p2 = r.InRange(2, 4);
    t.p1 = r.InRange(2, 4);
    if (neg)
        t.e1 = signedIndex(r, neg, r.InRange(2, 11));
    else
        t.e1 = RedrawUntil(r, 2, 11, [&t](int x) { return x * t.p1 > t.e2 * t.p2; });
    t.k2 = t.p2 == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
    if (t.k2 == 1) {
        t.k1 = t.p1 == 2 ? r.InRange(1, 5) : t.p1 == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
    } else {
        // The choice goes by the signed inner index of bracket 2, not by its power.
        const qint64 m = t.e2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
        t.k1 = t.p1 >= t.p2 ? m * t.k2 : m * IntPow(t.k2, t.p2 - t.p1 + 1);
    }
    if (IntPow(t.k2, t.p2) < 10) {
        t.m2 = r.InRange(2, 3);
        t.m1 = t.m2 * r.InRange(2, 5);
    } else {
        t.m1 = r.InRange(1, 3);
    }
    t.c = Rational(t.m1 * IntPow(t.k1, t.p1), t.m2 * IntPow(t.k2, t.p2));
    t.e = t.e1 * t.p1 - t.e2 * t.p2;
    if (t.c.isWhole() && t.c.numerator() > 20 && t.e > 9)
        t.divisor = divisorOf(t.c.numerator());
    return t;
}

// The third bracket front3(v^e3)^p3 and the answer it leaves.
struct Third {
    qint64 front = 1;
    int e3 = 0, p3 = 0;
    Rational answerCoefficient;
    int answerIndex = 0;
};

Third drawThird(Random& r, bool neg, bool multiplyLed, const FirstTwo& t) {
    // In the topic with negative indices the third index is negative when the first two
    // are positive, and otherwise takes its own sign draw.
    const auto thirdIndex = [&](int low, int high) {
        const int e3 = r.InRange(low, high);
        if (!neg)
            return e3;
        return (t.e1 > 0 && t.e2 > 0) ? -e3 : signedIndex(r, neg, e3);
    };
    Third third;
    if (t.divisor == 0) {
        // A larger result takes a smaller coefficient in front of the third bracket.
        if (Rational(100) < t.c)
            third.front = 1;
        else if (Rational(50) < t.c)
            third.front = 2;
        else
            third.front = multiplyLed ? 3 : r.InRange(2, 5);
        third.e3 = thirdIndex(2, 5);
        third.p3 = r.InRange(2, 3);
        third.answerCoefficient = t.c * Rational(third.front);
        third.answerIndex = t.e + third.e3 * third.p3;
        return third;
    }
    third.front = t.divisor;
    if (multiplyLed) {
        third.e3 = thirdIndex(2, 5);
        third.p3 = r.InRange(2, 5);
    } else {
        third.e3 = neg ? thirdIndex(2, 5) : r.InRange(2, 3);
        third.p3 = r.InRange(2, 3);
    }
    third.answerCoefficient = t.c / Rational(t.divisor);
    third.answerIndex = t.e - third.e3 * third.p3;
    return third;
}

} // namespace

IndexSum DrawL8Case4Sum(Random& r, bool neg) {
    const QString v = Chr(IndexLetterDraw(r));
    const bool multiplyLed = r.InRange(0, 10) <= 4;
    const FirstTwo t = multiplyLed ? drawProduct(r, neg) : drawQuotient(r, neg);
    const Third third = drawThird(r, neg, multiplyLed, t);
    const bool divides = t.divisor != 0;

    IndexSum sum;
    sum.question = bracket(t.m1, t.k1, v, t.e1, t.p1) + (multiplyLed ? kTimes : kDivide) +
                   bracket(t.m2, t.k2, v, t.e2, t.p2) + (divides ? kDivide : kTimes) +
                   // The divisor is always written, also were it 1.
                   (divides ? Str(third.front) : CoefficientText(third.front)) + u'(' +
                   PowerText(v, third.e3) + QStringLiteral(")^") + Str(third.p3);
    sum.answer =
        IndexMonomial(third.answerCoefficient).add(v, third.answerIndex).canonical();
    sum.code = (t.e1 > 0 && t.e2 > 0 && third.e3 > 0 && third.answerIndex > 0) ? 209 : 309;
    return sum;
}

void L8Case4Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case4Sum(r, m.NveIndices == 1));
}

} // namespace tq
