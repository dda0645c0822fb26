/*
 * Data-driven Qt tests that feed a scripted random source to the expression sum generators and
 * compare the question, the two accepted answers and the page with text written out in the rows.
 * In the kind tests the starting numbers are put straight into an ExpressionWork, one kind is
 * written into an ExpressionSum, and a store function moves it into Module1. In the call tests a
 * CASE function does all of this from its first draw, so its choice of range and kind is covered
 * too. The test-paper rows go through the same writers but end in the slot's own answer fields.
 * The last test checks the number nudge by itself.
 */
#include "generators/case1sums.h"
#include "generators/case2sums.h"
#include "generators/case3sums.h"
#include "generators/drawscript.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;
using tq::testing::DrawScript;
using tq::testing::script;

// The worked sums of the three expression levels, replayed draw for draw.  A row either
// sets the numbers a kind starts from and replays that kind's own draws, or replays a
// whole call from the first draw, so that the ladder, the kind choice and the order of
// the coins are held to as well.  Every row must use its script exactly: a draw too
// many, too few or out of its bounds fails the row.
class TestExpressionExamples : public QObject {
    Q_OBJECT

    static void addOutputColumns() {
        // QFETCH looks these columns up by name, but the rows fill them by position. A row must
        // therefore stream draws, question, ans1, ans2 and w in this order, after whatever columns
        // its test added first.
        QTest::addColumn<DrawScript>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ans1");
        QTest::addColumn<QString>("ans2");
        // The page number the sum must leave in Module1::w. Kinds that share a level may use
        // different pages, so it is held per row.
        QTest::addColumn<int>("w");
    }

    // A whole call needs the state the generator reads as well as its draws: the easy flag, the
    // sum number and the score so far. The bounds column comes last because addOutputColumns has
    // to stay one unbroken block in the middle of each row.
    static void addWholeCallColumns() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("score");
        addOutputColumns();
        // The ranges the generator asked for through pick draws, as text such as "1..9" and in the
        // order asked. Draws scripted with n, below, above or rnd leave no entry, which is why the
        // level 2 rows expect an empty list.
        QTest::addColumn<QStringList>("kindBounds");
    }

    // Fetches the output columns itself, so it works only while a data row that has them is
    // running. A failed check returns from here and not from the calling test, which goes on to
    // its own comparison; the row is marked as failed all the same.
    static void checkOutputs(const Module1& m, ScriptedRandomSource& source) {
        QFETCH(DrawScript, draws);
        QFETCH(QString, question);
        QFETCH(QString, ans1);
        QFETCH(QString, ans2);
        QFETCH(int, w);
        // Checked before the outputs, since a value that its span cannot give makes the whole
        // script meaningless. In n(7, 10, 2) the value is 7, the span 10 and the lowest value 2,
        // with both ends included, so anything from 2 to 12 is valid.
        QVERIFY2(draws.valid, "the row asks for a value outside the span it names");
        // A faulty draw is reported before any text is compared, because one draw out of step
        // usually spoils everything after it and the text difference would hide the cause.
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        // Draws left over mean that the generator asked for fewer than the row lists, even if the
        // sum happened to come out right.
        QCOMPARE(source.remaining(), 0);
        // The question is kept in the slot numbered N, while both practice answers and the page
        // sit on the module itself.
        QCOMPARE(m.slot(m.N).Q, question);
        QCOMPARE(m.Ans1, ans1);
        QCOMPARE(m.Ans2, ans2);
        QCOMPARE(m.w, w);
    }

    // Each row gets a module of its own, so no answer or page left by an earlier row can make a
    // later one pass. The caller owns it. N also decides which slot the sum is stored in and read
    // back from.
    static std::unique_ptr<Module1> freshModule(int n = 1, double score = 0.0) {
        auto m = std::make_unique<Module1>();
        m->N = n;
        m->score1 = score;
        return m;
    }

private slots:
    // Qt Test runs this once before the first test. Test mode moves the writable standard paths to
    // separate test locations, so a run cannot touch the user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // ---- level 1: each kind from given coefficients ----
    void level1Kinds_data() {
        QTest::addColumn<int>("kind");
        // The signed numbers as they stand after the sign draws. Kinds that have no use for g1 or
        // j1 carry 10 there, and that 10 must not turn up in the question.
        QTest::addColumn<QList<int>>("numbers"); // e1, f1, g1, j1
        addOutputColumns();
        const DrawScript none;
        // e1 and f1 are added here: 7 + (-3) = 4. A negative number after an operator goes in
        // brackets, while a negative first term stays bare, as in the row that starts with -5x.
        QTest::newRow("1: 7x + (-3x)") << 1 << QList<int>{7, -3, 10, 10} << none
                                       << "7x + (-3x)" << "4x" << "4x" << 1;
        // A total of 0 must be written as "0" and not as "0x" or as an empty answer. The next rows
        // hold the other special totals, where 1 and -1 lose their digit and become "x" and "-x".
        QTest::newRow("1: terms cancel") << 1 << QList<int>{7, -7, 10, 10} << none
                                         << "7x + (-7x)" << "0" << "0" << 1;
        QTest::newRow("1: unit x") << 1 << QList<int>{5, -4, 10, 10} << none << "5x + (-4x)"
                                   << "x" << "x" << 1;
        QTest::newRow("1: unit -x, negative first term bare")
            << 1 << QList<int>{-5, 4, 10, 10} << none << "-5x + 4x" << "-x" << "-x" << 1;
        // g1 is subtracted and j1 added, so y is 7 + 4 = 11 and x is 5 + 3 = 8. The first answer
        // gives x first and keeps a leading "+"; the second gives y first and drops it.
        QTest::newRow("2: 5x - (-7y) + 3x + 4y")
            << 2 << QList<int>{5, 3, -7, 4} << none << "5x - (-7y) + 3x + 4y" << "+8x+11y"
            << "11y+8x" << 2;
        // With x at 5 - 5 = 0 only -3 + 4 = 1 is left in y. The first form still carries its sign,
        // "+y", while the second is the bare "y".
        QTest::newRow("2: x cancels, y unit") << 2 << QList<int>{5, -5, 3, 4} << none
                                              << "5x - 3y + (-5x) + 4y" << "+y" << "y" << 2;
        QTest::newRow("2: everything cancels") << 2 << QList<int>{5, -5, 4, 4} << none
                                               << "5x - 4y + (-5x) + 4y" << "0" << "0" << 2;
        QTest::newRow("2: y cancels, -x left") << 2 << QList<int>{-3, 2, 5, 5} << none
                                               << "-3x - 5y + 2x + 5y" << "-x" << "-x" << 2;
        // In this kind g1 is added, and f1 and j1 are subtracted: x is 5 - (-4) = 9 and y is 6 - 9
        // = -3. A negative y already has its sign, so the second form needs no other change than
        // the order.
        QTest::newRow("3: 5x + 6y - (-4x) - 9y")
            << 3 << QList<int>{5, -4, 6, 9} << none << "5x + 6y - (-4x) - 9y" << "+9x-3y"
            << "-3y+9x" << 2;
        QTest::newRow("3: unit x with 5y") << 3 << QList<int>{9, 8, 10, 5} << none
                                           << "9x + 10y - 8x - 5y" << "+x+5y" << "5y+x" << 2;
        QTest::newRow("3: x - y") << 3 << QList<int>{9, 8, 10, 11} << none
                                  << "9x + 10y - 8x - 11y" << "+x-y" << "-y+x" << 2;
        QTest::newRow("4: -9x - 4x") << 4 << QList<int>{-9, 4, 10, 10} << none << "-9x - 4x"
                                     << "-13x" << "-13x" << 1;
        QTest::newRow("4: terms cancel") << 4 << QList<int>{-9, -9, 10, 10} << none
                                         << "-9x - (-9x)" << "0" << "0" << 1;
        // Three terms only, with j1 unused. The x terms cancel as 12 - 12 and subtracting -8y
        // leaves 8y.
        QTest::newRow("5: 12x - (-8y) - 12x") << 5 << QList<int>{12, 12, -8, 10} << none
                                              << "12x - (-8y) - 12x" << "+8y" << "8y" << 2;
        QTest::newRow("5: y term subtracted") << 5 << QList<int>{7, -3, 4, 10} << none
                                              << "7x - 4y - (-3x)" << "+10x-4y" << "-4y+10x"
                                              << 2;
        // This kind draws a third number and then its sign, where 2 gives plus and 1 gives minus:
        // -5 + 3 + 4 = 2. Its terms are written without brackets, so a negative one closes up to
        // its sign, as in "5x -3x -x".
        QTest::newRow("6: -5x + 3x + 4x, page 21")
            << 6 << QList<int>{-5, 3, 10, 10} << script().pick(4).pick(2) << "-5x + 3x + 4x"
            << "2x" << "2x" << 21;
        // A drawn 1 is written as a plain "x", and the total is 5 + 3 + 1 = 9. The page depends on
        // the numbers in this kind, so the rows cover pages 21, 22 and 23.
        QTest::newRow("6: 5x + 3x + x, page 23")
            << 6 << QList<int>{5, 3, 10, 10} << script().pick(1).pick(2) << "5x + 3x + x"
            << "9x" << "9x" << 23;
        QTest::newRow("6: 5x -3x -x, page 22")
            << 6 << QList<int>{5, -3, 10, 10} << script().pick(1).pick(1) << "5x -3x -x" << "x"
            << "x" << 22;
        QTest::newRow("6: -5x + 3x -14x, page 23")
            << 6 << QList<int>{-5, 3, 10, 10} << script().pick(14).pick(1) << "-5x + 3x -14x"
            << "-16x" << "-16x" << 23;
        // The third number brings the total to exactly 0: -5 + 3 + 2. The page is still set
        // although nothing is left of the terms.
        QTest::newRow("6: cancelling to 0, page 23")
            << 6 << QList<int>{-5, 3, 10, 10} << script().pick(2).pick(2) << "-5x + 3x + 2x"
            << "0" << "0" << 23;
        QTest::newRow("6: all negative, page 21")
            << 6 << QList<int>{-5, -3, 10, 10} << script().pick(2).pick(1) << "-5x -3x -2x"
            << "-10x" << "-10x" << 21;
        QTest::newRow("6: positive then negative third, page 21")
            << 6 << QList<int>{5, 3, 10, 10} << script().pick(2).pick(1) << "5x + 3x -2x"
            << "6x" << "6x" << 21;
        // The kind mixes powers: e1 and f1 count x^2 and g1 counts x. Here 5 - 5 removes the x^2
        // term and -(-3x) leaves 3x.
        QTest::newRow("7: 5x^2 - (-3x) - 5x^2")
            << 7 << QList<int>{5, 5, -3, 10} << none << "5x^2 - (-3x) - 5x^2" << "+3x" << "3x"
            << 25;
        QTest::newRow("7: 12x^2 - 7x - 5x^2")
            << 7 << QList<int>{12, 5, 7, 10} << none << "12x^2 - 7x - 5x^2" << "+7x^2-7x"
            << "-7x+7x^2" << 25;
        // The two terms name the same product with the letters in a different order, so they must
        // be collected: 4 - 5 = -1. The answers then offer both spellings of it.
        QTest::newRow("8: 4a^2b + (-5ba^2)") << 8 << QList<int>{4, -5, 10, 10} << none
                                             << "4a^2b + (-5ba^2)" << "-a^2b" << "-ba^2" << 25;
        QTest::newRow("8: unit a^2b") << 8 << QList<int>{6, -5, 10, 10} << none
                                      << "6a^2b + (-5ba^2)" << "a^2b" << "ba^2" << 25;
        // When only the x^2 term is left, the first and second forms are the same and both keep
        // the leading "+". That differs from a lone y term, whose second form has none.
        QTest::newRow("9: 3x^2 + (-7y) - 2x^2 - (-7y)")
            << 9 << QList<int>{3, 2, -7, -7} << none << "3x^2 + (-7y) - 2x^2 - (-7y)"
            << "+x^2" << "+x^2" << 25;
        QTest::newRow("9: y cancels, -x^2 left") << 9 << QList<int>{3, 4, 6, 6} << none
                                                 << "3x^2 + 6y - 4x^2 - 6y" << "-x^2" << "-x^2"
                                                 << 25;
    }
    void level1Kinds() {
        QFETCH(int, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(DrawScript, draws);
        // Sum number and score stay at their defaults, since the kind writer is not given the
        // module and cannot read them.
        auto m = freshModule();
        ExpressionWork v;
        v.e1 = numbers[0];
        v.f1 = numbers[1];
        v.g1 = numbers[2];
        v.j1 = numbers[3];
        // This must come after the four numbers are set and before the kind is written, because it
        // works on nothing but the contents of v.
        spellLevel1Terms(v);
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        ExpressionSum sum;
        // Rows with an empty script hold the writer to drawing nothing: any request would find no
        // scripted value, and checkOutputs looks at the faults.
        writeLevel1Kind(v, sum, r, kind);
        StorePracticeExpressionSum(*m, sum);
        checkOutputs(*m, source);
    }

    // ---- level 1: whole calls ----
    void level1Calls_data() {
        addWholeCallColumns();
        // Draw order of a level 1 call: e1, f1, the sign of e1, the sign of f1, then g1 with its
        // sign and j1 with its sign. below(true) makes a number negative, so 7 and 3 become 7 and
        // -3. g1 and j1 are drawn even though kind 1 does not show them.
        QTest::newRow("easy, sum 1: kind 1 with no kind draw")
            << true << 1 << 0.0
            << script().n(7, 10, 2).n(3, 12, 3).below(false).below(true).n(10, 50, 3)
                   .below(false).n(20, 50, 3).below(true)
            << "7x + (-3x)" << "4x" << "4x" << 1 << QStringList{};
        // The easy level asks for 1..3 and not for a kind number: a draw of 2 gives kind 4 here
        // and a draw of 3 gives kind 6 in the next row.
        QTest::newRow("easy, sum 4 at 50 %: drawn kind 4")
            << true << 4 << 50.0
            << script().n(9, 10, 2).n(4, 12, 3).below(true).below(false).n(10, 50, 3)
                   .below(false).n(20, 50, 3).below(false).pick(2)
            << "-9x - 4x" << "-13x" << "-13x" << 1 << QStringList{"1..3"};
        // The three bounds belong to three different choices: the kind, then the third number from
        // 1..20 and its sign from 1..2, both drawn inside kind 6.
        QTest::newRow("easy, sum 10 at 60 %: drawn kind 6")
            << true << 10 << 60.0
            << script().n(5, 10, 2).n(3, 12, 3).below(true).below(false).n(10, 50, 3)
                   .below(false).n(20, 50, 3).below(false).pick(3).pick(4).pick(2)
            << "-5x + 3x + 4x" << "2x" << "2x" << 21 << QStringList{"1..3", "1..20", "1..2"};
        // This row and the one at 80.1 % stand on either side of a limit. At exactly 80 the first
        // two numbers come from 50..100 and 35..70; just above 80 they come from 150..400 and
        // 100..250.
        QTest::newRow("sum 31 at 80 % takes rung 4")
            << false << 31 << 80.0
            << script().n(60, 50, 50).n(40, 35, 35).below(false).below(true).n(7, 50, 3)
                   .below(false).n(9, 50, 3).below(true).pick(2)
            << "60x - 7y + (-40x) + (-9y)" << "+20x-16y" << "-16y+20x" << 2
            << QStringList{"1..9"};
        QTest::newRow("sum 30 at 90 % takes rung 2")
            << false << 30 << 90.0
            << script().n(100, 120, 80).n(60, 130, 50).below(false).below(false).n(7, 50, 3)
                   .below(false).n(9, 50, 3).below(false).pick(1)
            << "100x + 60x" << "160x" << "160x" << 1 << QStringList{"1..9"};
        QTest::newRow("sum 31 at 80.1 % takes rung 1")
            << false << 31 << 80.1
            << script().n(150, 250, 150).n(100, 150, 100).below(false).below(false)
                   .n(7, 50, 3).below(false).n(9, 50, 3).below(false).pick(4)
            << "150x - 100x" << "50x" << "50x" << 1 << QStringList{"1..9"};
        // Sum 6 at exactly 50 % picks from kinds 1 to 6. The row at 50.1 % has the same number
        // ranges but picks from 1..9, so the limit itself still belongs to the smaller set.
        QTest::newRow("sum 6 at 50 %: start rung, kinds 1 to 6")
            << false << 6 << 50.0
            << script().n(12, 20, 2).n(12, 25, 5).below(false).below(false).n(8, 50, 3)
                   .below(true).n(9, 50, 3).below(false).pick(5)
            << "12x - (-8y) - 12x" << "+8y" << "8y" << 2 << QStringList{"1..6"};
        QTest::newRow("sum 15 at 60 %: start rung, kinds 1 to 9")
            << false << 15 << 60.0
            << script().n(4, 20, 2).n(5, 25, 5).below(false).below(true).n(8, 50, 3)
                   .below(true).n(9, 50, 3).below(false).pick(8)
            << "4a^2b + (-5ba^2)" << "-a^2b" << "-ba^2" << 25 << QStringList{"1..9"};
        QTest::newRow("sum 6 at 50.1 %: kind 7 reachable")
            << false << 6 << 50.1
            << script().n(5, 20, 2).n(5, 25, 5).below(false).below(false).n(3, 50, 3)
                   .below(true).n(9, 50, 3).below(false).pick(7)
            << "5x^2 - (-3x) - 5x^2" << "+3x" << "3x" << 25 << QStringList{"1..9"};
    }
    void level1Calls() {
        QFETCH(bool, easy);
        QFETCH(int, n);
        QFETCH(double, score);
        QFETCH(DrawScript, draws);
        QFETCH(QStringList, kindBounds);
        auto m = freshModule(n, score);
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        // Run from the first draw, the call chooses the number ranges and the kind itself, so a
        // wrong range shows up as a number or bound that differs from the row.
        CASE1Sums(*m, r, easy);
        checkOutputs(*m, source);
        // The text alone would not show a kind picked from too wide a range, since the scripted
        // pick gives the same kind either way. The recorded bounds do.
        QCOMPARE(source.askedBounds(), kindBounds);
    }

    // ---- level 2: whole calls ----
    void level2Calls_data() {
        addWholeCallColumns();
        const QStringList noRange;
        // Draw order: two factors, their signs, a third factor with its sign, the letter as a
        // character code, then a number that selects the band. Code 98 is "b" and its partner is
        // "c". The third factor is drawn even though this band leaves it out: -7 times -3 gives
        // 21.
        QTest::newRow("band 1: -7b * (-3c)")
            << true << 1 << 0.0
            << script().n(7, 7, 2).n(3, 5, 2).below(true).below(true).n(5, 11, 2).below(false)
                   .n(98, 3, 97).n(5, 63, 1)
            << "-7b * (-3c)" << "21bc" << "21cb" << 3 << noRange;
        // A band number of 20 takes the form with three factors: 4 * -5 * 3 = -60. The two answers
        // differ only in the order of the letters.
        QTest::newRow("band 2: 4a * (-5b) * 3")
            << true << 1 << 0.0
            << script().n(4, 7, 2).n(5, 5, 2).below(false).below(true).n(3, 11, 2).below(false)
                   .n(97, 3, 97).n(20, 63, 1)
            << "4a * (-5b) * 3" << "-60ab" << "-60ba" << 3 << noRange;
        // The letter draw reaches 100, which is "d", and its partner is "g", not the next letter
        // as it is after "a" and "b".
        QTest::newRow("letters d and g: 3d * (-4g)")
            << true << 1 << 0.0
            << script().n(3, 7, 2).n(4, 5, 2).below(false).below(true).n(5, 11, 2).below(false)
                   .n(100, 3, 97).n(1, 63, 1)
            << "3d * (-4g)" << "-12dg" << "-12gd" << 3 << noRange;
        // The dividend is built from the wanted quotient, 4 * 3 = 12, so the division comes out
        // whole. Both signs were drawn positive, yet the divisor is shown as -3a. The quotient -4b
        // is then multiplied by the extra 5b to give -20b^2.
        QTest::newRow("band 3 extra factor: 12ab ÷ (-3a) * 5b")
            << true << 1 << 0.0
            << script().n(4, 7, 2).n(3, 5, 2).below(false).below(false).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 63, 1).n(5, 5, 2).above(false).rnd(0.75)
            << "12ab ÷ (-3a) * 5b" << "-20b^2" << "-20b^2" << 4 << noRange;
        // A larger quotient is divided again instead of being multiplied: 10 * 5 gives the 50, and
        // 10 is even, so "÷ 2" follows and leaves 5b. An odd multiple of 3 such as 15 gets "÷ 3"
        // in the next row.
        QTest::newRow("band 3 halved: -50ab ÷ (-5a) ÷ 2")
            << false << 25 << 60.0
            << script().n(10, 20, 8).n(5, 7, 5).below(false).below(true).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 99, 1)
            << "-50ab ÷ (-5a) ÷ 2" << "5b" << "5b" << 4 << noRange;
        QTest::newRow("band 3 thirded: -75ab ÷ (-5a) ÷ 3")
            << false << 25 << 60.0
            << script().n(15, 20, 8).n(5, 7, 5).below(false).below(true).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 99, 1)
            << "-75ab ÷ (-5a) ÷ 3" << "5b" << "5b" << 4 << noRange;
        QTest::newRow("band 3 plain quotient 11")
            << false << 25 << 60.0
            << script().n(11, 20, 8).n(5, 7, 5).below(false).below(true).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 99, 1)
            << "-55ab ÷ (-5a)" << "11b" << "11b" << 4 << noRange;
        // 25 divides by neither 2 nor 3, so like 11 it stays a plain quotient.
        QTest::newRow("band 3 plain quotient 25")
            << false << 25 << 60.0
            << script().n(25, 20, 8).n(5, 7, 5).below(false).below(true).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 99, 1)
            << "-125ab ÷ (-5a)" << "25b" << "25b" << 4 << noRange;
        // For this early sum the band number comes from a narrower range: even a draw of 0.999,
        // almost the top, stays in band 3. The last draw of 0.25 puts the extra factor in "a",
        // where 0.75 would put it in the second letter, so -4b * -2a = 8ab.
        QTest::newRow("sum 5 at 100 %: narrow band draw, extra factor in a")
            << false << 5 << 100.0
            << script().n(4, 7, 3).n(5, 5, 5).below(false).below(false).n(5, 11, 2).rnd(0.55)
                   .n(97, 3, 97).rnd(0.999).n(2, 5, 2).above(true).rnd(0.25)
            << "20ab ÷ (-5a) * (-2a)" << "8ab" << "8ba" << 4 << noRange;
        // The draw after the band number is the power, 2 or 3, and the one after that chooses the
        // letter of the third factor. At 0.25 it joins the cube as a^4; at 0.75, in the next row,
        // it gives b^2 instead.
        QTest::newRow("band 4: 5a^3 * (-6b) * 4a")
            << false << 8 << 60.0
            << script().n(5, 7, 3).n(6, 5, 5).below(false).below(true).n(4, 11, 2).below(false)
                   .n(97, 3, 97).n(70, 99, 1).n(3, 1, 2).rnd(0.25)
            << "5a^3 * (-6b) * 4a" << "-120a^4b" << "-120ba^4" << 45 << noRange;
        QTest::newRow("band 4 third term in the second letter")
            << false << 8 << 60.0
            << script().n(5, 7, 3).n(6, 5, 5).below(false).below(true).n(4, 11, 2).below(false)
                   .n(97, 3, 97).n(70, 99, 1).n(3, 1, 2).rnd(0.75)
            << "5a^3 * (-6b) * 4b" << "-120a^3b^2" << "-120b^2a^3" << 45 << noRange;
        // The draw of 0.75 in the place of the third sign puts the divisor in the second letter,
        // while 0.55 puts it in the first. The extra factor then takes the other letter with no
        // draw of its own: -6bc * 3b = -18b^2c.
        QTest::newRow("band 5 extra factor: 30bc^2 ÷ (-5c) * 3b")
            << false << 8 << 60.0
            << script().n(6, 7, 3).n(5, 5, 5).below(false).below(false).n(5, 11, 2).rnd(0.75)
                   .n(98, 3, 97).n(90, 99, 1).n(2, 1, 2).n(3, 5, 2).above(false)
            << "30bc^2 ÷ (-5c) * 3b" << "-18b^2c" << "-18cb^2" << 45 << noRange;
        QTest::newRow("band 5 coefficient 12: plain quotient")
            << false << 25 << 60.0
            << script().n(12, 20, 8).n(5, 7, 5).below(false).below(false).n(5, 11, 2).rnd(0.75)
                   .n(98, 3, 97).n(90, 99, 1).n(3, 1, 2)
            << "60bc^3 ÷ (-5c)" << "-12bc^2" << "-12c^2b" << 45 << noRange;
        // Dividing by -5b removes the first letter altogether, so only c^2 is left and both
        // answers are the same.
        QTest::newRow("band 5 divisor in the first letter")
            << false << 25 << 60.0
            << script().n(12, 20, 8).n(5, 7, 5).below(false).below(false).n(5, 11, 2).rnd(0.55)
                   .n(98, 3, 97).n(90, 99, 1).n(2, 1, 2)
            << "60bc^2 ÷ (-5b)" << "-12c^2" << "-12c^2" << 45 << noRange;
    }
    void level2Calls() {
        QFETCH(bool, easy);
        QFETCH(int, n);
        QFETCH(double, score);
        QFETCH(DrawScript, draws);
        QFETCH(QStringList, kindBounds);
        auto m = freshModule(n, score);
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        CASE2Sums(*m, r, easy);
        checkOutputs(*m, source);
        QCOMPARE(source.askedBounds(), kindBounds);
    }

    // ---- level 3: each kind from its entry numbers ----
    void level3Kinds_data() {
        QTest::addColumn<int>("kind");
        // Magnitudes only, since the signs are among the scripted draws. Where g1 is 9 and no 9
        // appears in the question, the kind draws its own number in its place.
        QTest::addColumn<QList<int>>("numbers"); // e1, f1, g1 on entry
        addOutputColumns();
        // Signs come first: below(false) keeps 5, above(false) keeps 3 and below(true) turns 4
        // into -4. The product binds before the sum, so the total is 5 - 12 = -7. The 7 is drawn
        // too, but only shape 2 writes it.
        QTest::newRow("1: 5a +3 * (-4a)")
            << 1 << QList<int>{5, 3, 4}
            << script().below(false).above(false).below(true).n(7, 17, 3).below(false).pick(1)
            << "5a +3 * (-4a)" << "-7a" << "-7a" << 5;
        QTest::newRow("1, shape 2: 5a +3 * (-4a) -7a")
            << 1 << QList<int>{5, 3, 4}
            << script().below(false).above(false).below(true).n(7, 17, 3).below(true).pick(2)
            << "5a +3 * (-4a) -7a" << "-14a" << "-14a" << 5;
        QTest::newRow("1: 12a -3 * 4a cancels")
            << 1 << QList<int>{12, 3, 4}
            << script().below(false).above(true).below(false).n(5, 17, 3).below(false).pick(1)
            << "12a -3 * 4a" << "0" << "0" << 5;
        // A first number of 1 is raised to 2 before the sum is worked out, so the answer is 2 - 12
        // = -10 and not -11.
        QTest::newRow("1: a first number of 1 becomes 2")
            << 1 << QList<int>{1, 3, 4}
            << script().below(false).above(false).below(false).n(5, 17, 3).below(false).pick(1)
            << "2a -3 * 4a" << "-10a" << "-10a" << 5;
        QTest::newRow("1: unit answer a")
            << 1 << QList<int>{5, 2, 2}
            << script().below(false).above(false).below(false).n(5, 17, 3).below(false).pick(1)
            << "5a -2 * 2a" << "a" << "a" << 5;
        QTest::newRow("2: 5 * (-3b) +7b")
            << 2 << QList<int>{5, 3, 4}
            << script().below(false).above(true).below(false).n(7, 17, 3).below(false).pick(1)
            << "5 * (-3b) +7b" << "-8b" << "-8b" << 5;
        QTest::newRow("2, shape 2: 5 * (-3b) -4b +7b")
            << 2 << QList<int>{5, 3, 4}
            << script().below(false).above(true).below(false).n(7, 17, 3).below(false).pick(2)
            << "5 * (-3b) -4b +7b" << "-12b" << "-12b" << 5;
        // Subtracting a negative middle term is written "-(-4b)", and the total is -6 + 4 - 5 =
        // -7.
        QTest::newRow("2, shape 2: -2 * 3b -(-4b) -5b")
            << 2 << QList<int>{2, 3, 4}
            << script().below(true).above(false).below(true).n(5, 17, 3).below(true).pick(2)
            << "-2 * 3b -(-4b) -5b" << "-7b" << "-7b" << 5;
        QTest::newRow("2: unit answer -b")
            << 2 << QList<int>{2, 3, 4}
            << script().below(false).above(true).below(false).n(5, 17, 3).below(false).pick(1)
            << "2 * (-3b) +5b" << "-b" << "-b" << 5;
        // The bracket is multiplied out and then like terms are collected: 12c - 9c = 3c and -7 -
        // 20 = -27. From here on the second form keeps its leading sign even when that is a "+".
        QTest::newRow("3: -7 + 4(3c -5) -9c")
            << 3 << QList<int>{4, 3, 5}
            << script().n(7, 17, 3).below(true).below(false).above(false).below(true)
                   .n(9, 15, 2).below(true)
            << "-7 + 4(3c -5) -9c" << "+3c-27" << "-27+3c" << 6;
        QTest::newRow("3: both terms cancel")
            << 3 << QList<int>{2, 3, 5}
            << script().n(10, 17, 3).below(true).below(false).above(true).below(false)
                   .n(6, 15, 2).below(false)
            << "-10 + 2(-3c +5) +6c" << "0" << "0" << 6;
        QTest::newRow("3: multiplier 1 is a bare plus")
            << 3 << QList<int>{1, 3, 5}
            << script().n(7, 17, 3).below(true).below(false).above(false).below(true)
                   .n(9, 15, 2).below(true)
            << "-7 +(3c -5) -9c" << "-6c-12" << "-12-6c" << 6;
        // A multiplier of -1 is written as a bare "-(" and must still change both signs inside: c
        // is -3 - 9 = -12 and the number is -7 + 5 = -2.
        QTest::newRow("3: multiplier -1 is a bare minus")
            << 3 << QList<int>{1, 3, 5}
            << script().n(7, 17, 3).below(true).below(true).above(false).below(true)
                   .n(9, 15, 2).below(true)
            << "-7 -(3c -5) -9c" << "-12c-2" << "-2-12c" << 6;
        // 15 and 3 share the factor 3, so 3 is raised to 5. That pair now shares 5, and it is left
        // so because the rule is applied only once.
        QTest::newRow("3: the nudge looks once (-15c +5)")
            << 3 << QList<int>{2, 15, 3}
            << script().n(7, 17, 3).below(false).below(false).above(true).below(false)
                   .n(4, 15, 2).below(false)
            << "7 + 2(-15c +5) +4c" << "-26c+17" << "+17-26c" << 6;
        QTest::newRow("3: a number of 1 is +1")
            << 3 << QList<int>{2, 3, 5}
            << script().n(11, 17, 3).below(false).below(false).above(false).below(true)
                   .n(5, 15, 2).below(false)
            << "11 + 2(3c -5) +5c" << "+11c+1" << "+1+11c" << 6;
        QTest::newRow("4: 3(2d -5e) + 7d -4e")
            << 4 << QList<int>{2, 5, 9}
            << script().n(7, 18, 2).n(3, 4, 2).below(false).above(true).below(false)
                   .n(4, 15, 2).below(true)
            << "3(2d -5e) + 7d -4e" << "+13d-19e" << "-19e+13d" << 6;
        // The practice style puts a blank between the bracket and a leading "-d". The test-paper
        // row of the same kind expects none, so the two styles must not be merged.
        QTest::newRow("4: a bracket opening with -d")
            << 4 << QList<int>{1, 5, 9}
            << script().n(7, 18, 2).n(3, 4, 2).below(true).above(false).below(true)
                   .n(4, 15, 2).below(true)
            << "3( -d + 5e) -7d -4e" << "-10d+11e" << "+11e-10d" << 6;
        // 33 and 9 share 3, which raises 9 to 11. The new pair shares 11 and is kept, giving 66 +
        // 7 = 73 and -22 + 5 = -17.
        QTest::newRow("4: the nudge raises 9 to 11 beside 33")
            << 4 << QList<int>{33, 9, 9}
            << script().n(7, 18, 2).n(2, 4, 2).below(false).above(false).below(false)
                   .n(5, 15, 2).below(false)
            << "2(33d -11e) + 7d +5e" << "+73d-17e" << "-17e+73d" << 6;
        // The second bracket's multiplier, 4, is drawn before the first one's, 3. Totals: 6 + 12 =
        // 18 in x and -15 + 28 = 13 in y.
        QTest::newRow("5: 3(2x -5y) + 4(3x + 7y)")
            << 5 << QList<int>{2, 5, 3}
            << script().n(7, 10, 3).below(false).below(false).above(false).n(4, 4, 1)
                   .below(false).n(3, 3, 2)
            << "3(2x -5y) + 4(3x + 7y)" << "+18x+13y" << "+13y+18x" << 7;
        QTest::newRow("5: nudge to -y, multiplier +1")
            << 5 << QList<int>{6, 3, 3}
            << script().n(7, 10, 3).below(false).below(true).above(false).n(1, 4, 1)
                   .below(false).n(2, 3, 2)
            << "2(6x -y) +(3x + 7y)" << "+15x+5y" << "+5y+15x" << 7;
        QTest::newRow("5: multiplier -1")
            << 5 << QList<int>{6, 3, 3}
            << script().n(7, 10, 3).below(false).below(true).above(false).n(1, 4, 1)
                   .below(true).n(2, 3, 2)
            << "2(6x -y) -(3x + 7y)" << "+9x-9y" << "-9y+9x" << 7;
        QTest::newRow("6: 3[-5x + 2(3x -5y)] + 7y")
            << 6 << QList<int>{3, 5, 9}
            << script().n(7, 18, 2).below(false).n(5, 10, 3).below(true).n(2, 4, 1)
                   .below(false).below(false).n(3, 4, 1)
            << "3[-5x + 2(3x -5y)] + 7y" << "+3x-23y" << "-23y+3x" << 8;
        // An outer multiplier drawn as 1 is turned into a minus in front of the square bracket.
        // Inside stands x - 10y, so the result is -x + 10y + 7y.
        QTest::newRow("6: multiplier 1 becomes -[")
            << 6 << QList<int>{3, 5, 9}
            << script().n(7, 18, 2).below(false).n(5, 10, 3).below(true).n(2, 4, 1)
                   .below(false).below(false).n(1, 4, 1)
            << "-[-5x + 2(3x -5y)] + 7y" << "-x+17y" << "+17y-x" << 8;
        QTest::newRow("6: nudge of -3 beside 3 gives -y")
            << 6 << QList<int>{3, 5, 9}
            << script().n(7, 18, 2).below(false).n(3, 10, 3).below(true).n(2, 4, 1)
                   .below(false).below(false).n(3, 4, 1)
            << "3[-5x + 2(3x -y)] + 7y" << "+3x+y" << "+y+3x" << 8;
        QTest::newRow("6: bracket multiplier 1 is a bare plus")
            << 6 << QList<int>{3, 5, 9}
            << script().n(7, 18, 2).below(false).n(5, 10, 3).below(true).n(1, 4, 1)
                   .below(false).below(false).n(3, 4, 1)
            << "3[-5x +(3x -5y)] + 7y" << "-6x-8y" << "-8y-6x" << 8;
        // f1 goes from 4 to 5 where both multipliers are 2: 2 * (5 + 6) = 22 in x and 20 - 7 = 13
        // in y. The test-paper row with multipliers of 3 keeps an f1 of 2.
        QTest::newRow("6: the parity test raises f1 4 to 5")
            << 6 << QList<int>{3, 4, 9}
            << script().n(7, 18, 2).below(true).n(5, 10, 3).below(false).n(2, 4, 1)
                   .below(false).below(false).n(2, 4, 1)
            << "2[5x + 2(3x + 5y)] -7y" << "+22x+13y" << "+13y+22x" << 8;
        QTest::newRow("7: 4x -2x(3y + 4) -7xy")
            << 7 << QList<int>{3, 4, 9}
            << script().n(7, 18, 2).below(false).n(4, 10, 3).below(false).below(true)
                   .n(2, 4, 1).below(true)
            << "4x -2x(3y + 4) -7xy" << "-4x-13xy" << "-13xy-4x" << 9;
        // Both totals vanish together, 6x - 6x and 10xy - 10xy, and the answer has to fall back to
        // a single "0".
        QTest::newRow("7: both coefficients 0")
            << 7 << QList<int>{5, 6, 9}
            << script().n(10, 18, 2).below(false).n(3, 10, 3).below(true).below(true)
                   .n(2, 4, 1).below(false)
            << "6x + 2x(5y -3) -10xy" << "0" << "0" << 9;
        QTest::newRow("7: nudge to -1: (9y -1)")
            << 7 << QList<int>{9, 4, 9}
            << script().n(7, 18, 2).below(false).n(3, 10, 3).below(true).below(false)
                   .n(2, 4, 1).below(false)
            << "-4x + 2x(9y -1) + 7xy" << "-6x+25xy" << "+25xy-6x" << 9;
        QTest::newRow("8: 2z(5x -2y) -3z(4x + 3y)")
            << 8 << QList<int>{5, 2, 4}
            << script().n(3, 10, 3).below(false).below(true).above(false).n(3, 4, 1)
                   .below(true).n(2, 3, 1)
            << "2z(5x -2y) -3z(4x + 3y)" << "-2xz-13yz" << "-13yz-2xz" << 9;
        // A first multiplier of 1 leaves a blank in front of the z, and the comparison is exact,
        // so the blank belongs to the expected question.
        QTest::newRow("8: leading blank and a nudged -y")
            << 8 << QList<int>{6, 3, 4}
            << script().n(5, 10, 3).below(false).below(true).above(false).n(2, 4, 1)
                   .below(false).n(1, 3, 1)
            << " z(6x -y) + 2z(4x + 5y)" << "+14xz+9yz" << "+9yz+14xz" << 9;
        QTest::newRow("9: 12pq +3q[7 -2(3p + 5)]")
            << 9 << QList<int>{3, 7, 9}
            << script().n(12, 18, 2).n(5, 10, 3).below(false).n(2, 3, 1).below(false)
                   .below(true).n(3, 3, 1).below(false)
            << "12pq +3q[7 -2(3p + 5)]" << "-6pq-9q" << "-9q-6pq" << 10;
        // The outer minus acts on the bracket's numbers too: 7 - 8 = -1 turns into +q, while 10pq
        // - 10pq is gone.
        QTest::newRow("9: pq cancels, +q left")
            << 9 << QList<int>{5, 7, 9}
            << script().n(10, 18, 2).n(4, 10, 3).below(true).n(2, 3, 1).below(false)
                   .below(false).n(1, 3, 1).below(true)
            << "10pq -q[7 +2(5p -4)]" << "+q" << "+q" << 10;
        QTest::newRow("9: short nudge raises k1 3 to 5")
            << 9 << QList<int>{4, 9, 9}
            << script().n(12, 18, 2).n(5, 10, 3).below(false).n(3, 3, 1).below(false)
                   .below(false).n(2, 3, 1).below(false)
            << "12pq +2q[9 +5(4p + 5)]" << "+52pq+68q" << "+68q+52pq" << 10;
        // Worked from the inside out: 2(3p - 4) + 7 is 6p - 1, times -3 is -18p + 3, plus 5p is
        // -13p + 3, and the factor 2r gives -26pr + 6r.
        QTest::newRow("10: 2r{5p -3[2(3p -4) +7]}")
            << 10 << QList<int>{5, 7, 9}
            << script().n(4, 10, 2).below(true).n(3, 8, 1).n(3, 3, 1).n(2, 3, 1).above(false)
                   .below(false).below(false).below(true).n(2, 2, 1).below(false)
            << "2r{5p -3[2(3p -4) +7]}" << "-26pr+6r" << "+6r-26pr" << 11;
        QTest::newRow("10: pr cancels")
            << 10 << QList<int>{6, 7, 9}
            << script().n(5, 10, 2).below(false).n(3, 8, 1).n(1, 3, 1).n(2, 3, 1).above(false)
                   .below(false).below(false).below(true).n(1, 2, 1).below(false)
            << "r{6p -[2(3p +5) +7]}" << "-17r" << "-17r" << 11;
        QTest::newRow("10: bracket multiplier 1 taken as -1")
            << 10 << QList<int>{5, 7, 9}
            << script().n(4, 10, 2).below(false).n(3, 8, 1).n(2, 3, 1).n(1, 3, 1).above(false)
                   .below(false).below(false).below(false).n(2, 2, 1).below(false)
            << "2r{5p +2[-(3p +4) +7]}" << "-2pr+12r" << "+12r-2pr" << 11;
        // The inner number is -4 beside an even p coefficient, so it moves up by one to -3. The
        // sum is then -(5 + 12) = -17 in pr and -(3 * 1) = -3 in r.
        QTest::newRow("10: negated 4 beside even p is nudged to -3")
            << 10 << QList<int>{5, 7, 9}
            << script().n(4, 10, 2).below(true).n(2, 8, 1).n(3, 3, 1).n(2, 3, 1).above(false)
                   .below(false).below(false).below(false).n(1, 2, 1).below(true)
            << "-r{5p +3[2(2p -3) +7]}" << "-17pr-3r" << "-3r-17pr" << 11;
        // The products with x raise the power: 3x * 4x joins 6x^2 to make 18x^2, and 3x * 7 joins
        // -5x to make 16x.
        QTest::newRow("11: -5x + 3x(4x + 7) + 6x^2")
            << 11 << QList<int>{4, 5, 9}
            << script().n(6, 18, 2).below(false).n(7, 10, 3).below(false).below(false)
                   .n(3, 4, 1).below(false)
            << "-5x + 3x(4x + 7) + 6x^2" << "+16x+18x^2" << "+18x^2+16x" << 12;
        QTest::newRow("12: 2x(3x + 4y) -3x(7x -5y)")
            << 12 << QList<int>{3, 4, 7}
            << script().n(5, 10, 3).below(true).below(false).above(false).n(3, 4, 1)
                   .below(true).n(2, 3, 1)
            << "2x(3x + 4y) -3x(7x -5y)" << "-15x^2+23xy" << "+23xy-15x^2" << 12;
        QTest::newRow("12: multiplier 1 leaves a leading blank")
            << 12 << QList<int>{3, 4, 7}
            << script().n(5, 10, 3).below(true).below(false).above(false).n(3, 4, 1)
                   .below(true).n(1, 3, 1)
            << " x(3x + 4y) -3x(7x -5y)" << "-18x^2+19xy" << "+19xy-18x^2" << 12;
    }
    void level3Kinds() {
        QFETCH(int, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(DrawScript, draws);
        auto m = freshModule();
        ExpressionWork v;
        v.e1 = numbers[0];
        v.f1 = numbers[1];
        v.g1 = numbers[2];
        ScriptedRandomSource source;
        draws.load(source);
        Random gen(source);
        ExpressionSum sum;
        // The level 3 writers take the three entry numbers without any spelling step beforehand,
        // unlike level 1.
        writeLevel3Kind(v, sum, gen, kind);
        StorePracticeExpressionSum(*m, sum);
        checkOutputs(*m, source);
    }

    // ---- level 3: whole calls ----
    void level3Calls_data() {
        addWholeCallColumns();
        // The draws of kind 1 on their own, appended below after the call's opening draws, so that
        // this row stands for the same sum as the first row of level3Kinds.
        const DrawScript kind1 =
            script().below(false).above(false).below(true).n(7, 17, 3).below(false).pick(1);
        // The kind itself comes from n(1, 1, 1), which is 1 or 2. The expected "1..2" is the later
        // pick of the shape inside kind 1, not the choice of kind.
        QTest::newRow("easy: kind drawn from 1..2 whatever N")
            << true << 50 << 100.0
            << script().n(5, 9, 1).n(3, 8, 2).n(4, 10, 2).n(1, 1, 1).then(kind1)
            << "5a +3 * (-4a)" << "-7a" << "-7a" << 5 << QStringList{"1..2"};
        // The opening draws are e1, f1, g1 and then the kind, here 1 to 12. That choice leaves no
        // bounds entry, so its range is held only by the span written in the script.
        QTest::newRow("sum 15 at 60 %: start rung, kinds 1 to 12")
            << false << 15 << 60.0
            << script().n(4, 12, 1).n(3, 8, 2).n(5, 10, 2).n(3, 11, 1).n(7, 17, 3).below(true)
                   .below(false).above(false).below(true).n(9, 15, 2).below(true)
            << "-7 + 4(3c -5) -9c" << "+3c-27" << "-27+3c" << 6 << QStringList{};
        QTest::newRow("sum 5 at 100 %: kinds 1 to 6")
            << false << 5 << 100.0
            << script().n(2, 12, 1).n(5, 8, 2).n(5, 10, 2).n(4, 5, 1).n(7, 18, 2).n(3, 4, 2)
                   .below(false).above(true).below(false).n(4, 15, 2).below(true)
            << "3(2d -5e) + 7d -4e" << "+13d-19e" << "-19e+13d" << 6 << QStringList{};
        // At 80 % the first number comes from 1..25 and the second from 5..12. The row for sum 30
        // expects 8..35 and 5..15 instead.
        QTest::newRow("sum 31 at 80 % takes rung 5")
            << false << 31 << 80.0
            << script().n(2, 24, 1).n(5, 7, 5).n(3, 10, 2).n(5, 11, 1).n(7, 10, 3).below(false)
                   .below(false).above(false).n(4, 4, 1).below(false).n(3, 3, 2)
            << "3(2x -5y) + 4(3x + 7y)" << "+18x+13y" << "+13y+18x" << 7 << QStringList{};
        QTest::newRow("sum 30 at 90 % takes rung 3")
            << false << 30 << 90.0
            << script().n(8, 27, 8).n(5, 10, 5).n(5, 10, 2).n(11, 11, 1).n(6, 18, 2)
                   .below(false).n(7, 10, 3).below(false).below(false).n(3, 4, 1).below(false)
            << "-5x + 3x(8x + 7) + 6x^2" << "+16x+30x^2" << "+30x^2+16x" << 12
            << QStringList{};
    }
    void level3Calls() {
        QFETCH(bool, easy);
        QFETCH(int, n);
        QFETCH(double, score);
        QFETCH(DrawScript, draws);
        QFETCH(QStringList, kindBounds);
        auto m = freshModule(n, score);
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        CASE3Sums(*m, r, easy);
        checkOutputs(*m, source);
        QCOMPARE(source.askedBounds(), kindBounds);
    }

    // The test paper's generators are the same kinds written to the paper's slot, with a
    // few spellings of their own; these are its worked sums, built from the shared pieces
    // the way its generators will be (its level-1 kinds 6 and 9 are kinds 9 and 6 here).
    void testPaperStyle_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("numbers");
        addOutputColumns();
        const DrawScript none;
        // The value the test puts into w beforehand. Rows that expect it require the store step to
        // leave the page alone, while the other rows require it to be overwritten.
        const int untouched = 77;
        QTest::newRow("1/1: 7x + (-5x)") << 1 << 1 << QList<int>{7, -5, 10, 10} << none
                                         << "7x + (-5x)" << "2x" << "2x" << 1;
        QTest::newRow("1/2: a unit y total gives y+P")
            << 1 << 2 << QList<int>{7, 5, 3, 4} << none << "7x - 3y + 5x + 4y" << "+12x+y"
            << "y+12x" << 2;
        QTest::newRow("1/3: a unit y total keeps its + in the second form")
            << 1 << 3 << QList<int>{9, 8, 10, 9} << none << "9x + 10y - 8x - 9y" << "+x+y"
            << "+y+x" << 2;
        QTest::newRow("1/3: x - y") << 1 << 3 << QList<int>{9, 8, 10, 11} << none
                                    << "9x + 10y - 8x - 11y" << "+x-y" << "-y+x" << 2;
        // The label follows the test paper's numbering, while the second column holds the writer's
        // own kind, 9. The totals are 7 + 5 = 12 and 3 + 4 = 7.
        QTest::newRow("1/6: 7x^2 + 3y - (-5x^2) - (-4y)")
            << 1 << 9 << QList<int>{7, -5, 3, -4} << none << "7x^2 + 3y - (-5x^2) - (-4y)"
            << "+12x^2+7y" << "7y+12x^2" << 25;
        QTest::newRow("1/9: 7x -5x -x leaves the lesson page")
            << 1 << 6 << QList<int>{7, -5, 10, 10} << script().pick(1).pick(1) << "7x -5x -x"
            << "x" << "x" << untouched;
        QTest::newRow("1/9: -7x + 5x + 2x") << 1 << 6 << QList<int>{-7, 5, 10, 10}
                                            << script().pick(2).pick(2) << "-7x + 5x + 2x" << "0"
                                            << "0" << untouched;
        // Level 2 needs no starting numbers or kind, so both are empty here; the factors and the
        // band come from the draws alone. The spans of 70 from 3 and 8 from 5 must agree with the
        // pairs passed to makeLevel2Sum below.
        QTest::newRow("2/1: 7a * (-6b)")
            << 2 << 0 << QList<int>{}
            << script().n(7, 70, 3).n(6, 8, 5).below(false).below(true).n(5, 11, 2).below(false)
                   .n(97, 3, 97).n(5, 99, 1)
            << "7a * (-6b)" << "-42ab" << "-42ba" << 3;
        // 14 * 7 gives 98, made negative by the first sign. With a negative dividend the divisor
        // stays a plain 7b, and the even 14 is halved to leave -7a.
        QTest::newRow("2/3: -98ab ÷ 7b ÷ 2")
            << 2 << 0 << QList<int>{}
            << script().n(14, 70, 3).n(7, 8, 5).below(true).below(false).n(5, 11, 2).rnd(0.75)
                   .n(97, 3, 97).n(40, 99, 1)
            << "-98ab ÷ 7b ÷ 2" << "-7a" << "-7a" << 4;
        QTest::newRow("2/5: 36ab^3 ÷ (-9b) * (-3a)")
            << 2 << 0 << QList<int>{}
            << script().n(4, 70, 3).n(9, 8, 5).below(false).below(false).n(5, 11, 2).rnd(0.75)
                   .n(97, 3, 97).n(90, 99, 1).n(3, 1, 2).n(3, 5, 2).above(true)
            << "36ab^3 ÷ (-9b) * (-3a)" << "12a^2b^2" << "12b^2a^2" << 45;
        QTest::newRow("3/1: 5a -3 * 4a")
            << 3 << 1 << QList<int>{5, 3, 4}
            << script().below(false).above(true).below(false).n(7, 17, 3).below(false).pick(1)
            << "5a -3 * 4a" << "-7a" << "-7a" << 5;
        QTest::newRow("3/1: 5a -3 * 4a +7a")
            << 3 << 1 << QList<int>{5, 3, 4}
            << script().below(false).above(true).below(false).n(7, 17, 3).below(false).pick(2)
            << "5a -3 * 4a +7a" << "0" << "0" << 5;
        QTest::newRow("3/2: -4 * 3b -(-2b) -6b")
            << 3 << 2 << QList<int>{4, 3, 2}
            << script().below(true).above(false).below(true).n(6, 17, 3).below(true).pick(2)
            << "-4 * 3b -(-2b) -6b" << "-16b" << "-16b" << 5;
        QTest::newRow("3/3: 7 + 5(-3c +4) -2c")
            << 3 << 3 << QList<int>{5, 3, 4}
            << script().n(7, 17, 3).below(false).below(false).above(true).below(false)
                   .n(2, 15, 2).below(true)
            << "7 + 5(-3c +4) -2c" << "-17c+27" << "+27-17c" << 6;
        QTest::newRow("3/4: 3(2d + 5e) -4d -7e")
            << 3 << 4 << QList<int>{2, 5, 9}
            << script().n(4, 18, 2).n(3, 4, 2).below(false).above(false).below(true)
                   .n(7, 15, 2).below(true)
            << "3(2d + 5e) -4d -7e" << "+2d+8e" << "+8e+2d" << 6;
        QTest::newRow("3/4: a bracket opening with -d has no blank")
            << 3 << 4 << QList<int>{1, 5, 9}
            << script().n(4, 18, 2).n(3, 4, 2).below(true).above(false).below(true)
                   .n(7, 15, 2).below(true)
            << "3(-d + 5e) -4d -7e" << "-7d+8e" << "+8e-7d" << 6;
        // The practice rows of kind 5 have one more draw, an above, between the signs and the
        // second multiplier. Adding it here would shift each later draw by one.
        QTest::newRow("3/5: no second coin on the y-term")
            << 3 << 5 << QList<int>{2, 5, 3}
            << script().n(7, 10, 3).below(false).below(false).n(4, 4, 1).below(false)
                   .n(3, 3, 2)
            << "3(2x -5y) + 4(3x + 7y)" << "+18x+13y" << "+13y+18x" << 7;
        QTest::newRow("3/6: 3[-2x + 3(5x -3y)] + 7y")
            << 3 << 6 << QList<int>{5, 2, 9}
            << script().n(7, 18, 2).below(false).n(3, 10, 3).below(true).n(3, 4, 1)
                   .below(false).below(false).n(3, 4, 1)
            << "3[-2x + 3(5x -3y)] + 7y" << "+39x-20y" << "-20y+39x" << 8;
        QTest::newRow("3/7: -5x + 3x(2y + 7) + 6xy")
            << 3 << 7 << QList<int>{2, 5, 9}
            << script().n(6, 18, 2).below(false).n(7, 10, 3).below(false).below(false)
                   .n(3, 4, 1).below(false)
            << "-5x + 3x(2y + 7) + 6xy" << "+16x+12xy" << "+12xy+16x" << 9;
        QTest::newRow("3/8: 3z(2x + 5y) -2z(4x -3y)")
            << 3 << 8 << QList<int>{2, 5, 4}
            << script().n(3, 10, 3).below(true).below(false).above(false).n(2, 4, 1)
                   .below(true).n(3, 3, 1)
            << "3z(2x + 5y) -2z(4x -3y)" << "-2xz+21yz" << "+21yz-2xz" << 9;
        // Unlike the practice style, a multiplier of 1 leaves no blank in front of the z.
        QTest::newRow("3/8: a multiplier of 1 is the bare z")
            << 3 << 8 << QList<int>{2, 5, 4}
            << script().n(3, 10, 3).below(true).below(false).above(false).n(2, 4, 1)
                   .below(true).n(1, 3, 1)
            << "z(2x + 5y) -2z(4x -3y)" << "-6xz+11yz" << "+11yz-6xz" << 9;
        QTest::newRow("3/8: one coefficient 0")
            << 3 << 8 << QList<int>{2, 5, 3}
            << script().n(4, 10, 3).below(true).below(false).above(false).n(2, 4, 1)
                   .below(true).n(3, 3, 1)
            << "3z(2x + 5y) -2z(3x -4y)" << "+23yz" << "+23yz" << 9;
        QTest::newRow("3/9: -7pq +2q[3 -2(5p + 4)]")
            << 3 << 9 << QList<int>{5, 3, 9}
            << script().n(7, 18, 2).n(4, 10, 3).below(false).n(2, 3, 1).below(true)
                   .below(true).n(2, 3, 1).below(false)
            << "-7pq +2q[3 -2(5p + 4)]" << "-27pq-10q" << "-10q-27pq" << 10;
        QTest::newRow("3/10: 2r{3p -2[3(4p +5) -7]}")
            << 3 << 10 << QList<int>{3, 7, 9}
            << script().n(5, 10, 2).below(false).n(4, 8, 1).n(2, 3, 1).n(3, 3, 1).above(true)
                   .below(false).below(false).below(true).n(2, 2, 1).below(false)
            << "2r{3p -2[3(4p +5) -7]}" << "-42pr-32r" << "-32r-42pr" << 11;
        QTest::newRow("3/12: 3x(2x + 5y) -2x(4x -3y)")
            << 3 << 12 << QList<int>{2, 5, 4}
            << script().n(3, 10, 3).below(true).below(false).above(false).n(2, 4, 1)
                   .below(true).n(3, 3, 1)
            << "3x(2x + 5y) -2x(4x -3y)" << "-2x^2+21xy" << "+21xy-2x^2" << 12;
    }
    void testPaperStyle() {
        QFETCH(int, level);
        QFETCH(int, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(DrawScript, draws);
        QFETCH(QString, question);
        QFETCH(QString, ans1);
        QFETCH(QString, ans2);
        QFETCH(int, w);
        QVERIFY(draws.valid);
        auto m = freshModule(3);
        m->w = 77;
        // Marks the practice answer fields so that the check at the end can tell whether a
        // test-paper sum wrote into them.
        m->Ans1 = m->Ans2 = "practice answer";
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        ExpressionWork v;
        ExpressionSum paper;
        // The style has to be set before the writer runs, because it changes the spelling of the
        // question and of some answers and also which draws are made.
        paper.style = ExprSumStyle::TestPaper;
        if (level == 1) {
            v.e1 = numbers[0];
            v.f1 = numbers[1];
            v.g1 = numbers[2];
            v.j1 = numbers[3];
            spellLevel1Terms(v);
            writeLevel1Kind(v, paper, r, kind);
        } else if (level == 2) {
            // The pairs are span and lowest value for the two factors, so the first lies in 3..73
            // and the second in 5..13.
            makeLevel2Sum(v, paper, r, {70, 3}, {8, 5}, true);
        } else {
            v.e1 = numbers[0];
            v.f1 = numbers[1];
            v.g1 = numbers[2];
            writeLevel3Kind(v, paper, r, kind);
        }
        StoreTestPaperExpressionSum(*m, paper);
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m->slot(3).Q, question);
        // Test-paper answers belong to the slot, so each question on the paper keeps its own pair.
        // checkOutputs cannot be used here because it reads the module's answers.
        QCOMPARE(m->slot(3).Ans10, ans1);
        QCOMPARE(m->slot(3).Ans20, ans2);
        QCOMPARE(m->w, w);
        QCOMPARE(m->Ans1, QString("practice answer"));
    }

    // The nudge rule shared by the level-3 kinds, on its own.
    void factorNudge_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The enum travels through the table as an int and is turned back in the test, so the
        // column needs no type of its own.
        QTest::addColumn<int>("chain");
        QTest::addColumn<int>("xAfter");
        QTest::addColumn<int>("yAfter");
        const int full = int(NudgeChain::Full);
        QTest::newRow("no common factor") << 4 << 7 << full << 4 << 7;
        // Two even numbers are dealt with first, by raising x. The 3 that 6 and 12 also shared is
        // not looked at afterwards, and at most one of the two numbers changes.
        QTest::newRow("both even then 3: 6 and 12 -> 7 and 12, no second look")
            << 6 << 12 << full << 7 << 12;
        QTest::newRow("both even only: 4 and 8") << 4 << 8 << full << 5 << 8;
        // A shared 3 adds 2 to y, so 3 becomes 5. The result shares 5 with 15, which shows that
        // the later tests are skipped once one has applied.
        QTest::newRow("3 wins before 5: 15 and 3") << 15 << 3 << full << 15 << 5;
        QTest::newRow("5 adds 2") << 5 << 10 << full << 5 << 12;
        QTest::newRow("7 adds 1") << 7 << 14 << full << 7 << 15;
        QTest::newRow("11 adds 1") << 11 << 11 << full << 11 << 12;
        QTest::newRow("without 11") << 11 << 11 << int(NudgeChain::WithoutEleven) << 11 << 11;
        // The step is added to the signed value, so -3 + 2 = -1. Callers may therefore end up with
        // a unit term, such as the "-y" in the kind 5 and 6 rows.
        QTest::newRow("negative moves toward zero") << 9 << -3 << full << 9 << -1;
        QTest::newRow("three only: 5 and 5 untouched") << 5 << 5 << int(NudgeChain::ThreeOnly)
                                                       << 5 << 5;
        // The shortest chain still tests for two even numbers first; what it leaves out is the
        // check for 5 shown in the row before.
        QTest::newRow("three only: 4 and 2 -> 5 and 2") << 4 << 2 << int(NudgeChain::ThreeOnly)
                                                        << 5 << 2;
    }
    void factorNudge() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, chain);
        QFETCH(int, xAfter);
        QFETCH(int, yAfter);
        // The tq:: is needed because this test method has the same name and would hide the
        // function. Both numbers are passed by reference and changed in place, so x and y hold the
        // result afterwards.
        tq::factorNudge(x, y, NudgeChain(chain));
        QCOMPARE(x, xAfter);
        QCOMPARE(y, yAfter);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include has to
// follow because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExpressionExamples)
#include "tst_expressionexamples.moc"
