/*
 * Draws one question of two or three terms in three letters with signed indices, and works out its
 * answer as a single monomial. The letters and every index are drawn first, then the coefficients,
 * whose size picks the form: two terms, or a third that multiplies or divides. The question text
 * and the answer are both built at the end from the same terms. Reordering the draws changes which
 * question a given random sequence yields.
 */
#include "generators/indices/l8case6negsums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");

struct Term {
    qint64 k = 1;
    std::array<int, 3> index{};
};

QString termText(const Term& t, const std::array<QString, 3>& L) {
    QString text = CoefficientText(t.k);
    for (std::size_t i = 0; i < 3; ++i)
        text += PowerTextUnlessZero(L[i], t.index[i]);
    return text;
}

bool isEmpty(const Term& t) {
    // Such a term is worth 1, so the question can drop it and its sign without changing the
    // answer.
    return t.k == 1 && t.index == std::array<int, 3>{};
}

qint64 wholeRatioDraw(Random& r, int high, qint64 ratio) {
    return RedrawUntil(r, 1, high, [ratio](int d) { return ratio % d == 0; });
}

} // namespace

IndexSum DrawL8Case6NegSum(Random& r) {
    const std::array<QString, 3> L = LetterTrioRule(r);

    Term t1, t2, t3;
    t1.index[0] = SignedIndexDraw(r, 1, 12);
    t1.index[1] = SignedIndexDraw(r, 0, 12);
    t1.index[2] = SignedIndexDraw(r, 0, 12);
    t2.index[0] = SignedIndexDraw(r, 0, 12);
    const int magnitude = r.InRange(1, 12);
    const bool allBeforePositive =
        t1.index[0] >= 1 && t1.index[1] >= 1 && t1.index[2] >= 1 && t2.index[0] >= 1;
    // When the four indices before it are all positive this one is made negative, with no sign
    // draw; a zero or negative among them brings the sign draw back.
    t2.index[1] = (allBeforePositive || r.InRange(1, 2) == 1) ? -magnitude : magnitude;
    t2.index[2] = SignedIndexDraw(r, 0, 12);
    // Drawn even for kinds 2 and 6, which then leave these indices out of both question and
    // answer.
    for (std::size_t i = 0; i < 3; ++i)
        t3.index[i] = SignedIndexDraw(r, 0, 12);

    // Kind: 1 to 3 products, 4 to 6 quotients; kinds 1, 3, 4 and 5 have a third term.
    int kind = 0;
    Rational coefficient;
    QString op1, op2;
    std::array<int, 3> thirdSign{}; // how the third term's indices count in the answer
    if (r.InRange(0, 10) <= 4) {
        op1 = kTimes;
        t1.k = r.InRange(1, 8);
        t2.k = r.InRange(1, 6);
        const qint64 p = t1.k * t2.k;
        if (p > 20) {
            kind = 1;
            // With 7 and 4, p is 28, so 1, 2 or 4 can be drawn; 4 leaves 28 ÷ 4 = 7.
            t3.k = wholeRatioDraw(r, 6, p);
            op2 = kDivide;
            coefficient = Rational(p, t3.k);
            thirdSign.fill(-1);
        } else if (p >= 12) {
            kind = 2;
            coefficient = Rational(p);
        } else {
            kind = 3;
            t3.k = r.InRange(1, 5);
            op2 = kTimes;
            coefficient = Rational(p * t3.k);
            thirdSign.fill(1);
        }
    } else {
        op1 = kDivide;
        t2.k = r.InRange(1, 5);
        const qint64 k = r.InRange(1, 10);
        // Building the first coefficient from the quotient keeps the division whole: 3 and 8 give
        // 24 ÷ 3.
        t1.k = t2.k * k;
        if (k >= 8) {
            kind = 4;
            t3.k = wholeRatioDraw(r, 5, k);
            op2 = kDivide;
            coefficient = Rational(k, t3.k);
            thirdSign.fill(-1);
        } else if (k <= 4) {
            kind = 5;
            t3.k = wholeRatioDraw(r, 5, k);
            op2 = kTimes;
            coefficient = Rational(k * t3.k);
            thirdSign.fill(1);
        } else {
            kind = 6;
            coefficient = Rational(k);
        }
    }
    const int secondSign = kind <= 3 ? 1 : -1;
    const bool hasThird = kind != 2 && kind != 6;

    IndexSum sum;
    sum.question = termText(t1, L) + op1 + termText(t2, L);
    if (hasThird && !isEmpty(t3))
        sum.question += op2 + termText(t3, L);
    IndexMonomial answer(coefficient);
    for (std::size_t i = 0; i < 3; ++i) {
        // Dividing by a negative index raises the answer's: 2 and -5 give 2 - (-5) = 7.
        answer.add(L[i], t1.index[i] + secondSign * t2.index[i] +
                             (hasThird ? thirdSign[i] * t3.index[i] : 0));
    }
    sum.answer = answer.canonical();
    sum.code = kind <= 3 ? 311 : 312;
    return sum;
}

void L8Case6NegSums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case6NegSum(r));
}

} // namespace tq
