/*
 * Makes one sum at a time with two ways of writing its answer. The rung fixes how large the
 * numbers may be, random draws then choose the signs and one of three forms, and small helpers
 * write the question and the answers as text. A question found in the earlier list is thrown away
 * and everything is drawn afresh, so a returned sum is new to that list.
 */
#include "revision/bracketsums.h"

#include "platform/randomsource.h"
#include "platform/text.h"

namespace tq {

namespace {

// With Rnd at 0.4, span 11 and base 2 this gives 4.4 + 2 = 6.4, rounded to 6.
int draw(Random& rng, int span, int base) { return int(Round(rng.Rnd() * span + base)); }

QString digits(int value) { return QString::number(value); }

// A term written bare, or in brackets when negative.
QString term(int value, const QString& letter, bool bracketNegative) {
    const QString t = digits(value) + letter;
    return bracketNegative && value < 0 ? QStringLiteral("(%1)").arg(t) : t;
}

// The x value as an answer of its own: "x", "-x", "0" or digits and x.
QString alone(int v) {
    if (v == 1)
        return QStringLiteral("x");
    if (v == -1)
        return QStringLiteral("-x");
    if (v == 0)
        return QStringLiteral("0");
    return digits(v) + QLatin1Char('x');
}

// The x value as the part of a longer answer, with its sign; empty for 0.
QString part(int v) {
    if (v == 0)
        return {};
    if (v == 1)
        return QStringLiteral("+x");
    if (v == -1)
        return QStringLiteral("-x");
    // digits() already writes a minus sign, so only positive values need a sign added: 19 gives
    // "+19x", -5 gives "-5x".
    return (v > 0 ? QStringLiteral("+") : QString()) + digits(v) + QLatin1Char('x');
}

struct Sizes {
    int aSpan, aBase, bSpan, bBase;
};
constexpr Sizes kRungs[] = {{90, 30, 20, 7}, {70, 20, 15, 5}, {40, 10, 7, 5}, {11, 2, 8, 2}};

} // namespace

int BracketSums::rung(int count, double ratio) {
    // The hardest rung is tested first, since a count of 31 with ratio 0.9 meets the later tests
    // as well. A count of 25 with ratio 0.6 falls to rung 3.
    if (count > 30 && ratio > 0.8)
        return 1;
    if (count > 20 && ratio > 0.8)
        return 2;
    if ((count > 10 && ratio > 0.8) || (count > 20 && ratio > 0.5))
        return 3;
    return 4;
}

RevisionSum BracketSums::draw(Random& rng, int count, double ratio, const QStringList& earlier) {
    for (;;) {
        const Sizes& s = kRungs[rung(count, ratio) - 1];
        // The qualified name is needed: inside this member a plain draw means BracketSums::draw.
        const int A = ::tq::draw(rng, s.aSpan, s.aBase);
        const int B = ::tq::draw(rng, s.bSpan, s.bBase);
        int a = rng.Rnd() < 0.5 ? -A : A;
        int b = rng.Rnd() < 0.5 ? -B : B;
        if (a > 0 && b > 0) // never both positive
            b = -b;
        const int C = ::tq::draw(rng, 10, 3);
        const int c = rng.Rnd() < 0.5 ? -C : C;
        const double r = rng.Rnd();
        const QString firstX = term(a, QStringLiteral("x"), false);
        RevisionSum sum;
        if (r < 0.5) {
            sum.question = firstX + QStringLiteral(" + ") + term(b, QStringLiteral("x"), true);
            sum.answer1 = sum.answer2 = alone(a + b);
        } else if (r < 0.9) {
            sum.question = firstX + QStringLiteral(" - ") + term(b, QStringLiteral("x"), true);
            sum.answer1 = sum.answer2 = alone(a - b);
        } else {
            const int k = ::tq::draw(rng, 4, 2);
            sum.question = firstX + QStringLiteral(" - ") + term(c, QStringLiteral("y"), true) +
                           QStringLiteral(" - ") + digits(k) + QStringLiteral("(") + digits(b) +
                           QStringLiteral("x)");
            // For '7x - (-5y) - 4(-3x)' the x value is 7 - 4 * (-3) = 19, so the answers become
            // "+19x+5y" and "5y+19x"; the leading plus is dropped below. If the x terms cancel, x
            // is empty and the y part stands alone.
            const QString x = part(a - k * b);
            if (c < 0) {
                sum.answer1 = x + QStringLiteral("+") + digits(-c) + QStringLiteral("y");
                sum.answer2 = digits(-c) + QStringLiteral("y") + x;
            } else {
                sum.answer1 = x + QStringLiteral("-") + digits(c) + QStringLiteral("y");
                sum.answer2 = QStringLiteral("-") + digits(c) + QStringLiteral("y") + x;
            }
        }
        sum.answer1 = dropLeadingPlus(sum.answer1);
        sum.answer2 = dropLeadingPlus(sum.answer2);
        bool repeated = false;
        for (const QString& e : earlier)
            repeated = repeated || TextEq(e, sum.question);
        if (!repeated)
            return sum;
    }
}

} // namespace tq
