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

} // namespace

IndexSum DrawL8Case4Sum(Random& r, bool neg) {
    const auto coin = [&](int v) { return NegativeIndexDraw(r, v, neg, kNegatingValue); };

    const QString v = Chr(IndexLetterDraw(r));
    const bool multiplyLed = r.InRange(0, 10) <= 4;
    int e1 = 0, p1 = 0, e2 = 0, p2 = 0;
    qint64 k1 = 1, k2 = 1, m1 = 1, m2 = 1;
    Rational c;
    int e = 0;
    qint64 divisor = 0;
    if (multiplyLed) {
        e1 = coin(r.InRange(2, 9));
        p1 = r.InRange(2, 5);
        e2 = coin(r.InRange(2, 9));
        p2 = r.InRange(2, 5);
        k1 = p1 == 2 ? r.InRange(1, 10) : p1 == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
        if (k1 == 1)
            k2 = p2 == 2 ? r.InRange(2, 10) : p2 == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
        const qint64 p = IntPow(k1, p1) * IntPow(k2, p2);
        if (p < 10) {
            m1 = r.InRange(2, 5);
            m2 = r.InRange(2, 5);
        } else if (p < 20) {
            m1 = r.InRange(2, 3);
            m2 = r.InRange(2, 3);
        } else if (p < 101) {
            if (r.InRange(0, 1) == 0)
                m1 = r.InRange(2, 3);
            else
                m2 = r.InRange(2, 3);
        }
        c = Rational(p * m1 * m2);
        e = e1 * p1 + e2 * p2;
        if (c.numerator() > 90 && e > 25)
            divisor = divisorOf(c.numerator());
    } else {
        e2 = coin(r.InRange(2, 5));
        p2 = r.InRange(2, 4);
        p1 = r.InRange(2, 4);
        if (neg)
            e1 = coin(r.InRange(2, 11));
        else
            e1 = RedrawUntil(r, 2, 11, [&](int x) { return x * p1 > e2 * p2; });
        k2 = p2 == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
        if (k2 == 1) {
            k1 = p1 == 2 ? r.InRange(1, 5) : p1 == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
        } else {
            // The choice goes by the signed inner index of bracket 2, not by its power.
            const qint64 t = e2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
            k1 = p1 >= p2 ? t * k2 : t * IntPow(k2, p2 - p1 + 1);
        }
        if (IntPow(k2, p2) < 10) {
            m2 = r.InRange(2, 3);
            m1 = m2 * r.InRange(2, 5);
        } else {
            m1 = r.InRange(1, 3);
        }
        c = Rational(m1 * IntPow(k1, p1), m2 * IntPow(k2, p2));
        e = e1 * p1 - e2 * p2;
        if (c.isWhole() && c.numerator() > 20 && e > 9)
            divisor = divisorOf(c.numerator());
    }

    const auto thirdIndex = [&](int low, int high) {
        const int e3 = r.InRange(low, high);
        if (!neg)
            return e3;
        return (e1 > 0 && e2 > 0) ? -e3 : coin(e3);
    };
    const auto frontOfThird = [&](bool drawBelow51) -> qint64 {
        if (Rational(100) < c)
            return 1;
        if (Rational(50) < c)
            return 2;
        return drawBelow51 ? r.InRange(2, 5) : 3;
    };
    qint64 front3 = 1;
    int e3 = 0;
    int p3 = 0;
    Rational answerCoefficient;
    int answerIndex = 0;
    if (divisor == 0) {
        front3 = frontOfThird(!multiplyLed);
        e3 = thirdIndex(2, 5);
        p3 = r.InRange(2, 3);
        answerCoefficient = c * Rational(front3);
        answerIndex = e + e3 * p3;
    } else {
        front3 = divisor;
        if (multiplyLed) {
            e3 = thirdIndex(2, 5);
            p3 = r.InRange(2, 5);
        } else {
            e3 = neg ? thirdIndex(2, 5) : r.InRange(2, 3);
            p3 = r.InRange(2, 3);
        }
        answerCoefficient = c / Rational(divisor);
        answerIndex = e - e3 * p3;
    }

    IndexSum sum;
    sum.question = bracket(m1, k1, v, e1, p1) + (multiplyLed ? kTimes : kDivide) +
                   bracket(m2, k2, v, e2, p2) + (divisor == 0 ? kTimes : kDivide) +
                   // The divisor is always written, also were it 1.
                   (divisor == 0 ? CoefficientText(front3) : Str(front3)) + u'(' +
                   PowerText(v, e3) + QStringLiteral(")^") + Str(p3);
    sum.answer = IndexMonomial(answerCoefficient).add(v, answerIndex).canonical();
    sum.code = (e1 > 0 && e2 > 0 && e3 > 0 && answerIndex > 0) ? 209 : 309;
    return sum;
}

void L8Case4Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case4Sum(r, m.NveIndices == 1));
}

} // namespace tq
