/*
 * Feeds fixed lists of draws to the five Level2Sums generators and compares the slot fields and
 * the lesson page they produce with written-out results. Each data function calls columns() and
 * then adds rows of script, expected fields and page. The matching test function passes its
 * generator to replay(), which fetches the row and hands it to fractest::ReplayWorkedSum. A script
 * is positional: its numbers must stand in the order in which the generator draws them, as listed
 * above each data function.
 */
#include "generators/fractiontestsupport.h"

#include "generators/level2sums.h"
#include "support/scriptedrandomsource.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The multiplying and dividing kinds replayed draw for draw; each expectation is a slot
// field after the draw (padded display fields without their padding, which
// fractest::SumFaults checks for every row along with the values of all spellings).
class TestFractionsLevel2 : public QObject {
    Q_OBJECT

private:
    using Generator = void (*)(Module1&, Graphics&, Random&);

    // QFETCH finds a value by column name and exact type, so these three must agree with
    // columns(). The test functions differ just in the generator they pass.
    void replay(Generator generate) {
        QFETCH(QList<int>, script);
        QFETCH(QVariantMap, expected);
        QFETCH(int, page);
        fractest::ReplayWorkedSum(generate, 3, script, expected, page);
    }

    // Has to run before a data function adds its first row, as QTest does not accept rows without
    // columns. Rows stream their values in this same order.
    static void columns() {
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<int>("page");
    }

    // Builds the string on first use and returns a reference to it. As a QString it lets the +
    // chains in the rows join text; two bare string literals could not be added.
    static const QString& div() {
        static const QString d = QStringLiteral("\u00f7");
        return d;
    }

private slots:
    // Sends QStandardPaths to separate test locations, so a run does not touch the user's own
    // settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Draws: first letter, num1, den1, num2, den2, kind.
    void products_data() {
        columns();
        // Columns: As1, As2, Cs1, Cs2, Ans11, Ans22, Q1, An1. The numbers are the same in each
        // row, 2/3 x 5/8 = 10/24 = 5/12, and the rows differ in where the letters stand. In kind 1
        // the a cancels and the b stays: 10a/24ab = 5/12b.
        const char* rows[8][8] = {
            {"2a", "3b", "5", "8a", "5", "12b", "2a/3bx5/8a", "5/12b"},
            {"2a", "3", "5", "8a", "5", "12", "2a/3x5/8a", "5/12"},
            {"2ab", "3c", "5", "8ab", "5", "12c", "2ab/3cx5/8ab", "5/12c"},
            {"2ab", "3c", "5c", "8b", "5a", "12", "2ab/3cx5c/8b", "5a/12"},
            {"2a", "3c", "5bc", "8", "5ab", "12", "2a/3cx5bc/8", "5ab/12"},
            {"2a", "3", "5c", "8ab", "5c", "12b", "2a/3x5c/8ab", "5c/12b"},
            {"2a", "3b", "5b", "8c", "5a", "12c", "2a/3bx5b/8c", "5a/12c"},
            {"2ab", "3c", "5", "8a", "5b", "12c", "2ab/3cx5/8a", "5b/12c"},
        };
        for (int kind = 1; kind <= 8; ++kind) {
            const auto& r = rows[kind - 1];
            QTest::addRow("kind %d", kind)
                << QList<int>{97, 2, 3, 5, 8, kind}
                << QVariantMap{{"Vr1", "a"}, {"Vr2", "b"}, {"Vr3", "c"}, {"Q", "x"},
                               {"As1", r[0]}, {"As2", r[1]}, {"Cs1", r[2]}, {"Cs2", r[3]},
                               {"Ans11", r[4]}, {"Ans22", r[5]}, {"Q1", r[6]}, {"An1", r[7]},
                               {"An2", ""}, {"tq1", ""}}
                << 105;
        }
        // Drawn as 12 over 12 twice, each denominator goes up to 13. Both pairs are then 12/13, so
        // the first goes up once more, to 14. The answer is 144/182 = 72/91.
        QTest::newRow("12, 12, 12, 12: the first pair becomes 12/14")
            << QList<int>{97, 12, 12, 12, 12, 1}
            << QVariantMap{{"As1", "12a"}, {"As2", "14b"}, {"Cs1", "12"}, {"Cs2", "13a"},
                           {"Ans11", "72"}, {"Ans22", "91b"}}
            << 105;
        // 5a/3 would be improper, so the smaller number goes on top. A map may name just the
        // fields a row is about, as here.
        QTest::newRow("5 and 3 are swapped") << QList<int>{97, 5, 3, 1, 2, 2}
                                             << QVariantMap{{"As1", "3a"}, {"As2", "5"}} << 105;
        // 4 over 4 becomes 4/5, which equals the second pair as drawn, so the first moves on to
        // 4/6. The product 16/30 reduces to 8/15.
        QTest::newRow("4, 4, 4, 5: equal pairs, the first becomes 4/6")
            << QList<int>{97, 4, 4, 4, 5, 2}
            << QVariantMap{{"As1", "4a"}, {"As2", "6"}, {"Cs1", "4"}, {"Cs2", "5a"},
                           {"Ans11", "8"}, {"Ans22", "15"}}
            << 105;
        // A coefficient of 1 is left out where a letter follows it. ab/2c x c/3b = abc/6bc, and b
        // and c cancel to leave a/6.
        QTest::newRow("kind 4 with coefficients 1")
            << QList<int>{97, 1, 2, 1, 3, 4}
            << QVariantMap{{"As1", "ab"}, {"As2", "2c"}, {"Cs1", "c"}, {"Cs2", "3b"},
                           {"Ans11", "a"}, {"Ans22", "6"}, {"Q1", "ab/2cxc/3b"}, {"An1", "a/6"}}
            << 105;
        // The second numerator has no letter, so its 1 must be written. The same holds for the
        // answer once a cancels: a/2b x 1/3a = 1/6b.
        QTest::newRow("kind 1 with coefficients 1 writes the number 1")
            << QList<int>{97, 1, 2, 1, 3, 1}
            << QVariantMap{{"As1", "a"}, {"As2", "2b"}, {"Cs1", "1"}, {"Cs2", "3a"},
                           {"Ans11", "1"}, {"Ans22", "6b"}, {"An1", "1/6b"}}
            << 105;
        // The first draw is a character code, 121 for y. Three letters starting at y would run
        // past z, so the run begins at x.
        QTest::newRow("y gives x, y, z") << QList<int>{121, 1, 2, 1, 3, 3}
                                         << QVariantMap{{"Vr1", "x"}, {"Vr2", "y"}, {"Vr3", "z"}}
                                         << 105;
        // Code 101 is e, which is passed over; the d and c rows below also continue without it.
        // The k row passes over l in the same way.
        QTest::newRow("e gives f, g, h") << QList<int>{101, 1, 2, 1, 3, 3}
                                         << QVariantMap{{"Vr1", "f"}, {"Vr2", "g"}, {"Vr3", "h"}}
                                         << 105;
        QTest::newRow("d gives d, f, g") << QList<int>{100, 1, 2, 1, 3, 3}
                                         << QVariantMap{{"Vr1", "d"}, {"Vr2", "f"}, {"Vr3", "g"}}
                                         << 105;
        QTest::newRow("c gives c, d, f") << QList<int>{99, 1, 2, 1, 3, 3}
                                         << QVariantMap{{"Vr1", "c"}, {"Vr2", "d"}, {"Vr3", "f"}}
                                         << 105;
        QTest::newRow("k gives k, m, n") << QList<int>{107, 1, 2, 1, 3, 3}
                                         << QVariantMap{{"Vr1", "k"}, {"Vr2", "m"}, {"Vr3", "n"}}
                                         << 105;
    }
    void products() { replay(&Level2Sums1); }

    // Draws: first letter, num1, den1, den2, num2, kind.
    void quotients_data() {
        columns();
        // Columns: As1, As2, Cs1, Cs2, tq1, Ans11, Ans22, Q1, An1. The numbers give 2/3 ÷ 5/8 =
        // 16/15 in each row. Only in kind 2 do all letters cancel, so there the answer becomes a
        // mixed number: tq1 holds the 1, Ans11 and Ans22 hold 1/15, and An1 spells it 1/1/15.
        const char* rows[8][9] = {
            {"2a", "3b", "5a", "8", "", "16", "15b", "2a/3b÷5a/8", "16/15b"},
            {"2a", "3", "5a", "8", "1", "1", "15", "2a/3÷5a/8", "1/1/15"},
            {"2ab", "3c", "5ab", "8", "", "16", "15c", "2ab/3c÷5ab/8", "16/15c"},
            {"2ab", "3c", "5b", "8c", "", "16a", "15", "2ab/3c÷5b/8c", "16a/15"},
            {"2a", "3c", "5", "8bc", "", "16ab", "15", "2a/3c÷5/8bc", "16ab/15"},
            {"2a", "3", "5ab", "8c", "", "16c", "15b", "2a/3÷5ab/8c", "16c/15b"},
            {"2a", "3b", "5c", "8b", "", "16a", "15c", "2a/3b÷5c/8b", "16a/15c"},
            {"2ab", "3c", "5a", "8", "", "16b", "15c", "2ab/3c÷5a/8", "16b/15c"},
        };
        for (int kind = 1; kind <= 8; ++kind) {
            const auto& r = rows[kind - 1];
            // The script gives the second denominator, 8, before its numerator, 5, unlike the
            // products. fromUtf8 decodes the ÷ in r[7] to the same character that div() returns.
            QTest::addRow("kind %d", kind)
                << QList<int>{97, 2, 3, 8, 5, kind}
                << QVariantMap{{"Q", div()},   {"As1", r[0]},   {"As2", r[1]}, {"Cs1", r[2]},
                               {"Cs2", r[3]},  {"tq1", r[4]},   {"Ans11", r[5]},
                               {"Ans22", r[6]}, {"Q1", QString::fromUtf8(r[7])},
                               {"An1", r[8]},  {"An2", ""}}
                << 106;
        }
        // The denominators rise as in the matching product, to 14 and 13. Dividing gives 12 · 13 /
        // (14 · 12) = 13/14, which is below 1, so tq1 stays empty.
        QTest::newRow("12, 12, 12, 12 in kind 2: 13/14")
            << QList<int>{97, 12, 12, 12, 12, 2}
            << QVariantMap{{"Q1", "12a/14" + div() + "12a/13"}, {"Ans11", "13"}, {"Ans22", "14"},
                           {"An1", "13/14"}, {"tq1", ""}}
            << 106;
        // 3 below and 7 on top would make 7a/3, so the two change places.
        QTest::newRow("second pair drawn 3, 7 is swapped")
            << QList<int>{97, 2, 3, 3, 7, 1} << QVariantMap{{"Cs1", "3a"}, {"Cs2", "7"}} << 106;
        // 3/4 · 2/1 = 6/4 = 3/2. The whole part 1 goes to tq1 and the remaining 1/2 to Ans11 and
        // Ans22.
        QTest::newRow("kind 2, 3a/4 ÷ a/2: one and a half")
            << QList<int>{97, 3, 4, 2, 1, 2}
            << QVariantMap{{"tq1", "1"}, {"Ans11", "1"}, {"Ans22", "2"}, {"An1", "1/1/2"}} << 106;
        // 1/2 · 4/1 = 2. A whole number is held as 2 over 1 with tq1 empty, while An1 drops the
        // denominator.
        QTest::newRow("kind 2, a/2 ÷ a/4: the whole number 2")
            << QList<int>{97, 1, 2, 4, 1, 2}
            << QVariantMap{{"tq1", ""}, {"Ans11", "2"}, {"Ans22", "1"}, {"An1", "2"}} << 106;
        QTest::newRow("kind 2, a/4 ÷ a/2: a half")
            << QList<int>{97, 1, 4, 2, 1, 2} << QVariantMap{{"An1", "1/2"}, {"tq1", ""}} << 106;
        // 1/2 and 2/4 are equal in value but are different pairs, so the rule against equal pairs
        // leaves them as drawn. Had the first become a/3, the answer would be 2/3.
        QTest::newRow("kind 2, a/2 ÷ 2a/4: one")
            << QList<int>{97, 1, 2, 4, 2, 2}
            << QVariantMap{{"Ans11", "1"}, {"Ans22", "1"}, {"An1", "1"}} << 106;
        // 2a/3b · 6/a = 12/3b = 4/b. A denominator of one b is written without its 1.
        QTest::newRow("kind 1, 2a/3b ÷ a/6: the letter alone below")
            << QList<int>{97, 2, 3, 6, 1, 1}
            << QVariantMap{{"Ans11", "4"}, {"Ans22", "b"}, {"An1", "4/b"}} << 106;
        QTest::newRow("kind 4, ab/4c ÷ b/2c")
            << QList<int>{97, 1, 4, 2, 1, 4}
            << QVariantMap{{"Ans11", "a"}, {"Ans22", "2"}, {"An1", "a/2"}} << 106;
        // a/2c ÷ 1/3bc = 3abc/2c = 3ab/2. The second numerator has no letters in this kind, so a
        // drawn 1 has to be shown.
        QTest::newRow("kind 5 writes the number 1 on top")
            << QList<int>{97, 1, 2, 3, 1, 5}
            << QVariantMap{{"Cs1", "1"}, {"Ans11", "3ab"}, {"Ans22", "2"}, {"An1", "3ab/2"}} << 106;
        // 3ab/4c ÷ b/2c = 6abc/4bc = 3a/2. The a is still there, so 3/2 is not split into 1 and
        // 1/2 as it is in kind 2.
        QTest::newRow("kind 4 above 1 is no mixed number")
            << QList<int>{97, 3, 4, 2, 1, 4}
            << QVariantMap{{"tq1", ""}, {"Ans11", "3a"}, {"Ans22", "2"}, {"An1", "3a/2"}} << 106;
    }
    void quotients() { replay(&Level2Sums2); }

    // Draws: first letter, kind, operator, A1, D1, B1, A2, H, B2, sign of B1, sign of B2
    // (0 negative), order.
    void twoTermFactor_data() {
        columns();
        // The second denominator is H times the first numerator, 3(2a + 5) = 6a + 15, so that
        // factor cancels. This leaves (4ab - 6b)/(3b · 3); b cancels too, giving 2(2a - 3)/9.
        // Ans11 keeps the spaces around the minus, An1 has none.
        QTest::newRow("kind 1, x, shown as stored")
            << QList<int>{97, 1, 1, 2, 3, 5, 4, 3, 6, 1, 0, 0}
            << QVariantMap{{"As1", "2a + 5"}, {"As2", "3b"}, {"Cs1", "4ab - 6b"},
                           {"Cs2", "6a + 15"}, {"Ans11", "2(2a - 3)"}, {"Ans22", "9"},
                           {"An1", "2(2a-3)/9"}, {"Q1", "2a + 5/3bx4ab - 6b/6a + 15"},
                           {"An2", ""}, {"tq1", ""}}
            << 107;
        // Order 1 swaps the fractions in Q1, while As1 to Cs2 keep the order of drawing. 4a + 6
        // cancels against 2(4a + 6) = 8a + 12, leaving (3a + 9)/10b.
        QTest::newRow("kind 2, x, second fraction first")
            << QList<int>{97, 2, 1, 4, 5, 6, 3, 2, 9, 1, 1, 1}
            << QVariantMap{{"As1", "4a + 6"}, {"As2", "5b"}, {"Cs1", "3a + 9"}, {"Cs2", "8a + 12"},
                           {"Ans11", "3(a + 3)"}, {"Ans22", "10b"}, {"An1", "3(a+3)/10b"},
                           {"Q1", "3a + 9/8a + 12x4a + 6/5b"}}
            << 107;
        // As and Cs hold a product even for a division: (a - 3)/4bc x (ab - b)/(2a - 6). Turning
        // one fraction over and writing ÷ keeps its value, b(a - 1)/8bc = (a - 1)/8c. Af and Cf
        // hold the two fractions in the order and form in which Q1 shows them.
        QTest::newRow("kind 3, ÷, second fraction first, first turned over")
            << QList<int>{97, 3, 2, 1, 4, 3, 1, 2, 1, 0, 0, 1}
            << QVariantMap{{"As1", "a - 3"}, {"As2", "4bc"}, {"Cs1", "ab - b"}, {"Cs2", "2a - 6"},
                           {"Ans11", "a - 1"}, {"Ans22", "8c"}, {"An1", "a-1/8c"},
                           {"Af1", "ab - b"}, {"Af2", "2a - 6"}, {"Cf1", "4bc"}, {"Cf2", "a - 3"},
                           {"Q1", "ab - b/2a - 6" + div() + "4bc/a - 3"}}
            << 108;
        // With B2 = 4 the numerator 6a + 4 would share the factor 2 with H. Raised to 5, it leaves
        // 6a + 5 over 2 · 2 = 4.
        QTest::newRow("kind 4, ÷, H divides both: B2 raised")
            << QList<int>{97, 4, 2, 3, 2, 4, 6, 2, 4, 1, 1, 0}
            << QVariantMap{{"As1", "3a + 4"}, {"As2", "2"}, {"Cs1", "6a + 5"}, {"Cs2", "6a + 8"},
                           {"Ans11", "6a + 5"}, {"Ans22", "4"}, {"An1", "6a+5/4"},
                           {"Q1", "3a + 4/2" + div() + "6a + 8/6a + 5"}}
            << 108;
        // B1 is drawn as 12 and appears as 13, and H = 5 makes the second denominator 60x + 65.
        // The result is 12y(x - 1)/(12yz · 5) = (x - 1)/5z.
        QTest::newRow("x, y, z with the largest numbers")
            << QList<int>{121, 3, 1, 12, 12, 12, 12, 5, 12, 1, 0, 1}
            << QVariantMap{{"As1", "12x + 13"}, {"As2", "12yz"}, {"Cs1", "12xy - 12y"},
                           {"Cs2", "60x + 65"}, {"Ans11", "x - 1"}, {"Ans22", "5z"},
                           {"Q1", "12xy - 12y/60x + 65x12x + 13/12yz"}}
            << 107;
        // In kind 1 both terms of this numerator carry b, so a 1 before it vanishes: ab + b. In
        // kind 5, the next row, no letter follows the constant and the 1 is written.
        QTest::newRow("kind 1 with a shared constant 1")
            << QList<int>{97, 1, 1, 2, 3, 5, 1, 3, 1, 1, 1, 0}
            << QVariantMap{{"Cs1", "ab + b"}} << 107;
        QTest::newRow("kind 5 with a constant 1")
            << QList<int>{97, 5, 1, 2, 3, 5, 1, 3, 1, 1, 1, 0}
            << QVariantMap{{"Cs1", "a + 1"}, {"As2", "3"}} << 107;
    }
    void twoTermFactor() { replay(&Level2Sums3); }

    // Draws: letter, operator, A, B, C, D, K, F, sign of F (0 negative), order.
    void oppositeSigns_data() {
        columns();
        // Keeps (3a - 5)/4 and K = 2 fixed and varies the second numerator. Its denominator is
        // -2(3a - 5) = 10 - 6a, so 3a - 5 cancels and leaves a minus and 4 · 2 = 8 below.
        auto row = [](const char* name, int d, int f, bool positiveF, const QVariantMap& expected) {
            QTest::newRow(name) << QList<int>{97, 1, 3, 4, 5, d, 2, f, positiveF ? 1 : 0, 0}
                                << expected << 109;
        };
        // -(a - 7) is 7 - a, so the minus is absorbed by the numerator: tq1 is empty and there is
        // no second spelling.
        row("1, 7, negative", 1, 7, false,
            {{"Cs1", "a - 7"}, {"Cs2", "10 - 6a"}, {"tq1", ""}, {"Ans11", "7 - a"}, {"Ans22", "8"},
             {"An1", "7-a/8"}, {"An2", ""}});
        // With a plus inside, the minus stays outside. tq1 holds it, An1 writes it before the
        // brackets, and An2 gives it a part of its own without brackets: -/a+7/8.
        row("1, 7, positive", 1, 7, true,
            {{"Cs1", "a + 7"}, {"tq1", "-"}, {"Ans11", "(a + 7)"}, {"Ans22", "8"},
             {"An1", "-(a+7)/8"}, {"An2", "-/a+7/8"}});
        row("3, 9, negative", 3, 9, false,
            {{"Cs1", "3a - 9"}, {"Ans11", "3(3 - a)"}, {"An1", "3(3-a)/8"}, {"An2", ""}});
        // After a factor the brackets are needed, so An2 keeps them here: 3(a+3), not a+3 alone.
        row("3, 9, positive", 3, 9, true,
            {{"Ans11", "3(a + 3)"}, {"An1", "-3(a+3)/8"}, {"An2", "-/3(a+3)/8"}});
        row("2, 7, negative", 2, 7, false, {{"Ans11", "7 - 2a"}, {"An1", "7-2a/8"}});
        row("2, 7, positive", 2, 7, true,
            {{"Ans11", "(2a + 7)"}, {"An1", "-(2a+7)/8"}, {"An2", "-/2a+7/8"}});
        row("6, 9, negative", 6, 9, false, {{"Ans11", "3(3 - 2a)"}, {"An1", "3(3-2a)/8"}});
        row("6, 9, positive", 6, 9, true,
            {{"Ans11", "3(2a + 3)"}, {"An1", "-3(2a+3)/8"}, {"An2", "-/3(2a+3)/8"}});
        // -(3a + 9)/(3 · 2) = -(a + 3)/2: the 3 taken out of the numerator cancels against B.
        QTest::newRow("over 3: (3a - 5)/3 and (3a + 9)")
            << QList<int>{97, 1, 3, 3, 5, 3, 2, 9, 1, 0}
            << QVariantMap{{"Ans11", "(a + 3)"}, {"Ans22", "2"}, {"An1", "-(a+3)/2"},
                           {"An2", "-/a+3/2"}}
            << 109;
        // -(12a + 12)/(12 · 5) = -(a + 1)/5. D and F both stay 12, and K = 5 divides neither.
        QTest::newRow("A = 1 and K = 5: a - 12 over 12")
            << QList<int>{97, 1, 1, 12, 12, 12, 5, 12, 1, 0}
            << QVariantMap{{"As1", "a - 12"}, {"Cs2", "60 - 5a"}, {"An1", "-(a+1)/5"},
                           {"An2", "-/a+1/5"}}
            << 109;
        // (4a - 6)/2 would reduce to 2a - 3, so C becomes 7.
        QTest::newRow("B divides A and C: C raised")
            << QList<int>{97, 1, 4, 2, 6, 1, 2, 1, 1, 0}
            << QVariantMap{{"As1", "4a - 7"}, {"As2", "2"}} << 109;
        // 10a - 10 would share the factor 5 with its denominator, -5(3a - 5), so F becomes 11.
        QTest::newRow("K divides D and F: F raised")
            << QList<int>{97, 1, 3, 4, 5, 10, 5, 10, 0, 0} << QVariantMap{{"Cs1", "10a - 11"}} << 109;
        const QString d = div();
        // The draws for the numbers are the same in all four arrangements, so An1 must be the same
        // too; operator and order change Q1 and the page.
        auto arranged = [&](const char* name, int op, int order, const QString& q1) {
            QTest::newRow(name) << QList<int>{97, op, 3, 4, 5, 2, 2, 7, 1, order}
                                << QVariantMap{{"Q1", q1}, {"An1", "-(2a+7)/8"}}
                                << (op == 1 ? 109 : 110);
        };
        arranged("x, shown as stored", 1, 0, "3a - 5/4x2a + 7/10 - 6a");
        arranged("x, second first", 1, 1, "2a + 7/10 - 6ax3a - 5/4");
        arranged("÷, second turned over", 2, 0, "3a - 5/4" + d + "10 - 6a/2a + 7");
        arranged("÷, first turned over and last", 2, 1, "2a + 7/10 - 6a" + d + "4/3a - 5");
        // Letter and sign look alike here: in 4xx + 7 the first x is the operator and the second
        // begins x + 7. Q1 therefore cannot be split by searching for x.
        QTest::newRow("the letter x beside the operator x")
            << QList<int>{120, 1, 3, 4, 5, 1, 2, 7, 1, 0}
            << QVariantMap{{"Q1", "3x - 5/4xx + 7/10 - 6x"}} << 109;
    }
    void oppositeSigns() { replay(&Level2Sums4); }

    // Draws: letter, operator, a, c, b, e, m, f, d, sign of b, sign of d, sign of f (0
    // negative), the repeat draw (1 repeats), [k,] order.
    void twoTermFactorsThatCancel_data() {
        columns();
        // The second denominator is m times the first numerator, 3(5a - 3) = 15a - 9, so that
        // factor cancels. Both constants left are negative, and An2 accepts the same fraction with
        // all signs turned: (10 - 9a)/3(7 - 8a).
        QTest::newRow("no common factors")
            << QList<int>{97, 1, 5, 8, 3, 9, 3, 10, 7, 0, 0, 0, 2, 0}
            << QVariantMap{{"As1", "5a - 3"}, {"As2", "8a - 7"}, {"Cs1", "9a - 10"},
                           {"Cs2", "15a - 9"}, {"Ans11", "9a - 10"}, {"Ans22", "3(8a - 7)"},
                           {"An1", "9a-10/3(8a-7)"}, {"An2", "10-9a/3(7-8a)"},
                           {"Q1", "5a - 3/8a - 7x9a - 10/15a - 9"}, {"tq1", ""}}
            << 111;
        // m = 2 divides both 10 and 4, so f goes to 5. Then (10a - 5)/(2(4a + 2)) = 5(2a - 1)/4(2a
        // + 1).
        QTest::newRow("factors taken out, f raised by m")
            << QList<int>{97, 1, 6, 4, 9, 10, 2, 4, 2, 1, 1, 0, 2, 0}
            << QVariantMap{{"As1", "6a + 9"}, {"As2", "4a + 2"}, {"Cs1", "10a - 5"},
                           {"Cs2", "12a + 18"}, {"Ans11", "5(2a - 1)"}, {"Ans22", "4(2a + 1)"},
                           {"An1", "5(2a-1)/4(2a+1)"}, {"An2", ""}}
            << 111;
        // Repeat draw 1 makes the second numerator k times the first denominator, 4(11a - 9) = 44a
        // - 36, so all but k/m = 4/3 cancels. The script must still supply e, f and the sign of f,
        // though the numerator does not use them. The extra draw k makes it one number longer than
        // the scripts above.
        QTest::newRow("repeat case: four thirds as a mixed number")
            << QList<int>{97, 2, 4, 11, 6, 1, 3, 1, 9, 0, 0, 1, 1, 4, 0}
            << QVariantMap{{"As1", "4a - 6"}, {"As2", "11a - 9"}, {"Cs1", "44a - 36"},
                           {"Cs2", "12a - 18"}, {"tq1", "1"}, {"Ans11", "1"}, {"Ans22", "3"},
                           {"An1", "1/1/3"}, {"An2", ""},
                           {"Q1", "4a - 6/11a - 9" + div() + "12a - 18/44a - 36"}}
            << 112;
        QTest::newRow("repeat case: five halves")
            << QList<int>{97, 1, 1, 3, 2, 1, 2, 1, 1, 1, 1, 1, 1, 5, 0}
            << QVariantMap{{"As1", "a + 2"}, {"As2", "3a + 1"}, {"Cs1", "15a + 5"},
                           {"Cs2", "2a + 4"}, {"tq1", "2"}, {"Ans11", "1"}, {"Ans22", "2"},
                           {"An1", "2/1/2"}, {"An2", ""}}
            << 111;
        // No letter is left in 5/2, so negative constants bring no second spelling with turned
        // signs.
        QTest::newRow("repeat case, both constants negative: still one spelling")
            << QList<int>{97, 1, 1, 3, 2, 1, 2, 1, 1, 0, 0, 1, 1, 5, 0}
            << QVariantMap{{"As2", "3a - 1"}, {"Cs1", "15a - 5"}, {"An1", "2/1/2"}, {"An2", ""}}
            << 111;
        QTest::newRow("repeat case: a whole number")
            << QList<int>{97, 1, 1, 3, 2, 1, 2, 1, 1, 1, 1, 1, 1, 6, 1}
            << QVariantMap{{"tq1", ""}, {"Ans11", "3"}, {"Ans22", "1"}, {"An1", "3"}} << 111;
        QTest::newRow("a = c = 7, b drawn 7: b raised to 8")
            << QList<int>{97, 1, 7, 7, 7, 1, 2, 1, 3, 1, 1, 1, 2, 0}
            << QVariantMap{{"As1", "7a + 8"}, {"As2", "7a + 3"}} << 111;
        // (5a - 3)/(5a - 3) would be plain 1, so d moves to 4.
        QTest::newRow("a = c, b = d: d raised")
            << QList<int>{97, 1, 5, 5, 3, 1, 2, 1, 3, 0, 0, 1, 2, 0}
            << QVariantMap{{"As1", "5a - 3"}, {"As2", "5a - 4"}} << 111;
        // With f = 3 the second fraction would be (3a + 3)/(3a + 3), since its denominator is 3(a
        // + 1).
        QTest::newRow("e = f = m = 3: f raised to 4")
            << QList<int>{97, 1, 1, 2, 1, 3, 3, 3, 1, 1, 1, 1, 2, 0}
            << QVariantMap{{"Cs1", "3a + 4"}} << 111;
        // 6a - 9 = 3(2a - 3) would cancel against m = 3; 10 is not a multiple of 3.
        QTest::newRow("e = 6, f drawn 9, m = 3: f raised to 10")
            << QList<int>{97, 1, 1, 2, 1, 6, 3, 9, 1, 1, 1, 0, 2, 0}
            << QVariantMap{{"Cs1", "6a - 10"}} << 111;
        // Apart from the operator these are the draws of the first row, so the answer is the same
        // and just Q1 and the page change.
        QTest::newRow("÷ shown as the second stored fraction turned over")
            << QList<int>{97, 2, 5, 8, 3, 9, 3, 10, 7, 0, 0, 0, 2, 0}
            << QVariantMap{{"Q1", "5a - 3/8a - 7" + div() + "15a - 9/9a - 10"},
                           {"An1", "9a-10/3(8a-7)"}}
            << 112;
    }
    void twoTermFactorsThatCancel() { replay(&Level2Sums5); }
};

// Runs the tests without a GUI application. The .moc include that follows is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFractionsLevel2)
#include "tst_fractionslevel2.moc"
