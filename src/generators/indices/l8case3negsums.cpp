/*
 * Draws a quotient of two bracketed powers, or a product of two or three, in which at least one
 * outer power is negative. A Factor holds the numbers of one bracket; the question is spelled from
 * them and the answer is worked out from the same numbers in exact fractions. Outer coefficients
 * are settled after the powers they must cancel, so that the answer's coefficient comes out whole.
 */
#include "generators/indices/l8case3negsums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <optional>

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");
constexpr int kCodeZ = 122;
constexpr int kCodeY = 121;

// a(bL^i)^p.  A power of 1 is written only where `powerOne` asks for it: the bracket is
// closed with nothing after it, or with a "^" and no index.
QString bracketedPowerText(qint64 a, qint64 b, const QString& letter, int i, int p,
                           std::optional<OuterPowerOne> powerOne = std::nullopt) {
    QString text = CoefficientText(a) + u'(' + CoefficientText(b) + PowerText(letter, i) + u')';
    // Without powerOne a power of 1 is spelled "^1"; with it, SignOnly leaves a bare "^" and any
    // other value leaves nothing after the bracket.
    if (p != 1 || !powerOne)
        text += u'^' + Str(p);
    else if (*powerOne == OuterPowerOne::SignOnly)
        text += u'^';
    return text;
}

// The inner coefficient for the size m of its outer power.
qint64 tableT(Random& r, int m) {
    // For m from 2 to 4 the power b^m stays within 27: 5^2 = 25, 3^3 = 27, 2^4 = 16.
    if (m == 2)
        return r.InRange(2, 5);
    if (m == 3)
        return r.InRange(2, 3);
    return r.InRange(1, 2);
}

// The inner coefficient of a factor made negative, by its outer power.
qint64 negativeFactorCoefficient(Random& r, int p) {
    if (p == 2)
        return r.InRange(2, 12);
    if (p == 3)
        return r.InRange(2, 5);
    return r.InRange(2, 3);
}

// Stands for a(bL^i)^p: the outer power applies to b and the letter but not to a, so a = 12, b = 2
// and p = -2 have the value 3.
struct Factor {
    qint64 a = 1;
    qint64 b = 1;
    int i = 0;
    int p = 1;
    // a x b^p, exactly.
    Rational value() const { return Rational(a) * Rational(b).pow(p); }
};

IndexSum quotient(Random& r, const QString& L, OuterPowerOne powerOne) {
    Factor f1, f2;
    f1.i = SignedIndexDraw(r, 2, 9);
    f2.i = SignedIndexDraw(r, 2, 9);
    const int form = r.InRange(0, 10);
    if (form >= 7) { // D1: both outer powers negative
        const int m1 = r.InRange(2, 4);
        f1.p = -m1;
        f1.b = tableT(r, m1);
        const qint64 B1 = IntPow(f1.b, m1);
        const int m2 = B1 < 5 ? r.InRange(2, 4) : B1 < 10 ? r.InRange(2, 3) : r.InRange(1, 2);
        f2.p = -m2;
        f2.b = m2 <= 2 ? r.InRange(2, 5) : m2 == 3 ? r.InRange(2, 4) : r.InRange(2, 3);
        const qint64 B2 = IntPow(f2.b, m2);
        f2.a = r.InRange(1, 9);
        const qint64 a2B1 = f2.a * B1;
        // The answer's coefficient is f1.a x B2 ÷ (f2.a x B1), and each branch picks an f1.a that
        // makes it whole. With B1 = 4, B2 = 9 and f2.a = 2, neither 8 nor 9 divides the other, so
        // k = 3 gives f1.a = 24 and the answer 27.
        if (B2 % a2B1 == 0) {
            f1.a = r.InRange(1, 9);
        } else if (a2B1 % B2 == 0) {
            f1.a = (a2B1 / B2) * r.InRange(1, 9);
        } else {
            const qint64 k = a2B1 < 10 ? r.InRange(1, 9) : a2B1 < 20 ? r.InRange(1, 5) : r.InRange(1, 2);
            f1.a = a2B1 * k;
        }
    } else if (form >= 4) { // D2: the dividend's outer power negative, the divisor's positive
        const int m1 = r.InRange(2, 4);
        f1.p = -m1;
        f1.b = tableT(r, m1);
        const qint64 B1 = IntPow(f1.b, m1);
        f2.p = B1 < 5 ? r.InRange(2, 4) : B1 < 10 ? r.InRange(2, 3) : r.InRange(1, 2);
        if (f2.p >= 3 || B1 >= 10)
            f2.b = r.InRange(1, 2);
        else
            f2.b = B1 < 5 ? r.InRange(2, 5) : r.InRange(2, 3);
        const qint64 B2 = IntPow(f2.b, f2.p);
        const qint64 B1B2 = B1 * B2;
        f2.a = B1B2 < 10 ? r.InRange(1, 9) : B1B2 < 20 ? r.InRange(1, 5) : r.InRange(1, 2);
        // The dividend is divided by base in all, so the factor drawn next is itself the answer's
        // coefficient: B1 = 4, f2.a = 2 and B2 = 9 give 72, and a drawn 4 makes f1.a 288.
        const qint64 base = B1 * f2.a * B2;
        f1.a = base * (base < 100 ? r.InRange(1, 5) : r.InRange(1, 3));
    } else { // D3: the dividend's outer power positive, the divisor's negative
        const int m2 = r.InRange(2, 4);
        f2.p = -m2;
        f1.p = r.InRange(2, 4);
        f1.b = tableT(r, f1.p);
        f2.b = tableT(r, m2);
        const qint64 B1 = IntPow(f1.b, f1.p);
        const qint64 B2 = IntPow(f2.b, m2);
        f2.a = r.InRange(1, 9);
        // The answer's coefficient is f1.a x ratio, so a ratio that is not whole needs f1.a to be
        // a multiple of f2.a: B1 = 4, B2 = 9 and f2.a = 5 give 7.2, and k = 2 makes f1.a 10 and
        // the answer 72. Each branch also keeps f1.a different from f2.a.
        const Rational ratio(B1 * B2, f2.a);
        const qint64 a2 = f2.a;
        if (ratio < Rational(60)) {
            if (!ratio.isWhole()) {
                const qint64 k = ratio < Rational(10) ? r.InRange(2, 9)
                    : ratio < Rational(20)            ? r.InRange(2, 5)
                                                      : r.InRange(2, 3);
                f1.a = a2 * k;
            } else {
                f1.a = RedrawUntil(r, 1, 8, [a2](int v) { return v != a2; });
            }
        } else if (!ratio.isWhole()) {
            f1.a = 2 * a2;
        } else {
            f1.a = RedrawUntil(r, 1, 3, [a2](int v) { return v != a2; });
        }
    }
    IndexSum sum;
    // Only the divisor can have an outer power of 1 (in D2, with B1 at 10 or more), so powerOne
    // goes to it alone.
    sum.question = bracketedPowerText(f1.a, f1.b, L, f1.i, f1.p) + kDivide +
                   bracketedPowerText(f2.a, f2.b, L, f2.i, f2.p, powerOne);
    sum.answer =
        IndexMonomial(f1.value() / f2.value()).add(L, f1.i * f1.p - f2.i * f2.p).canonical();
    sum.code = 315;
    return sum;
}

IndexSum product(Random& r, const QString& L, const QString& M) {
    Factor f1, f2;
    f1.i = SignedIndexDraw(r, 2, 9);
    f1.p = r.InRange(2, 5);
    f2.i = SignedIndexDraw(r, 2, 9);
    f2.p = r.InRange(2, 5);
    f1.b = f1.p == 2 ? r.InRange(1, 10) : f1.p == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
    // At this stage just one factor has an inner coefficient above 1: f2.b keeps its 1 unless f1.b
    // came out as 1.
    if (f1.b == 1)
        f2.b = f2.p == 2 ? r.InRange(2, 10) : f2.p == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
    const qint64 g = IntPow(f1.b, f1.p) * IntPow(f2.b, f2.p);
    if (g < 10) {
        f1.a = r.InRange(2, 5);
        f2.a = r.InRange(2, 5);
    } else if (g < 20) {
        f1.a = r.InRange(2, 3);
        f2.a = r.InRange(2, 3);
    } else if (g <= 100) {
        if (r.InRange(0, 1) == 1)
            f2.a = r.InRange(2, 3);
        else
            f1.a = r.InRange(2, 3);
    }
    // At least one factor is made negative; its outer coefficient is a multiple of its
    // b^|p| so that the answer's coefficient stays whole.
    if (r.InRange(1, 2) == 1) {
        f1.b = negativeFactorCoefficient(r, f1.p);
        const qint64 B1 = IntPow(f1.b, f1.p);
        const qint64 h = B1 < 20 ? r.InRange(2, 10) : r.InRange(2, 4);
        f1.a = h * B1;
        // Negated only after IntPow has used it, since IntPow gives 1 for a negative exponent.
        f1.p = -f1.p;
    }
    // The coin stands on the left so that it is drawn in either case; a first factor left positive
    // then forces this one negative.
    if (r.InRange(1, 2) == 1 || f1.p > 0) {
        f2.b = negativeFactorCoefficient(r, f2.p);
        const qint64 B2 = IntPow(f2.b, f2.p);
        const qint64 h2 = B2 < 20 ? r.InRange(2, 10) : r.InRange(2, 4);
        f2.p = -f2.p;
        const Rational withoutA2 = f1.value() * Rational(f2.b).pow(f2.p);
        // With f1 worth 8 and B2 = 4, 8 ÷ 4 is whole and h2 serves as it is; with f1 worth 3, 3 ÷
        // 4 is not, so h2 is multiplied by 4.
        f2.a = withoutA2.isWhole() ? h2 : h2 * B2;
    }
    const Rational c0 = f1.value() * f2.value();
    const int indexOfL = f1.i * f1.p + f2.i * f2.p;
    IndexSum sum;
    if (r.InRange(0, 10) <= 5) { // two factors
        sum.question = bracketedPowerText(f1.a, f1.b, L, f1.i, f1.p) + kTimes +
                       bracketedPowerText(f2.a, f2.b, L, f2.i, f2.p);
        sum.answer = IndexMonomial(c0).add(L, indexOfL).canonical();
        sum.code = 313;
        return sum;
    }
    const int j = SignedIndexDraw(r, 2, 9);
    const int q = r.InRange(2, 5);
    const qint64 a3 = c0 < Rational(50) ? r.InRange(2, 4) : c0 < Rational(100) ? 2 : 1;
    sum.question = bracketedPowerText(f1.a, f1.b, L, f1.i, f1.p) + kTimes +
                   bracketedPowerText(a3, 1, M, j, q) + kTimes +
                   bracketedPowerText(f2.a, f2.b, L, f2.i, f2.p);
    sum.answer = IndexMonomial(c0 * Rational(a3)).add(L, indexOfL).add(M, j * q).canonical();
    sum.code = 314;
    return sum;
}

} // namespace

IndexSum DrawL8Case3NegSum(Random& r, OuterPowerOne powerOne) {
    const int drawn = IndexLetterDraw(r);
    // No letter follows z to serve as M, so y takes its place.
    const int first = drawn == kCodeZ ? kCodeY : drawn;
    const QString L = Chr(first);
    const QString M = Chr(LetterAfter(first));
    if (r.InRange(0, 10) >= 6)
        return quotient(r, L, powerOne);
    return product(r, L, M);
}

void L8Case3NegSums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case3NegSum(r));
}

} // namespace tq
