#include "generators/case3sums.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

constexpr LadderRung kLevel3Rungs[] = {
    {30, 80.0, {30, 20}, {10, 5}},
    {20, 80.0, {27, 8}, {10, 5}},
    {10, 80.0, {24, 1}, {7, 5}},
    {20, 50.0, {24, 1}, {7, 5}},
};

// ---- the question pieces.  Each keeps the raw blanks the sum was written with; the
// driver's respacing evens them out for display. ----

// A leading term: the bare letters for 1, "-" and the letters for -1.
QString leadingTerm(int v, const QString& letters) {
    if (v == 1)
        return letters;
    if (v == -1)
        return QStringLiteral("-") + letters;
    return CStr(v) + letters;
}

// A following term with a blank after its plus sign: " + 4y", " -4y", " +y", " -y".
// With no letters it is a bracket's multiplier: " + 4", " -4", " +", " -".
QString spacedTerm(int v, const QString& letters) {
    if (v == 1)
        return QStringLiteral(" +") + letters;
    if (v == -1)
        return QStringLiteral(" -") + letters;
    if (v > 1)
        return QStringLiteral(" + ") + CStr(v) + letters;
    return QStringLiteral(" ") + CStr(v) + letters;
}

// A following term with its sign joined to the digits: " +4q", " -4q", " +q", " -q".
QString tightTerm(int v, const QString& letters) {
    if (v == 1)
        return QStringLiteral(" +") + letters;
    if (v == -1)
        return QStringLiteral(" -") + letters;
    if (v > 1)
        return QStringLiteral(" +") + CStr(v) + letters;
    return QStringLiteral(" ") + CStr(v) + letters;
}

// A signed number joined to its sign, the digit kept for a unit: " +5", " -5", " -1c".
QString tightNumber(int v, const QString& letters) {
    return (v > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + CStr(v) + letters;
}

// A signed number with a blank after a plus sign above `plusFrom - 1`: " + 7y", " -7y".
QString spacedNumber(int v, const QString& letters, int plusFrom = 1) {
    return (v >= plusFrom ? QStringLiteral(" + ") : QStringLiteral(" ")) + CStr(v) + letters;
}

QString bracketed(const QString& text) { return QStringLiteral("(") + text + QStringLiteral(")"); }

// A two-term result: A with `firstLetters`, A1 with `secondLetters`.
void writeAnswers(ExpressionWork& v, ExpressionSum& t, const QString& firstLetters,
                  const QString& secondLetters) {
    v.A2 = signedAnswerPiece(v.A, firstLetters);
    v.A0 = signedAnswerPiece(v.A1, secondLetters);
    writeTwoTermAnswers(t, v.A2, v.A0);
}

// Fresh coins in h for the signs of e1, f1 (that coin read the other way) and g1; a
// positive g1 then leaves f1 negative.
void tossSignsOfEFG(ExpressionWork& v, Random& r) {
    if (coinBelowHalf(r, v.h))
        v.e1 = -v.e1;
    if (coinAboveHalf(r, v.h))
        v.f1 = -v.f1;
    if (coinBelowHalf(r, v.h))
        v.g1 = -v.g1;
    if (v.g1 > 0 && v.f1 > 0)
        v.f1 = -v.f1;
}

// Kinds 1 and 2: the order of operations, one letter, a one-term answer.
void orderOfOperations(ExpressionWork& v, ExpressionSum& t, Random& r, bool secondKind) {
    const QString letter = secondKind ? QStringLiteral("b") : QStringLiteral("a");
    tossSignsOfEFG(v, r);
    if (v.e1 == 1)
        v.e1 = 2;
    else if (v.e1 == -1)
        v.e1 = -2;

    if (secondKind) {
        v.es = CStr(v.e1);
        v.fs = v.f1 > 0 ? CStr(v.f1) + letter : bracketed(CStr(v.f1) + letter);
    } else {
        v.es = CStr(v.e1) + letter;
        v.fs = tightNumber(v.f1, QString());
    }
    v.gs = v.g1 > 0 ? CStr(v.g1) + letter : bracketed(CStr(v.g1) + letter);

    v.j = r.Rnd() * 17 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.d);
    v.js = tightNumber(v.j1, letter);
    t.code = 5;
    const int shape = r.InRange(1, 2);

    const QString times = QStringLiteral(" * ");
    if (!secondKind) {
        t.question = v.es + v.fs + times + v.gs;
        v.A = v.e1 + v.f1 * v.g1;
        if (shape == 2) {
            t.question += v.js;
            v.A += v.j1;
        }
    } else if (shape == 1) {
        t.question = v.es + times + v.fs + v.js;
        v.A = v.e1 * v.f1 + v.j1;
    } else {
        t.question = v.es + times + v.fs + QStringLiteral(" -") + v.gs + v.js;
        v.A = v.e1 * v.f1 - v.g1 + v.j1;
    }
    v.A2 = CStr(v.A);
    t.answer1 = singleAnswerTerm(v.A, letter);
    t.answer2 = t.answer1;
}

// Kind 3: a number, a multiple of a bracket in c and a number, and a c-term.
void kind3(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.j = r.Rnd() * 17 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.d);
    factorNudge(v.f1, v.g1);
    tossSignsOfEFG(v, r);

    v.js = CStr(v.j1);
    v.es = spacedTerm(v.e1, QString());
    v.fs = leadingTerm(v.f1, QStringLiteral("c"));
    v.gs = tightNumber(v.g1, QString());
    int m1 = roundDraw(r, 15, 2);
    if (coinBelowHalf(r, v.d))
        m1 = -m1;
    const QString ms = tightNumber(m1, QStringLiteral("c"));

    t.code = 6;
    t.question = v.js + v.es + QStringLiteral("(") + v.fs + v.gs + QStringLiteral(")") + ms;
    v.A = v.e1 * v.f1 + m1;
    v.A1 = v.e1 * v.g1 + v.j1;
    v.A2 = signedAnswerPiece(v.A, QStringLiteral("c"));
    v.A0 = signedAnswerNumber(v.A1);
    writeTwoTermAnswers(t, v.A2, v.A0);
}

// Kind 4: a multiple of a bracket in d and e, then a d-term and an e-term.
void kind4(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.g = r.Rnd() * 18 + 2;
    v.g1 = roundToInt(v.g);
    v.j = r.Rnd() * 4 + 2;
    v.j1 = roundToInt(v.j);
    v.js = CStr(v.j1);
    factorNudge(v.e1, v.f1);
    tossSignsOfEFG(v, r);

    // In practice a bracket that opens with -d keeps a blank before the sign.
    v.es = v.e1 == -1 && !t.testPaper() ? QStringLiteral(" -d")
                                        : leadingTerm(v.e1, QStringLiteral("d"));
    v.fs = spacedTerm(v.f1, QStringLiteral("e"));
    v.gs = spacedNumber(v.g1, QStringLiteral("d"));
    int m1 = roundDraw(r, 15, 2);
    if (coinBelowHalf(r, v.d))
        m1 = -m1;
    const QString ms = tightNumber(m1, QStringLiteral("e"));

    t.code = 6;
    t.question = v.js + QStringLiteral("(") + v.es + v.fs + QStringLiteral(")") + v.gs + ms;
    v.A = v.j1 * v.e1 + v.g1;
    v.A1 = v.j1 * v.f1 + m1;
    writeAnswers(v, t, QStringLiteral("d"), QStringLiteral("e"));
}

// Kind 5: the sum of two multiples of brackets in x and y.
void kind5(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.j = r.Rnd() * 10 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.d);
    if (coinBelowHalf(r, v.h))
        v.f1 = -v.f1;
    factorNudge(v.e1, v.f1);
    factorNudge(v.g1, v.j1);
    // Practice tosses a second coin on f1 here; either way f1 ends negative.
    if (!t.testPaper() && coinAboveHalf(r, v.h))
        v.f1 = -v.f1;
    if (v.g1 > 0 && v.f1 > 0)
        v.f1 = -v.f1;

    v.es = leadingTerm(v.e1, QStringLiteral("x"));
    v.gs = leadingTerm(v.g1, QStringLiteral("x"));
    v.fs = spacedTerm(v.f1, QStringLiteral("y"));
    v.js = spacedTerm(v.j1, QStringLiteral("y"));
    v.k = r.Rnd() * 4 + 1;
    v.k1 = signedCoefficientDraw(r, v.k, v.d);
    v.ks = spacedTerm(v.k1, QString());
    const int m1 = roundDraw(r, 3, 2);
    const QString ms = CStr(m1);

    t.code = 7;
    t.question = ms + QStringLiteral("(") + v.es + v.fs + QStringLiteral(")") + v.ks
                 + QStringLiteral("(") + v.gs + v.js + QStringLiteral(")");
    v.A = m1 * v.e1 + v.k1 * v.g1;
    v.A1 = m1 * v.f1 + v.k1 * v.j1;
    writeAnswers(v, t, QStringLiteral("x"), QStringLiteral("y"));
}

// Kind 6: a multiple of a square bracket holding an x-term and a multiple of a round
// bracket, then a y-term.
void kind6(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.g = r.Rnd() * 18 + 2;
    v.g1 = signedCoefficientDraw(r, v.g, v.h);
    v.j = r.Rnd() * 10 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.h);
    factorNudge(v.e1, v.j1);
    v.k = r.Rnd() * 4 + 1;
    v.k1 = roundToInt(v.k);
    // Three tests that all run, each on the values the one before left.
    if (bothDivisibleBy(v.f1, v.k1, 2))
        v.f1 += 1;
    if (bothDivisibleBy(v.f1, v.k1, 3))
        v.f1 += 2;
    if (bothDivisibleBy(v.f1, v.k1, 5))
        v.f1 += 2;
    if (coinBelowHalf(r, v.h))
        v.g1 = -v.g1;
    if (v.g1 > 0 && v.f1 > 0)
        v.f1 = -v.f1;

    v.es = leadingTerm(v.e1, QStringLiteral("x"));
    v.fs = v.f1 == 1 ? QStringLiteral("x") : CStr(v.f1) + QStringLiteral("x");
    v.gs = spacedNumber(v.g1, QStringLiteral("y"));
    v.js = spacedTerm(v.j1, QStringLiteral("y"));
    if (coinBelowHalf(r, v.h))
        v.k1 = -v.k1;
    v.ks = spacedTerm(v.k1, QString());
    // A multiplier of 1 would be invisible before the square bracket; it becomes -1.
    int m1 = roundDraw(r, 4, 1);
    QString ms;
    if (m1 == 1) {
        m1 = -1;
        ms = QStringLiteral("-");
    } else {
        ms = CStr(m1);
    }

    t.code = 8;
    t.question = ms + QStringLiteral("[") + v.fs + v.ks + QStringLiteral("(") + v.es + v.js
                 + QStringLiteral(")]") + v.gs;
    v.A = m1 * (v.k1 * v.e1 + v.f1);
    v.A1 = m1 * v.k1 * v.j1 + v.g1;
    writeAnswers(v, t, QStringLiteral("x"), QStringLiteral("y"));
}

// Kinds 7 and 11: an x-term, a multiple of x times a bracket, and a like term of the
// product (xy in kind 7, x^2 in kind 11).
void termTimesBracket(ExpressionWork& v, Random& r, ExpressionSum& t, bool inXOnly) {
    const QString inner = inXOnly ? QStringLiteral("x") : QStringLiteral("y");
    const QString product = inXOnly ? QStringLiteral("x^2") : QStringLiteral("xy");
    v.g = r.Rnd() * 18 + 2;
    v.g1 = signedCoefficientDraw(r, v.g, v.h);
    v.j = r.Rnd() * 10 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.h);
    factorNudge(v.e1, v.j1);
    if (coinBelowHalf(r, v.h))
        v.g1 = -v.g1;
    if (v.g1 > 0 && v.f1 > 0)
        v.f1 = -v.f1;

    v.es = v.e1 == 1 ? inner : CStr(v.e1) + inner;
    v.fs = v.f1 == 1 ? QStringLiteral("x") : CStr(v.f1) + QStringLiteral("x");
    v.gs = spacedNumber(v.g1, product);
    v.js = spacedNumber(v.j1, QString(), 2);
    v.k = r.Rnd() * 4 + 1;
    v.k1 = signedCoefficientDraw(r, v.k, v.h);
    v.ks = spacedTerm(v.k1, QStringLiteral("x"));

    t.code = inXOnly ? 12 : 9;
    t.question = v.fs + v.ks + QStringLiteral("(") + v.es + v.js + QStringLiteral(")") + v.gs;
    v.A = v.f1 + v.k1 * v.j1;
    v.A1 = v.k1 * v.e1 + v.g1;
    writeAnswers(v, t, QStringLiteral("x"), product);
}

// Kinds 8 and 12: two multiples of brackets in x and y, the multipliers in z (kind 8)
// or in x (kind 12).
void twoBrackets(ExpressionWork& v, Random& r, ExpressionSum& t, bool multipliersInX) {
    const QString outer = multipliersInX ? QStringLiteral("x") : QStringLiteral("z");
    v.j = r.Rnd() * 10 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.d);
    if (coinBelowHalf(r, v.h))
        v.f1 = -v.f1;
    factorNudge(v.e1, v.f1);
    factorNudge(v.g1, v.j1);
    if (coinAboveHalf(r, v.h))
        v.f1 = -v.f1;

    v.es = leadingTerm(v.e1, QStringLiteral("x"));
    v.gs = leadingTerm(v.g1, QStringLiteral("x"));
    v.fs = spacedTerm(v.f1, QStringLiteral("y"));
    v.js = spacedTerm(v.j1, QStringLiteral("y"));
    v.k = r.Rnd() * 4 + 1;
    v.k1 = signedCoefficientDraw(r, v.k, v.d);
    v.ks = spacedTerm(v.k1, outer);
    const int m1 = roundDraw(r, 3, 1);
    // A multiplier of 1 is the bare letter; practice puts a blank before it.
    const QString ms = m1 != 1         ? CStr(m1) + outer
                       : t.testPaper() ? outer
                                       : QStringLiteral(" ") + outer;

    t.code = multipliersInX ? 12 : 9;
    t.question = ms + QStringLiteral("(") + v.es + v.fs + QStringLiteral(")") + v.ks
                 + QStringLiteral("(") + v.gs + v.js + QStringLiteral(")");
    v.A = m1 * v.e1 + v.k1 * v.g1;
    v.A1 = m1 * v.f1 + v.k1 * v.j1;
    if (multipliersInX)
        writeAnswers(v, t, QStringLiteral("x^2"), QStringLiteral("xy"));
    else
        writeAnswers(v, t, QStringLiteral("xz"), QStringLiteral("yz"));
}

// Kind 9: a pq-term plus a multiple of q times a square bracket holding a number and a
// multiple of a round bracket.
void kind9(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.g = r.Rnd() * 18 + 2;
    v.g1 = roundToInt(v.g);
    v.j = r.Rnd() * 10 + 3;
    v.j1 = signedCoefficientDraw(r, v.j, v.h);
    factorNudge(v.e1, v.j1);
    v.k = r.Rnd() * 3 + 1;
    v.k1 = roundToInt(v.k);
    factorNudge(v.f1, v.k1, NudgeChain::ThreeOnly);
    if (coinBelowHalf(r, v.h))
        v.g1 = -v.g1;
    if (coinBelowHalf(r, v.h))
        v.k1 = -v.k1;

    v.es = leadingTerm(v.e1, QStringLiteral("p"));
    v.fs = CStr(v.f1);
    v.gs = CStr(v.g1) + QStringLiteral("pq");
    v.js = spacedNumber(v.j1, QString(), 2);
    v.ks = tightTerm(v.k1, QString());
    int m1 = roundDraw(r, 3, 1);
    if (coinBelowHalf(r, v.h))
        m1 = -m1;
    const QString ms = tightTerm(m1, QStringLiteral("q"));

    t.code = 10;
    t.question = v.gs + ms + QStringLiteral("[") + v.fs + v.ks + QStringLiteral("(") + v.es
                 + v.js + QStringLiteral(")]");
    v.A = v.g1 + m1 * v.k1 * v.e1;
    v.A1 = m1 * v.f1 + v.j1 * v.k1 * m1;
    writeAnswers(v, t, QStringLiteral("pq"), QStringLiteral("q"));
}

// Kind 10: an r-term times a { } bracket holding a p-term and a multiple of a [ ]
// bracket, which holds a multiple of a ( ) bracket and a number.
void kind10(ExpressionWork& v, Random& r, ExpressionSum& t) {
    v.g = r.Rnd() * 10 + 2;
    v.g1 = signedCoefficientDraw(r, v.g, v.h);
    int p1 = roundDraw(r, 8, 1);
    factorNudge(v.g1, p1, NudgeChain::WithoutEleven);
    int m1 = roundDraw(r, 3, 1);
    // Both raises go to e1 here.
    if (bothDivisibleBy(v.e1, m1, 2))
        v.e1 += 1;
    if (bothDivisibleBy(v.e1, m1, 3))
        v.e1 += 2;
    v.k = r.Rnd() * 3 + 1;
    v.k1 = roundToInt(v.k);
    factorNudge(v.f1, v.k1, NudgeChain::ThreeOnly);
    if (coinAboveHalf(r, v.h))
        v.f1 = -v.f1;
    if (coinBelowHalf(r, v.h))
        v.g1 = -v.g1;
    if (coinBelowHalf(r, v.h))
        v.k1 = -v.k1;
    if (coinBelowHalf(r, v.h))
        m1 = -m1;
    v.j = r.Rnd() * 2 + 1;
    v.j1 = signedCoefficientDraw(r, v.j, v.h);

    v.es = leadingTerm(v.e1, QStringLiteral("p"));
    v.fs = tightNumber(v.f1, QString());
    v.gs = tightNumber(v.g1, QString());
    v.js = leadingTerm(v.j1, QStringLiteral("r"));
    // The round bracket always shows its multiplier: a 1 is taken as -1.
    if (v.k1 == 1)
        v.k1 = -1;
    v.ks = v.k1 == -1 ? QStringLiteral("-") : CStr(v.k1);
    const QString ms = tightTerm(m1, QString());
    const QString ps = leadingTerm(p1, QStringLiteral("p"));

    t.code = 11;
    t.question = v.js + QStringLiteral("{") + v.es + ms + QStringLiteral("[") + v.ks
                 + QStringLiteral("(") + ps + v.gs + QStringLiteral(")") + v.fs
                 + QStringLiteral("]}");
    v.A = (m1 * v.k1 * p1 + v.e1) * v.j1;
    v.A1 = (v.k1 * v.g1 + v.f1) * m1 * v.j1;
    writeAnswers(v, t, QStringLiteral("pr"), QStringLiteral("r"));
}

} // namespace

const PracticeLadder& level3Ladder() {
    static const PracticeLadder ladder{{9, 1}, {8, 2}, kLevel3Rungs, {12, 1}, {8, 2}};
    return ladder;
}

int level3KindSpan(bool easy, int n, double score1) {
    if (easy)
        return 1;
    return n > 5 && score1 > 50.0 ? 11 : 5;
}

void drawLevel3Entry(ExpressionWork& v, Random& r, DrawSpan e, DrawSpan f, int kindSpan) {
    v.e = e.draw(r);
    v.f = f.draw(r);
    v.e1 = roundToInt(v.e);
    v.f1 = roundToInt(v.f);
    v.g = r.Rnd() * 10 + 2;
    v.g1 = roundToInt(v.g);
    v.d = r.Rnd() * kindSpan + 1;
    v.d1 = roundToInt(v.d);
}

void writeLevel3Kind(ExpressionWork& v, ExpressionSum& t, Random& r, int kind) {
    switch (kind) {
    case 1:
        orderOfOperations(v, t, r, false);
        break;
    case 2:
        orderOfOperations(v, t, r, true);
        break;
    case 3:
        kind3(v, r, t);
        break;
    case 4:
        kind4(v, r, t);
        break;
    case 5:
        kind5(v, r, t);
        break;
    case 6:
        kind6(v, r, t);
        break;
    case 7:
        termTimesBracket(v, r, t, false);
        break;
    case 8:
        twoBrackets(v, r, t, false);
        break;
    case 9:
        kind9(v, r, t);
        break;
    case 10:
        kind10(v, r, t);
        break;
    case 11:
        termTimesBracket(v, r, t, true);
        break;
    case 12:
        twoBrackets(v, r, t, true);
        break;
    default:
        break;
    }
}

ExpressionSum DrawCASE3Sum(Random& r, bool easy, int n, double score1) {
    ExpressionWork v;
    const PracticeLadder::Choice spans = level3Ladder().select(easy, n, score1);
    drawLevel3Entry(v, r, spans.e, spans.f, level3KindSpan(easy, n, score1));
    ExpressionSum sum;
    writeLevel3Kind(v, sum, r, v.d1);
    sum.work = v;
    return sum;
}

ExpressionSum CASE3Sums(Module1& m, Random& r, bool easy) {
    ExpressionSum sum = DrawCASE3Sum(r, easy, m.N, m.score1);
    StorePracticeExpressionSum(m, sum);
    return sum;
}

} // namespace tq
