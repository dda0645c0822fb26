#include "generators/level1sums.h"

#include "generators/fractionsumframe.h"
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

// (ak·x + ac)/ad put in lowest terms.
void ReduceCombined(int& ak, int& ac, int& ad) {
    if (ak != 0 && ac != 0) {
        int least = std::abs(ak) < std::abs(ac) ? std::abs(ak) : std::abs(ac);
        if (ad < least)
            least = ad;
        ReduceByTrialDivision({&ak, &ac, &ad}, least);
    } else if (ak != 0) {
        ReduceByTrialDivision({&ak, &ad}, std::abs(ak) < ad ? std::abs(ak) : ad);
    } else {
        ReduceByTrialDivision({&ac, &ad}, std::abs(ac) < ad ? std::abs(ac) : ad);
    }
}

// The numerator ak·x + ac into Ans11, a common factor of its two terms before brackets.
// Returns the numerator of a negative answer's second spelling ("-/" puts the minus before
// the fraction bar), or nothing.  A numerator of -x is written x after a "-" in tq1.
QString WriteNumerator(FractionSum& s, const LinearExpression& numerator) {
    const LinearExpression n = numerator.factored();
    if (n.coefficient() == -1 && n.constant() == 0) {
        s.Ans11 = n.negated().text();
        s.tq1 = QStringLiteral("-");
        return n.text();
    }
    s.Ans11 = n.text();
    if (n.coefficient() < 0 && n.constant() < 0)
        return QStringLiteral("-/") + n.negated().text();
    return {};
}

// A number answer ac/ad: a mixed number when it is larger than 1 in size, else a proper
// fraction with its minus sign held apart (the minus spelling then the plain number).
void WriteNumberAnswer(FractionSum& s, int ac, int ad, QString& minusSpelling) {
    if (ad > 1 && std::abs(ac) > ad) {
        s.tq1 = Str(ac / ad);
        s.Ans11 = Str(std::abs(ac) % ad);
    } else if (ad > 1 && ac < 0) {
        s.tq1 = QStringLiteral("-");
        s.Ans11 = Str(-ac);
        minusSpelling = Str(ac);
    }
}

// The accepted spellings An1 and An2, without blanks, from the model answer and the
// spelling with the minus taken out.
void WriteSpellings(FractionSum& s, const QString& minusSpelling) {
    if (!s.tq1.isEmpty())
        s.An1 = s.tq1 + kSlash + s.Ans11 + kSlash + s.Ans22;
    else
        s.An1 = s.Ans11 + kSlash + s.Ans22;

    // Over 1 the spelling is the numerator alone, also one that begins "-/": the notation
    // check refuses a minus over a bar with nothing under it before any answer is
    // compared with it, so such a spelling is kept with the sum but never matched.
    if (minusSpelling.isEmpty())
        s.An2.clear();
    else if (s.Ans22 == QStringLiteral("1"))
        s.An2 = minusSpelling;
    else
        s.An2 = minusSpelling + kSlash + s.Ans22;

    if (s.Ans22 == QStringLiteral("1") && s.tq1 == QStringLiteral("-")) {
        s.tq1.clear();
        s.Ans11 = minusSpelling;
        s.An1 = minusSpelling;
    } else if (s.Ans22 == QStringLiteral("1") || s.Ans11 == QStringLiteral("0")) {
        s.An1 = s.Ans11;
    }
    s.An1 = NoBlanks(s.An1);
    s.An2 = NoBlanks(s.An2);
}

} // namespace

FractionSum DrawLevel1Sum1(Random& r) {
    FractionSum s;

    const QString x = DrawSumLetter(s, r);
    DrawOperator(s, r, QStringLiteral("+"), kMinusOperator);

    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    DrawProperFraction(r, n1, d1);
    DrawProperFraction(r, n2, d2);
    if (n1 == n2 && d1 == d2)
        ++d1;
    ReduceByTrialDivision({&n1, &d1}, n1);
    ReduceByTrialDivision({&n2, &d2}, n2);
    // Raising the first denominator again leaves that fraction unreduced on purpose: the
    // pupil still sees two different fractions.
    if (n1 == n2 && d1 == d2)
        ++d1;

    int an = s.Q == QStringLiteral("+") ? n1 * d2 + n2 * d1 : n1 * d2 - n2 * d1;
    int ad = d1 * d2;
    ReduceByTrialDivision({&an, &ad}, std::abs(an) < ad ? std::abs(an) : ad);

    if (r.InRange(1, 2) == 1) {
        s.As1 = TermText(n1, x);
        s.Cs1 = TermText(n2, x);
        s.As2 = Str(d1);
        s.Cs2 = Str(d2);
        s.Ans11 = LinearExpression(an, x, 0).text();
        s.Ans22 = Str(ad);
    } else {
        s.As1 = Str(n1);
        s.Cs1 = Str(n2);
        s.As2 = Str(d1) + x;
        s.Cs2 = Str(d2) + x;
        s.Ans11 = Str(an);
        s.Ans22 = TermText(ad, x);
    }

    if (Left(s.Ans11, 1) == QStringLiteral("-")) {
        s.tq1 = QStringLiteral("-");
        s.Ans11 = Mid(s.Ans11, 2);
    }

    if (s.Ans22 == QStringLiteral("1")) {
        // Only a sum of exactly 1 (letter on top) lands here; the sign is kept all the
        // same so that the spelling can never lose a minus.
        s.An1 = (s.tq1 == QStringLiteral("-") ? QStringLiteral("-") : QString()) + s.Ans11;
    } else if (s.Ans11 == QStringLiteral("0")) {
        s.An1 = QStringLiteral("0");
    } else if (s.tq1 == QStringLiteral("-")) {
        s.An1 = QStringLiteral("-/") + s.Ans11 + kSlash + s.Ans22;
        s.An2 = QStringLiteral("-") + s.Ans11 + kSlash + s.Ans22;
    } else {
        s.An1 = s.Ans11 + kSlash + s.Ans22;
    }
    s.An1 = NoBlanks(s.An1);
    s.An2 = NoBlanks(s.An2);

    CopyStoredFractions(s);
    s.code = 101;
    return s;
}

FractionSum DrawLevel1Sum2(Random& r) {
    FractionSum s;

    const QString x = DrawSumLetter(s, r);
    const bool plus = DrawOperator(s, r, QStringLiteral("+"), kMinusOperator);

    // (K x + C) / D for each fraction.
    auto [k1, d1, c1] = DrawTermsAndNumber(r, 12, 12);
    auto [k2, d2, c2] = DrawTermsAndNumber(r, 12, 12);

    // A denominator that divides both terms would make the fraction a whole expression.
    ReduceTwoTermFraction(r, k1, c1, d1);
    ReduceTwoTermFraction(r, k2, c2, d2);

    s.As1 = TwoTermText(k1, x, c1);
    s.Cs1 = TwoTermText(k2, x, c2);
    s.As2 = Str(d1);
    s.Cs2 = Str(d2);

    int ak = plus ? d2 * k1 + d1 * k2 : d2 * k1 - d1 * k2;
    int ac = plus ? d2 * c1 + d1 * c2 : d2 * c1 - d1 * c2;
    int ad = d1 * d2;

    ReduceCombined(ak, ac, ad);
    QString minusSpelling = WriteNumerator(s, LinearExpression(ak, x, ac));
    s.Ans22 = Str(ad);
    if (ak == 0)
        WriteNumberAnswer(s, ac, ad, minusSpelling);
    WriteSpellings(s, minusSpelling);

    CopyStoredFractions(s);
    s.code = 102;
    return s;
}

void Level1Sums1(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel1Sum1(r), measurer);
}

void Level1Sums2(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel1Sum2(r), measurer);
}

} // namespace tq
