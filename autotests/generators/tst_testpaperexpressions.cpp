/*
 * Replays algebra sums of a test paper from scripted random draws and checks the question text,
 * both accepted answers and the page number w left in Module1. A DrawScript is loaded into a
 * ScriptedRandomSource, wrapped in Random and passed to DrawTestPaperExpressionSum, which writes
 * slot N; faults() and remaining() then show whether the generator kept to the script. The later
 * tests use seeded sources instead, and ExpressionReader turns question and answers into
 * polynomials that must be equal. Level and N have to be set before a call, because Level decides
 * the type of sum and repeats are looked for in the slots before N.
 */
#include "generators/drawscript.h"
#include "generators/expressionreader.h"
#include "generators/getsums2.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;
using tq::testing::DrawScript;
using tq::testing::ExpressionReader;
using tq::testing::Polynomial;
using tq::testing::script;

namespace {

// Questions carry this dash as their minus, while the answers keep the plain hyphen, so expected
// answers are compared without passing through dashed().
const QString Dash = QStringLiteral("\u2013");

// The whole of one level-1 call: the sizes of e and f, their signs, g and h with their
// signs, then the kind.
DrawScript level1(int e, int f, int g, int h, int kind, bool easy = false) {
    // The generator draws size and sign apart, so a signed argument is split: -5 becomes a draw of
    // 5 and a later below(true). The sizes of e and f both come before their signs, whereas g and
    // h are each followed at once by their own sign.
    DrawScript s = script();
    // The arguments of n() are the value, the span and the lowest value: 10 and 2 cover 2 to 12,
    // 250 and 2 cover 2 to 252. easyRanges checks the same limits on e1 and f1, so a changed range
    // has to be changed in both places.
    if (easy)
        s.n(Abs(e), 10, 2).n(Abs(f), 12, 3);
    else
        s.n(Abs(e), 250, 2).n(Abs(f), 150, 5);
    // g and h are scripted even for kinds that do not show them, such as 7x + (~5x), because the
    // generator draws them before it picks the kind. Leaving them out would shift the later draws.
    return s.below(e < 0).below(f < 0).n(Abs(g), 50, 3).below(g < 0).n(Abs(h), 50, 3)
        .below(h < 0).pick(kind);
}

// The entry of a level-3 call: k1, k2, k3 and the kind, then the kind's own draws.
DrawScript level3(int k1, int k2, int k3, int kind, const DrawScript& rest) {
    // The leading pick chooses the type of sum at level 3: 3 goes on to the draws below, while 1
    // and 2 hand over to the level-1 and level-2 draws.
    return script().pick(3).n(k1, 30, 1).n(k2, 10, 2).n(k3, 10, 2).n(kind, 11, 1).then(rest);
}

QString dashed(QString text) { return text.replace(QStringLiteral("~"), Dash); }

} // namespace

// The expression sums of a test paper: the worked examples replayed draw for draw through
// the driver (the question respaced, the answers spaced), the driver's own steps, and
// whole papers over many seeds read back by an independent reader of the notation.
class TestTestPaperExpressions : public QObject {
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths return separate test locations, so the user's own settings
    // and data are not used.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // "~" in the expected texts stands for the en dash the driver writes.
    void workedExamples_data() {
        // The table gives one row per sum. ans10 and ans20 are the same total with its terms or
        // letters in another order, such as 12x - 7y and -7y + 12x, and w is the page expected
        // after the call.
        QTest::addColumn<int>("level");
        QTest::addColumn<DrawScript>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ans10");
        QTest::addColumn<QString>("ans20");
        QTest::addColumn<int>("w");
        // Must equal the value workedExamples() puts in w before the draw; it marks the rows whose
        // kind leaves w alone.
        const int untouched = 77;
        QTest::newRow("1/1: 7x + (-5x)") << 1 << level1(7, -5, 10, 3, 1) << "7x + (~5x)"
                                         << "2x" << "2x" << 1;
        // The difference 6 - 5 is 1, and a coefficient of 1 is not written, so the answer is x and
        // not 1x.
        QTest::newRow("1/4: 6x - 5x") << 1 << level1(6, 5, 10, 3, 4) << "6x ~  5x" << "x"
                                      << "x" << 1;
        QTest::newRow("1/3: x + 3y") << 1 << level1(9, 8, 10, 7, 3) << "9x + 10y ~  8x ~  7y"
                                     << "x + 3y" << "3y + x" << 2;
        // 9x - 8x leaves x and 10y - 11y leaves -y. Turned round, the answer begins with the minus
        // attached to its term.
        QTest::newRow("1/3: x - y") << 1 << level1(9, 8, 10, 11, 3)
                                    << "9x + 10y ~  8x ~  11y" << "x - y" << "-y + x" << 2;
        // Both letters cancel: 7 - 7 for x and -3 + 3 for y. The answer must then be a single 0
        // rather than an empty text.
        QTest::newRow("1/2: both totals 0") << 1 << level1(7, -7, 3, 3, 2)
                                            << "7x ~  3y + (~7x) + 3y" << "0" << "0" << 2;
        QTest::newRow("1/2: 12x - 7y") << 1 << level1(7, 5, 10, 3, 2)
                                       << "7x ~  10y + 5x + 3y" << "12x - 7y" << "-7y + 12x" << 2;
        QTest::newRow("1/5: 7x - (-4y) - (-5x)") << 1 << level1(7, -5, -4, 3, 5)
                                                 << "7x ~  (~4y) ~  (~5x)" << "12x + 4y"
                                                 << "4y + 12x" << 2;
        QTest::newRow("1/7: 12x^2 - 7x - 5x^2") << 1 << level1(12, 5, 7, 3, 7)
                                                << "12x^2 ~  7x ~  5x^2" << "7x^2 - 7x"
                                                << "-7x + 7x^2" << 25;
        QTest::newRow("1/6: 7x^2 + 3y - (-5x^2) - (-4y)")
            << 1 << level1(7, -5, 3, -4, 6) << "7x^2 + 3y ~  (~5x^2) ~  (~4y)" << "12x^2 + 7y"
            << "7y + 12x^2" << 25;
        // The two terms are alike although their letters stand in a different order, so 7 - 5
        // gives 2a^2b, and the second answer uses the order of the second term.
        QTest::newRow("1/8: 7a^2b + (-5ba^2)") << 1 << level1(7, -5, 3, 3, 8)
                                               << "7a^2b + (~5ba^2)" << "2a^2b" << "2ba^2" << 25;
        QTest::newRow("1/8: a total of 0") << 1 << level1(5, -5, 3, 3, 8) << "5a^2b + (~5ba^2)"
                                           << "0" << "0" << 25;
        // Kind 9 needs two more picks for its third term: 1 and 1 give ~ x here, 2 and 2 give + 2x
        // in the next row. The sum is 7 - 5 - 1 = 1.
        QTest::newRow("1/9: 7x -5x -x leaves the lesson page")
            << 1 << level1(7, -5, 3, 3, 9).pick(1).pick(1) << "7x ~ 5x ~ x" << "x" << "x"
            << untouched;
        // With easy sums the pick is a position in the shorter list of kinds 1, 4 and 9, so 3
        // leads to the three-term kind 9.
        QTest::newRow("1/9 easy: -7x + 5x + 2x")
            << 1 << level1(-7, 5, 3, 3, 3, true).pick(2).pick(2) << "~7x + 5x + 2x" << "0"
            << "0" << untouched;
        QTest::newRow("1 easy: the second pick is kind 4")
            << 1 << level1(6, 5, 3, 3, 2, true) << "6x ~  5x" << "x" << "x" << 1;

        // In these level-2 scripts the draw n(..., 99, 1) decides the kind: 5, 20, 40, 70 and 90
        // lead to kinds 1 to 5 in the rows below. The draw before it is the character code of the
        // first letter, 97 for a.
        QTest::newRow("2/1: 7a * (-6b)")
            << 2
            << script().n(7, 70, 3).n(6, 8, 5).below(false).below(true).n(5, 11, 2).below(false)
                   .n(97, 3, 97).n(5, 99, 1)
            << "7a * (~6b)" << "-42ab" << "-42ba" << 3;
        QTest::newRow("2/2: -4a * 6b * (-5)")
            << 2
            << script().n(4, 70, 3).n(6, 8, 5).below(true).below(false).n(5, 11, 2).rnd(0.25)
                   .n(97, 3, 97).n(20, 99, 1)
            << "~4a * 6b * (~5)" << "120ab" << "120ba" << 3;
        // The dividend is built as the product of the first two draws, 6 * 5 = 30, so dividing by
        // 5 comes out whole. The result is 30 / -5 * 3 = -18.
        QTest::newRow("2/3: 30ab ÷ (-5a) * 3a")
            << 2
            << script().n(6, 70, 3).n(5, 8, 5).below(false).below(false).n(2, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(40, 99, 1).n(3, 5, 2).above(false).rnd(0.25)
            << "30ab \u00F7 (~5a) * 3a" << "-18ab" << "-18ba" << 4;
        // Worked from left to right: 98 is 14 * 7, then -98 / 7 / 2 = -7, and b cancels.
        QTest::newRow("2/3: -98ab ÷ 7b ÷ 2")
            << 2
            << script().n(14, 70, 3).n(7, 8, 5).below(true).below(false).n(5, 11, 2).rnd(0.75)
                   .n(97, 3, 97).n(40, 99, 1)
            << "~98ab \u00F7 7b \u00F7 2" << "-7a" << "-7a" << 4;
        QTest::newRow("2/4: 5a^2 * (-6b) * 3a")
            << 2
            << script().n(5, 70, 3).n(6, 8, 5).below(false).below(true).n(3, 11, 2).rnd(0.75)
                   .n(97, 3, 97).n(70, 99, 1).n(2, 1, 2).rnd(0.25)
            << "5a^2 * (~6b) * 3a" << "-90a^3b" << "-90ba^3" << 45;
        // 36 is 4 * 9, and 36 / -9 * -3 = 12. The powers follow: b^3 / b leaves b^2, and a * a
        // gives a^2.
        QTest::newRow("2/5: 36ab^3 ÷ (-9b) * (-3a)")
            << 2
            << script().n(4, 70, 3).n(9, 8, 5).below(false).below(false).n(5, 11, 2).rnd(0.75)
                   .n(97, 3, 97).n(90, 99, 1).n(3, 1, 2).n(3, 5, 2).above(true)
            << "36ab^3 \u00F7 (~9b) * (~3a)" << "12a^2b^2" << "12b^2a^2" << 45;
        QTest::newRow("2/5: -120ab^2 ÷ 6a")
            << 2
            << script().n(20, 70, 3).n(6, 8, 5).below(true).below(false).n(2, 11, 2).rnd(0.55)
                   .n(97, 3, 97).n(90, 99, 1).n(2, 1, 2)
            << "~120ab^2 \u00F7 6a" << "-20b^2" << "-20b^2" << 45;
        // The second letter is not simply the next one in the alphabet: 97 gives a and b, but 100
        // gives d and g.
        QTest::newRow("2: letters d and g")
            << 2
            << script().n(7, 70, 3).n(6, 8, 5).below(false).below(false).n(5, 11, 2).below(false)
                   .n(100, 3, 97).n(5, 99, 1)
            << "7d * 6g" << "42dg" << "42gd" << 3;

        // Multiplication goes before subtraction: 5a - 12a = -7a. Working from left to right would
        // give a different total.
        QTest::newRow("3/1: 5a -3 * 4a")
            << 3
            << level3(5, 3, 4, 1,
                      script().below(false).above(true).below(false).n(7, 17, 3).below(false)
                          .pick(1))
            << "5a ~ 3 * 4a" << "-7a" << "-7a" << 5;
        // The bracket gives -15c + 20, so the total is 7 + 20 = 27 and -15c - 2c = -17c.
        QTest::newRow("3/3: 7 + 5(-3c +4) -2c")
            << 3
            << level3(5, 3, 4, 3,
                      script().n(7, 17, 3).below(false).below(false).above(true).below(false)
                          .n(2, 15, 2).below(true))
            << "7 + 5(~3c + 4) ~ 2c" << "-17c + 27" << "27 - 17c" << 6;
        // 3x(2y + 7) gives 6xy + 21x, so the x terms make 16x and the xy terms 12xy.
        QTest::newRow("3/7: -5x + 3x(2y + 7) + 6xy")
            << 3
            << level3(2, 5, 9, 7,
                      script().n(6, 18, 2).below(false).n(7, 10, 3).below(false).below(false)
                          .n(3, 4, 1).below(false))
            << "~5x + 3x(2y + 7) + 6xy" << "16x + 12xy" << "12xy + 16x" << 9;
        // The inner bracket turns 3 into 3 - 10p - 8 = -10p - 5. Times 2q that is -20pq - 10q, and
        // with -7pq the total is -27pq - 10q.
        QTest::newRow("3/9: -7pq +2q[3 -2(5p + 4)]")
            << 3
            << level3(5, 3, 9, 9,
                      script().n(7, 18, 2).n(4, 10, 3).below(false).n(2, 3, 1).below(true)
                          .below(true).n(2, 3, 1).below(false))
            << "~7pq + 2q[3 ~ 2(5p + 4)]" << "-27pq - 10q" << "-10q - 27pq" << 10;
        // From the inside out: 12p + 15 - 7 = 12p + 8, then 3p - 24p - 16 = -21p - 16, and times
        // 2r this is -42pr - 32r.
        QTest::newRow("3/10: 2r{3p -2[3(4p +5) -7]}")
            << 3
            << level3(3, 7, 9, 10,
                      script().n(5, 10, 2).below(false).n(4, 8, 1).n(2, 3, 1).n(3, 3, 1)
                          .above(true).below(false).below(false).below(true).n(2, 2, 1)
                          .below(false))
            << "2r{3p ~ 2[3(4p + 5) ~ 7]}" << "-42pr - 32r" << "-32r - 42pr" << 11;
        QTest::newRow("3 drawn as level 1")
            << 3 << script().pick(1).then(level1(7, -5, 10, 3, 1)) << "7x + (~5x)" << "2x"
            << "2x" << 1;
    }
    void workedExamples() {
        QFETCH(int, level);
        QFETCH(DrawScript, draws);
        QFETCH(QString, question);
        QFETCH(QString, ans10);
        QFETCH(QString, ans20);
        QFETCH(int, w);
        QVERIFY(draws.valid);
        auto m = std::make_unique<Module1>();
        m->Level = level;
        m->N = 1;
        // Set beforehand so that a kind which does not write w can be told from one that does.
        m->w = 77;
        ScriptedRandomSource source;
        draws.load(source);
        Random r(source);
        TestPaperExpressionOptions options;
        // The easy option is read from the row name, so renaming a row to add or drop "easy"
        // changes what it tests.
        options.easy = QString(QTest::currentDataTag()).contains("easy");
        QVERIFY(DrawTestPaperExpressionSum(*m, r, options));
        // Checked before the texts, so that draws which went out of step with the script are
        // reported as such and not as a wrong question. remaining() then catches draws the
        // generator never asked for.
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m->slot(1).Q, dashed(question));
        QCOMPARE(m->slot(1).Q1, m->slot(1).Q);
        QCOMPARE(m->slot(1).Ans10, ans10);
        QCOMPARE(m->slot(1).Ans20, ans20);
        QCOMPARE(m->w, w);
        // A test paper keeps its answers in the slot, never in the practice pair.
        QVERIFY(m->Ans1.isEmpty() && m->Ans2.isEmpty());
    }

    // A leading minus stays against its term, an inner sign gets a blank on both sides, and a
    // leading plus is dropped.
    void answerSpacing_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("leading minus") << "-5x+3y" << "-5x + 3y";
        QTest::newRow("inner minus") << "3y-5x" << "3y - 5x";
        QTest::newRow("leading plus of a lone term") << "+y" << "y";
        QTest::newRow("leading plus, then minus") << "+3x-y" << "3x - y";
        QTest::newRow("-x") << "-x" << "-x";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("a^2b") << "a^2b" << "a^2b";
    }
    void answerSpacing() {
        QFETCH(QString, written);
        QFETCH(QString, spaced);
        QCOMPARE(respaceTestAnswer(written), spaced);
    }

    // A draw that repeats an earlier sum of the paper, whatever its topic, is wiped of its
    // display pieces and drawn again; at level 3 the type is drawn again as well.
    void repeatIsDrawnAgain() {
        auto m = std::make_unique<Module1>();
        m->Level = 3;
        m->N = 7;
        m->slot(3).Q = dashed("7x + (~5X)"); // letter case is ignored
        m->slot(3).Topic = 10;
        SumSlot& s = m->slot(7);
        // Old values are put into the slot on purpose; the checks at the end can then tell a wiped
        // field from one that was never set.
        s.dist1 = s.dist2 = s.dist3 = 9;
        s.dp1 = s.dp2 = s.dp3 = 9;
        s.xsign1 = s.xsign2 = s.xsign3 = "x";
        s.sdist1 = s.sdist2 = "old";
        ScriptedRandomSource source;
        // The first attempt gives 7x + (~5x), which slot 3 already holds, so the script goes on
        // with a new type pick of 2 and a whole level-2 sum.
        script().pick(1).then(level1(7, -5, 10, 3, 1)).pick(2)
            .then(script().n(7, 70, 3).n(6, 8, 5).below(false).below(true).n(5, 11, 2)
                      .below(false).n(97, 3, 97).n(5, 99, 1))
            .load(source);
        Random r(source);
        int piecesCut = 0;
        TestPaperExpressionOptions options;
        // The hook counts its calls and writes nothing to the slot, so the empty pieces checked
        // later are the driver's work. Two attempts must lead to one call.
        options.displayPieces = [&](Module1&, int slot) {
            ++piecesCut;
            QCOMPARE(slot, 7);
        };
        QVERIFY(DrawTestPaperExpressionSum(*m, r, options));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m->Flag, 0);
        QCOMPARE(piecesCut, 1);
        QCOMPARE(s.Q, dashed("7a * (~6b)"));
        QCOMPARE(s.dist1 + s.dist2 + s.dist3 + s.dp1 + s.dp2 + s.dp3, 0);
        QVERIFY(s.xsign1.isEmpty() && s.xsign2.isEmpty() && s.xsign3.isEmpty());
        QVERIFY(s.sdist1.isEmpty() && s.sdist2.isEmpty());
    }

    // The script holds a single attempt. Comparing with slot 2 as well would make the sum a repeat
    // and ask for draws that are not there.
    void firstSumIsNeverRedrawn() {
        auto m = std::make_unique<Module1>();
        m->Level = 1;
        m->N = 1;
        m->slot(2).Q = dashed("7x + (~5x)"); // a later slot is not an earlier sum
        ScriptedRandomSource source;
        level1(7, -5, 10, 3, 1).load(source);
        Random r(source);
        QVERIFY(DrawTestPaperExpressionSum(*m, r, {}));
        QCOMPARE(source.remaining(), 0);
    }

    // The call must refuse before it touches the slot: it returns false and the earlier question
    // stays.
    void levelOutsideOneToThreeDrawsNothing() {
        auto m = std::make_unique<Module1>();
        m->N = 1;
        m->Level = 0;
        m->slot(1).Q = "kept";
        ScriptedRandomSource source;
        Random r(source);
        QVERIFY(!DrawTestPaperExpressionSum(*m, r, {}));
        QCOMPARE(m->slot(1).Q, QString("kept"));
    }

    // Whole papers of 200 sums for every type, with and without easy sums, over several
    // seeds: each question and both accepted answers are the same polynomial, the answers
    // are spaced as the paper prints them, and no question comes twice on a paper.
    void papersOverManySeeds() {
        int sums = 0;
        QSet<int> pages;
        for (quint32 seed = 1; seed <= 8; ++seed) {
            // One source runs through the six papers of a seed, so a failing sum depends on the
            // draws before it and has to be replayed from the start of that seed.
            SeededRandomSource source(seed * 104729u);
            Random r(source);
            for (int level = 1; level <= 3; ++level) {
                for (bool easy : {false, true}) {
                    // A new module for each paper empties the slots, so repeats are judged within
                    // one paper.
                    auto m = std::make_unique<Module1>();
                    m->Level = level;
                    QSet<QString> seen;
                    TestPaperExpressionOptions options;
                    options.easy = easy;
                    for (int n = 1; n <= Module1::MaxSlot; ++n) {
                        m->N = n;
                        QVERIFY(DrawTestPaperExpressionSum(*m, r, options));
                        const SumSlot& s = m->slot(n);
                        const QString where = QString("seed %1 level %2%3 sum %4: %5 | %6 | %7")
                                                  .arg(seed)
                                                  .arg(level)
                                                  .arg(easy ? " easy" : "")
                                                  .arg(n)
                                                  .arg(s.Q, s.Ans10, s.Ans20);
                        // A plain hyphen in a question would mean that a minus had missed the
                        // change to the en dash.
                        QVERIFY2(!s.Q.contains(u'-'), qPrintable(where));
                        QString error;
                        const auto question = ExpressionReader::read(s.Q, &error);
                        QVERIFY2(question, qPrintable(where + " / " + error));
                        for (const QString& answer : {s.Ans10, s.Ans20}) {
                            QVERIFY2(!answer.startsWith(u'+') && !answer.startsWith(u' '),
                                     qPrintable(where));
                            QVERIFY2(!answer.contains("  "), qPrintable(where));
                            const auto a = ExpressionReader::read(answer, &error);
                            QVERIFY2(a, qPrintable(where + " / " + error));
                            QVERIFY2(*a == *question, qPrintable(where));
                            // Marking compares with every blank removed.
                            QString bare = answer;
                            // Removing the blanks must not change the value: "12x - 7y" becomes
                            // "12x-7y" and has to be read as the same polynomial.
                            bare.remove(u' ');
                            QVERIFY2(*ExpressionReader::read(bare) == *question,
                                     qPrintable(where));
                        }
                        // Sums ending in a second division by a number, such as ~98ab ÷ 7b ÷ 2,
                        // are kept out of easy papers.
                        if (easy && level == 2)
                            QVERIFY2(!s.Q.endsWith("\u00F7 2") && !s.Q.endsWith("\u00F7 3"),
                                     qPrintable(where));
                        // Easy level-1 sums come from kinds 1, 4 and 9, which have plain x terms
                        // alone.
                        if (easy && level == 1)
                            QVERIFY2(!s.Q.contains(u'y') && !s.Q.contains(u'^'),
                                     qPrintable(where));
                        // Lower case matches the driver's own comparison, in which 5X and 5x count
                        // as the same question.
                        const QString key = s.Q.toLower();
                        QVERIFY2(!seen.contains(key), qPrintable(where));
                        seen.insert(key);
                        // A kind that leaves w alone adds the value already there, which does no
                        // harm because the check after the loops asks just for pages that are
                        // missing.
                        pages.insert(m->w);
                        ++sums;
                    }
                }
            }
        }
        // Pages 7, 8 and 12 have no worked row above, so this is the check that the draws reach
        // them. The set is gathered over all papers, as a single level does not use every page.
        for (int page : {1, 2, 25, 3, 4, 45, 5, 6, 7, 8, 9, 10, 11, 12})
            QVERIFY2(pages.contains(page), qPrintable(QString("page %1 never drawn").arg(page)));
        qInfo("%d sums checked", sums);
    }

    // The numbers of each type keep to the paper's fixed ranges, whatever the sum number.
    void easyRanges() {
        // A fixed seed repeats the same draws on every run, so the two sets compared at the end do
        // not vary.
        SeededRandomSource source(2027);
        Random r(source);
        QSet<int> kinds1, kinds3;
        for (int i = 0; i < 3000; ++i) {
            const ExpressionSum one = DrawL2CASE1Sum(r, true);
            QVERIFY(Abs(one.work.e1) >= 2 && Abs(one.work.e1) <= 12);
            QVERIFY(Abs(one.work.f1) >= 3 && Abs(one.work.f1) <= 15);
            kinds1.insert(one.work.d1);
            const ExpressionSum two = DrawL2CASE2Sum(r, true);
            QVERIFY(two.work.d1 >= 1 && two.work.d1 <= 64);
            const ExpressionSum three = DrawL2CASE3Sum(r, true);
            kinds3.insert(three.work.d1);
            // Ordinary sums are drawn from the same source between the easy ones, which also shows
            // that the easy limits do not carry over to the next call.
            const ExpressionSum hard = DrawL2CASE1Sum(r, false);
            QVERIFY(Abs(hard.work.e1) >= 2 && Abs(hard.work.e1) <= 252);
            QVERIFY(Abs(hard.work.f1) >= 5 && Abs(hard.work.f1) <= 155);
        }
        // The sets must match exactly, so a kind that never comes up fails as well as one that
        // should not. d1 holds the kind itself and not the pick: an easy pick of 2 is stored as 4.
        QCOMPARE(kinds1, (QSet<int>{1, 4, 9}));
        QCOMPARE(kinds3, (QSet<int>{1, 2}));
    }
};

// Runs the tests under QCoreApplication, without a display. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTestPaperExpressions)
#include "tst_testpaperexpressions.moc"
