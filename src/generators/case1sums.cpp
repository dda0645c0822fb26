/*
 * Builds addition and subtraction sums for collecting like terms, together with their answers and
 * a lesson code. Coefficients are drawn and spelled first, then a kind is chosen, and the writer
 * for that kind combines the numbers and texts into a question and two accepted answers. The steps
 * share one ExpressionWork record and one random source, so each step relies on the fields left by
 * the earlier ones, and the order of draws decides which sum appears. The practice entry point
 * also stores the finished sum in Module1.
 */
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

// Rounded draws run from 3 to 53 before the sign, so g1 and j1 are never 0 or a unit. Kinds 5 and
// 7 rely on this for their second term; a difference such as g1 - j1 can still be 0 or 1.
constexpr DrawSpan kYSpan{50, 3};

// Answers of a result whose second term, in y, is free to vanish or be a unit.  A y-term
// standing first, or alone and not a unit, drops its "+".  A test paper keeps the "+" of a
// lone "+y" that leads the second answer, except in the kind whose question starts
// x - y + x + y.
void writeFreeSecondTerm(ExpressionSum& t, const QString& a2, int a, int a1,
                         bool keepPlusOfUnitY) {
    const QString y = QStringLiteral("y");
    // With a = 0 and a1 = 7 both answers are the lone y-term. With a = 0, an a1 of 1 or below zero
    // passes this test and is written by the two lines at the end.
    if (a1 == 0 || (a == 0 && a1 > 1)) { // one term or none: one answer
        if (a1 != 0)
            t.answer1 = singleAnswerTerm(a1, y);
        else
            t.answer1 = a == 0 ? QStringLiteral("0") : a2;
        t.answer2 = t.answer1;
        return;
    }
    t.answer1 = a2 + signedAnswerPiece(a1, y);
    t.answer2 = (a1 == 1 && keepPlusOfUnitY ? QStringLiteral("+y") : singleAnswerTerm(a1, y)) + a2;
}

// Answers of a result whose second term is -g1 (never 0 or a unit).
void writeFixedSecondTerm(ExpressionSum& t, const QString& a2, int g1,
                          const QString& letters) {
    // The question subtracts g1, so the result carries its opposite: g1 = -4 gives a coefficient
    // of 4.
    t.answer1 = a2 + signedAnswerPiece(-g1, letters);
    t.answer2 = singleAnswerTerm(-g1, letters) + a2;
}

// The lesson page of the three-x-term kind depends on the signs the pupil meets.
int threeTermLessonPage(int e1, int f1, int t, int a) {
    // The total matters only when a negative first term meets two positive ones: -5, 3, 4 totals 2
    // and gives 21, while -9, 3, 4 totals -2 and falls through to 23.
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

// The question puts its own plus or minus before every term but the first, so a negative there
// needs brackets, as in 5x + (-3x). Call this again if a coefficient changes, or the question will
// disagree with its answer.
void spellLevel1Terms(ExpressionWork& v) {
    v.es = termText(v.e1, QStringLiteral("x"));
    v.fs = bracketedNegative(v.f1, termText(v.f1, QStringLiteral("x")));
    v.gs = bracketedNegative(v.g1, termText(v.g1, QStringLiteral("y")));
    v.js = bracketedNegative(v.j1, termText(v.j1, QStringLiteral("y")));
}

// Both sizes e and f are drawn before either sign is tossed. Changing the order of the draws
// changes the sums that a given random sequence produces. Each coin overwrites h, which ends
// holding the one for j.
void drawLevel1Numbers(ExpressionWork& v, Random& r, DrawSpan e, DrawSpan f) {
    v.e = e.draw(r);
    v.f = f.draw(r);
    v.e1 = signedCoefficientDraw(r, v.e, v.h);
    v.f1 = signedCoefficientDraw(r, v.f, v.h);
    v.g = kYSpan.draw(r);
    v.g1 = signedCoefficientDraw(r, v.g, v.h);
    v.j = kYSpan.draw(r);
    v.j1 = signedCoefficientDraw(r, v.j, v.h);
    spellLevel1Terms(v);
}

// The two score limits differ at exactly 50: the easy branch already draws among its kinds from
// the fourth sum on, while the other branch still stays within kinds 1 to 6. The fixed kind 1
// takes no number from r.
int chooseLevel1Kind(ExpressionWork& v, bool easy, int n, double score1, Random& r) {
    if (easy) {
        if (n < 4 || score1 < 50.0) {
            v.d1 = 1;
        } else {
            // These kinds use x alone, so their answer is a single term.
            static constexpr int easyKinds[] = {1, 4, 6};
            v.d1 = easyKinds[r.InRange(1, 3) - 1];
        }
    } else if (n > 5 && score1 > 50.0) {
        v.d1 = r.InRange(1, 9);
    } else {
        v.d1 = r.InRange(1, 6);
    }
    return v.d1;
}

void writeLevel1Kind(ExpressionWork& v, ExpressionSum& t, Random& r, int kind) {
    const QString plus = QStringLiteral(" + ");
    const QString minus = QStringLiteral(" - ");
    const QString x = QStringLiteral("x");
    const QString xSquared = QStringLiteral("x^2");
    switch (kind) {
    case 1:
        t.code = 1;
        t.question = v.es + plus + v.fs;
        v.A = v.e1 + v.f1;
        t.answer1 = singleAnswerTerm(v.A, x);
        t.answer2 = t.answer1;
        break;
    case 2:
        t.code = 2;
        t.question = v.es + minus + v.gs + plus + v.fs + plus + v.js;
        v.A = v.e1 + v.f1;
        // The y-terms are -g1 and +j1, so g1 = 4 and j1 = 6 leave 2. Equal draws leave 0, which is
        // why the free second term writer is needed.
        v.A1 = v.j1 - v.g1;
        v.A2 = signedAnswerPiece(v.A, x);
        writeFreeSecondTerm(t, v.A2, v.A, v.A1, false);
        break;
    case 3:
        t.code = 2;
        t.question = v.es + plus + v.gs + minus + v.fs + minus + v.js;
        v.A = v.e1 - v.f1;
        v.A1 = v.g1 - v.j1;
        v.A2 = signedAnswerPiece(v.A, x);
        writeFreeSecondTerm(t, v.A2, v.A, v.A1, t.testPaper());
        break;
    case 4:
        t.code = 1;
        t.question = v.es + minus + v.fs;
        v.A = v.e1 - v.f1;
        t.answer1 = singleAnswerTerm(v.A, x);
        t.answer2 = t.answer1;
        break;
    case 5:
        t.code = 2;
        t.question = v.es + minus + v.gs + minus + v.fs;
        v.A = v.e1 - v.f1;
        v.A2 = signedAnswerPiece(v.A, x);
        writeFixedSecondTerm(t, v.A2, v.g1, QStringLiteral("y"));
        break;
    case 6: {
        int third = r.InRange(1, 20);
        if (r.InRange(1, 2) == 1)
            third = -third;
        // This kind shows negatives without brackets, so the coefficient's own minus serves as the
        // operator and only gains a blank before it. For 5, -7 and 3 the question continues with "
        // -7x + 3x", the total is 1 and the practice lesson code is 22.
        const QString second = v.f1 > 0 ? plus + CStr(v.f1) + x
                                         : ReplaceAll(CStr(v.f1) + x, QStringLiteral("-"),
                                                      QStringLiteral(" -"));
        const QString thirdText = singleAnswerTerm(third, x);
        t.question = third > 0 ? v.es + second + plus + thirdText
                               : v.es + second
                                     + ReplaceAll(thirdText, QStringLiteral("-"),
                                                  QStringLiteral(" -"));
        v.A = v.e1 + v.f1 + third;
        if (!t.testPaper()) // a test paper leaves the lesson page as it was
            t.code = threeTermLessonPage(v.e1, v.f1, third, v.A);
        t.answer1 = singleAnswerTerm(v.A, x);
        t.answer2 = t.answer1;
        break;
    }
    case 7:
        t.code = 25;
        // The texts spelled at the draw are in x and y, so they are replaced here before the
        // question is put together. The coefficients stay as drawn.
        v.es = termText(v.e1, xSquared);
        v.fs = bracketedNegative(v.f1, termText(v.f1, xSquared));
        v.gs = bracketedNegative(v.g1, termText(v.g1, x));
        t.question = v.es + minus + v.gs + minus + v.fs;
        v.A = v.e1 - v.f1;
        v.A2 = signedAnswerPiece(v.A, xSquared);
        writeFixedSecondTerm(t, v.A2, v.g1, x);
        break;
    case 8:
        t.code = 25;
        v.es = termText(v.e1, QStringLiteral("a^2b"));
        // The letters are swapped on purpose: a^2b and ba^2 are like terms, so the coefficients
        // add, and the answer is accepted in either spelling.
        v.fs = bracketedNegative(v.f1, termText(v.f1, QStringLiteral("ba^2")));
        t.question = v.es + plus + v.fs;
        v.A = v.e1 + v.f1;
        t.answer1 = singleAnswerTerm(v.A, QStringLiteral("a^2b"));
        t.answer2 = singleAnswerTerm(v.A, QStringLiteral("ba^2"));
        break;
    case 9:
        t.code = 25;
        // Only the first and third terms become squares; gs and js keep their y texts from
        // spellLevel1Terms.
        v.es = termText(v.e1, xSquared);
        v.fs = bracketedNegative(v.f1, termText(v.f1, xSquared));
        t.question = v.es + plus + v.gs + minus + v.fs + minus + v.js;
        v.A = v.e1 - v.f1;
        v.A1 = v.g1 - v.j1;
        v.A2 = signedAnswerPiece(v.A, xSquared);
        writeFreeSecondTerm(t, v.A2, v.A, v.A1, t.testPaper());
        break;
    // An unknown kind leaves the question and answers untouched.
    default:
        break;
    }
}

ExpressionSum DrawCASE1Sum(Random& r, bool easy, int n, double score1) {
    ExpressionWork v;
    const PracticeLadder::Choice spans = level1Ladder().select(easy, n, score1);
    drawLevel1Numbers(v, r, spans.e, spans.f);
    const int kind = chooseLevel1Kind(v, easy, n, score1, r);
    ExpressionSum sum;
    writeLevel1Kind(v, sum, r, kind);
    // Copied only now, because the kind writer still changes the totals and, in some kinds, the
    // term texts.
    sum.work = v;
    return sum;
}

ExpressionSum CASE1Sums(Module1& m, Random& r, bool easy) {
    ExpressionSum sum = DrawCASE1Sum(r, easy, m.N, m.score1);
    StorePracticeExpressionSum(m, sum);
    return sum;
}

} // namespace tq
