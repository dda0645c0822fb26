#include "generators/case2sums.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

constexpr LadderRung kLevel2Rungs[] = {
    {30, 80.0, {70, 30}, {8, 7}},
    {20, 80.0, {50, 20}, {7, 5}},
    {10, 80.0, {20, 8}, {7, 5}},
    {20, 50.0, {20, 8}, {7, 5}},
};

const QString kTimes = QStringLiteral(" * ");
const QString kDivide = QStringLiteral(" \u00F7 ");

// The dividend of a quotient is the product of the two drawn coefficients; the divisor
// is shown negative when both were drawn positive, so no quotient is positive over
// positive.  The divisor's letter is the first letter in 60 % of quotients, by the coin
// the third number left in h.
struct Quotient {
    QString divisorLetter, otherLetter;
};

Quotient setUpQuotient(ExpressionWork& v, const QString& p, const QString& s) {
    v.g1 = v.e1 * v.f1;
    if (v.f1 > 0 && v.g1 > 0)
        v.f1 = -v.f1;
    const bool onFirst = v.h < 0.6;
    v.x = onFirst ? v.b : v.c;
    v.x1 = v.b * v.c / v.x;
    return {onFirst ? p : s, onFirst ? s : p};
}

// The extra factor of a quotient whose result is small: 2..7, negative on a coin above
// one half.
void drawExtraFactor(ExpressionWork& v, Random& r) {
    v.j = r.Rnd() * 5 + 2;
    v.j1 = roundToInt(v.j);
    if (coinAboveHalf(r, v.h))
        v.j1 = -v.j1;
}

void writeBoth(ExpressionSum& t, const QString& answer) {
    t.answer1 = answer;
    t.answer2 = answer;
}

// Bands 1 and 2: a product of two terms, or of three with the number.
void writeProduct(ExpressionWork& v, ExpressionSum& t, const QString& p, const QString& s,
                  bool withNumber) {
    t.code = 3;
    t.question = v.es + kTimes + v.fs;
    v.A = v.e1 * v.f1;
    if (withNumber) {
        t.question += kTimes + v.gs;
        v.A *= v.g1;
    }
    t.answer1 = CStr(v.A) + p + s;
    t.answer2 = CStr(v.A) + s + p;
}

// Band 3: a quotient; a small result gains a third factor, an even or a multiple of three
// a further divisor.
void writeQuotient(ExpressionWork& v, ExpressionSum& t, Random& r, const QString& p,
                   const QString& s) {
    const Quotient q = setUpQuotient(v, p, s);
    v.fs = bracketedNegative(v.f1, termText(v.f1, q.divisorLetter));
    v.gs = termText(v.g1, p + s);
    t.code = 4;
    t.question = v.gs + kDivide + v.fs;
    v.A = v.g1 / v.f1;
    writeBoth(t, CStr(v.A) + q.otherLetter);
    if (Abs(v.A) < 10) {
        drawExtraFactor(v, r);
        v.d = r.Rnd();
        const QString z = v.d < 0.5 ? p : s;
        v.js = bracketedNegative(v.j1, termText(v.j1, z));
        t.question = v.gs + kDivide + v.fs + kTimes + v.js;
        v.A = v.g1 / v.f1 * v.j1;
        if (z != q.otherLetter) {
            t.answer1 = CStr(v.A) + p + s;
            t.answer2 = CStr(v.A) + s + p;
        } else {
            writeBoth(t, CStr(v.A) + q.otherLetter + QStringLiteral("^2"));
        }
    } else if (v.A % 2 == 0) {
        t.question = v.gs + kDivide + v.fs + QStringLiteral(" \u00F7 2");
        v.A = v.g1 / v.f1 / 2;
        writeBoth(t, CStr(v.A) + q.otherLetter);
    } else if (v.A % 3 == 0) {
        t.question = v.gs + kDivide + v.fs + QStringLiteral(" \u00F7 3");
        v.A = v.g1 / v.f1 / 3;
        writeBoth(t, CStr(v.A) + q.otherLetter);
    }
}

// Band 4: a product of three terms whose first letter carries an index.
void writeProductWithIndex(ExpressionWork& v, ExpressionSum& t, Random& r, const QString& p,
                           const QString& s) {
    const int index = roundDraw(r, 1, 2);
    const QString power = QStringLiteral("^") + CStr(index);
    v.es = termText(v.e1, p + power);
    v.d = r.Rnd();
    const bool thirdOnFirst = v.d < 0.5;
    v.gs = bracketedNegative(v.g1, termText(v.g1, thirdOnFirst ? p : s));
    t.code = 45;
    t.question = v.es + kTimes + v.fs + kTimes + v.gs;
    v.A = v.e1 * v.f1 * v.g1;
    const QString a = CStr(v.A);
    if (thirdOnFirst) {
        const QString raised = QStringLiteral("^") + CStr(index + 1);
        t.answer1 = a + p + raised + s;
        t.answer2 = a + s + p + raised;
    } else {
        t.answer1 = a + p + power + s + QStringLiteral("^2");
        t.answer2 = a + s + QStringLiteral("^2") + p + power;
    }
}

// Band 5: a quotient whose dividend carries an index, with a third factor when the result
// is small.
void writeQuotientWithIndex(ExpressionWork& v, ExpressionSum& t, Random& r, const QString& p,
                            const QString& s) {
    const int index = roundDraw(r, 1, 2);
    const QString power = QStringLiteral("^") + CStr(index);
    const QString left = index == 2 ? QString() : QStringLiteral("^2");
    const Quotient q = setUpQuotient(v, p, s);
    const bool divisorFirst = q.divisorLetter == p;
    v.fs = bracketedNegative(v.f1, termText(v.f1, q.divisorLetter));
    v.gs = termText(v.g1, p + s + power);
    t.code = 45;
    t.question = v.gs + kDivide + v.fs;
    v.A = v.g1 / v.f1;
    QString a = CStr(v.A);
    if (divisorFirst) {
        writeBoth(t, a + s + power);
    } else {
        t.answer1 = a + p + s + left;
        t.answer2 = a + s + left + p;
    }
    if (Abs(v.A) < 10) {
        drawExtraFactor(v, r);
        v.js = bracketedNegative(v.j1, termText(v.j1, p));
        t.question = v.gs + kDivide + v.fs + kTimes + v.js;
        v.A = v.g1 / v.f1 * v.j1;
        a = CStr(v.A);
        if (divisorFirst) {
            t.answer1 = a + p + s + power;
            t.answer2 = a + s + power + p;
        } else {
            t.answer1 = a + p + QStringLiteral("^2") + s + left;
            t.answer2 = a + s + left + p + QStringLiteral("^2");
        }
    }
}

} // namespace

const PracticeLadder& level2Ladder() {
    static const PracticeLadder ladder{{7, 2}, {5, 2}, kLevel2Rungs, {7, 3}, {5, 5}};
    return ladder;
}

bool level2WideBands(bool easy, int n, double score1) {
    return !easy && n > 5 && score1 > 50.0;
}

int level2Band(int d1) {
    if (d1 < 15)
        return 1;
    if (d1 < 30)
        return 2;
    if (d1 < 65)
        return 3;
    if (d1 < 80)
        return 4;
    return 5;
}

void makeLevel2Sum(ExpressionWork& v, ExpressionSum& t, Random& r, DrawSpan e, DrawSpan f,
                   bool wideBands) {
    v.e = e.draw(r);
    v.f = f.draw(r);
    v.e1 = signedCoefficientDraw(r, v.e, v.h);
    v.f1 = signedCoefficientDraw(r, v.f, v.h);
    v.g = r.Rnd() * 11 + 2;
    v.g1 = signedCoefficientDraw(r, v.g, v.h);

    v.b2 = r.Rnd() * 3 + 97;
    v.b = roundToInt(v.b2);
    v.c = v.b + 1;
    if (v.c == 101) // no sum uses "e": it reads as a number's exponent
        v.c = 103;
    const QString p = Chr(v.b);
    const QString s = Chr(v.c);

    v.es = termText(v.e1, p);
    v.fs = bracketedNegative(v.f1, termText(v.f1, s));
    v.gs = bracketedNegative(v.g1, CStr(v.g1));

    v.d = wideBands ? r.Rnd() * 99 + 1 : r.Rnd() * 63 + 1;
    v.d1 = roundToInt(v.d);

    const int band = level2Band(v.d1);
    switch (band) {
    case 1:
    case 2:
        writeProduct(v, t, p, s, band == 2);
        break;
    case 3:
        writeQuotient(v, t, r, p, s);
        break;
    case 4:
        writeProductWithIndex(v, t, r, p, s);
        break;
    default:
        writeQuotientWithIndex(v, t, r, p, s);
        break;
    }
}

ExpressionSum DrawCASE2Sum(Random& r, bool easy, int n, double score1) {
    ExpressionWork v;
    ExpressionSum sum;
    const PracticeLadder::Choice spans = level2Ladder().select(easy, n, score1);
    makeLevel2Sum(v, sum, r, spans.e, spans.f, level2WideBands(easy, n, score1));
    sum.work = v;
    return sum;
}

ExpressionSum CASE2Sums(Module1& m, Random& r, bool easy) {
    ExpressionSum sum = DrawCASE2Sum(r, easy, m.N, m.score1);
    StorePracticeExpressionSum(m, sum);
    return sum;
}

} // namespace tq
