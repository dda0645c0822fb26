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

Quotient setUpQuotient(Module1& m, const QString& p, const QString& s) {
    m.g1 = m.e1 * m.f1;
    if (m.f1 > 0 && m.g1 > 0)
        m.f1 = -m.f1;
    const bool onFirst = m.h < 0.6;
    m.x = onFirst ? m.b : m.c;
    m.x1 = m.b * m.c / m.x;
    return {onFirst ? p : s, onFirst ? s : p};
}

// The extra factor of a quotient whose result is small: 2..7, negative on a coin above
// one half.
void drawExtraFactor(Module1& m) {
    m.j = Rnd() * 5 + 2;
    m.j1 = roundToInt(m.j);
    if (coinAboveHalf(m.h))
        m.j1 = -m.j1;
}

void writeBoth(const ExprSumTarget& t, const QString& answer) {
    t.answer1 = answer;
    t.answer2 = answer;
}

} // namespace

const PracticeLadder& level2Ladder() {
    static const PracticeLadder ladder{{7, 2}, {5, 2}, kLevel2Rungs, {7, 3}, {5, 5}};
    return ladder;
}

bool level2WideBands(const Module1& m, bool easy) {
    return !easy && m.N > 5 && m.score1 > 50.0;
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

void makeLevel2Sum(Module1& m, const ExprSumTarget& t, DrawSpan e, DrawSpan f,
                   bool wideBands) {
    m.e = e.draw();
    m.f = f.draw();
    m.e1 = signedCoefficientDraw(m.e, m.h);
    m.f1 = signedCoefficientDraw(m.f, m.h);
    m.g = Rnd() * 11 + 2;
    m.g1 = signedCoefficientDraw(m.g, m.h);

    m.b2 = Rnd() * 3 + 97;
    m.b = roundToInt(m.b2);
    m.c = m.b + 1;
    if (m.c == 101) // no sum uses "e": it reads as a number's exponent
        m.c = 103;
    const QString p = Chr(m.b);
    const QString s = Chr(m.c);

    m.es = termText(m.e1, p);
    m.fs = bracketedNegative(m.f1, termText(m.f1, s));
    m.gs = bracketedNegative(m.g1, CStr(m.g1));

    m.d = wideBands ? Rnd() * 99 + 1 : Rnd() * 63 + 1;
    m.d1 = roundToInt(m.d);

    switch (level2Band(m.d1)) {
    case 1:
        m.w = 3;
        t.question = m.es + kTimes + m.fs;
        m.A = m.e1 * m.f1;
        t.answer1 = CStr(m.A) + p + s;
        t.answer2 = CStr(m.A) + s + p;
        break;
    case 2:
        m.w = 3;
        t.question = m.es + kTimes + m.fs + kTimes + m.gs;
        m.A = m.e1 * m.f1 * m.g1;
        t.answer1 = CStr(m.A) + p + s;
        t.answer2 = CStr(m.A) + s + p;
        break;
    case 3: {
        const Quotient q = setUpQuotient(m, p, s);
        m.fs = bracketedNegative(m.f1, termText(m.f1, q.divisorLetter));
        m.gs = termText(m.g1, p + s);
        m.w = 4;
        t.question = m.gs + kDivide + m.fs;
        m.A = m.g1 / m.f1;
        writeBoth(t, CStr(m.A) + q.otherLetter);
        if (Abs(m.A) < 10) {
            drawExtraFactor(m);
            m.d = Rnd();
            const QString z = m.d < 0.5 ? p : s;
            m.js = bracketedNegative(m.j1, termText(m.j1, z));
            t.question = m.gs + kDivide + m.fs + kTimes + m.js;
            m.A = m.g1 / m.f1 * m.j1;
            if (z != q.otherLetter) {
                t.answer1 = CStr(m.A) + p + s;
                t.answer2 = CStr(m.A) + s + p;
            } else {
                writeBoth(t, CStr(m.A) + q.otherLetter + QStringLiteral("^2"));
            }
        } else if (m.A % 2 == 0) {
            t.question = m.gs + kDivide + m.fs + QStringLiteral(" \u00F7 2");
            m.A = m.g1 / m.f1 / 2;
            writeBoth(t, CStr(m.A) + q.otherLetter);
        } else if (m.A % 3 == 0) {
            t.question = m.gs + kDivide + m.fs + QStringLiteral(" \u00F7 3");
            m.A = m.g1 / m.f1 / 3;
            writeBoth(t, CStr(m.A) + q.otherLetter);
        }
        break;
    }
    case 4: {
        const int index = roundDraw(1, 2);
        const QString power = QStringLiteral("^") + CStr(index);
        m.es = termText(m.e1, p + power);
        m.d = Rnd();
        const bool thirdOnFirst = m.d < 0.5;
        m.gs = bracketedNegative(m.g1, termText(m.g1, thirdOnFirst ? p : s));
        m.w = 45;
        t.question = m.es + kTimes + m.fs + kTimes + m.gs;
        m.A = m.e1 * m.f1 * m.g1;
        const QString a = CStr(m.A);
        if (thirdOnFirst) {
            const QString raised = QStringLiteral("^") + CStr(index + 1);
            t.answer1 = a + p + raised + s;
            t.answer2 = a + s + p + raised;
        } else {
            t.answer1 = a + p + power + s + QStringLiteral("^2");
            t.answer2 = a + s + QStringLiteral("^2") + p + power;
        }
        break;
    }
    case 5: {
        const int index = roundDraw(1, 2);
        const QString power = QStringLiteral("^") + CStr(index);
        const QString left = index == 2 ? QString() : QStringLiteral("^2");
        const Quotient q = setUpQuotient(m, p, s);
        const bool divisorFirst = q.divisorLetter == p;
        m.fs = bracketedNegative(m.f1, termText(m.f1, q.divisorLetter));
        m.gs = termText(m.g1, p + s + power);
        m.w = 45;
        t.question = m.gs + kDivide + m.fs;
        m.A = m.g1 / m.f1;
        QString a = CStr(m.A);
        if (divisorFirst) {
            writeBoth(t, a + s + power);
        } else {
            t.answer1 = a + p + s + left;
            t.answer2 = a + s + left + p;
        }
        if (Abs(m.A) < 10) {
            drawExtraFactor(m);
            m.js = bracketedNegative(m.j1, termText(m.j1, p));
            t.question = m.gs + kDivide + m.fs + kTimes + m.js;
            m.A = m.g1 / m.f1 * m.j1;
            a = CStr(m.A);
            if (divisorFirst) {
                t.answer1 = a + p + s + power;
                t.answer2 = a + s + power + p;
            } else {
                t.answer1 = a + p + QStringLiteral("^2") + s + left;
                t.answer2 = a + s + left + p + QStringLiteral("^2");
            }
        }
        break;
    }
    }
}

void CASE2Sums(Module1& m, bool easy) {
    const PracticeLadder::Choice spans = level2Ladder().select(easy, m.N, m.score1);
    makeLevel2Sum(m, ExprSumTarget::practice(m), spans.e, spans.f, level2WideBands(m, easy));
}

} // namespace tq
