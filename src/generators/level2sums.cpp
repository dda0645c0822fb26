#include "generators/level2sums.h"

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

struct Letters {
    QString l1, l2, l3;
};

Letters WriteLetters(FractionSum& s, Random& r) {
    const LetterTriple t = DrawLetterTriple(r);
    s.Vr1 = Chr(t.l1);
    s.Vr2 = Chr(t.l2);
    s.Vr3 = Chr(t.l3);
    return {s.Vr1, s.Vr2, s.Vr3};
}

// One row of the kinds tables: the letters of the six one-term strings.
struct KindRow {
    const char* as1;
    const char* as2;
    const char* cs1;
    const char* cs2;
    const char* ans11;
    const char* ans22;
};

// Letters by position: '1', '2', '3' stand for the sum's first, second and third letter.
QString LettersOf(const char* pattern, const Letters& l) {
    QString out;
    for (const char* c = pattern; *c; ++c) {
        if (*c == '1')
            out += l.l1;
        else if (*c == '2')
            out += l.l2;
        else if (*c == '3')
            out += l.l3;
    }
    return out;
}

// Products: the letters that cancel stand above one bar and below the other.
constexpr KindRow kProductKinds[8] = {
    {"1", "2", "", "1", "", "2"},   {"1", "", "", "1", "", ""},
    {"12", "3", "", "12", "", "3"}, {"12", "3", "3", "2", "1", ""},
    {"1", "3", "23", "", "12", ""}, {"1", "", "3", "12", "3", "2"},
    {"1", "2", "2", "3", "1", "3"}, {"12", "3", "", "1", "2", "3"},
};

// Quotients: the product kinds with the second fraction's letters moved across its bar.
constexpr KindRow kQuotientKinds[8] = {
    {"1", "2", "1", "", "", "2"},   {"1", "", "1", "", "", ""},
    {"12", "3", "12", "", "", "3"}, {"12", "3", "2", "3", "1", ""},
    {"1", "3", "", "23", "12", ""}, {"1", "", "12", "3", "3", "2"},
    {"1", "2", "3", "2", "1", "3"}, {"12", "3", "1", "", "2", "3"},
};

void WriteKind(FractionSum& s, const KindRow& row, const Letters& l, int num1, int den1, int num2,
               int den2, int pn, int pd) {
    s.As1 = TermText(num1, LettersOf(row.as1, l));
    s.As2 = TermText(den1, LettersOf(row.as2, l));
    s.Cs1 = TermText(num2, LettersOf(row.cs1, l));
    s.Cs2 = TermText(den2, LettersOf(row.cs2, l));
    s.Ans11 = TermText(pn, LettersOf(row.ans11, l));
    s.Ans22 = TermText(pd, LettersOf(row.ans22, l));
}

// Two different one-term proper fractions multiplied or divided, their letters placed by
// one of the eight rows of the kinds table.  Dividing is multiplying by the second fraction
// turned over; that fraction's denominator is drawn first.
FractionSum OneTermFractions(Random& r, bool divide) {
    FractionSum s;
    const Letters l = WriteLetters(s, r);
    s.Q = divide ? kDivide : kTimes;

    int num1 = 0, den1 = 0, num2 = 0, den2 = 0;
    DrawProperFraction(r, num1, den1);
    DrawProperFraction(r, num2, den2, divide);
    if (num1 == num2 && den1 == den2)
        ++den1;
    int pn = num1 * (divide ? den2 : num2);
    int pd = den1 * (divide ? num2 : den2);
    CancelByTrialDivision(pn, pd);

    const int kind = r.InRange(1, 8);
    const KindRow& row = divide ? kQuotientKinds[kind - 1] : kProductKinds[kind - 1];
    WriteKind(s, row, l, num1, den1, num2, den2, pn, pd);
    // A quotient's kind 2 answers with a plain number, so one above 1 is given as a mixed
    // number.
    if (divide && kind == 2 && pd < pn && pd > 1) {
        s.tq1 = Str(pn / pd);
        s.Ans11 = Str(pn % pd);
    }
    CopyStoredFractions(s);
    WriteFirstAnswer(s);
    s.code = divide ? 106 : 105;
    return s;
}

} // namespace

FractionSum DrawLevel2Sum1(Random& r) { return OneTermFractions(r, false); }

FractionSum DrawLevel2Sum2(Random& r) { return OneTermFractions(r, true); }

FractionSum DrawLevel2Sum3(Random& r) {
    FractionSum s;
    const Letters l = WriteLetters(s, r);

    // The shared letter cancels; the kept letter passes into the answer's denominator.
    QString shared, kept;
    switch (r.InRange(1, 5)) {
    case 1: shared = l.l2; break;
    case 2: kept = l.l2; break;
    case 3:
        shared = l.l2;
        kept = l.l3;
        break;
    default: break;
    }

    s.code = DrawOperator(s, r, kTimes, kDivide) ? 107 : 108;

    auto [a1, d1, b1] = DrawTermsAndNumber(r, 12, 12);
    auto [a2, h, b2] = DrawTermsAndNumber(r, 5, 12);
    if (a1 % d1 == 0 && b1 % d1 == 0)
        ++b1;
    if (r.InRange(0, 1) == 0)
        b1 = -b1;
    if (a2 % h == 0 && b2 % h == 0)
        ++b2;
    if (r.InRange(0, 1) == 0)
        b2 = -b2;

    const QString x = l.l1;
    auto joint = [](int constant) {
        return constant < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    };

    s.As1 = TwoTermText(a1, x, b1);
    s.As2 = Str(d1) + shared + kept;
    // With a shared letter the constant term is a multiple of it: 4ab - 6b, ab + b.
    s.Cs1 = TermText(a2, x + shared) + joint(b2) +
            (std::abs(b2) == 1 && !shared.isEmpty() ? shared : Str(std::abs(b2)) + shared);
    const LinearExpression second = LinearExpression(a2, x, b2).factored();
    s.Cs2 = TwoTermText(a1 * h, x, b1 * h);

    const int f1 = LinearExpression(a1, x, b1).factored().factor();
    int pn = f1 * second.factor();
    int pd = d1 * (f1 * h);
    CancelByTrialDivision(pn, pd);

    s.Ans11 = second.withFactor(pn).text();
    s.Ans22 = Str(pd) + kept;
    WriteFirstAnswer(s);

    ArrangeQuestion(s, r);
    return s;
}

FractionSum DrawLevel2Sum4(Random& r) {
    FractionSum s;

    const QString v = DrawSumLetter(s, r);
    s.code = DrawOperator(s, r, kTimes, kDivide) ? 109 : 110;

    // (A v - C)/B and (D v + F)/(K C - K A v): the second denominator is -K times the
    // first numerator.
    const int a = r.InRange(1, 12);
    const int b = r.InRange(2, 12);
    int c = r.InRange(1, 12);
    const int d = r.InRange(1, 12);
    const int k = r.InRange(2, 5);
    int f = r.InRange(1, 12);
    if (a % b == 0 && c % b == 0)
        ++c;
    if (d % k == 0 && f % k == 0)
        ++f;
    if (r.InRange(0, 1) == 0)
        f = -f;

    s.As1 = TwoTermText(a, v, -c);
    s.As2 = Str(b);
    s.Cs1 = TwoTermText(d, v, f);
    const int g1 = LinearExpression(a, v, -c).factored().factor();
    const LinearExpression second = LinearExpression(d, v, f).factored();
    const int g2 = second.factor();
    s.Cs2 = Respaced(Str(k * c) + Str(-k * a) + v);

    int top = g1 * g2;
    int bottom = b * g1 * k;
    ReduceByTrialDivision({&top, &bottom}, top <= bottom ? top : bottom);
    const int mFactor = top;
    const int rDen = bottom;

    // The answer is -M (D'v + F') / R: with F' negative the minus turns the bracket round,
    // otherwise it stands in front, before the brackets or before the fraction bar.
    const LinearExpression bracket = second.withFactor(mFactor);
    s.Ans22 = Str(rDen);
    if (bracket.constant() < 0) {
        s.Ans11 = bracket.negated().text();
        s.An1 = s.Ans11 + kSlash + s.Ans22;
    } else {
        s.tq1 = QStringLiteral("-");
        s.Ans11 = bracket.bracketed();
        s.An1 = s.tq1 + s.Ans11 + kSlash + s.Ans22;
        s.An2 = s.tq1 + kSlash + bracket.text() + kSlash + s.Ans22;
    }
    s.An1 = NoBlanks(s.An1);
    s.An2 = NoBlanks(s.An2);

    ArrangeQuestion(s, r);
    return s;
}

void Level2Sums1(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum1(r), measurer);
}

void Level2Sums2(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum2(r), measurer);
}

void Level2Sums3(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum3(r), measurer);
}

void Level2Sums4(Module1& m, Graphics& measurer, Random& r) {
    StorePracticeFractionSum(m, DrawLevel2Sum4(r), measurer);
}

} // namespace tq
