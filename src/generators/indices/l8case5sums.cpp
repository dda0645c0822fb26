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

} // namespace

IndexSum DrawL8Case5Sum(Random& r, bool neg) {
    const auto sign = [&](int v) { return NegativeIndexDraw(r, v, neg, kNegatingValue); };

    const std::array<QString, 3> L = LetterTrioRule(r);
    const bool product = r.InRange(0, 10) <= 4;
    int a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0, m = 0, n = 0;
    qint64 A = 1, B = 1, C = 1, D = 1;
    Rational k;
    if (product) {
        a1 = sign(r.InRange(2, 9));
        m = r.InRange(2, 5);
        b1 = r.InRange(0, 7);
        if (b1 > 0)
            b1 = sign(b1);
        c1 = r.InRange(0, 7);
        if (c1 > 0)
            c1 = sign(c1);
        a2 = r.InRange(2, 9);
        if (neg)
            a2 = (a1 > 0 && b1 > 0 && c1 > 0) ? -a2 : sign(a2);
        b2 = r.InRange(0, 7);
        if (b2 > 0)
            b2 = sign(b2);
        c2 = r.InRange(0, 7);
        if (c2 > 0)
            c2 = sign(c2);
        n = r.InRange(2, 5);
        B = m == 2 ? r.InRange(1, 10) : m == 3 ? r.InRange(1, 5) : r.InRange(1, 3);
        if (B == 1)
            D = n == 2 ? r.InRange(2, 10) : n == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
        const qint64 p = IntPow(B, m) * IntPow(D, n);
        if (p < 10) {
            A = r.InRange(2, 5);
            C = r.InRange(2, 5);
        } else if (p < 20) {
            A = r.InRange(2, 3);
            C = r.InRange(2, 3);
        } else if (p < 101) {
            if (r.InRange(0, 1) == 0)
                A = r.InRange(2, 3);
            else
                C = r.InRange(2, 3);
        }
        k = Rational(p * A * C);
    } else {
        a2 = r.InRange(2, 5);
        n = r.InRange(2, 4);
        m = r.InRange(2, 4);
        if (neg)
            a1 = sign(r.InRange(2, 11));
        else
            a1 = RedrawUntil(r, 2, 11, [&](int v) { return v * m > a2 * n; });
        D = n == 2 ? r.InRange(2, 5) : r.InRange(1, 3);
        if (D == 1) {
            B = m == 2 ? r.InRange(1, 5) : m == 3 ? r.InRange(1, 4) : r.InRange(1, 3);
        } else {
            // The multiplier's range goes by the index of the first letter in the
            // divisor, not by a power.
            const qint64 t = a2 == 2 ? r.InRange(1, 3) : r.InRange(1, 2);
            B = m < n ? t * IntPow(D, n - m + 1) : t * D;
        }
        if (IntPow(D, n) < 10) {
            C = r.InRange(2, 3);
            A = C * r.InRange(2, 5);
        } else {
            A = r.InRange(1, 3);
        }
        b1 = sign(r.InRange(1, 11));
        if (neg) {
            b2 = r.InRange(0, 5);
            b2 = (a1 > 0 && b1 > 0) ? -b2 : sign(b2);
        } else {
            b2 = RedrawUntil(r, 0, 5, [&](int v) { return v * n < b1 * m; });
        }
        c1 = r.InRange(0, 9);
        if (c1 >= 2)
            c2 = RedrawUntil(r, 0, 5, [&](int v) { return v * n < c1 * m; });
        k = Rational(A * IntPow(B, m), C * IntPow(D, n));
    }

    const int e1 = product ? a1 * m + a2 * n : a1 * m - a2 * n;
    const int e2 = product ? b1 * m + b2 * n : b1 * m - b2 * n;
    const int e3 = product ? c1 * m + c2 * n : c1 * m - c2 * n;

    IndexSum sum;
    sum.question = CoefficientText(A) + u'(' + CoefficientText(B) + PowerText(L[0], a1) +
                   PowerTextUnlessZero(L[1], b1) + PowerTextUnlessZero(L[2], c1) +
                   QStringLiteral(")^") + Str(m) + (product ? kTimes : kDivide) +
                   CoefficientText(C) + u'(' + CoefficientText(D) + PowerText(L[0], a2) +
                   PowerTextUnlessZero(L[1], b2) + PowerTextUnlessZero(L[2], c2) +
                   QStringLiteral(")^") + Str(n);
    sum.answer = IndexMonomial(k).add(L[0], e1).add(L[1], e2).add(L[2], e3).canonical();
    if (!neg) {
        sum.code = 210;
    } else {
        const bool kept = product
            ? (a1 > 0 && b1 >= 0 && c1 >= 0 && a2 > 0 && b2 >= 0 && c2 >= 0 && e1 > 0 &&
               e2 >= 0 && e3 >= 0)
            : (a1 > 0 && b1 > 0 && c1 >= 0 && a2 > 0 && b2 >= 0 && c2 >= 0 && e1 > 0 &&
               e2 > 0 && e3 >= 0);
        sum.code = kept ? 210 : 310;
    }
    return sum;
}

void L8Case5Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case5Sum(r, m.NveIndices == 1));
}

} // namespace tq
