/*
 * Replays scripted random draws through the three generators that add and subtract fractions, and
 * compares the slot fields they fill with expected values. A data row gives the draws and the
 * fields; replay() fetches both and hands them, with the lesson page, to
 * fractest::ReplayWorkedSum. The scripts depend on the order of the draws, so a generator that
 * draws in another order needs its scripts changed too. In two of the tables a local row helper
 * takes signed terms and puts them into that order.
 */
#include "generators/fractiontestsupport.h"

#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "support/scriptedrandomsource.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The adding and subtracting kinds replayed draw for draw: each row's script is the
// sequence of random draws, each expectation a slot field after the draw.  Padded display
// fields are compared without their padding; the padding itself is checked by
// fractest::SumFaults for every row.
class TestFractionsLevel1 : public QObject {
    Q_OBJECT

private:
    using Generator = void (*)(Module1&, Graphics&, Random&);

    // Works only inside a test function whose table has the columns script and expected, since
    // QFETCH reads the current row by these names.
    void replay(Generator generate, int page) {
        QFETCH(QList<int>, script);
        QFETCH(QVariantMap, expected);
        fractest::ReplayWorkedSum(generate, 7, script, expected, page);
    }

    // Must run before the first newRow, because Qt needs the columns before any data; names and
    // types have to match the QFETCH calls.
    static void columns() {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QVariantMap>("expected");
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Draws: letter, operator, n1, d1, n2, d2, letter place (1 numerators, 2 denominators).
    void simpleFractions_data() {
        columns();
        const QString minus = QStringLiteral("\u2013");
        // 3a/6 + 2a/6. A positive answer has no sign to place, so An2 and tq1 stay empty.
        QTest::newRow("a/2 + a/3: 5a/6, one spelling")
            << QList<int>{97, 1, 1, 2, 1, 3, 1}
            << QVariantMap{{"Vr1", "a"}, {"Q", "+"}, {"Q1", "a/2+a/3"}, {"Ans11", "5a"},
                           {"Ans22", "6"}, {"An1", "5a/6"}, {"An2", ""}, {"tq1", ""},
                           {"Af1", "a"}, {"Af2", "2"}, {"Cf1", "a"}, {"Cf2", "3"}};
        // 2/4a - 3/4a. The last draw, 2, puts the letter below the line. The sign is kept in tq1
        // and not in Ans11, and the two spellings set it before the whole fraction or in its
        // numerator.
        QTest::newRow("1/2a - 3/4a: minus one quarter, two spellings")
            << QList<int>{97, 2, 1, 2, 3, 4, 2}
            << QVariantMap{{"Q", minus}, {"Q1", "1/2a" + minus + "3/4a"}, {"tq1", "-"},
                           {"Ans11", "1"}, {"Ans22", "4a"}, {"An1", "-/1/4a"},
                           {"An2", "-1/4a"}};
        QTest::newRow("a/3 + 2a/3 is the letter itself")
            << QList<int>{97, 1, 1, 3, 2, 3, 1}
            << QVariantMap{{"Q1", "a/3+2a/3"}, {"Ans11", "a"}, {"Ans22", "1"}, {"An1", "a"},
                           {"An2", ""}};
        QTest::newRow("1/3a + 2/3a is 1/a")
            << QList<int>{97, 1, 1, 3, 2, 3, 2}
            << QVariantMap{{"Q1", "1/3a+2/3a"}, {"Ans11", "1"}, {"Ans22", "a"}, {"An1", "1/a"}};
        // 12/12 would be a whole number, hence the 13. 60b/65 + 39b/65 = 99b/65, which stays
        // improper and is not made a mixed number.
        QTest::newRow("12 over 12 becomes 12/13, 5 over 3 becomes 3/5")
            << QList<int>{98, 1, 12, 12, 5, 3, 1}
            << QVariantMap{{"Q1", "12b/13+3b/5"}, {"Ans11", "99b"}, {"Ans22", "65"},
                           {"An1", "99b/65"}};
        // 2c/4 is not cut down to c/2 in the question, but the answer is reduced: 6c/12 + 8c/12 =
        // 14c/12 = 7c/6.
        QTest::newRow("4/6 and 2/3: the first stays unreduced as 2/4")
            << QList<int>{99, 1, 4, 6, 2, 3, 1}
            << QVariantMap{{"Q1", "2c/4+2c/3"}, {"Ans11", "7c"}, {"Ans22", "6"},
                           {"An1", "7c/6"}};
        // d/2 - d/2 would be zero; with 3 for the first denominator it is 2d/6 - 3d/6.
        QTest::newRow("equal draws: the first denominator is raised")
            << QList<int>{100, 2, 1, 2, 1, 2, 1}
            << QVariantMap{{"Q1", "d/3" + minus + "d/2"}, {"tq1", "-"}, {"Ans11", "d"},
                           {"Ans22", "6"}, {"An1", "-/d/6"}, {"An2", "-d/6"}};
        QTest::newRow("e, l and o give f, m and p")
            << QList<int>{101, 1, 1, 2, 1, 3, 2}
            << QVariantMap{{"Vr1", "f"}, {"Q1", "1/2f+1/3f"}, {"Ans11", "5"}, {"Ans22", "6f"}};
        QTest::newRow("l gives m")
            << QList<int>{108, 1, 1, 2, 1, 3, 1} << QVariantMap{{"Vr1", "m"}};
        QTest::newRow("o gives p")
            << QList<int>{111, 1, 1, 2, 1, 3, 1} << QVariantMap{{"Vr1", "p"}};
        QTest::newRow("12a over 13 is wider than its denominator")
            << QList<int>{97, 1, 12, 12, 1, 12, 1}
            << QVariantMap{{"Af1", "12a"}, {"Af2", "13"}, {"Cf1", "a"}, {"Cf2", "12"}};
    }
    void simpleFractions() { replay(&Level1Sums1, 101); }

    // Draws: letter, operator, K1, D1, C1, K2, D2, C2, sign of C1, sign of C2 (0 negative).
    void twoTermNumerators_data() {
        columns();
        const QString minus = QStringLiteral("\u2013");
        // 2, 4 and 6 share the factor 2. Over 10 the sum is 5y + 15 + 6y - 4 = 11y + 11, and the
        // common 11 is taken out.
        QTest::newRow("(y + 3)/2 + (3y - 2)/5 after reducing (2y + 6)/4")
            << QList<int>{121, 1, 2, 4, 6, 3, 5, 2, 1, 0}
            << QVariantMap{{"Vr1", "y"}, {"As1", "y + 3"}, {"As2", "2"}, {"Cs1", "3y - 2"},
                           {"Cs2", "5"}, {"Q1", "y + 3/2+3y - 2/5"}, {"Ans11", "11(y + 1)"},
                           {"Ans22", "10"}, {"An1", "11(y+1)/10"}, {"An2", ""}};
        // (4y + 6)/2 would divide out to 2y + 3 with no fraction left; raising 6 to 7 prevents
        // that.
        QTest::newRow("4 divides 4y and 6: (4y + 7)/2")
            << QList<int>{121, 1, 4, 2, 6, 1, 3, 1, 1, 1}
            << QVariantMap{{"As1", "4y + 7"}, {"As2", "2"}};
        QTest::newRow("5, 5, 5: (5y + 6)/5")
            << QList<int>{121, 1, 5, 5, 5, 1, 3, 1, 1, 1}
            << QVariantMap{{"As1", "5y + 6"}, {"As2", "5"}};
        QTest::newRow("6y, 4, 2 reduce to (3y + 1)/2")
            << QList<int>{121, 1, 6, 4, 2, 1, 3, 1, 1, 1}
            << QVariantMap{{"As1", "3y + 1"}, {"As2", "2"}};
        QTest::newRow("6y, 9, 3 reduce to (2y + 1)/3")
            << QList<int>{121, 1, 6, 9, 3, 1, 3, 1, 1, 1}
            << QVariantMap{{"As1", "2y + 1"}, {"As2", "3"}};

        // The answer cases, letter x.
        auto row = [&](const char* name, int op, int k1, int c1, int d1, int k2, int c2, int d2,
                       const QVariantMap& expected) {
            // The arguments come as k, c, d but the draws as k, d, c, and each sign is drawn after
            // all the sizes: c1 = -3 goes in as 3 and, second from the end, 0.
            QTest::newRow(name) << QList<int>{120, op, k1, d1, std::abs(c1), k2, d2, std::abs(c2),
                                              c1 < 0 ? 0 : 1, c2 < 0 ? 0 : 1}
                                << expected;
        };
        // 3x - 9 - 4x - 2 = -x - 11. With both terms negative the minus is taken out in front and
        // kept in Ans11, so tq1 stays empty.
        row("A: (x - 3)/2 - (2x + 1)/3", 2, 1, -3, 2, 2, 1, 3,
            {{"Q1", "x - 3/2" + minus + "2x + 1/3"}, {"Ans11", "-(x + 11)"}, {"Ans22", "6"},
             {"An1", "-(x+11)/6"}, {"An2", "-/x+11/6"}, {"tq1", ""}});
        row("A with factor 2: (x - 2)/3 - (3x + 4)/5", 2, 1, -2, 3, 3, 4, 5,
            {{"Ans11", "-2(2x + 11)"}, {"Ans22", "15"}, {"An1", "-2(2x+11)/15"},
             {"An2", "-/2(2x+11)/15"}});
        row("A with factor 3: (x - 3)/2 - (4x - 3)/5", 2, 1, -3, 2, 4, -3, 5,
            {{"Ans11", "-3(x + 3)"}, {"Ans22", "10"}, {"An1", "-3(x+3)/10"},
             {"An2", "-/3(x+3)/10"}});
        // Equal denominators are not multiplied up, so the answer is over 3. The positive number
        // leads, which leaves no minus in front and one spelling.
        row("B: (x + 2)/3 - (2x + 1)/3", 2, 1, 2, 3, 2, 1, 3,
            {{"Ans11", "1 - x"}, {"Ans22", "3"}, {"An1", "1-x/3"}, {"An2", ""}});
        row("B with factor: (x + 3)/5 - (3x - 3)/5", 2, 1, 3, 5, 3, -3, 5,
            {{"Ans11", "2(3 - x)"}, {"Ans22", "5"}, {"An1", "2(3-x)/5"}});
        row("C: (3x - 1)/2 + (x - 1)/4", 1, 3, -1, 2, 1, -1, 4,
            {{"Ans11", "7x - 3"}, {"Ans22", "4"}, {"An1", "7x-3/4"}});
        row("C with factor: (x + 1)/3 + (x - 3)/5", 1, 1, 1, 3, 1, -3, 5,
            {{"Ans11", "4(2x - 1)"}, {"Ans22", "15"}, {"An1", "4(2x-1)/15"}});
        row("D: (x + 1)/2 + (x + 2)/3", 1, 1, 1, 2, 1, 2, 3,
            {{"Ans11", "5x + 7"}, {"Ans22", "6"}, {"An1", "5x+7/6"}});
        row("D with factor: (x - 3)/3 + (x + 5)/3", 1, 1, -3, 3, 1, 5, 3,
            {{"Ans11", "2(x + 1)"}, {"Ans22", "3"}, {"An1", "2(x+1)/3"}});
        row("over 1: (x + 1)/2 + (x + 1)/2", 1, 1, 1, 2, 1, 1, 2,
            {{"Ans11", "x + 1"}, {"Ans22", "1"}, {"An1", "x+1"}, {"An2", ""}});
        // x + 2 - 2x - 2 = -x. A lone letter over a denominator moves its minus to tq1 and gets
        // two spellings.
        row("minus the letter: (x + 2)/4 - (x + 1)/2", 2, 1, 2, 4, 1, 1, 2,
            {{"Ans11", "x"}, {"tq1", "-"}, {"Ans22", "4"}, {"An1", "-/x/4"}, {"An2", "-x/4"}});
        // x + 2 - 4x - 2 = -3x. With a coefficient the minus stays in Ans11 and there is one
        // spelling.
        row("-3x: (x + 2)/4 - (2x + 1)/2", 2, 1, 2, 4, 2, 1, 2,
            {{"Ans11", "-3x"}, {"tq1", ""}, {"Ans22", "4"}, {"An1", "-3x/4"}, {"An2", ""}});
        row("3x: (x + 2)/4 + (x - 1)/2", 1, 1, 2, 4, 1, -1, 2,
            {{"Ans11", "3x"}, {"Ans22", "4"}, {"An1", "3x/4"}});
        row("a number: (2x + 5)/4 - (x + 1)/2", 2, 2, 5, 4, 1, 1, 2,
            {{"Ans11", "3"}, {"Ans22", "4"}, {"An1", "3/4"}, {"An2", ""}});
        row("a negative proper number: (2x + 3)/4 - (3x + 5)/6", 2, 2, 3, 4, 3, 5, 6,
            {{"tq1", "-"}, {"Ans11", "1"}, {"Ans22", "12"}, {"An1", "-/1/12"}, {"An2", "-1/12"}});
        // Ans22 still holds the unreduced 5 x 5 = 25, while the spelling is a bare 0.
        row("zero: (2x + 3)/5 - (2x + 3)/5", 2, 2, 3, 5, 2, 3, 5,
            {{"Ans11", "0"}, {"Ans22", "25"}, {"An1", "0"}, {"An2", ""}});
        // A number above one is split: 7/3 puts 2 in tq1 and leaves 1/3 in the answer fields, so
        // tq1 can hold more than a sign.
        row("mixed number 7/3: (x + 8)/3 - (x + 1)/3", 2, 1, 8, 3, 1, 1, 3,
            {{"tq1", "2"}, {"Ans11", "1"}, {"Ans22", "3"}, {"An1", "2/1/3"}, {"An2", ""}});
        row("mixed number -7/3: (x + 1)/3 - (x + 8)/3", 2, 1, 1, 3, 1, 8, 3,
            {{"tq1", "-2"}, {"Ans11", "1"}, {"Ans22", "3"}, {"An1", "-2/1/3"}, {"An2", ""}});
        row("a whole number: (x + 5)/2 - (x + 1)/2", 2, 1, 5, 2, 1, 1, 2,
            {{"Ans11", "2"}, {"Ans22", "1"}, {"An1", "2"}, {"An2", ""}});
        // -2x/2 = -x. Over 1 both spellings come out alike, and the minus stays in Ans11, unlike
        // minus the letter over 4.
        row("minus the letter over 1: (x + 1)/2 - (3x + 1)/2", 2, 1, 1, 2, 3, 1, 2,
            {{"tq1", ""}, {"Ans11", "-x"}, {"Ans22", "1"}, {"An1", "-x"}, {"An2", "-x"}});
        // Over 1 the second spelling is the minus spelling alone, "-/2x+1": a sign over an
        // empty fraction bar, which the notation check refuses as typed, so only -(2x+1)
        // can be matched.
        row("A over 1: the minus spelling alone: (x + 1)/2 - (5x + 3)/2", 2, 1, 1, 2, 5, 3, 2,
            {{"Ans11", "-(2x + 1)"}, {"Ans22", "1"}, {"An1", "-(2x+1)"}, {"An2", "-/2x+1"}});
    }
    void twoTermNumerators() { replay(&Level1Sums2, 102); }

    // Draws: letter, operator, a, p, b, c, q, d, sign of b, sign of d (0 negative); the
    // sums read p/(ax + b) op q/(cx + d).
    void twoTermDenominators_data() {
        columns();
        const QString minus = QStringLiteral("\u2013");
        auto row = [&](const char* name, int op, int p, int a, int b, int q, int c, int d,
                       const QVariantMap& expected) {
            // The draws take a before p and c before q, while the arguments read p/(ax + b); a
            // negative b or d again becomes a size and a 0.
            QTest::newRow(name) << QList<int>{120, op, a, p, std::abs(b), c, q, std::abs(d),
                                              b < 0 ? 0 : 1, d < 0 ? 0 : 1}
                                << expected;
        };
        // With the common 3 outside, 2(3x - 2) + 2(x - 3) = 2(4x - 5). An1 to An4 keep the
        // numerator and turn either no binomial or both; An5 to An8 turn the numerator and one
        // binomial. Each even form swaps the binomials of the form before it.
        row("2/(3x - 9) + 2/(9x - 6): eight forms", 1, 2, 3, -9, 2, 9, -6,
            {{"Q1", "2/3x - 9+2/9x - 6"}, {"As1", "3x - 9"}, {"As2", "2"}, {"Af1", "2"},
             {"Af2", "3x - 9"}, {"Cf1", "2"}, {"Cf2", "9x - 6"}, {"Ans11", "2(4x - 5)"},
             {"Ans22", "3(x - 3)(3x - 2)"}, {"An1", "2(4x-5)/3(x-3)(3x-2)"},
             {"An2", "2(4x-5)/3(3x-2)(x-3)"}, {"An3", "2(4x-5)/3(3-x)(2-3x)"},
             {"An4", "2(4x-5)/3(2-3x)(3-x)"}, {"An5", "2(5-4x)/3(3-x)(3x-2)"},
             {"An6", "2(5-4x)/3(3x-2)(3-x)"}, {"An7", "2(5-4x)/3(x-3)(2-3x)"},
             {"An8", "2(5-4x)/3(2-3x)(x-3)"}, {"tq1", ""}});
        row("4/(x - 3) - 2/(2x - 5): factor 1 dropped", 2, 4, 1, -3, 2, 2, -5,
            {{"Q1", "4/x - 3" + minus + "2/2x - 5"}, {"Ans11", "2(3x - 7)"},
             {"Ans22", "(x - 3)(2x - 5)"}, {"An1", "2(3x-7)/(x-3)(2x-5)"},
             {"An3", "2(3x-7)/(3-x)(5-2x)"}, {"An5", "2(7-3x)/(3-x)(2x-5)"},
             {"An8", "2(7-3x)/(5-2x)(x-3)"}});
        // 2(x - 2) - 2(x - 3) = 2. The letter is gone and a plain number is not turned, so An5 is
        // empty, yet both binomials still turn together in An3.
        row("m = 0: 2/(3x - 9) - 2/(3x - 6)", 2, 2, 3, -9, 2, 3, -6,
            {{"Ans11", "2"}, {"Ans22", "3(x - 3)(x - 2)"}, {"An1", "2/3(x-3)(x-2)"},
             {"An2", "2/3(x-2)(x-3)"}, {"An3", "2/3(3-x)(2-x)"}, {"An5", ""}});
        // An3 and An5 are empty because x + 3 has no minus to turn and 4x has no second term.
        row("k = 0: 2/(3x - 9) + 2/(3x + 9)", 1, 2, 3, -9, 2, 3, 9,
            {{"Ans11", "4x"}, {"Ans22", "3(x - 3)(x + 3)"}, {"An1", "4x/3(x-3)(x+3)"},
             {"An2", "4x/3(x+3)(x-3)"}, {"An3", ""}, {"An5", ""}});
        row("zero with a factor: 2/(3x - 9) - 2/(3x - 9)", 2, 2, 3, -9, 2, 3, -9,
            {{"Ans11", "0"}, {"Ans22", "9(x - 3)(x - 3)"}, {"An1", "0"}, {"An2", ""},
             {"An3", ""}, {"An5", ""}});
        // The last character and the first would be cut off a denominator of two
        // binomials, leaving "x - 3)(x - 3": it stays whole.
        row("zero without a factor keeps a whole denominator: 2/(x - 3) - 2/(x - 3)", 2, 2, 1,
            -3, 2, 1, -3,
            {{"Ans11", "0"}, {"Ans22", "(x - 3)(x - 3)"}, {"An1", "0"}, {"An2", ""}});
        // Equal binomials are counted once, giving 2 - 4 over 3(x + 2), and a single binomial has
        // no second order to spell.
        row("equal binomials cancel: 2/(3x + 6) - 4/(3x + 6)", 2, 2, 3, 6, 4, 3, 6,
            {{"Ans11", "-2"}, {"Ans22", "3(x + 2)"}, {"An1", "-2/3(x+2)"}, {"An2", ""}});
        // 2x - 2 - 6x - 3 = -4x - 5. x - 1 can take up the sign and become 1 - x in An7 and An8;
        // 2x + 1 cannot, so An5 is empty.
        row("both terms negative: 2/(2x + 1) - 3/(x - 1)", 2, 2, 2, 1, 3, 1, -1,
            {{"Ans11", "-(4x + 5)"}, {"Ans22", "(2x + 1)(x - 1)"},
             {"An1", "-(4x+5)/(2x+1)(x-1)"}, {"An2", "-(4x+5)/(x-1)(2x+1)"}, {"An5", ""},
             {"An7", "4x+5/(2x+1)(1-x)"}, {"An8", "4x+5/(1-x)(2x+1)"}});
        row("number first: 2/(x - 1) - 3/(x + 1)", 2, 2, 1, -1, 3, 1, 1,
            {{"Ans11", "5 - x"}, {"Ans22", "(x - 1)(x + 1)"}, {"An5", "x-5/(1-x)(x+1)"},
             {"An6", "x-5/(x+1)(1-x)"}, {"An7", ""}});
        // One binomial is left, so An2 and An6, the swapped orders, are empty, while turning x - 1
        // gives An5.
        row("cancel with a turned remainder: 2/(x - 1) - 3/(x - 1)", 2, 2, 1, -1, 3, 1, -1,
            {{"Ans11", "-1"}, {"Ans22", "x - 1"}, {"An1", "-1/x-1"}, {"An5", "1/1-x"},
             {"An2", ""}, {"An6", ""}});
        row("both positive with factor: 2/(x + 1) + 2/(x + 3)", 1, 2, 1, 1, 2, 1, 3,
            {{"Ans11", "4(x + 2)"}, {"Ans22", "(x + 1)(x + 3)"}, {"An1", "4(x+2)/(x+1)(x+3)"},
             {"An2", "4(x+2)/(x+3)(x+1)"}, {"An3", ""}, {"An5", ""}});
        row("cancel over a factor: 2/(x + 3) + 5/(2x + 6)", 1, 2, 1, 3, 5, 2, 6,
            {{"Ans11", "9"}, {"Ans22", "2(x + 3)"}, {"An1", "9/2(x+3)"}, {"An2", ""}});
        QTest::newRow("a = 10, p = 10, b = 5 reduce to 2/(2x + 1)")
            << QList<int>{120, 1, 10, 10, 5, 1, 2, 1, 1, 1}
            << QVariantMap{{"As1", "2x + 1"}, {"As2", "2"}};
        // Dividing by 3 would leave 1/(2x + 3); raising b to 10 removes the common factor and
        // keeps the numerator 3.
        QTest::newRow("a = 6, p = 3, b = 9: b becomes 10")
            << QList<int>{120, 1, 6, 3, 9, 1, 2, 1, 1, 1}
            << QVariantMap{{"As1", "6x + 10"}, {"As2", "3"}};
        // The raise acts on the size and the drawn sign is kept, so -5 becomes -6.
        QTest::newRow("a = b = p = 5: b becomes 6")
            << QList<int>{120, 2, 5, 5, 5, 1, 2, 1, 0, 1}
            << QVariantMap{{"As1", "5x - 6"}, {"As2", "5"}};
    }
    // The spelling that is no longer stored: a pupil typing it is refused by the notation
    // checks, so it could never have been marked right.
    void signOverAnEmptyBarCannotBeTyped() {
        // This is the An2 expected by the row "A over 1" above, put through the same preparation
        // that check needs as its input.
        const PreparedAnswer prepared = AnswerPreparation::prepare("-/2x+1", Topic::Fractions);
        QVERIFY(!AnswerNotationCheck::check(prepared, Topic::Fractions).passed);
    }

    void twoTermDenominators() {
        QFETCH(QList<int>, script);
        // The operator draw decides the page, 103 for adding and 104 for subtracting, so script is
        // fetched here as well as in replay.
        replay(&Level1Sums3, script[1] == 1 ? 103 : 104);
    }
};

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestFractionsLevel1)
#include "tst_fractionslevel1.moc"
