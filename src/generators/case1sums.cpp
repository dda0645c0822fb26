#include "generators/case1sums.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

constexpr LadderRung kLevel1Rungs[] = {
    {30, 80.0, {250, 150}, {150, 100}},
    {20, 80.0, {120, 80}, {130, 50}},
    {10, 80.0, {50, 50}, {35, 35}},
    {20, 50.0, {50, 50}, {35, 35}},
};

constexpr DrawSpan kYSpan{50, 3};

// Answers of a result whose second term, in y, is free to vanish or be a unit.
// A test paper keeps the "+" of a lone "+y" that leads the second answer, except in the
// kind whose question starts x - y + x + y.
void writeFreeSecondTerm(const ExprSumTarget& t, const QString& a2, int a, int a1,
                         bool keepPlusOfUnitY) {
    const QString y = QStringLiteral("y");
    if (a1 == -1) {
        t.answer1 = a2 + QStringLiteral("-y");
        t.answer2 = QStringLiteral("-y") + a2;
    } else if (a1 < -1) {
        t.answer1 = a2 + CStr(a1) + y;
        t.answer2 = CStr(a1) + y + a2;
    } else if (a1 == 1) {
        t.answer1 = a2 + QStringLiteral("+y");
        t.answer2 = (keepPlusOfUnitY ? QStringLiteral("+y") : y) + a2;
    } else if (a1 == 0) {
        t.answer1 = a == 0 ? QStringLiteral("0") : a2;
        t.answer2 = t.answer1;
    } else if (a == 0) {
        t.answer1 = CStr(a1) + y;
        t.answer2 = t.answer1;
    } else {
        t.answer1 = a2 + QStringLiteral("+") + CStr(a1) + y;
        t.answer2 = CStr(a1) + y + a2;
    }
}

// Answers of a result whose second term is -g1 (never 0 or a unit).
void writeFixedSecondTerm(const ExprSumTarget& t, const QString& a2, int g1,
                          const QString& letters) {
    if (g1 < 0) {
        t.answer1 = a2 + QStringLiteral("+") + CStr(-g1) + letters;
        t.answer2 = CStr(-g1) + letters + a2;
    } else {
        t.answer1 = a2 + QStringLiteral("-") + CStr(g1) + letters;
        t.answer2 = QStringLiteral("-") + CStr(g1) + letters + a2;
    }
}

// The lesson page of the three-x-term kind depends on the signs the pupil meets.
int threeTermLessonPage(int e1, int f1, int t, int a) {
    if ((e1 < 0 && f1 > 0 && t > 0 && a > 0) || (e1 < 0 && f1 < 0 && t < 0)
        || (e1 > 0 && f1 > 0 && t < 0))
        return 21;
    if (e1 > 0 && f1 < 0)
        return 22;
    return 23;
}

} // namespace

const PracticeLadder& level1Ladder() {
    static const PracticeLadder ladder{{10, 2}, {12, 3}, kLevel1Rungs, {20, 2}, {25, 5}};
    return ladder;
}

void spellLevel1Terms(Module1& m) {
    m.es = termText(m.e1, QStringLiteral("x"));
    m.fs = bracketedNegative(m.f1, termText(m.f1, QStringLiteral("x")));
    m.gs = bracketedNegative(m.g1, termText(m.g1, QStringLiteral("y")));
    m.js = bracketedNegative(m.j1, termText(m.j1, QStringLiteral("y")));
}

void drawLevel1Numbers(Module1& m, DrawSpan e, DrawSpan f) {
    m.e = e.draw();
    m.f = f.draw();
    m.e1 = signedCoefficientDraw(m.e, m.h);
    m.f1 = signedCoefficientDraw(m.f, m.h);
    m.g = kYSpan.draw();
    m.g1 = signedCoefficientDraw(m.g, m.h);
    m.j = kYSpan.draw();
    m.j1 = signedCoefficientDraw(m.j, m.h);
    spellLevel1Terms(m);
}

int chooseLevel1Kind(Module1& m, bool easy, Random& r) {
    if (easy) {
        if (m.N < 4 || m.score1 < 50.0) {
            m.d1 = 1;
        } else {
            static constexpr int easyKinds[] = {1, 4, 6};
            m.d1 = easyKinds[r.InRange(1, 3) - 1];
        }
    } else if (m.N > 5 && m.score1 > 50.0) {
        m.d1 = r.InRange(1, 9);
    } else {
        m.d1 = r.InRange(1, 6);
    }
    return m.d1;
}

void writeLevel1Kind(Module1& m, const ExprSumTarget& t, Random& r, int kind) {
    const QString plus = QStringLiteral(" + ");
    const QString minus = QStringLiteral(" - ");
    const QString x = QStringLiteral("x");
    const QString xSquared = QStringLiteral("x^2");
    switch (kind) {
    case 1:
        m.w = 1;
        t.question = m.es + plus + m.fs;
        m.A = m.e1 + m.f1;
        t.answer1 = singleAnswerTerm(m.A, x);
        t.answer2 = t.answer1;
        break;
    case 2:
        m.w = 2;
        t.question = m.es + minus + m.gs + plus + m.fs + plus + m.js;
        m.A = m.e1 + m.f1;
        m.A1 = m.j1 - m.g1;
        m.A2 = signedAnswerPiece(m.A, x);
        writeFreeSecondTerm(t, m.A2, m.A, m.A1, false);
        break;
    case 3:
        m.w = 2;
        t.question = m.es + plus + m.gs + minus + m.fs + minus + m.js;
        m.A = m.e1 - m.f1;
        m.A1 = m.g1 - m.j1;
        m.A2 = signedAnswerPiece(m.A, x);
        writeFreeSecondTerm(t, m.A2, m.A, m.A1, t.testPaper());
        break;
    case 4:
        m.w = 1;
        t.question = m.es + minus + m.fs;
        m.A = m.e1 - m.f1;
        t.answer1 = singleAnswerTerm(m.A, x);
        t.answer2 = t.answer1;
        break;
    case 5:
        m.w = 2;
        t.question = m.es + minus + m.gs + minus + m.fs;
        m.A = m.e1 - m.f1;
        m.A2 = signedAnswerPiece(m.A, x);
        writeFixedSecondTerm(t, m.A2, m.g1, QStringLiteral("y"));
        break;
    case 6: {
        int third = r.InRange(1, 20);
        if (r.InRange(1, 2) == 1)
            third = -third;
        const QString second = m.f1 > 0 ? plus + CStr(m.f1) + x
                                         : ReplaceAll(CStr(m.f1) + x, QStringLiteral("-"),
                                                      QStringLiteral(" -"));
        QString thirdText;
        if (third == 1)
            thirdText = x;
        else if (third == -1)
            thirdText = QStringLiteral("-x");
        else
            thirdText = CStr(third) + x;
        t.question = third > 0 ? m.es + second + plus + thirdText
                               : m.es + second
                                     + ReplaceAll(thirdText, QStringLiteral("-"),
                                                  QStringLiteral(" -"));
        m.A = m.e1 + m.f1 + third;
        if (!t.testPaper()) // a test paper leaves the lesson page as it was
            m.w = threeTermLessonPage(m.e1, m.f1, third, m.A);
        t.answer1 = singleAnswerTerm(m.A, x);
        t.answer2 = t.answer1;
        break;
    }
    case 7:
        m.w = 25;
        m.es = termText(m.e1, xSquared);
        m.fs = bracketedNegative(m.f1, termText(m.f1, xSquared));
        m.gs = bracketedNegative(m.g1, termText(m.g1, x));
        t.question = m.es + minus + m.gs + minus + m.fs;
        m.A = m.e1 - m.f1;
        m.A2 = signedAnswerPiece(m.A, xSquared);
        writeFixedSecondTerm(t, m.A2, m.g1, x);
        break;
    case 8:
        m.w = 25;
        m.es = termText(m.e1, QStringLiteral("a^2b"));
        m.fs = bracketedNegative(m.f1, termText(m.f1, QStringLiteral("ba^2")));
        t.question = m.es + plus + m.fs;
        m.A = m.e1 + m.f1;
        t.answer1 = singleAnswerTerm(m.A, QStringLiteral("a^2b"));
        t.answer2 = singleAnswerTerm(m.A, QStringLiteral("ba^2"));
        break;
    case 9:
        m.w = 25;
        m.es = termText(m.e1, xSquared);
        m.fs = bracketedNegative(m.f1, termText(m.f1, xSquared));
        t.question = m.es + plus + m.gs + minus + m.fs + minus + m.js;
        m.A = m.e1 - m.f1;
        m.A1 = m.g1 - m.j1;
        m.A2 = signedAnswerPiece(m.A, xSquared);
        writeFreeSecondTerm(t, m.A2, m.A, m.A1, t.testPaper());
        break;
    default:
        break;
    }
}

void CASE1Sums(Module1& m, bool easy) {
    Random r;
    const PracticeLadder::Choice spans = level1Ladder().select(easy, m.N, m.score1);
    drawLevel1Numbers(m, spans.e, spans.f);
    const int kind = chooseLevel1Kind(m, easy, r);
    writeLevel1Kind(m, ExprSumTarget::practice(m), r, kind);
}

} // namespace tq
