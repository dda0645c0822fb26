/*
 * Makes expression sums for a test paper and puts one into slot N. Each Draw function fills an
 * ExpressionWork with numbers, has a shared writer turn it into a sum in the test paper style, and
 * hands the work back inside the sum. DrawTestPaperExpressionSum picks the store function by
 * level, repeats the draw until the question is new, and only then finishes Q1, the display pieces
 * and the answers.
 */
#include "generators/getsums2.h"

#include "generators/case1sums.h"
#include "generators/case2sums.h"
#include "generators/case3sums.h"
#include "generators/norepeatdraw.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

// The test paper's level-1 kinds are the practice kinds in another order: its kind 6 is
// the practice's x^2-and-y kind (9) and its kind 9 the three-x-term kind (6).
constexpr int kLevel1PracticeKind[] = {0, 1, 2, 3, 4, 5, 9, 7, 8, 6};

ExpressionSum testPaperSum() {
    ExpressionSum sum;
    sum.style = ExprSumStyle::TestPaper;
    return sum;
}

} // namespace

ExpressionSum DrawL2CASE1Sum(Random& r, bool easy) {
    ExpressionWork v;
    drawLevel1Numbers(v, r, easy ? DrawSpan{10, 2} : DrawSpan{250, 2},
                      easy ? DrawSpan{12, 3} : DrawSpan{150, 5});
    static constexpr int easyKinds[] = {1, 4, 9};
    // The easy draw of 1 to 3 is a position in the table, so a 2 gives kind 4. The numbers are
    // drawn before the kind, and a scripted source depends on that order.
    const int kind = easy ? easyKinds[r.InRange(1, 3) - 1] : r.InRange(1, 9);
    v.d1 = kind;
    ExpressionSum sum = testPaperSum();
    // d1 keeps the paper's own kind while the writer gets the practice number: paper kind 9 is
    // written as practice kind 6.
    writeLevel1Kind(v, sum, r, kLevel1PracticeKind[kind]);
    sum.work = v;
    return sum;
}

ExpressionSum DrawL2CASE2Sum(Random& r, bool easy) {
    ExpressionWork v;
    ExpressionSum sum = testPaperSum();
    makeLevel2Sum(v, sum, r, easy ? DrawSpan{7, 2} : DrawSpan{70, 3},
                  easy ? DrawSpan{5, 2} : DrawSpan{8, 5}, !easy);
    sum.work = v;
    return sum;
}

ExpressionSum DrawL2CASE3Sum(Random& r, bool easy) {
    ExpressionWork v;
    drawLevel3Entry(v, r, easy ? DrawSpan{9, 1} : DrawSpan{30, 1},
                    easy ? DrawSpan{8, 2} : DrawSpan{10, 2}, easy ? 1 : 11);
    ExpressionSum sum = testPaperSum();
    // The kind is read from d1, so drawLevel3Entry has to run first.
    writeLevel3Kind(v, sum, r, v.d1);
    sum.work = v;
    return sum;
}

void L2CASE1Sums(Module1& m, Random& r, bool easy) {
    StoreTestPaperExpressionSum(m, DrawL2CASE1Sum(r, easy));
}

void L2CASE2Sums(Module1& m, Random& r, bool easy) {
    StoreTestPaperExpressionSum(m, DrawL2CASE2Sum(r, easy));
}

void L2CASE3Sums(Module1& m, Random& r, bool easy) {
    StoreTestPaperExpressionSum(m, DrawL2CASE3Sum(r, easy));
}

QString respaceTestAnswer(const QString& answer) {
    QString a = answer.startsWith(u'+') ? answer.mid(1) : answer;
    a = ReplaceAll(a, QStringLiteral("+"), QStringLiteral(" + "));
    a = ReplaceAll(a, QStringLiteral("-"), QStringLiteral(" - "));
    // A leading minus has become " - " by now; its three characters are replaced by a bare "-", so
    // " - 5x + 3y" ends as "-5x + 3y".
    if (Left(a, 2) == QStringLiteral(" -"))
        a = QStringLiteral("-") + Mid(a, 4);
    return a;
}

bool DrawTestPaperExpressionSum(Module1& m, Random& r, const TestPaperExpressionOptions& options) {
    if (m.Level < 1 || m.Level > 3 || m.N < 1 || m.N > Module1::MaxSlot)
        return false;
    SumSlot& slot = m.slot(m.N);
    const auto drawOnce = [&] {
        // A local copy, so m.Level stays 3 and a repeated question may give way to another type.
        int level = m.Level;
        if (level == 3)
            level = r.InRange(1, 3);
        switch (level) {
        case 1:
            L2CASE1Sums(m, r, options.easy);
            break;
        case 2:
            L2CASE2Sums(m, r, options.easy);
            break;
        default:
            L2CASE3Sums(m, r, options.easy);
            break;
        }
        slot.Q = respaceExpressionQuestion(slot.Q);
    };
    if (!drawUntilNew(m, drawOnce, options.maxDraws, RejectedPieces::MarkersAndPowers)) {
        slot.Q.clear();
        slot.Ans10.clear();
        slot.Ans20.clear();
        return false;
    }
    slot.Q1 = slot.Q;
    if (options.displayPieces)
        options.displayPieces(m, m.N);
    // Spaced once, after the loop: a second pass would double the blanks around each sign.
    slot.Ans10 = respaceTestAnswer(slot.Ans10);
    slot.Ans20 = respaceTestAnswer(slot.Ans20);
    return true;
}

} // namespace tq
