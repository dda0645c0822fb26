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

} // namespace

IndexSum DrawL8Case3Sum(Random& r, bool neg) {
    const auto coin = [&](int v) { return NegativeIndexDraw(r, v, neg, kNegatingValue); };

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

    const int family = r.InRange(0, 10);
    int m1 = 0, p1 = 0, m2 = 0, p2 = 0;
    qint64 k1 = 1, k2 = 1, c1 = 1, c2 = 1;
    Rational twoTermCoefficient;
    if (family <= 5) { // products
        m1 = coin(r.InRange(2, 9));
        p1 = r.InRange(2, 5);
        m2 = coin(r.InRange(2, 9));
        p2 = r.InRange(2, 5);
        k1 = p1 == 2 ? r.InRange(1, 10) : p1 == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
        if (k1 == 1)
            k2 = p2 == 2 ? r.InRange(2, 10) : p2 == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
        const qint64 w = IntPow(k1, p1) * IntPow(k2, p2);
        if (w < 10) {
            c1 = r.InRange(2, 5);
            c2 = r.InRange(2, 5);
        } else if (w < 20) {
            c1 = r.InRange(2, 3);
            c2 = r.InRange(2, 3);
        } else if (w < 101) {
            if (r.InRange(0, 1) == 0)
                c1 = r.InRange(2, 3);
            else
                c2 = r.InRange(2, 3);
        }
        twoTermCoefficient = Rational(w * c1 * c2);
    } else { // quotients
        m2 = r.InRange(2, 5);
        p2 = r.InRange(2, 4);
        p1 = r.InRange(2, 4);
        m1 = RedrawUntil(r, 2, 11, [&](int v) { return p1 * v > m2 * p2; });
        k2 = p2 == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
        if (k2 == 1) {
            k1 = p1 == 2 ? r.InRange(1, 5) : p1 == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
        } else {
            const qint64 multiplier = m2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
            k1 = p1 >= p2 ? multiplier * k2 : multiplier * IntPow(k2, p2 - p1 + 1);
        }
        if (IntPow(k2, p2) < 10) {
            c2 = r.InRange(2, 3);
            c1 = r.InRange(2, 5) * c2;
        } else {
            c1 = r.InRange(1, 3);
        }
        m1 = coin(m1);
        m2 = coin(m2);
        twoTermCoefficient = Rational(c1 * IntPow(k1, p1), c2 * IntPow(k2, p2));
    }

    const bool product = family <= 5;
    const int shape = r.InRange(0, 10);
    const int e = product ? m1 * p1 + m2 * p2 : m1 * p1 - m2 * p2;
    const QString term1 = bracket(c1, k1, L1, m1, p1);
    const QString term2 = bracket(c2, k2, L1, m2, p2);
    IndexSum sum;
    if (shape <= 5) {
        sum.question = term1 + (product ? kTimes : kDivide) + term2;
        sum.answer = IndexMonomial(twoTermCoefficient).add(L1, e).canonical();
        sum.code = (m1 > 0 && m2 > 0 && e > 0) ? 208 : 308;
        return sum;
    }

    int m3 = 0;
    int p3 = 0;
    qint64 c3 = 1;
    const auto signOfThird = [&] {
        if (neg)
            m3 = (m1 > 0 && m2 > 0) ? -m3 : coin(m3);
    };
    if (product) {
        m3 = r.InRange(2, 9);
        signOfThird();
        p3 = r.InRange(2, 5);
        const Rational v = twoTermCoefficient;
        c3 = v < Rational(50) ? r.InRange(2, 4) : v < Rational(100) ? 2 : 1;
    } else {
        m3 = r.InRange(2, 9);
        p3 = r.InRange(2, 5);
        const Rational g = twoTermCoefficient;
        c3 = g < Rational(20) ? r.InRange(2, 5) : g < Rational(80) ? 2 : 1;
        signOfThird();
    }
    const int f = m3 * p3;
    const QString term3 = bracket(c3, 1, L2, m3, p3);
    sum.question = product ? term1 + kTimes + term3 + kTimes + term2
                           : term1 + kDivide + term2 + kTimes + term3;
    sum.answer = IndexMonomial(twoTermCoefficient * Rational(c3)).add(L1, e).add(L2, f).canonical();
    sum.code = (m1 > 0 && m2 > 0 && e > 0 && m3 > 0 && f > 0) ? 208 : 308;
    return sum;
}

void L8Case3Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case3Sum(r, m.NveIndices == 1));
}

} // namespace tq
