/*
 * Checks drawPracticeSum, which draws an expression sum into slot N, and the text helpers around
 * it. The tests replace chance with a DrawScript loaded into a ScriptedRandomSource, so the draws
 * are known in advance and the resulting question can be written out in full. After a run, an
 * empty faults list and a remaining count of 0 show that the driver asked for just the scripted
 * draws. Repeats are provoked by putting a question into slot 1 and scripting the same sum for
 * slot 2. Load the script before calling the driver, and set level, N and earlier questions on the
 * module first.
 */
#include "generators/drawscript.h"
#include "generators/norepeatdraw.h"
#include "generators/practicesums.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;
using tq::testing::DrawScript;
using tq::testing::script;

namespace {

// Level 1 with the easy box in the first three sums: kind 1, so the whole sum is fixed
// by e1 and f1 and no kind is drawn.
DrawScript easyKind1(int e1, int f1) {
    return script()
        .n(Abs(e1), 10, 2).n(Abs(f1), 12, 3).below(e1 < 0).below(f1 < 0)
        .n(10, 50, 3).below(false).n(20, 50, 3).below(false);
}

// Prepares only what the driver reads from the module's top level; earlier questions are for the
// test to put into the slots.
std::unique_ptr<Module1> session(int level, int n, double score = 0.0) {
    auto m = std::make_unique<Module1>();
    m->Level = level;
    m->N = n;
    m->score1 = score;
    return m;
}

} // namespace

// The practice driver around the expression generators: the level's generator, the
// respacing, the redraw of a repeated question, the display copy and the tidied answers.
class TestPracticeSums : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void respacing_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("respaced");
        // Two rules meet in this row: a minus between blanks ends up with two blanks after the
        // dash, while a minus straight after an opening bracket gets none. The double blank is
        // expected again in the drawn sums below.
        QTest::newRow("blank-minus-blank keeps two blanks after the dash")
            << "7x - 3y + 5x + (-4y)" << "7x \u2013  3y + 5x + (\u20134y)";
        QTest::newRow("minus joined to its term") << "7x -5x -3x"
                                                  << "7x \u2013 5x \u2013 3x";
        QTest::newRow("leading minus gets no blank") << "-7x + 5x" << "\u20137x + 5x";
        QTest::newRow("plus joined to its term gets a blank") << "5a +3 * (-4a)"
                                                              << "5a + 3 * (\u20134a)";
        QTest::newRow("plus with one blank each side stays") << "4x + 3y" << "4x + 3y";
        QTest::newRow("powers untouched") << "12x^2 - 7x - 5x^2"
                                          << "12x^2 \u2013  7x \u2013  5x^2";
        // The respacing reaches into every bracket level, for a plus as well as a minus.
        QTest::newRow("nested brackets") << "2r{5p -3[2(3p -4) +7]}"
                                         << "2r{5p \u2013 3[2(3p \u2013 4) + 7]}";
        QTest::newRow("leading blank kept") << " x(3x + 4y) -3x(7x -5y)"
                                            << " x(3x + 4y) \u2013 3x(7x \u2013 5y)";
    }
    void respacing() {
        QFETCH(QString, raw);
        QFETCH(QString, respaced);
        QCOMPARE(respaceExpressionQuestion(raw), respaced);
    }

    // Whole sums through the driver, draw for draw: the level-3 pick comes first.
    void drawnSums_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("score");
        QTest::addColumn<DrawScript>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ans1");
        QTest::addColumn<QString>("ans2");
        QTest::addColumn<int>("w");
        // 12x - (-8y) - 12x leaves 8y. Both accepted answers are the same here because a single
        // term has only one order.
        QTest::newRow("level 1: respaced, leading + dropped")
            << 1 << false << 6 << 50.0
            << script().n(12, 20, 2).n(12, 25, 5).below(false).below(false).n(8, 50, 3)
                   .below(true).n(9, 50, 3).below(false).pick(5)
            << "12x \u2013  (\u20138y) \u2013  12x" << "8y" << "8y" << 2;
        QTest::newRow("level 3 picking level 1")
            << 3 << true << 1 << 0.0 << script().pick(1).then(easyKind1(7, -3))
            << "7x + (\u20133x)" << "4x" << "4x" << 1;
        // Division and multiplication run from left to right: 12ab divided by -3a is -4b, and
        // times 5b that is -20b^2.
        QTest::newRow("level 3 picking level 2")
            << 3 << true << 1 << 0.0
            << script().pick(2).n(4, 7, 2).n(3, 5, 2).below(false).below(false).n(5, 11, 2)
                   .rnd(0.55).n(97, 3, 97).n(40, 63, 1).n(5, 5, 2).above(false).rnd(0.75)
            << "12ab \u00F7 (\u20133a) * 5b" << "-20b^2" << "-20b^2" << 4;
        // -7 + 12c - 20 - 9c comes to 3c - 27, accepted in either order of its terms.
        QTest::newRow("level 3 picking level 3, kind 3")
            << 3 << false << 15 << 60.0
            << script().pick(3).n(4, 12, 1).n(3, 8, 2).n(5, 10, 2).n(3, 11, 1).n(7, 17, 3)
                   .below(true).below(false).above(false).below(true).n(9, 15, 2).below(true)
            << "\u20137 + 4(3c \u2013 5) \u2013 9c" << "3c-27" << "-27+3c" << 6;
        // Worked from the inside, 2(3p - 4) + 7 is 6p - 1, times -3 and plus 5p gives -13p + 3,
        // and times 2r gives -26pr + 6r.
        QTest::newRow("level 3 picking level 3, kind 10")
            << 3 << false << 15 << 60.0
            << script().pick(3).n(5, 12, 1).n(7, 8, 2).n(5, 10, 2).n(10, 11, 1).n(4, 10, 2)
                   .below(true).n(3, 8, 1).n(3, 3, 1).n(2, 3, 1).above(false).below(false)
                   .below(false).below(true).n(2, 2, 1).below(false)
            << "2r{5p \u2013 3[2(3p \u2013 4) + 7]}" << "-26pr+6r" << "6r-26pr" << 11;
    }
    void drawnSums() {
        QFETCH(int, level);
        QFETCH(bool, easy);
        QFETCH(int, n);
        QFETCH(double, score);
        QFETCH(DrawScript, draws);
        QFETCH(QString, question);
        QFETCH(QString, ans1);
        QFETCH(QString, ans2);
        QFETCH(int, w);
        // Stops on a badly built script before it is used, so that it is not mistaken for a wrong
        // sum.
        QVERIFY(draws.valid);
        auto m = session(level, n, score);
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        PracticeOptions options;
        options.easy = easy;
        QVERIFY(drawPracticeSum(*m, r, Topic::Expressions, options));
        // Checked before the texts, so a draw out of order is reported as such and not as a
        // puzzling difference in the question.
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m->slot(n).Q, question);
        QCOMPARE(m->slot(n).Q1, question);
        QCOMPARE(m->Ans1, ans1);
        QCOMPARE(m->Ans2, ans2);
        QCOMPARE(m->w, w);
        QCOMPARE(m->Flag, 0);
        // The list keeps both entries even when they are equal, as in the first row.
        QCOMPARE(practiceAnswers(*m, Topic::Expressions), (QStringList{ans1, ans2}));
    }

    // A question that repeats an earlier sum (letter case ignored) is drawn again, and the
    // rejected draw's marker pieces are wiped; a new question leaves them alone.
    void repeatIsDrawnAgain_data() {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("same question") << QString("7x + (\u20133x)") << true;
        QTest::newRow("same but for letter case") << QString("7X + (\u20133X)") << true;
        QTest::newRow("different question") << QString("7x + (\u20135x)") << false;
    }
    void repeatIsDrawnAgain() {
        QFETCH(QString, earlier);
        QFETCH(bool, repeats);
        auto m = session(1, 2);
        m->slot(1).Q = earlier;
        SumSlot& s = m->slot(2);
        // Marker values that a wipe would visibly change: left alone, the three groups add up to
        // 15, 9 and xxx; wiped, they give 0, 0 and an empty string.
        s.dist1 = s.dist2 = s.dist3 = 5;
        s.dp1 = s.dp2 = s.dp3 = 3;
        s.xsign1 = s.xsign2 = s.xsign3 = "x";
        // Set apart from the others because it must survive a redraw as well.
        s.sdist1 = "kept";
        ScriptedRandomSource source;
        DrawScript draws = easyKind1(7, -3);
        // The second sum is scripted only when a redraw is due. Scripted without one, it would
        // leave draws over and fail the check on remaining.
        if (repeats)
            draws.then(easyKind1(7, -4));
        draws.load(source);
        Random r(source);
        PracticeOptions options;
        options.easy = true;
        QVERIFY(drawPracticeSum(*m, r, Topic::Expressions, options));
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m->Flag, 0);
        QCOMPARE(s.Q, repeats ? QString("7x + (\u20134x)") : QString("7x + (\u20133x)"));
        QCOMPARE(m->Ans1, repeats ? QString("3x") : QString("4x"));
        QCOMPARE(s.dist1 + s.dist2 + s.dist3, repeats ? 0 : 15);
        QCOMPARE(s.dp1 + s.dp2 + s.dp3, repeats ? 0 : 9);
        QCOMPARE(s.xsign1 + s.xsign2 + s.xsign3, repeats ? QString() : QString("xxx"));
        QCOMPARE(s.sdist1, QString("kept"));
    }

    // At level 3 a redraw picks its generator anew.
    void levelThreeRedrawPicksAgain() {
        auto m = session(3, 2);
        m->slot(1).Q = "7x + (\u20133x)";
        ScriptedRandomSource source;
        script().pick(1).then(easyKind1(7, -3)).pick(1).then(easyKind1(6, -3)).load(source);
        Random r(source);
        PracticeOptions options;
        options.easy = true;
        QVERIFY(drawPracticeSum(*m, r, Topic::Expressions, options));
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        // Two entries show that the pick was made twice; a redraw that kept the first generator
        // would show one.
        QCOMPARE(source.askedBounds(), (QStringList{"1..3", "1..3"}));
        QCOMPARE(m->slot(2).Q, QString("6x + (\u20133x)"));
    }

    // When no new question can be found the driver gives up after its bound and says
    // so, leaving nothing half-made in the slot.
    void givesUpWhenNoNewSumTurnsUp() {
        auto m = session(1, 2);
        m->slot(1).Q = "7x + (\u20133x)";
        ScriptedRandomSource source;
        // Three identical sums for a bound of three draws: together with remaining at 0 this
        // proves that the driver stops after the third attempt, neither sooner nor later.
        script().then(easyKind1(7, -3)).then(easyKind1(7, -3)).then(easyKind1(7, -3))
            .load(source);
        Random r(source);
        PracticeOptions options;
        options.easy = true;
        options.maxDraws = 3;
        bool piecesCut = false;
        options.displayPieces = [&](Module1&, int) { piecesCut = true; };
        QVERIFY(!drawPracticeSum(*m, r, Topic::Expressions, options));
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        // Flag is 1 only on this path; the successful draws in the other tests leave it at 0.
        QCOMPARE(m->Flag, 1);
        QVERIFY(m->slot(2).Q.isEmpty());
        QVERIFY(m->slot(2).Q1.isEmpty());
        QVERIFY(m->Ans1.isEmpty());
        QVERIFY(m->Ans2.isEmpty());
        // The callback must not run for a sum that was never accepted.
        QVERIFY(!piecesCut);
    }

    // The display pieces are cut once, from the final question, for slot N.
    void displayPiecesCutOnceFromTheFinalQuestion() {
        auto m = session(1, 2);
        m->slot(1).Q = "7x + (\u20133x)";
        ScriptedRandomSource source;
        script().then(easyKind1(7, -3)).then(easyKind1(9, 4)).load(source);
        Random r(source);
        PracticeOptions options;
        options.easy = true;
        QList<int> cutSlots;
        QString seen;
        options.displayPieces = [&](Module1& mm, int slot) {
            cutSlots << slot;
            // Reads Q1 inside the callback, so the test also requires the display copy to be in
            // place before the pieces are cut.
            seen = mm.slot(slot).Q1;
        };
        QVERIFY(drawPracticeSum(*m, r, Topic::Expressions, options));
        // A list with the single entry 2 covers both points: the callback ran once, although two
        // sums were drawn, and it was given slot N.
        QCOMPARE(cutSlots, QList<int>{2});
        QCOMPARE(seen, QString("9x + 4x"));
    }

    void nothingDrawnWithoutALevelOrTopic_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("level");
        // Levels 0 and 4 lie just outside the valid range of 1 to 3 on either side.
        QTest::newRow("expressions, no level chosen") << int(Topic::Expressions) << 0;
        QTest::newRow("expressions, level 4") << int(Topic::Expressions) << 4;
        QTest::newRow("indices, no level chosen") << int(Topic::IndicesNegative) << 0;
        QTest::newRow("indices, level 4") << int(Topic::IndicesPositive) << 4;
    }
    void nothingDrawnWithoutALevelOrTopic() {
        QFETCH(int, topic);
        QFETCH(int, level);
        auto m = session(level, 1);
        // No script is loaded, so the driver has to return false without asking for a draw; the
        // empty faults list checks this.
        ScriptedRandomSource source;
        Random r(source);
        QVERIFY(!drawPracticeSum(*m, r, Topic(topic), PracticeOptions{}));
        QVERIFY(source.faults().isEmpty());
        QVERIFY(m->slot(1).Q.isEmpty());
    }

    void dropLeadingPlus_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tidied");
        QTest::newRow("one plus dropped") << "+8x+11y" << "8x+11y";
        // Only the first character is looked at, and one plus at most is removed.
        QTest::newRow("only one plus") << "++y" << "+y";
        QTest::newRow("minus stays") << "-7a" << "-7a";
        QTest::newRow("zero stays") << "0" << "0";
        QTest::newRow("empty stays") << "" << "";
    }
    void dropLeadingPlus() {
        QFETCH(QString, answer);
        QFETCH(QString, tidied);
        // The tq:: prefix is required: inside the class the plain name finds this test slot, which
        // hides the free function and takes no argument.
        QCOMPARE(tq::dropLeadingPlus(answer), tidied);
    }
};

QTEST_GUILESS_MAIN(TestPracticeSums)
#include "tst_practicesums.moc"
