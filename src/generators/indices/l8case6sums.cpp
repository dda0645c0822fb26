/*
 * Draws a chain of two or three terms whose indices are zero or more, and gives its answer as one
 * monomial. One draw chooses between product and division forms; in each, the coefficient of the
 * first two terms decides whether a third follows and how it is joined. Terms that divide are
 * drawn against what stands before them, so no index of the answer falls below zero. Each form
 * works out the answer's coefficient and indices itself and hands them to one shared builder.
 */
#include "generators/indices/l8case6sums.h"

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
    int p = 0, q = 0, r = 0;
};

QString termText(const Term& t, const std::array<QString, 3>& L) {
    return CoefficientText(t.k) + PowerTextUnlessZero(L[0], t.p) + PowerTextUnlessZero(L[1], t.q) +
           PowerTextUnlessZero(L[2], t.r);
}

bool isEmpty(const Term& t) {
    return t.k == 1 && t.p == 0 && t.q == 0 && t.r == 0;
}

// 0 when `bound` is below 2 (nothing smaller but 0 fits), else a draw from 0 to 12 made
// again until it is below `bound`.
int belowOrZero(Random& r, int bound) {
    // A bound of 0 arises when neither earlier term has the third letter; a redraw could then
    // never end.
    if (bound < 2)
        return 0;
    return RedrawUntil(r, 0, 12, [bound](int v) { return v < bound; });
}

// A draw from 1 to `high` made again until it divides `whole`.
qint64 divisorDraw(Random& r, int high, qint64 whole) {
    return RedrawUntil(r, 1, high, [whole](int v) { return whole % v == 0; });
}

// A null `t3` makes a chain of two terms. The coefficient and indices are taken as given, so they
// must match the terms and operators passed in.
IndexSum chain(const std::array<QString, 3>& L, const Term& t1, const QString& op1, const Term& t2,
               const QString& op2, const Term* t3, const Rational& coefficient, int e1, int e2,
               int e3, int code) {
    IndexSum sum;
    sum.question = termText(t1, L) + op1 + termText(t2, L);
    if (t3 && !isEmpty(*t3))
        sum.question += op2 + termText(*t3, L);
    sum.answer = IndexMonomial(coefficient).add(L[0], e1).add(L[1], e2).add(L[2], e3).canonical();
    sum.code = code;
    return sum;
}

IndexSum divisionForms(Random& r, const std::array<QString, 3>& L) {
    Term t1, t2, t3;
    t2.p = r.InRange(1, 13);
    // Stopping t2.p at 13 leaves room for a larger t1.p up to 15, so the first letter keeps an
    // index of at least 1.
    t1.p = r.InRange(t2.p + 1, 15);
    t1.q = r.InRange(1, 15);
    t1.r = r.InRange(0, 15);
    t2.q = RedrawUntil(r, 0, 15, [&](int v) { return v < t1.q; });
    // Nothing from 0 up is below 0, so an absent third letter is settled without a redraw.
    t2.r = t1.r == 0 ? 0 : RedrawUntil(r, 0, 12, [&](int v) { return v < t1.r; });
    t2.k = r.InRange(1, 5);
    const qint64 kq = r.InRange(1, 10);
    t1.k = t2.k * kq;

    if (kq > 7) { // two divisions
        t3.k = divisorDraw(r, 5, kq);
        // With 9 and 4 the bound is 5, so t3.p is at most 4 and the answer keeps an index of at
        // least 1.
        t3.p = belowOrZero(r, t1.p - t2.p);
        t3.q = belowOrZero(r, t1.q - t2.q);
        t3.r = belowOrZero(r, t1.r - t2.r);
        return chain(L, t1, kDivide, t2, kDivide, &t3, Rational(kq, t3.k), t1.p - t2.p - t3.p,
                     t1.q - t2.q - t3.q, t1.r - t2.r - t3.r, 212);
    }
    if (kq < 5) { // a division and a product
        // Here the divisor of kq multiplies: 4 with 2 gives coefficient 8.
        t3.k = divisorDraw(r, 5, kq);
        t3.p = r.InRange(0, 12);
        t3.q = r.InRange(0, 12);
        t3.r = r.InRange(0, 12);
        return chain(L, t1, kDivide, t2, kTimes, &t3, Rational(kq * t3.k), t1.p - t2.p + t3.p,
                     t1.q - t2.q + t3.q, t1.r - t2.r + t3.r, 212);
    }
    return chain(L, t1, kDivide, t2, QString(), nullptr, Rational(kq), t1.p - t2.p, t1.q - t2.q,
                 t1.r - t2.r, 212);
}

IndexSum productForms(Random& r, const std::array<QString, 3>& L) {
    Term t1, t2, t3;
    t1.p = r.InRange(1, 12);
    t1.q = r.InRange(0, 12);
    t1.r = r.InRange(0, 12);
    t2.p = r.InRange(0, 12);
    t2.q = r.InRange(1, 12);
    t2.r = r.InRange(0, 12);
    t1.k = r.InRange(1, 8);
    t2.k = r.InRange(1, 6);
    const qint64 kp = t1.k * t2.k;

    if (kp > 20) { // a product and a division
        // The third term takes a letter only where both earlier terms have it; t1.p and t2.q are
        // at least 1, so for the first two letters only the other index is tested.
        t3.p = t2.p == 0 ? 0 : RedrawUntil(r, 0, 12, [&](int v) { return v < t1.p + t2.p; });
        t3.q = t1.q == 0 ? 0 : RedrawUntil(r, 0, 12, [&](int v) { return v < t1.q + t2.q; });
        t3.r = (t1.r >= 1 && t2.r >= 1)
            ? RedrawUntil(r, 0, 12, [&](int v) { return v < t1.r + t2.r; })
            : 0;
        t3.k = divisorDraw(r, 6, kp);
        return chain(L, t1, kTimes, t2, kDivide, &t3, Rational(kp, t3.k), t1.p + t2.p - t3.p,
                     t1.q + t2.q - t3.q, t1.r + t2.r - t3.r, 211);
    }
    if (kp >= 12) { // one product
        return chain(L, t1, kTimes, t2, QString(), nullptr, Rational(kp), t1.p + t2.p, t1.q + t2.q,
                     t1.r + t2.r, 211);
    }
    // two products
    t3.p = r.InRange(0, 12);
    t3.q = r.InRange(0, 12);
    t3.r = r.InRange(0, 12);
    t3.k = r.InRange(1, 5);
    // kp is at most 10 here, so the coefficient reaches at most 50.
    return chain(L, t1, kTimes, t2, kTimes, &t3, Rational(kp * t3.k), t1.p + t2.p + t3.p,
                 t1.q + t2.q + t3.q, t1.r + t2.r + t3.r, 211);
}

} // namespace

IndexSum DrawL8Case6Sum(Random& r) {
    const std::array<QString, 3> letters = LetterTrioRule(r);
    if (r.InRange(0, 10) <= 4)
        return productForms(r, letters);
    return divisionForms(r, letters);
}

void L8Case6Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case6Sum(r));
}

} // namespace tq
