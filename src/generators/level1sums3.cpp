#include "generators/level1sums3.h"

#include "generators/fractionsumframe.h"
#include "generators/linearexpression.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <array>
#include <cstdlib>

namespace tq {

using namespace fractionframe;

namespace {

const QString kSlash = QStringLiteral("/");

QString Bracketed(const QString& inner) {
    return QStringLiteral("(") + inner + QStringLiteral(")");
}

// One bracketed binomial alone, such as "(x - 3)" — the only text whose brackets may be
// taken off when it is all that is left of a denominator.
bool IsSingleBinomial(const QString& t) {
    return t.startsWith(u'(') && t.endsWith(u')') && t.count(u'(') == 1;
}

QString WithoutOuterBrackets(const QString& t) { return Mid(t, 2, Len(t) - 2); }

// The common denominator F·B1·B2 of one sum, in pieces.
struct Denominator {
    QString fs;       // the common factor F left after the numerator's share is taken out
    QString b1, b2;   // the bracketed binomials (ax + b) and (cx + d), each in lowest terms
    QString b1t, b2t; // the same turned number first, (5 - 2x) for (2x - 5); empty when
                      // the binomial holds no minus
};

// A binomial of the denominator in brackets, and the same negated and written number
// first; only a binomial that holds a minus has that second form.
QString Binomial(const LinearExpression& e) { return Bracketed(e.terms()); }
QString Turned(const LinearExpression& e) {
    return e.constant() < 0 ? Bracketed(e.negated().terms()) : QString();
}

// The written answer of one sum: the numerator, the denominator forms D1..D8 (D1 is the
// answer's own denominator) and the second numerator that D5..D8 pair with.
struct AnswerForms {
    QString numerator;
    std::array<QString, 9> d; // d[1]..d[8]
    QString second;

    // The negated numerator paired with each denominator form in which exactly one
    // binomial is turned.
    void pairTurned(const Denominator& den, const QString& negated) {
        if (!den.b1t.isEmpty()) {
            second = negated;
            d[5] = den.fs + den.b1t + den.b2;
            d[6] = den.fs + den.b2 + den.b1t;
        }
        if (!den.b2t.isEmpty()) {
            second = negated;
            d[7] = den.fs + den.b1 + den.b2t;
            d[8] = den.fs + den.b2t + den.b1;
        }
    }
};

// The common factor F of the two denominators cancelled with whatever of it divides the
// numerator mx + k (or its one remaining term).
void CancelCommonFactor(int& mm, int& k, int& bigF) {
    if (mm == 0 && bigF > 1) {
        ReduceByTrialDivision({&k, &bigF}, bigF >= std::abs(k) ? std::abs(k) : bigF);
    } else if (k == 0 && std::abs(mm) > 1) {
        ReduceByTrialDivision({&mm, &bigF}, bigF >= std::abs(mm) ? std::abs(mm) : bigF);
    } else {
        int bound = std::abs(k) >= std::abs(mm) ? std::abs(mm) : std::abs(k);
        if (bigF < bound)
            bound = bigF;
        ReduceByTrialDivision({&mm, &k, &bigF}, bound);
    }
}

// The answer (mx + k)/F·B1·B2 in every accepted arrangement: both binomial orders, both
// turned when both can be, and one turned under the negated numerator.  A two-term
// numerator has its common factor taken out; when what is left is the first binomial (or
// minus it) that binomial cancels and the numerator is the factor alone.
AnswerForms WriteAnswer(const Denominator& den, const LinearExpression& firstBinomial,
                        const LinearExpression& numerator) {
    AnswerForms ans;
    ans.d[1] = den.fs + den.b1 + den.b2;
    ans.d[2] = den.fs + den.b2 + den.b1;
    if (InStr(den.b1, QStringLiteral("-")) != 0 && InStr(den.b2, QStringLiteral("-")) != 0) {
        ans.d[3] = den.fs + den.b1t + den.b2t;
        ans.d[4] = den.fs + den.b2t + den.b1t;
    }
    const LinearExpression n = numerator.factored();
    const bool letterNegative = n.coefficient() < 0;
    if (n.coefficient() != 0 && n.constant() != 0
        && (letterNegative ? n.negated() : n).sameTermsAs(firstBinomial)) {
        const int g = n.factor();
        ans.numerator = Str(letterNegative ? -g : g);
        ans.d[1] = den.fs + den.b2;
        // Minus the factor over the second binomial is also the factor over it turned.
        if (letterNegative && n.constant() > 0 && !den.b2t.isEmpty()) {
            ans.second = Str(g);
            ans.d[5] = den.fs + den.b2t;
        }
        return ans;
    }
    ans.numerator = n.text();
    if (letterNegative || n.constant() < 0)
        ans.pairTurned(den, n.negated().text());
    return ans;
}

// A factor 1 before the brackets is not written; two equal binomials have one order only,
// and a lone binomial loses its brackets.
void TidyDenominators(AnswerForms& ans, const Denominator& den) {
    for (int i = 1; i <= 8; ++i) {
        if (Left(ans.d[i], 2) == QStringLiteral("1("))
            ans.d[i] = Mid(ans.d[i], 2);
    }
    if (!TextEq(den.b1, den.b2))
        return;
    ans.d[2].clear();
    ans.d[3].clear();
    ans.d[4].clear();
    // A zero answer keeps both binomials, and taking the first and last character off
    // those would leave "x + 3)(x + 3".
    if (IsSingleBinomial(ans.d[1]))
        ans.d[1] = WithoutOuterBrackets(ans.d[1]);
    if (IsSingleBinomial(ans.d[5]))
        ans.d[5] = WithoutOuterBrackets(ans.d[5]);
    else if (IsSingleBinomial(ans.d[7]))
        ans.d[7] = WithoutOuterBrackets(ans.d[7]);
}

// The model answer Ans11/Ans22 and the accepted spellings An1..An8, without blanks.
void WriteAcceptedForms(FractionSum& s, const AnswerForms& ans) {
    s.Ans11 = ans.numerator;
    s.Ans22 = ans.d[1];
    s.An1 = s.Ans11 + kSlash + s.Ans22;
    for (int i = 2; i <= 4; ++i)
        s.An(i) = ans.d[i].isEmpty() ? QString() : s.Ans11 + kSlash + ans.d[i];
    for (int i = 5; i <= 8; ++i)
        s.An(i) = ans.second.isEmpty() || ans.d[i].isEmpty() ? QString()
                                                             : ans.second + kSlash + ans.d[i];
    if (s.Ans22 == QStringLiteral("1") || s.Ans11 == QStringLiteral("0"))
        s.An1 = s.Ans11;
    for (int i = 1; i <= 8; ++i)
        s.An(i) = NoBlanks(s.An(i));
}

} // namespace

FractionSum DrawLevel1Sum3(Random& r) {
    FractionSum s;

    const QString x = DrawSumLetter(s, r);
    const bool plus = DrawOperator(s, r, QStringLiteral("+"), kMinusOperator);
    s.code = plus ? 103 : 104;

    // p/(ax + b) and q/(cx + d); all positive until the two sign draws.
    auto [a, p, b] = DrawTermsAndNumber(r, 12, 10);
    auto [c, q, d] = DrawTermsAndNumber(r, 12, 10);
    ReduceTwoTermFraction(r, a, b, p);
    ReduceTwoTermFraction(r, c, d, q);

    s.As1 = TwoTermText(a, x, b);
    s.Cs1 = TwoTermText(c, x, d);
    s.As2 = Str(p);
    s.Cs2 = Str(q);
    s.Q1 = s.As2 + kSlash + s.As1 + s.Q + s.Cs2 + kSlash + s.Cs1;

    // One fraction: (mx + k) over F·B1·B2.
    int mm = plus ? c * p + a * q : c * p - a * q;
    int k = plus ? d * p + b * q : d * p - b * q;
    const LinearExpression b1 = LinearExpression(a, x, b).factored();
    const LinearExpression b2 = LinearExpression(c, x, d).factored();
    int bigF = b1.factor() * b2.factor();
    CancelCommonFactor(mm, k, bigF);
    const Denominator den{Str(bigF), Binomial(b1), Binomial(b2), Turned(b1), Turned(b2)};

    AnswerForms ans = WriteAnswer(den, b1, LinearExpression(mm, x, k));
    TidyDenominators(ans, den);
    WriteAcceptedForms(s, ans);

    // The display copies put the number on top first.
    s.Af1 = s.As2;
    s.Af2 = s.As1;
    s.Cf1 = s.Cs2;
    s.Cf2 = s.Cs1;
    return s;
}

void Level1Sums3(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel1Sum3(r), measurer);
}

} // namespace tq
