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
void writeAnswers(Module1& m, const ExprSumTarget& t, const QString& firstLetters,
                  const QString& secondLetters) {
    m.A2 = signedAnswerPiece(m.A, firstLetters);
    m.A0 = signedAnswerPiece(m.A1, secondLetters);
    writeTwoTermAnswers(t, m.A2, m.A0);
}

// Fresh coins in h for the signs of e1, f1 (that coin read the other way) and g1; a
// positive g1 then leaves f1 negative.
void tossSignsOfEFG(Module1& m) {
    if (coinBelowHalf(m.h))
        m.e1 = -m.e1;
    if (coinAboveHalf(m.h))
        m.f1 = -m.f1;
    if (coinBelowHalf(m.h))
        m.g1 = -m.g1;
    if (m.g1 > 0 && m.f1 > 0)
        m.f1 = -m.f1;
}

// Kinds 1 and 2: the order of operations, one letter, a one-term answer.
void orderOfOperations(Module1& m, const ExprSumTarget& t, Random& gen, bool secondKind) {
    const QString letter = secondKind ? QStringLiteral("b") : QStringLiteral("a");
    tossSignsOfEFG(m);
    if (m.e1 == 1)
        m.e1 = 2;
    else if (m.e1 == -1)
        m.e1 = -2;

    if (secondKind) {
        m.es = CStr(m.e1);
        m.fs = m.f1 > 0 ? CStr(m.f1) + letter : bracketed(CStr(m.f1) + letter);
    } else {
        m.es = CStr(m.e1) + letter;
        m.fs = tightNumber(m.f1, QString());
    }
    m.gs = m.g1 > 0 ? CStr(m.g1) + letter : bracketed(CStr(m.g1) + letter);

    m.j = Rnd() * 17 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.d);
    m.js = tightNumber(m.j1, letter);
    m.w = 5;
    const int shape = gen.InRange(1, 2);

    const QString times = QStringLiteral(" * ");
    if (!secondKind) {
        t.question = m.es + m.fs + times + m.gs;
        m.A = m.e1 + m.f1 * m.g1;
        if (shape == 2) {
            t.question += m.js;
            m.A += m.j1;
        }
    } else if (shape == 1) {
        t.question = m.es + times + m.fs + m.js;
        m.A = m.e1 * m.f1 + m.j1;
    } else {
        t.question = m.es + times + m.fs + QStringLiteral(" -") + m.gs + m.js;
        m.A = m.e1 * m.f1 - m.g1 + m.j1;
    }
    m.A2 = CStr(m.A);
    t.answer1 = singleAnswerTerm(m.A, letter);
    t.answer2 = t.answer1;
}

// Kind 3: a number, a multiple of a bracket in c and a number, and a c-term.
void kind3(Module1& m, const ExprSumTarget& t) {
    m.j = Rnd() * 17 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.d);
    factorNudge(m.f1, m.g1);
    tossSignsOfEFG(m);

    m.js = CStr(m.j1);
    m.es = spacedTerm(m.e1, QString());
    m.fs = leadingTerm(m.f1, QStringLiteral("c"));
    m.gs = tightNumber(m.g1, QString());
    int m1 = roundDraw(15, 2);
    if (coinBelowHalf(m.d))
        m1 = -m1;
    const QString ms = tightNumber(m1, QStringLiteral("c"));

    m.w = 6;
    t.question = m.js + m.es + QStringLiteral("(") + m.fs + m.gs + QStringLiteral(")") + ms;
    m.A = m.e1 * m.f1 + m1;
    m.A1 = m.e1 * m.g1 + m.j1;
    m.A2 = signedAnswerPiece(m.A, QStringLiteral("c"));
    m.A0 = signedAnswerNumber(m.A1);
    writeTwoTermAnswers(t, m.A2, m.A0);
}

// Kind 4: a multiple of a bracket in d and e, then a d-term and an e-term.
void kind4(Module1& m, const ExprSumTarget& t) {
    m.g = Rnd() * 18 + 2;
    m.g1 = roundToInt(m.g);
    m.j = Rnd() * 4 + 2;
    m.j1 = roundToInt(m.j);
    m.js = CStr(m.j1);
    factorNudge(m.e1, m.f1);
    tossSignsOfEFG(m);

    // In practice a bracket that opens with -d keeps a blank before the sign.
    m.es = m.e1 == -1 && !t.testPaper() ? QStringLiteral(" -d")
                                        : leadingTerm(m.e1, QStringLiteral("d"));
    m.fs = spacedTerm(m.f1, QStringLiteral("e"));
    m.gs = spacedNumber(m.g1, QStringLiteral("d"));
    int m1 = roundDraw(15, 2);
    if (coinBelowHalf(m.d))
        m1 = -m1;
    const QString ms = tightNumber(m1, QStringLiteral("e"));

    m.w = 6;
    t.question = m.js + QStringLiteral("(") + m.es + m.fs + QStringLiteral(")") + m.gs + ms;
    m.A = m.j1 * m.e1 + m.g1;
    m.A1 = m.j1 * m.f1 + m1;
    writeAnswers(m, t, QStringLiteral("d"), QStringLiteral("e"));
}

// Kind 5: the sum of two multiples of brackets in x and y.
void kind5(Module1& m, const ExprSumTarget& t) {
    m.j = Rnd() * 10 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.d);
    if (coinBelowHalf(m.h))
        m.f1 = -m.f1;
    factorNudge(m.e1, m.f1);
    factorNudge(m.g1, m.j1);
    // Practice tosses a second coin on f1 here; either way f1 ends negative.
    if (!t.testPaper() && coinAboveHalf(m.h))
        m.f1 = -m.f1;
    if (m.g1 > 0 && m.f1 > 0)
        m.f1 = -m.f1;

    m.es = leadingTerm(m.e1, QStringLiteral("x"));
    m.gs = leadingTerm(m.g1, QStringLiteral("x"));
    m.fs = spacedTerm(m.f1, QStringLiteral("y"));
    m.js = spacedTerm(m.j1, QStringLiteral("y"));
    m.k = Rnd() * 4 + 1;
    m.k1 = signedCoefficientDraw(m.k, m.d);
    m.ks = spacedTerm(m.k1, QString());
    const int m1 = roundDraw(3, 2);
    const QString ms = CStr(m1);

    m.w = 7;
    t.question = ms + QStringLiteral("(") + m.es + m.fs + QStringLiteral(")") + m.ks
                 + QStringLiteral("(") + m.gs + m.js + QStringLiteral(")");
    m.A = m1 * m.e1 + m.k1 * m.g1;
    m.A1 = m1 * m.f1 + m.k1 * m.j1;
    writeAnswers(m, t, QStringLiteral("x"), QStringLiteral("y"));
}

// Kind 6: a multiple of a square bracket holding an x-term and a multiple of a round
// bracket, then a y-term.
void kind6(Module1& m, const ExprSumTarget& t) {
    m.g = Rnd() * 18 + 2;
    m.g1 = signedCoefficientDraw(m.g, m.h);
    m.j = Rnd() * 10 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.h);
    factorNudge(m.e1, m.j1);
    m.k = Rnd() * 4 + 1;
    m.k1 = roundToInt(m.k);
    // Three tests that all run, each on the values the one before left.
    if (bothDivisibleBy(m.f1, m.k1, 2))
        m.f1 += 1;
    if (bothDivisibleBy(m.f1, m.k1, 3))
        m.f1 += 2;
    if (bothDivisibleBy(m.f1, m.k1, 5))
        m.f1 += 2;
    if (coinBelowHalf(m.h))
        m.g1 = -m.g1;
    if (m.g1 > 0 && m.f1 > 0)
        m.f1 = -m.f1;

    m.es = leadingTerm(m.e1, QStringLiteral("x"));
    m.fs = m.f1 == 1 ? QStringLiteral("x") : CStr(m.f1) + QStringLiteral("x");
    m.gs = spacedNumber(m.g1, QStringLiteral("y"));
    m.js = spacedTerm(m.j1, QStringLiteral("y"));
    if (coinBelowHalf(m.h))
        m.k1 = -m.k1;
    m.ks = spacedTerm(m.k1, QString());
    // A multiplier of 1 would be invisible before the square bracket; it becomes -1.
    int m1 = roundDraw(4, 1);
    QString ms;
    if (m1 == 1) {
        m1 = -1;
        ms = QStringLiteral("-");
    } else {
        ms = CStr(m1);
    }

    m.w = 8;
    t.question = ms + QStringLiteral("[") + m.fs + m.ks + QStringLiteral("(") + m.es + m.js
                 + QStringLiteral(")]") + m.gs;
    m.A = m1 * (m.k1 * m.e1 + m.f1);
    m.A1 = m1 * m.k1 * m.j1 + m.g1;
    writeAnswers(m, t, QStringLiteral("x"), QStringLiteral("y"));
}

// Kinds 7 and 11: an x-term, a multiple of x times a bracket, and a like term of the
// product (xy in kind 7, x^2 in kind 11).
void termTimesBracket(Module1& m, const ExprSumTarget& t, bool inXOnly) {
    const QString inner = inXOnly ? QStringLiteral("x") : QStringLiteral("y");
    const QString product = inXOnly ? QStringLiteral("x^2") : QStringLiteral("xy");
    m.g = Rnd() * 18 + 2;
    m.g1 = signedCoefficientDraw(m.g, m.h);
    m.j = Rnd() * 10 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.h);
    factorNudge(m.e1, m.j1);
    if (coinBelowHalf(m.h))
        m.g1 = -m.g1;
    if (m.g1 > 0 && m.f1 > 0)
        m.f1 = -m.f1;

    m.es = m.e1 == 1 ? inner : CStr(m.e1) + inner;
    m.fs = m.f1 == 1 ? QStringLiteral("x") : CStr(m.f1) + QStringLiteral("x");
    m.gs = spacedNumber(m.g1, product);
    m.js = spacedNumber(m.j1, QString(), 2);
    m.k = Rnd() * 4 + 1;
    m.k1 = signedCoefficientDraw(m.k, m.h);
    m.ks = spacedTerm(m.k1, QStringLiteral("x"));

    m.w = inXOnly ? 12 : 9;
    t.question = m.fs + m.ks + QStringLiteral("(") + m.es + m.js + QStringLiteral(")") + m.gs;
    m.A = m.f1 + m.k1 * m.j1;
    m.A1 = m.k1 * m.e1 + m.g1;
    writeAnswers(m, t, QStringLiteral("x"), product);
}

// Kinds 8 and 12: two multiples of brackets in x and y, the multipliers in z (kind 8)
// or in x (kind 12).
void twoBrackets(Module1& m, const ExprSumTarget& t, bool multipliersInX) {
    const QString outer = multipliersInX ? QStringLiteral("x") : QStringLiteral("z");
    m.j = Rnd() * 10 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.d);
    if (coinBelowHalf(m.h))
        m.f1 = -m.f1;
    factorNudge(m.e1, m.f1);
    factorNudge(m.g1, m.j1);
    if (coinAboveHalf(m.h))
        m.f1 = -m.f1;

    m.es = leadingTerm(m.e1, QStringLiteral("x"));
    m.gs = leadingTerm(m.g1, QStringLiteral("x"));
    m.fs = spacedTerm(m.f1, QStringLiteral("y"));
    m.js = spacedTerm(m.j1, QStringLiteral("y"));
    m.k = Rnd() * 4 + 1;
    m.k1 = signedCoefficientDraw(m.k, m.d);
    m.ks = spacedTerm(m.k1, outer);
    const int m1 = roundDraw(3, 1);
    // A multiplier of 1 is the bare letter; practice puts a blank before it.
    const QString ms = m1 != 1         ? CStr(m1) + outer
                       : t.testPaper() ? outer
                                       : QStringLiteral(" ") + outer;

    m.w = multipliersInX ? 12 : 9;
    t.question = ms + QStringLiteral("(") + m.es + m.fs + QStringLiteral(")") + m.ks
                 + QStringLiteral("(") + m.gs + m.js + QStringLiteral(")");
    m.A = m1 * m.e1 + m.k1 * m.g1;
    m.A1 = m1 * m.f1 + m.k1 * m.j1;
    if (multipliersInX)
        writeAnswers(m, t, QStringLiteral("x^2"), QStringLiteral("xy"));
    else
        writeAnswers(m, t, QStringLiteral("xz"), QStringLiteral("yz"));
}

// Kind 9: a pq-term plus a multiple of q times a square bracket holding a number and a
// multiple of a round bracket.
void kind9(Module1& m, const ExprSumTarget& t) {
    m.g = Rnd() * 18 + 2;
    m.g1 = roundToInt(m.g);
    m.j = Rnd() * 10 + 3;
    m.j1 = signedCoefficientDraw(m.j, m.h);
    factorNudge(m.e1, m.j1);
    m.k = Rnd() * 3 + 1;
    m.k1 = roundToInt(m.k);
    factorNudge(m.f1, m.k1, NudgeChain::ThreeOnly);
    if (coinBelowHalf(m.h))
        m.g1 = -m.g1;
    if (coinBelowHalf(m.h))
        m.k1 = -m.k1;

    m.es = leadingTerm(m.e1, QStringLiteral("p"));
    m.fs = CStr(m.f1);
    m.gs = CStr(m.g1) + QStringLiteral("pq");
    m.js = spacedNumber(m.j1, QString(), 2);
    m.ks = tightTerm(m.k1, QString());
    int m1 = roundDraw(3, 1);
    if (coinBelowHalf(m.h))
        m1 = -m1;
    const QString ms = tightTerm(m1, QStringLiteral("q"));

    m.w = 10;
    t.question = m.gs + ms + QStringLiteral("[") + m.fs + m.ks + QStringLiteral("(") + m.es
                 + m.js + QStringLiteral(")]");
    m.A = m.g1 + m1 * m.k1 * m.e1;
    m.A1 = m1 * m.f1 + m.j1 * m.k1 * m1;
    writeAnswers(m, t, QStringLiteral("pq"), QStringLiteral("q"));
}

// Kind 10: an r-term times a { } bracket holding a p-term and a multiple of a [ ]
// bracket, which holds a multiple of a ( ) bracket and a number.
void kind10(Module1& m, const ExprSumTarget& t) {
    m.g = Rnd() * 10 + 2;
    m.g1 = signedCoefficientDraw(m.g, m.h);
    int p1 = roundDraw(8, 1);
    factorNudge(m.g1, p1, NudgeChain::WithoutEleven);
    int m1 = roundDraw(3, 1);
    // Both raises go to e1 here.
    if (bothDivisibleBy(m.e1, m1, 2))
        m.e1 += 1;
    if (bothDivisibleBy(m.e1, m1, 3))
        m.e1 += 2;
    m.k = Rnd() * 3 + 1;
    m.k1 = roundToInt(m.k);
    factorNudge(m.f1, m.k1, NudgeChain::ThreeOnly);
    if (coinAboveHalf(m.h))
        m.f1 = -m.f1;
    if (coinBelowHalf(m.h))
        m.g1 = -m.g1;
    if (coinBelowHalf(m.h))
        m.k1 = -m.k1;
    if (coinBelowHalf(m.h))
        m1 = -m1;
    m.j = Rnd() * 2 + 1;
    m.j1 = signedCoefficientDraw(m.j, m.h);

    m.es = leadingTerm(m.e1, QStringLiteral("p"));
    m.fs = tightNumber(m.f1, QString());
    m.gs = tightNumber(m.g1, QString());
    m.js = leadingTerm(m.j1, QStringLiteral("r"));
    // The round bracket always shows its multiplier: a 1 is taken as -1.
    if (m.k1 == 1)
        m.k1 = -1;
    m.ks = m.k1 == -1 ? QStringLiteral("-") : CStr(m.k1);
    const QString ms = tightTerm(m1, QString());
    const QString ps = leadingTerm(p1, QStringLiteral("p"));

    m.w = 11;
    t.question = m.js + QStringLiteral("{") + m.es + ms + QStringLiteral("[") + m.ks
                 + QStringLiteral("(") + ps + m.gs + QStringLiteral(")") + m.fs
                 + QStringLiteral("]}");
    m.A = (m1 * m.k1 * p1 + m.e1) * m.j1;
    m.A1 = (m.k1 * m.g1 + m.f1) * m1 * m.j1;
    writeAnswers(m, t, QStringLiteral("pr"), QStringLiteral("r"));
}

} // namespace

const PracticeLadder& level3Ladder() {
    static const PracticeLadder ladder{{9, 1}, {8, 2}, kLevel3Rungs, {12, 1}, {8, 2}};
    return ladder;
}

int level3KindSpan(const Module1& m, bool easy) {
    if (easy)
        return 1;
    return m.N > 5 && m.score1 > 50.0 ? 11 : 5;
}

void drawLevel3Entry(Module1& m, DrawSpan e, DrawSpan f, int kindSpan) {
    m.e = e.draw();
    m.f = f.draw();
    m.e1 = roundToInt(m.e);
    m.f1 = roundToInt(m.f);
    m.g = Rnd() * 10 + 2;
    m.g1 = roundToInt(m.g);
    m.d = Rnd() * kindSpan + 1;
    m.d1 = roundToInt(m.d);
}

void writeLevel3Kind(Module1& m, const ExprSumTarget& t, Random& gen, int kind) {
    switch (kind) {
    case 1:
        orderOfOperations(m, t, gen, false);
        break;
    case 2:
        orderOfOperations(m, t, gen, true);
        break;
    case 3:
        kind3(m, t);
        break;
    case 4:
        kind4(m, t);
        break;
    case 5:
        kind5(m, t);
        break;
    case 6:
        kind6(m, t);
        break;
    case 7:
        termTimesBracket(m, t, false);
        break;
    case 8:
        twoBrackets(m, t, false);
        break;
    case 9:
        kind9(m, t);
        break;
    case 10:
        kind10(m, t);
        break;
    case 11:
        termTimesBracket(m, t, true);
        break;
    case 12:
        twoBrackets(m, t, true);
        break;
    default:
        break;
    }
}

void CASE3Sums(Module1& m, bool easy) {
    Random gen;
    const PracticeLadder::Choice spans = level3Ladder().select(easy, m.N, m.score1);
    drawLevel3Entry(m, spans.e, spans.f, level3KindSpan(m, easy));
    writeLevel3Kind(m, ExprSumTarget::practice(m), gen, m.d1);
}

} // namespace tq
