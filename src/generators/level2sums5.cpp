#include "generators/fractionsumframe.h"
#include "generators/level2sums.h"
#include "generators/linearexpression.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <cstdlib>

namespace tq {

using namespace fractionframe;

namespace {

const QString kSlash = QStringLiteral("/");

// A side of the answer negated and written number first, with no blanks, for the second
// spelling; only a side whose constant is negative has one.
QString NegatedSpelling(const LinearExpression& side) {
    return side.constant() < 0 ? NoBlanks(side.negated().text()) : QString();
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
    s.As2 = TwoTermText(c, x, d);
    s.Cs1 = TwoTermText(e, x, f);
    s.Cs2 = TwoTermText(mult * a, x, mult * b);

    const int firstNumeratorFactor = LinearExpression(a, x, b).factored().factor();
    const LinearExpression firstDenominator = LinearExpression(c, x, d).factored();
    const LinearExpression secondNumerator = LinearExpression(e, x, f).factored();
    int numeratorNumber = firstNumeratorFactor * secondNumerator.factor();
    int denominatorNumber = firstDenominator.factor() * (firstNumeratorFactor * mult);
    ReduceByTrialDivision({&numeratorNumber, &denominatorNumber},
                          numeratorNumber <= denominatorNumber ? numeratorNumber
                                                               : denominatorNumber);

    const LinearExpression top = secondNumerator.withFactor(numeratorNumber);
    const LinearExpression bottom = firstDenominator.withFactor(denominatorNumber);
    QString negatedNumerator;
    if (top.sameTermsAs(bottom)) {
        // Both brackets cancel: the answer is a number, mixed when above 1.
        s.Ans11 = Str(numeratorNumber);
        s.Ans22 = Str(denominatorNumber);
        if (denominatorNumber < numeratorNumber && denominatorNumber > 1) {
            s.tq1 = Str(numeratorNumber / denominatorNumber);
            s.Ans11 = Str(numeratorNumber % denominatorNumber);
        }
    } else {
        s.Ans11 = top.text();
        s.Ans22 = bottom.text();
        negatedNumerator = NegatedSpelling(top);
    }

    ArrangeQuestion(s, r);

    WriteFirstAnswer(s);
    const QString negatedDenominator = NegatedSpelling(bottom);
    if (!negatedNumerator.isEmpty() && !negatedDenominator.isEmpty())
        s.An2 = negatedNumerator + kSlash + negatedDenominator;

    return s;
}

void Level2Sums5(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum5(r), measurer);
}

} // namespace tq
