#include "generators/fractionsumframe.h"
#include "generators/level2sums.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <cstdlib>

namespace tq {

using namespace fractionframe;

namespace {

const QString kSlash = QStringLiteral("/");

// One side of the answer: factor × (coefficient·L + constant), as displayed, with the
// texts that decide cancelling and the second spelling.
struct AnswerSide {
    QString display;      // factor and brackets only when the factor is above 1
    QString factorText;   // the factor alone
    QString bracketKey;   // the two terms, no factor, bare "-"
    QString negated;      // minus the side, constant first; empty for a positive constant
};

AnswerSide BuildSide(const QString& letter, int factor, int coefficient, int constant) {
    AnswerSide side;
    const QString letterTerm = TermText(coefficient, letter);
    const QString f = Str(factor);
    if (constant < 0) {
        side.bracketKey = letterTerm + Str(constant);
        const QString negatedInner = Str(-constant) + QStringLiteral("-") + letterTerm;
        side.negated = factor > 1 ? f + QStringLiteral("(") + negatedInner + QStringLiteral(")")
                                  : negatedInner;
    } else {
        side.bracketKey = letterTerm + QStringLiteral(" + ") + Str(constant);
    }
    side.display = factor > 1 ? f + QStringLiteral("(") + side.bracketKey + QStringLiteral(")")
                              : side.bracketKey;
    side.display = Respaced(side.display);
    side.factorText = f;
    return side;
}

} // namespace

FractionSum DrawLevel2Sum5(Random& r) {
    FractionSum s;

    const QString x = DrawSumLetter(s, r);
    s.code = DrawOperator(s, r, kTimes, kDivide) ? 111 : 112;

    // (a x + b)/(c x + d) and (e x + f)/(m a x + m b): the first numerator cancels whole.
    auto [a, c, b] = DrawTermsAndNumber(r, 12, 12);
    auto [e, mult, f] = DrawTermsAndNumber(r, 5, 12);
    int d = r.InRange(1, 12);
    // Keeps the first numerator and denominator from being one and the same expression.
    if (d == b && a == c)
        ++d;
    if (r.InRange(0, 1) == 0)
        b = -b;
    if (r.InRange(0, 1) == 0)
        d = -d;
    if (e % mult == 0 && f % mult == 0)
        ++f;
    if (r.InRange(0, 1) == 0)
        f = -f;
    // One draw in five the second numerator is a multiple of the first denominator, so
    // that both brackets cancel and the answer is a number.
    if (r.InRange(1, 5) == 1) {
        const int k = r.InRange(1, 6);
        e = k * c;
        f = k * d;
    }

    s.As1 = TwoTermText(a, x, b);
    int ar = a, br = b;
    const int firstNumeratorFactor = TakeOutCommonFactor(ar, br);
    s.As2 = TwoTermText(c, x, d);
    int cr = c, dr = d;
    const int firstDenominatorFactor = TakeOutCommonFactor(cr, dr);
    s.Cs1 = TwoTermText(e, x, f);
    int er = e, fr = f;
    const int secondNumeratorFactor = TakeOutCommonFactor(er, fr);
    s.Cs2 = TwoTermText(mult * a, x, mult * b);

    int numeratorNumber = firstNumeratorFactor * secondNumeratorFactor;
    int denominatorNumber = firstDenominatorFactor * (firstNumeratorFactor * mult);
    ReduceByTrialDivision({&numeratorNumber, &denominatorNumber},
                          numeratorNumber <= denominatorNumber ? numeratorNumber
                                                               : denominatorNumber);

    const AnswerSide top = BuildSide(x, numeratorNumber, er, fr);
    const AnswerSide bottom = BuildSide(x, denominatorNumber, cr, dr);
    s.Ans11 = top.display;
    s.Ans22 = bottom.display;
    QString negatedNumerator = top.negated;

    if (top.bracketKey == bottom.bracketKey) {
        s.Ans11 = top.factorText;
        negatedNumerator.clear();
        s.Ans22 = bottom.factorText;
        const int numeratorValue = ToInteger(CDbl(top.factorText));
        const int denominatorValue = ToInteger(CDbl(bottom.factorText));
        if (denominatorValue < numeratorValue && denominatorValue > 1) {
            s.tq1 = Str(numeratorValue / denominatorValue);
            s.Ans11 = Str(numeratorValue % denominatorValue);
        }
    }

    ArrangeQuestion(s, r);

    WriteFirstAnswer(s);
    if (!negatedNumerator.isEmpty() && !bottom.negated.isEmpty())
        s.An2 = negatedNumerator + kSlash + bottom.negated;

    return s;
}

void Level2Sums5(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum5(r), measurer);
}

} // namespace tq
