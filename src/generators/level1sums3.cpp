#include "generators/level1sums3.h"

#include "generators/fractionsumframe.h"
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
const QString kPlusSep = QStringLiteral(" + ");
const QString kMinusSep = QStringLiteral(" - ");

QString Bracketed(const QString& inner) {
    return QStringLiteral("(") + inner + QStringLiteral(")");
}

// One bracketed binomial alone, such as "(x - 3)" — the only text whose brackets may be
// taken off when it is all that is left of a denominator.
bool IsSingleBinomial(const QString& t) {
    return t.startsWith(u'(') && t.endsWith(u')') && t.count(u'(') == 1;
}

QString WithoutOuterBrackets(const QString& t) { return Mid(t, 2, Len(t) - 2); }

// The written answer of one sum: the numerator, the denominator forms D1..D8 (D1 is the
// answer's own denominator) and the second numerator that D5..D8 pair with.
struct AnswerForms {
    QString numerator;
    std::array<QString, 9> d; // d[1]..d[8]
    QString second;
};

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

    const int f1 = TakeOutCommonFactor(a, b);
    const int f2 = TakeOutCommonFactor(c, d);
    auto binomial = [&x](int coefficient, int constant) {
        return Bracketed(TwoTermText(coefficient, x, constant));
    };
    // The negated binomial written number first, (5 - 2x) for (2x - 5); only a binomial
    // that holds a minus has one.
    auto turned = [&x](int coefficient, int constant) {
        return constant < 0 ? Bracketed(Str(-constant) + kMinusSep + TermText(coefficient, x))
                            : QString();
    };
    const QString b1 = binomial(a, b);
    const QString b2 = binomial(c, d);
    const QString b1t = turned(a, b);
    const QString b2t = turned(c, d);

    int bigF = f1 * f2;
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
    const QString fs = Str(bigF);

    AnswerForms ans;
    ans.d[1] = fs + b1 + b2;
    ans.d[2] = fs + b2 + b1;
    if (InStr(b1, QStringLiteral("-")) != 0 && InStr(b2, QStringLiteral("-")) != 0) {
        ans.d[3] = fs + b1t + b2t;
        ans.d[4] = fs + b2t + b1t;
    }

    // The negated numerator paired with each denominator form in which exactly one
    // binomial is turned.
    auto turnedRule = [&](const QString& negated) {
        if (!b1t.isEmpty()) {
            ans.second = negated;
            ans.d[5] = fs + b1t + b2;
            ans.d[6] = fs + b2 + b1t;
        }
        if (!b2t.isEmpty()) {
            ans.second = negated;
            ans.d[7] = fs + b1 + b2t;
            ans.d[8] = fs + b2t + b1;
        }
    };
    // A numerator that is a multiple of the first binomial cancels it.
    auto cancels = [&](const QString& numeratorBinomial) { return TextEq(numeratorBinomial, b1); };

    if (mm < 0 && k < 0) {
        const int g = ReduceByTrialDivision(
            {&mm, &k}, std::abs(k) >= std::abs(mm) ? std::abs(mm) : std::abs(k));
        const QString inner = TermText(-mm, x) + kPlusSep + Str(-k);
        const QString numeratorBinomial = Bracketed(inner);
        if (cancels(numeratorBinomial)) {
            ans.numerator = Str(-g);
            ans.d[1] = fs + b2;
        } else if (g == 1) {
            ans.numerator = QStringLiteral("-") + numeratorBinomial;
            turnedRule(inner);
        } else {
            ans.numerator = Str(-g) + numeratorBinomial;
            turnedRule(Str(g) + numeratorBinomial);
        }
    } else if (mm < 0 && k > 0) {
        const int g = ReduceByTrialDivision({&mm, &k}, k >= std::abs(mm) ? std::abs(mm) : k);
        const QString letterTerm = TermText(-mm, x);
        const QString numeratorBinomial = Bracketed(letterTerm + kMinusSep + Str(k));
        if (cancels(numeratorBinomial)) {
            ans.numerator = Str(-g);
            ans.d[1] = fs + b2;
            if (!b2t.isEmpty()) {
                ans.second = Str(g);
                ans.d[5] = fs + b2t;
            }
        } else if (g == 1) {
            ans.numerator = Str(k) + kMinusSep + letterTerm;
            turnedRule(letterTerm + kMinusSep + Str(k));
        } else {
            ans.numerator = Str(g) + Bracketed(Str(k) + kMinusSep + letterTerm);
            turnedRule(Str(g) + numeratorBinomial);
        }
    } else if (mm > 0 && k < 0) {
        const int g = ReduceByTrialDivision({&mm, &k}, std::abs(k) >= mm ? mm : std::abs(k));
        const QString letterTerm = TermText(mm, x);
        const QString number = Str(-k);
        const QString numeratorBinomial = Bracketed(letterTerm + kMinusSep + number);
        if (cancels(numeratorBinomial)) {
            ans.numerator = Str(g);
            ans.d[1] = fs + b2;
        } else if (g == 1) {
            ans.numerator = letterTerm + kMinusSep + number;
            turnedRule(number + kMinusSep + letterTerm);
        } else {
            ans.numerator = Str(g) + numeratorBinomial;
            turnedRule(Str(g) + Bracketed(number + kMinusSep + letterTerm));
        }
    } else if (mm == 0 || k == 0) {
        if (mm == 0 && k == 0) {
            ans.numerator = QStringLiteral("0");
        } else if (mm == 0) {
            ans.numerator = Str(k);
            if (k < 0)
                turnedRule(Str(-k));
        } else if (mm == 1) {
            ans.numerator = x;
        } else if (mm == -1) {
            ans.numerator = QStringLiteral("-") + x;
            turnedRule(x);
        } else {
            ans.numerator = Str(mm) + x;
            if (mm < 0)
                turnedRule(Str(-mm) + x);
        }
    } else {
        const int g = ReduceByTrialDivision({&mm, &k}, mm <= k ? mm : k);
        const QString inner = TermText(mm, x) + kPlusSep + Str(k);
        const QString numeratorBinomial = Bracketed(inner);
        if (cancels(numeratorBinomial)) {
            ans.numerator = Str(g);
            ans.d[1] = fs + b2;
        } else if (g == 1) {
            ans.numerator = inner;
        } else {
            ans.numerator = Str(g) + numeratorBinomial;
        }
    }

    // A factor 1 before the brackets is not written.
    for (int i = 1; i <= 8; ++i) {
        if (Left(ans.d[i], 2) == QStringLiteral("1("))
            ans.d[i] = Mid(ans.d[i], 2);
    }
    if (TextEq(b1, b2)) {
        ans.d[2].clear();
        ans.d[3].clear();
        ans.d[4].clear();
        // A lone binomial loses its brackets.  A zero answer keeps both binomials, and
        // taking the first and last character off those would leave "x + 3)(x + 3".
        if (IsSingleBinomial(ans.d[1]))
            ans.d[1] = WithoutOuterBrackets(ans.d[1]);
        if (IsSingleBinomial(ans.d[5]))
            ans.d[5] = WithoutOuterBrackets(ans.d[5]);
        else if (IsSingleBinomial(ans.d[7]))
            ans.d[7] = WithoutOuterBrackets(ans.d[7]);
    }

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
