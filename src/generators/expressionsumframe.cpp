/*
 * Draws the random numbers for expression sums, spells their terms and answers, and stores a
 * finished sum in Module1. A ladder picks the spans, a span turns one random value into a double,
 * and rounding and a coin make it a signed whole number. Answer pieces carry their own sign, so
 * two of them can be joined in either order. Draws share the caller's Random, so changing their
 * number or order changes what follows.
 */
#include "generators/expressionsumframe.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

void StorePracticeExpressionSum(Module1& m, const ExpressionSum& sum) {
    m.slot(m.N).Q = sum.question;
    m.Ans1 = sum.answer1;
    m.Ans2 = sum.answer2;
    if (sum.code != 0)
        m.w = sum.code;
}

void StoreTestPaperExpressionSum(Module1& m, const ExpressionSum& sum) {
    SumSlot& s = m.slot(m.N);
    s.Q = sum.question;
    s.Ans10 = sum.answer1;
    s.Ans20 = sum.answer2;
    if (sum.code != 0)
        m.w = sum.code;
}

double DrawSpan::draw(Random& r) const { return r.Rnd() * span + base; }

PracticeLadder::Choice PracticeLadder::select(bool easy, int N, double score1) const {
    if (easy)
        return {easyE, easyF};
    // The first match wins, so the rung with the highest thresholds must stand first or a lower
    // one hides it.
    for (const LadderRung& rung : rungs) {
        if (N > rung.sumsAbove && score1 > rung.scoreAbove)
            return {rung.e, rung.f};
    }
    return {startE, startF};
}

int roundToInt(double raw) { return int(Round(raw)); }

int roundDraw(Random& r, int span, int base) { return roundToInt(r.Rnd() * span + base); }

// The coin is drawn even when the value rounds to 0. For example, raw 4.6 with a coin of 0.3 gives
// -5.
int signedCoefficientDraw(Random& r, double raw, double& coin) {
    int value = roundToInt(raw);
    if (coinBelowHalf(r, coin))
        value = -value;
    return value;
}

bool coinBelowHalf(Random& r, double& coin) {
    coin = r.Rnd();
    return coin < 0.5;
}

bool coinAboveHalf(Random& r, double& coin) {
    coin = r.Rnd();
    return coin > 0.5;
}

QString termText(int coefficient, const QString& letters) { return CStr(coefficient) + letters; }

QString bracketedNegative(int coefficient, const QString& text) {
    return coefficient < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

QString signedAnswerPiece(int coefficient, const QString& letters) {
    if (coefficient == 0)
        return QString();
    if (coefficient == 1)
        return QStringLiteral("+") + letters;
    if (coefficient == -1)
        return QStringLiteral("-") + letters;
    if (coefficient > 1)
        return QStringLiteral("+") + CStr(coefficient) + letters;
    // Only coefficients below -1 get here, and their minus sign comes with the number.
    return CStr(coefficient) + letters;
}

QString signedAnswerNumber(int value) {
    if (value == 0)
        return QString();
    return value > 0 ? QStringLiteral("+") + CStr(value) : CStr(value);
}

QString singleAnswerTerm(int coefficient, const QString& letters) {
    if (coefficient == 0)
        return QStringLiteral("0");
    if (coefficient == 1)
        return letters;
    if (coefficient == -1)
        return QStringLiteral("-") + letters;
    return CStr(coefficient) + letters;
}

void writeTwoTermAnswers(ExpressionSum& target, const QString& first,
                         const QString& second) {
    if (first.isEmpty() && second.isEmpty()) {
        target.answer1 = QStringLiteral("0");
        target.answer2 = QStringLiteral("0");
        return;
    }
    // If one piece is empty, both answers are the same text.
    target.answer1 = first + second;
    target.answer2 = second + first;
}

// Zero counts as divisible, and signs do not matter; n must not be 0.
bool bothDivisibleBy(int x, int y, int n) { return x % n == 0 && y % n == 0; }

// The chain sees the x already raised: 8 and 6 become 9 and 6, then 3 divides both and y becomes
// 8.
void factorNudge(int& x, int& y, NudgeChain chain) {
    if (bothDivisibleBy(x, y, 2))
        x += 1;
    struct Step {
        int divisor;
        int raise;
    };
    static constexpr Step full[] = {{3, 2}, {5, 2}, {7, 1}, {11, 1}};
    // The count takes a prefix of the table, so the order of its rows decides what each chain
    // tests.
    int steps = 4;
    if (chain == NudgeChain::WithoutEleven)
        steps = 3;
    else if (chain == NudgeChain::ThreeOnly)
        steps = 1;
    for (int i = 0; i < steps; ++i) {
        if (bothDivisibleBy(x, y, full[i].divisor)) {
            y += full[i].raise;
            return;
        }
    }
}

} // namespace tq
