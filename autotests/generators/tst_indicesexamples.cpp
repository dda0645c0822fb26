/*
 * Replays worked examples through the eight indices generators and compares question, answer and
 * code with values written out by hand. A row gives the draws in the order in which the generator
 * asks for them; replay() feeds them through a ScriptedRandomSource and accepts the result only if
 * no draw was refused and none is left. The sign flag in the row tells the generator whether
 * negative indices are allowed, which adds coin draws between the others. The last test looks at
 * the requested bounds instead of the texts. Changing the order or the number of draws in a
 * generator therefore breaks rows even if its sums stay correct.
 */
#include "generators/indices/l8case1sums.h"
#include "generators/indices/l8case2sums.h"
#include "generators/indices/l8case3negsums.h"
#include "generators/indices/l8case3sums.h"
#include "generators/indices/l8case4sums.h"
#include "generators/indices/l8case5sums.h"
#include "generators/indices/l8case6negsums.h"
#include "generators/indices/l8case6sums.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>

using namespace tq;

namespace {

using Maker = std::function<IndexSum(Random&, bool)>;

// Character code 97, used for the letter draw; other rows write the code directly, such as 99 for
// c.
constexpr int a = 97;

// The names and types must match the QFETCH lines in replay(), which look the columns up by name
// at run time.
void addColumns() {
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
}

// Replays `draws` through the generator: every draw must be inside the bounds it asks
// for, and the script must be used up exactly, so a draw made in a branch not taken (or
// one left out) shows as a fault.
void replay(const Maker& make) {
    // QFETCH reads the current data row, so it works in a helper as well. A failed check returns
    // from this helper only, which is enough because the test functions do nothing after calling
    // it.
    QFETCH(bool, negative);
    QFETCH(QList<int>, draws);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(int, code);
    ScriptedRandomSource script(draws);
    IndexSum sum;
    {
        Random r(script);
        sum = make(r, negative);
    }
    // Prints the bounds asked for so far, which show at which draw the script and the generator
    // parted.
    QVERIFY2(script.faults().isEmpty(),
             qPrintable(script.faults().join('\n') + "\nasked: " + script.askedBounds().join(' ')));
    // Leftover draws mean that the generator took a shorter branch than the row describes, even if
    // it produced the right text.
    QVERIFY2(script.remaining() == 0,
             qPrintable(QString("%1 draws left; asked: %2")
                            .arg(script.remaining())
                            .arg(script.askedBounds().join(' '))));
    QCOMPARE(sum.question, question);
    QCOMPARE(sum.answer, answer);
    QCOMPARE(sum.code, code);
}

// The sign as it appears in the finished questions, blanks included.
const QString div = QStringLiteral(" \u00F7 ");

// Only a slash with a blank on both sides is replaced. fromUtf8 is given plain ASCII by the
// tables, so the source needs no special characters.
QString q(const char* s) {
    // The tables write the division sign as "/" for readability.
    return QString::fromUtf8(s).replace(QStringLiteral(" / "), div);
}

} // namespace

// Each generator's worked examples replayed draw for draw: the texts of the question and
// of the one accepted answer, and the lesson page code.
class TestIndicesExamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void level1_data() {
        addColumns();
        // letter, top draw, then the band's draws
        QTest::newRow("P1") << false << QList<int>{a, 0, 4, 3, 5, 0} << q("a^4 x a^3") << "a^7" << 201;
        // At this level an index is followed by a coin, where 1 keeps it positive and 2 makes it
        // negative: 4 and 1 give 4, then 4 and 2 give -4. The indices add up to 0, and the answer
        // is the bare number 1.
        QTest::newRow("P1 negative, cancels") << true << QList<int>{a, 0, 4, 1, 4, 2, 7, 1, 2}
                                              << q("a^4 x a^-4") << "1" << 301;
        // Three indices are drawn before the form is known: 5, 4 and 9. The draw 5 after them
        // settles on two terms, so the 9 is thrown away, and 2 and 3 become the coefficients.
        QTest::newRow("P2") << false << QList<int>{a, 3, 5, 4, 9, 5, 2, 3} << q("2a^5 x 3a^4")
                            << "6a^9" << 201;
        QTest::newRow("P2 coefficients 1") << false << QList<int>{a, 3, 5, 4, 9, 5, 1, 1}
                                           << q("a^5 x a^4") << "a^9" << 201;
        QTest::newRow("P2 negative, coefficient alone")
            << true << QList<int>{a, 6, 3, 1, 3, 2, 5, 1, 9, 2, 3} << q("2a^3 x 3a^-3") << "6" << 301;
        QTest::newRow("P3") << false << QList<int>{a, 0, 6, 2, 1, 10} << q("a^6 x a^2 x a^1")
                            << "a^9" << 201;
        // The first two indices came out positive, so the third gets no coin and is made negative
        // at once. Otherwise a sum for negative indices could be without one.
        QTest::newRow("P3 negative, third forced negative")
            << true << QList<int>{a, 4, 4, 1, 6, 1, 2, 12} << q("a^4 x a^6 x a^-2") << "a^8" << 301;
        // The last draw decides which terms share a letter. 1 keeps one letter throughout, 4 and 6
        // in the next rows give the third term its own letter, and 7 and 10 give it to the middle
        // term.
        QTest::newRow("P4") << false << QList<int>{a, 0, 2, 8, 5, 15, 3, 4, 2, 1}
                            << q("3a^2 x 4a^8 x 2a^5") << "24a^15" << 201;
        QTest::newRow("P5 c and d") << false << QList<int>{99, 0, 3, 2, 4, 20, 2, 1, 5, 4}
                                    << q("2c^3 x c^2 x 5d^4") << "10c^5d^4" << 203;
        // The second letter for a drawn z is y, as nothing follows z. The answer lists the letters
        // in alphabetical order, so y^4 comes before z^5 although z leads the question.
        QTest::newRow("P5 z and y") << false << QList<int>{122, 0, 3, 2, 4, 15, 1, 1, 1, 6}
                                    << q("z^3 x z^2 x y^4") << "y^4z^5" << 203;
        QTest::newRow("P6 m and n") << false << QList<int>{109, 0, 12, 7, 3, 17, 2, 1, 4, 7}
                                    << q("2m^12 x n^7 x 4m^3") << "8m^15n^7" << 203;
        // a^2 and a^-2 cancel and the letter a is dropped completely; writing a^0 in the answer
        // would be wrong.
        QTest::newRow("P6 negative, first letter cancels")
            << true << QList<int>{a, 0, 2, 1, 3, 2, 2, 2, 20, 3, 1, 1, 10}
            << q("3a^2 x b^-3 x a^-2") << "3b^-3" << 303;
        // The divisor's index 5 is drawn before the dividend's 9, the reverse of the order in the
        // question.
        QTest::newRow("D1") << false << QList<int>{a, 7, 0, 5, 9} << q("a^9 / a^5") << "a^4" << 202;
        QTest::newRow("D1 negative") << true << QList<int>{a, 8, 5, 3, 1, 2, 2} << q("a^-2 / a^3")
                                     << "a^-5" << 302;
        QTest::newRow("D1 negative, cancels") << true << QList<int>{a, 8, 0, 4, 1, 4, 1}
                                              << q("a^4 / a^4") << "1" << 302;
        // The coefficient draws are the divisor's 3 and the quotient's 2, and the dividend gets
        // their product 6, so the division always comes out whole. An index of 1 is written out,
        // as in 2a^1.
        QTest::newRow("D2 index 1") << false << QList<int>{a, 13, 6, 4, 5, 3, 2}
                                    << q("6a^5 / 3a^4") << "2a^1" << 202;
        QTest::newRow("D2 quotient 1") << false << QList<int>{a, 9, 10, 2, 7, 3, 1}
                                       << q("3a^7 / 3a^2") << "a^5" << 202;
        QTest::newRow("D2 negative, coefficient alone")
            << true << QList<int>{a, 9, 10, 3, 1, 3, 1, 3, 2} << q("6a^3 / 3a^3") << "2" << 302;
        // The divisors are drawn from the last to the middle one, 1 and then 2. The dividend
        // becomes 1 + 2 + 6 + 1 = 10, so the result a^7 keeps a positive index.
        QTest::newRow("D3") << false << QList<int>{a, 7, 11, 1, 2, 6} << q("a^10 / a^2 / a^1")
                            << "a^7" << 202;
        // Built backwards from the answer: the coefficients 2, 4 and 5 multiply to 40, and the
        // indices 2 + 3 + 3 + 1 give 9.
        QTest::newRow("D4") << false << QList<int>{a, 7, 16, 2, 3, 3, 2, 4, 5}
                            << q("40a^9 / 4a^3 / 2a^2") << "5a^4" << 202;
        QTest::newRow("M1") << false << QList<int>{a, 14, 0, 5, 3, 6} << q("a^5 x a^3 / a^6")
                            << "a^2" << 203;
        QTest::newRow("M1 letter x") << false << QList<int>{120, 14, 0, 5, 3, 6}
                                     << q("x^5 x x^3 / x^6") << "x^2" << 203;
        QTest::newRow("M1 negative, cancels") << true << QList<int>{a, 14, 4, 4, 1, 2, 2, 2, 1}
                                              << q("a^4 x a^-2 / a^2") << "1" << 303;
        QTest::newRow("M2") << false << QList<int>{a, 15, 5, 4, 9, 2} << q("a^9 / a^4 x a^2")
                            << "a^7" << 203;
        // The draws 3 and 2 make the divisor index -3, and 2 and 1 make the dividend 2. The third
        // index has no coin, so the script ends with its 1; the answer is 2 + 3 + 1 = 6.
        QTest::newRow("M2 negative, third never negative")
            << true << QList<int>{a, 15, 8, 3, 2, 2, 1, 1} << q("a^2 / a^-3 x a^1") << "a^6" << 303;
        // The first coefficient is the product of the three draws, 2 x 3 x 2 = 12, so that
        // dividing by 2 leaves a whole number: 12 x 3 / 2 = 18.
        QTest::newRow("M3") << false << QList<int>{a, 16, 9, 4, 5, 7, 2, 3, 2, 0}
                            << q("12a^4 x 3a^5 / 2a^7") << "18a^2" << 204;
        QTest::newRow("M3 coefficients 1") << false << QList<int>{a, 16, 9, 4, 5, 7, 1, 1, 1, 8}
                                           << q("a^4 x a^5 / a^7") << "a^2" << 204;
        QTest::newRow("M3 negative, cancels")
            << true << QList<int>{a, 16, 12, 3, 1, 1, 2, 2, 1, 2, 1, 1, 5}
            << q("2a^3 x a^-1 / 2a^2") << "1" << 304;
        // The indices 5 and 3 were drawn for a sum with one letter. Once the draw 9 has chosen a
        // second letter they are replaced by 4 for the divisor and 9 for the dividend.
        QTest::newRow("M4 c and d") << false << QList<int>{99, 20, 10, 7, 5, 3, 3, 2, 1, 9, 4, 9}
                                    << q("6c^7 x 2d^9 / 3d^4") << "4c^7d^5" << 204;
        QTest::newRow("M4 z and y") << false << QList<int>{122, 20, 10, 3, 4, 2, 1, 2, 1, 20, 2, 6}
                                    << q("2z^3 x 2y^6 / y^2") << "4y^4z^3" << 204;
        QTest::newRow("M4 negative, second letter cancels")
            << true << QList<int>{a, 20, 11, 5, 1, 7, 1, 4, 1, 1, 1, 3, 15, 2, 2, 2, 2}
            << q("3a^5 x b^-2 / b^-2") << "3a^5" << 304;
        QTest::newRow("M5") << false << QList<int>{a, 14, 13, 3, 8, 2, 2, 3, 4, 0}
                            << q("6a^8 / 2a^3 x 4a^2") << "12a^7" << 204;
        // With negative indices allowed a sum may still show only positive ones: 2 - 5 + 3 = 0,
        // and the coefficients cancel as well, 2 / 2.
        QTest::newRow("M5 negative, positive indices cancel")
            << true << QList<int>{a, 14, 13, 5, 1, 2, 1, 3, 1, 2, 1, 1, 8}
            << q("2a^2 / 2a^5 x a^3") << "1" << 304;
        QTest::newRow("M6 m and n") << false << QList<int>{109, 14, 20, 4, 10, 3, 3, 2, 5, 9}
                                    << q("6m^10 / 3m^4 x 5n^3") << "10m^6n^3" << 204;
        QTest::newRow("M6 y and x, first letter cancels")
            << true << QList<int>{121, 14, 20, 4, 1, 4, 1, 2, 2, 1, 1, 1, 12}
            << q("y^4 / y^4 x x^-2") << "x^-2" << 304;
        // The letter after k is m, so l is left out.
        QTest::newRow("M6 full sequence") << false << QList<int>{107, 17, 15, 3, 9, 2, 2, 4, 1, 12}
                                          << q("8k^9 / 2k^3 x m^2") << "4k^6m^2" << 204;
        // e is not used as a letter, and a draw of 101 gives f.
        QTest::newRow("drawn e becomes f") << false << QList<int>{101, 0, 4, 3, 5, 0}
                                           << q("f^4 x f^3") << "f^7" << 201;
    }
    // The generator has the same parameters as Maker and can be passed directly.
    void level1() { replay(&DrawL8Case1Sum); }

    void level2_data() {
        addColumns();
        // letter, size, inner indices (and coins), P, K, shape, shape's draws
        QTest::newRow("one letter plain") << false << QList<int>{a, 0, 5, 3, 2, 0} << "(a^5)^3"
                                          << "a^15" << 205;
        // The coin works the other way round from level 1: 1 makes the value negative and 2 leaves
        // it positive. The inner index has its coin right after it, while the coin for the power
        // comes last, after the shape.
        QTest::newRow("plain, negative inner") << true << QList<int>{a, 0, 5, 1, 3, 2, 0, 2}
                                               << "(a^-5)^3" << "a^-15" << 305;
        QTest::newRow("plain, both negative") << true << QList<int>{a, 0, 5, 1, 3, 2, 0, 1}
                                              << "(a^-5)^-3" << "a^15" << 305;
        QTest::newRow("inner coefficient") << false << QList<int>{a, 0, 5, 3, 2, 3} << "(2a^5)^3"
                                           << "8a^15" << 205;
        // The front number 3 multiplies the bracket's own 2^3 = 8, giving 24.
        QTest::newRow("both, positive variant") << false << QList<int>{a, 0, 5, 3, 2, 5, 2, 3}
                                                << "3(2a^5)^3" << "24a^15" << 205;
        // The draw 4 for the coefficient is dropped in this variant, and 2 and 5 are drawn
        // instead. The front number is 5 x 2^3 = 40, which cancels the 1/8 from the power -3 and
        // leaves 5.
        QTest::newRow("both, negative variant") << true << QList<int>{a, 0, 5, 2, 3, 4, 5, 1, 2, 5}
                                                << "40(2a^5)^-3" << "5a^-15" << 305;
        QTest::newRow("both, negative variant 729 x 3^-5")
            << true << QList<int>{a, 0, 2, 2, 5, 2, 5, 1, 3, 3} << "729(3a^2)^-5" << "3a^-10" << 305;
        QTest::newRow("both, negative variant smallest front")
            << true << QList<int>{a, 0, 5, 2, 2, 7, 5, 1, 2, 2} << "8(2a^5)^-2" << "2a^-10" << 305;
        // Variant 1 belongs to negative indices only. The draw still takes place without them, so
        // it must be in the script, but the sum stays the positive one.
        QTest::newRow("both, variant draw 1 without negative indices")
            << false << QList<int>{a, 0, 5, 3, 2, 6, 1, 3} << "3(2a^5)^3" << "24a^15" << 205;
        QTest::newRow("front") << false << QList<int>{a, 0, 5, 3, 2, 8, 4} << "4(a^5)^3" << "4a^15"
                               << 205;
        // In this shape the power of a single letter gets no coin. No negative index appears, and
        // the code is 205 instead of 305.
        QTest::newRow("one letter front never negated")
            << true << QList<int>{a, 0, 5, 2, 3, 2, 9, 4} << "4(a^5)^3" << "4a^15" << 205;
        QTest::newRow("two letters plain") << false << QList<int>{100, 5, 2, 7, 4, 2, 0}
                                           << "(d^2f^7)^4" << "d^8f^28" << 206;
        // Neither inner index is negative, so the power turns into -4 without a coin draw.
        QTest::newRow("two letters front, forced negative")
            << true << QList<int>{100, 5, 2, 2, 7, 2, 4, 2, 8, 5} << "5(d^2f^7)^-4"
            << "5d^-8f^-28" << 306;
        QTest::newRow("three letters inner") << false << QList<int>{112, 9, 2, 3, 4, 2, 3, 3}
                                             << "(3p^2q^3r^4)^2" << "9p^4q^6r^8" << 207;
        // Three letters in a row need room before z, so a drawn y starts the group at x.
        QTest::newRow("three letters, drawn y") << false << QList<int>{121, 9, 2, 3, 4, 2, 5, 0}
                                                << "(x^2y^3z^4)^2" << "x^4y^6z^8" << 207;
        // The first two indices have the coin 2 and stay positive; the third is negated without a
        // coin, which leaves the final 2 for the power.
        QTest::newRow("three letters, third forced negative")
            << true << QList<int>{112, 9, 2, 2, 3, 2, 4, 2, 5, 0, 2} << "(p^2q^3r^-4)^2"
            << "p^4q^6r^-8" << 307;
        QTest::newRow("three letters both") << false << QList<int>{a, 9, 3, 2, 4, 2, 2, 5, 2, 3}
                                            << "3(2a^3b^2c^4)^2" << "12a^6b^4c^8" << 207;
        // 3 x 3^5 = 729, the largest value this shape can reach with a power of 5.
        QTest::newRow("largest positive coefficient") << false << QList<int>{a, 0, 2, 5, 3, 6, 2, 3}
                                                      << "3(3a^2)^5" << "729a^10" << 205;
        QTest::newRow("drawn c") << false << QList<int>{99, 9, 2, 3, 4, 2, 5, 0}
                                 << "(c^2d^3f^4)^2" << "c^4d^6f^8" << 207;
    }
    void level2() { replay(&DrawL8Case2Sum); }

    void level3Brackets_data() {
        addColumns();
        // The value is 3 x 2^3 x 2 = 48, and the index is 4 x 3 + 4 x 2 = 20.
        QTest::newRow("two-term product") << false << QList<int>{a, 0, 4, 3, 4, 2, 2, 3, 2, 0}
                                          << q("3(2a^4)^3 x 2(a^4)^2") << "48a^20" << 208;
        QTest::newRow("three-term product")
            << false << QList<int>{a, 0, 4, 3, 4, 2, 2, 3, 2, 6, 3, 2, 4}
            << q("3(2a^4)^3 x 4(b^3)^2 x 2(a^4)^2") << "192a^20b^6" << 208;
        // The divisor is worth 3 x 2 = 6. With power 3 the inner index 2 gives 6 too and is
        // refused, because the quotient needs an index above 0; the next draw, 4, gives 12.
        QTest::newRow("two-term quotient, dividend redrawn")
            << false << QList<int>{112, 6, 3, 2, 3, 2, 4, 2, 1, 3, 2, 0}
            << q("6(2p^4)^3 / 3(2p^3)^2") << "4p^6" << 208;
        QTest::newRow("quotient with a third term")
            << false << QList<int>{112, 6, 3, 2, 3, 2, 4, 2, 1, 3, 2, 6, 5, 2, 3}
            << q("6(2p^4)^3 / 3(2p^3)^2 x 3(q^5)^2") << "12p^6q^10" << 208;
        QTest::newRow("quotient third forced negative")
            << true << QList<int>{112, 6, 3, 2, 3, 2, 4, 2, 1, 3, 2, 2, 2, 6, 5, 2, 3}
            << q("6(2p^4)^3 / 3(2p^3)^2 x 3(q^-5)^2") << "12p^6q^-10" << 308;
        // When the dividend has the lower power, its bracket needs the larger coefficient: 4 x 4^2
        // = 64 over 2 x 2^3 = 16 leaves 4.
        QTest::newRow("quotient, p1 below p2")
            << false << QList<int>{a, 6, 2, 3, 2, 5, 2, 1, 2, 2, 0}
            << q("4(4a^5)^2 / 2(2a^2)^3") << "4a^4" << 208;
        QTest::newRow("quotient, coefficient 1")
            << false << QList<int>{a, 6, 5, 4, 4, 7, 2, 1, 1, 0} << q("(2a^7)^4 / (2a^5)^4")
            << "a^8" << 208;
        // The divisor reaches 5 x 4 = 20 and the dividend has power 2. 2, 10 and 9 are refused, 10
        // because it only equals 20, and 11 is accepted.
        QTest::newRow("dividend only 11 will do")
            << false << QList<int>{a, 6, 5, 4, 2, 2, 10, 9, 11, 1, 1, 2, 2, 0}
            << q("4(a^11)^2 / 2(a^5)^4") << "2a^2" << 208;
        // Indices of -6 and 6 leave the number alone: 2 x 3 x 2^3 = 48. A drawn z becomes y, which
        // keeps z free for a third term.
        QTest::newRow("product, index 0") << true << QList<int>{122, 0, 3, 1, 2, 2, 2, 3, 1, 2, 2, 3, 0}
                                          << q("2(y^-3)^2 x 3(2y^2)^3") << "48" << 308;
        QTest::newRow("three-term product, index 0")
            << true << QList<int>{122, 0, 3, 1, 2, 2, 2, 3, 1, 2, 2, 3, 6, 4, 2, 3, 2}
            << q("2(y^-3)^2 x 2(z^4)^3 x 3(2y^2)^3") << "96z^12" << 308;
        QTest::newRow("product, index 1") << true << QList<int>{a, 0, 3, 1, 3, 2, 2, 5, 1, 2, 0, 3, 0}
                                          << q("3(a^-3)^3 x (2a^2)^5") << "96a^1" << 308;
        // The bracket alone is worth 10^2 = 100, so only one of the two brackets gets a number in
        // front. The next row reaches 3^5 = 243, where neither gets one and those draws are left
        // out.
        QTest::newRow("W 100 gets one outer coefficient")
            << false << QList<int>{a, 0, 2, 2, 3, 2, 10, 1, 2, 0} << q("(10a^2)^2 x 2(a^3)^2")
            << "200a^10" << 208;
        QTest::newRow("W 243 gets none") << false << QList<int>{a, 0, 2, 5, 3, 2, 3, 0}
                                         << q("(3a^2)^5 x (a^3)^2") << "243a^16" << 208;
    }
    void level3Brackets() { replay(&DrawL8Case3Sum); }

    void level3OneLetterChains_data() {
        addColumns();
        // The value is 3 x 2^3 x 2 x 3 = 144, and the index is 6 + 6 + 4 = 16.
        QTest::newRow("multiply-multiply") << false << QList<int>{a, 0, 2, 3, 3, 2, 2, 3, 2, 2, 2}
                                           << q("3(2a^2)^3 x 2(a^3)^2 x 3(a^2)^2") << "144a^16" << 209;
        QTest::newRow("multiply-divide") << false << QList<int>{98, 0, 5, 3, 4, 3, 1, 2, 4, 3, 3, 2}
                                         << q("4(b^5)^3 x 3(2b^4)^3 / 4(b^3)^2") << "24b^21" << 209;
        QTest::newRow("divide-multiply") << false << QList<int>{99, 5, 2, 3, 2, 5, 2, 1, 2, 3, 2, 3, 2}
                                         << q("6(4c^5)^2 / 2(2c^2)^3 x 2(c^3)^2") << "12c^10" << 209;
        // Worked from left to right: 6 x 6^3 = 1296, divided by 3 x 3^2 = 27 is 48, and divided by
        // 4 is 12. The index is 15 - 4 - 4 = 7.
        QTest::newRow("divide-divide") << false << QList<int>{114, 5, 2, 2, 3, 5, 3, 2, 3, 2, 2, 2}
                                       << q("6(6r^5)^3 / 3(3r^2)^2 / 4(r^2)^2") << "12r^7" << 209;
        QTest::newRow("negative, index 0")
            << true << QList<int>{a, 0, 2, 1, 2, 4, 2, 2, 1, 2, 2, 2, 2, 1, 2}
            << q("2(a^-2)^2 x 2(2a^4)^2 x 3(a^-2)^2") << "48" << 309;
        QTest::newRow("negative, no front coefficients")
            << true << QList<int>{115, 0, 9, 1, 3, 5, 1, 3, 4, 1, 3, 4, 2, 2}
            << q("(4s^-9)^3 x 3(s^-5)^3 x (s^4)^2") << "192s^-34" << 309;
        // Both earlier inner indices have the coin 2, so the third is negated without asking and
        // lowers the total from 16 to 12 - 4 = 8.
        QTest::newRow("negative, third forced negative")
            << true << QList<int>{a, 0, 2, 2, 3, 3, 2, 2, 2, 3, 2, 2, 2}
            << q("3(2a^2)^3 x 2(a^3)^2 x 3(a^-2)^2") << "144a^8" << 309;
    }
    void level3OneLetterChains() { replay(&DrawL8Case4Sum); }

    void level3ThreeLetterBrackets_data() {
        addColumns();
        // Letters with index 0 are not printed: the second bracket has no b and the first no c.
        // The answer merges both brackets, a to 3 x 2 + 2 x 3 = 12.
        QTest::newRow("product") << false << QList<int>{a, 2, 3, 2, 2, 0, 2, 0, 1, 3, 2, 3, 2}
                                 << q("3(2a^3b^2)^2 x 2(a^2c^1)^3") << "24a^12b^4c^3" << 210;
        // A drawn o starts the group at p. The value is 6 x 6^3 = 1296 over 2 x 2^2 = 8, which is
        // 162.
        QTest::newRow("quotient, drawn o")
            << false << QList<int>{111, 7, 2, 2, 3, 2, 2, 3, 2, 3, 5, 4, 1}
            << q("6(6p^2q^5r^1)^3 / 2(2p^2q^4)^2") << "162p^2q^7r^3" << 210;
        QTest::newRow("negative quotient, coefficient 1 and first letter cancel")
            << true << QList<int>{a, 9, 3, 2, 2, 3, 2, 4, 1, 1, 2, 1, 1, 1, 0}
            << q("(4a^3b^-2)^2 / (4a^3b^-1)^2") << "b^-2" << 310;
        // y and z are drawn as 0 in both brackets, and x gives 10 - 10 = 0, so only 3 x 2^5 = 96
        // is left.
        QTest::newRow("negative product, all indices 0")
            << true << QList<int>{122, 0, 5, 2, 2, 0, 0, 2, 1, 0, 0, 5, 1, 2, 0, 3}
            << q("3(x^5)^2 x (2x^-2)^5") << "96" << 310;
        QTest::newRow("negative quotient, everything cancels")
            << true << QList<int>{a, 6, 2, 2, 2, 2, 2, 4, 1, 1, 3, 1, 3, 1, 0}
            << q("(4a^2b^-3)^2 / (4a^2b^-3)^2") << "1" << 310;
    }
    void level3ThreeLetterBrackets() { replay(&DrawL8Case5Sum); }

    void level3TermChains_data() {
        addColumns();
        // The dividend's coefficient 12 is the divisor's 2 times the quotient's 6. In the script
        // the index of a is drawn for the divisor first, 2, and then for the dividend, 5.
        QTest::newRow("one division") << false << QList<int>{a, 5, 2, 5, 4, 3, 1, 2, 2, 6}
                                      << q("12a^5b^4c^3 / 2a^2b^1c^2") << "6a^3b^3c^1" << 212;
        QTest::newRow("two divisions") << false << QList<int>{100, 5, 3, 9, 7, 0, 0, 3, 8, 4, 2, 3}
                                       << q("24d^9f^7 / 3d^3 / 4d^2f^3") << "2d^4f^4" << 212;
        QTest::newRow("division and product")
            << false << QList<int>{109, 5, 1, 4, 2, 0, 1, 1, 2, 2, 3, 0, 5}
            << q("2m^4n^2 / m^1n^1 x 2m^3p^5") << "4m^6n^1p^5" << 212;
        // The third term has only zero indices and the coefficient 1, so it is left out of the
        // question together with its sign.
        QTest::newRow("two divisions, empty third term")
            << false << QList<int>{121, 5, 1, 2, 1, 1, 0, 0, 1, 8, 1} << q("8x^2y^1z^1 / x^1")
            << "8x^1y^1z^1" << 212;
        QTest::newRow("division and product, all coefficients 1")
            << false << QList<int>{a, 5, 1, 3, 1, 0, 0, 1, 1, 1, 0, 0, 0} << q("a^3b^1 / a^1")
            << "a^2b^1" << 212;
        QTest::newRow("product and division") << false << QList<int>{a, 0, 3, 2, 0, 5, 1, 2, 4, 6, 2, 1, 3}
                                              << q("4a^3b^2 x 6a^5b^1c^2 / 3a^2b^1") << "8a^6b^2c^2"
                                              << 211;
        QTest::newRow("product and division k m n")
            << false << QList<int>{107, 0, 2, 3, 1, 4, 5, 2, 8, 3, 5, 2, 2, 6}
            << q("8k^2m^3n^1 x 3k^4m^5n^2 / 6k^5m^2n^2") << "4k^1m^6n^1" << 211;
        QTest::newRow("product and division, empty third term")
            << false << QList<int>{100, 0, 1, 0, 2, 0, 1, 3, 7, 4, 0, 1} << q("7d^1g^2 x 4f^1g^3")
            << "28d^1f^1g^5" << 211;
        // A divisor whose indices are all 0 stays as a bare number if its coefficient is not 1;
        // dropping it would change the value.
        QTest::newRow("product and division, bare divisor")
            << false << QList<int>{120, 0, 1, 1, 0, 0, 1, 3, 5, 5, 0, 5}
            << q("5x^1y^1 x 5y^1z^3 / 5") << "5x^1y^2z^3" << 211;
        QTest::newRow("one product") << false << QList<int>{112, 0, 2, 0, 4, 0, 3, 1, 3, 5}
                                     << q("3p^2r^4 x 5q^3r^1") << "15p^2q^3r^5" << 211;
        QTest::newRow("two products") << false << QList<int>{109, 0, 1, 2, 0, 3, 1, 0, 1, 2, 0, 4, 5, 3}
                                      << q("m^1n^2 x 2m^3n^1 x 3n^4p^5") << "6m^4n^7p^5" << 211;
        QTest::newRow("two products, coefficients 1")
            << false << QList<int>{98, 0, 1, 0, 0, 0, 1, 0, 1, 1, 2, 0, 0, 1} << q("b^1 x c^1 x b^2")
            << "b^3c^1" << 211;
    }
    void level3TermChains() {
        // The generator takes no sign flag, so the lambda drops it to fit the shape of Maker.
        replay([](Random& r, bool) { return DrawL8Case6Sum(r); });
    }

    void negativeBrackets_data() {
        addColumns();
        // The front numbers cancel the negative powers: 15 / 5^2 and 3 / 5 are both 0.6, so the
        // value is 1, and the index is -10 + 8 = -2.
        QTest::newRow("D1, coefficient 1") << true << QList<int>{102, 6, 5, 2, 8, 2, 7, 2, 5, 1, 5, 3, 1}
                                           << q("15(5f^5)^-2 / 3(5f^8)^-1") << "f^-2" << 315;
        QTest::newRow("D1 f^-6") << true << QList<int>{102, 6, 3, 2, 3, 2, 8, 3, 3, 1, 2, 8, 1}
                                 << q("108(3f^3)^-3 / 8(2f^3)^-1") << "f^-6" << 315;
        QTest::newRow("D1 r^10") << true << QList<int>{114, 6, 9, 1, 8, 1, 10, 2, 5, 1, 5, 6, 1}
                                 << q("30(5r^-9)^-2 / 6(5r^-8)^-1") << "r^10" << 315;
        // 378 / 3^3 = 14 over 7 / 4 gives 8, and the indices 9 - 8 leave 1, which is printed.
        QTest::newRow("D1 index 1") << true << QList<int>{104, 6, 3, 1, 8, 1, 7, 3, 3, 1, 4, 7, 2}
                                    << q("378(3h^-3)^-3 / 7(4h^-8)^-1") << "8h^1" << 315;
        QTest::newRow("D1 everything cancels")
            << true << QList<int>{102, 6, 3, 2, 4, 2, 8, 4, 1, 3, 2, 8, 1}
            << q("(f^3)^-4 / 8(2f^4)^-3") << "1" << 315;
        // A power of 1 is not written, so the second bracket ends without an index. The value is
        // 64 / 2^4 = 4 over 2 x 2 = 4.
        QTest::newRow("D2 outer power 1 closes the bracket")
            << true << QList<int>{113, 6, 5, 1, 5, 2, 4, 4, 2, 1, 2, 2, 1}
            << q("64(2q^-5)^-4 / 2(2q^5)") << "q^15" << 315;
        // 2 x 3^3 x 112 / 2^4 = 378: the front number 112 holds the factor 16 that the power -4
        // takes away.
        QTest::newRow("P3 drawn z") << true
                                    << QList<int>{122, 0, 3, 2, 3, 9, 2, 4, 3, 0, 2, 2, 1, 2, 7, 6, 6, 1, 4}
                                    << q("2(3y^3)^3 x (z^-6)^4 x 112(2y^9)^-4") << "378y^-27z^-24"
                                    << 314;
        QTest::newRow("P2 index 0") << true
                                    << QList<int>{109, 0, 2, 2, 4, 2, 2, 4, 3, 0, 2, 1, 2, 10, 2, 0}
                                    << q("160(2m^2)^-4 x (m^2)^4") << "10" << 313;
        QTest::newRow("P3 first letter drops out")
            << true << QList<int>{109, 0, 4, 2, 2, 2, 2, 4, 4, 2, 3, 1, 6, 2, 2, 6, 3, 1, 2, 3}
            << q("72(6m^4)^-2 x 3(n^-3)^2 x 3(m^2)^4") << "18n^-6" << 314;
        QTest::newRow("P3 letter x") << true
                                     << QList<int>{120, 0, 8, 2, 5, 3, 1, 5, 2, 1, 2, 2, 2, 3, 3, 6, 8, 1, 3}
                                     << q("(2x^8)^5 x 2(y^-8)^3 x 729(3x^-3)^-5") << "192x^55y^-24"
                                     << 314;
    }
    void negativeBrackets() {
        replay([](Random& r, bool) { return DrawL8Case3NegSum(r); });
    }

    void negativeTermChains_data() {
        addColumns();
        // An index of 0 still has its coin, as in the pair 0 and 2. The choice between product and
        // quotient follows after the nine indices: 0 gives the product, and 5 in the next row the
        // quotient.
        QTest::newRow("product, kind 1")
            << true << QList<int>{a, 2, 2, 3, 1, 0, 2, 5, 1, 4, 2, 1, 2, 0, 2, 2, 2, 1, 1, 0, 6, 4, 3}
            << q("6a^2b^-3 x 4a^-5b^4c^1 / 3b^2c^-1") << "8a^-3b^-1c^2" << 311;
        QTest::newRow("quotient, kind 5, a letter cancels")
            << true << QList<int>{109, 4, 1, 0, 2, 3, 2, 0, 2, 2, 1, 3, 2, 1, 2, 0, 2, 0, 2, 5, 3, 2, 2}
            << q("6m^-4p^3 / 3n^-2p^3 x 2m^1") << "4m^-3n^2" << 312;
        QTest::newRow("quotient, everything cancels")
            << true << QList<int>{a, 3, 2, 2, 2, 0, 2, 3, 2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 5, 5, 1, 1}
            << q("5a^3b^2 / 5a^3b^2") << "1" << 312;
        // The four indices before it are 1 and positive, so the 5 for b gets no coin and becomes
        // -5. In the row above, where c is 0 in the first term, the coin for b is still drawn.
        QTest::newRow("second L2 index forced negative")
            << true << QList<int>{a, 1, 2, 1, 2, 1, 2, 1, 2, 5, 0, 2, 0, 2, 0, 2, 0, 2, 0, 3, 5}
            << q("3a^1b^1c^1 x 5a^1b^-5") << "15a^2b^-4c^1" << 311;
    }
    void negativeTermChains() {
        // A negative index is part of this kind of sum, so the generator has no flag to pass on.
        replay([](Random& r, bool) { return DrawL8Case6NegSum(r); });
    }

    // The bounds of every draw, where they depend on earlier draws or on the topic.
    void drawBounds_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("bounds");
        // The divisor may go up to 5 + 3 - 1 = 7, so at least a^1 is left over.
        QTest::newRow("M1 divisor below the sum") << 1 << false << QList<int>{a, 14, 0, 5, 3, 6}
                                                  << "97..122 0..20 0..20 1..15 1..15 1..7";
        // A 1..2 coin follows each index, and the divisor has the full range 1..15 because the
        // result may be zero or negative.
        QTest::newRow("M1 with negative indices") << 1 << true << QList<int>{a, 14, 4, 4, 1, 2, 2, 2, 1}
                                                  << "97..122 0..20 0..20 1..15 1..2 1..15 1..2 1..15 1..2";
        // The 1..11 comes from the first set of indices, 7 + 5 - 1. After the choice of a second
        // letter the divisor 4 is drawn from 1..13, and the dividend from 4 + 1 = 5 upwards.
        QTest::newRow("M4 second letter's indices drawn again")
            << 1 << false << QList<int>{99, 20, 10, 7, 5, 3, 3, 2, 1, 9, 4, 9}
            << "97..122 0..20 0..20 1..15 1..15 1..11 1..5 1..5 1..5 0..20 1..13 5..15";
        QTest::newRow("D3 dividend above the divisors") << 1 << false << QList<int>{a, 7, 11, 1, 2, 6}
                                                        << "97..122 0..20 0..20 1..13 1..14 1..15";
        // The higher the power, the smaller the coefficient allowed: power 5 asks for 2..3, while
        // power 2 in the next row asks for 2..12.
        QTest::newRow("level 2 coefficient by power") << 2 << false << QList<int>{a, 0, 2, 5, 3, 6, 2, 3}
                                                      << "97..122 0..20 2..15 2..5 2..3 0..10 1..2 2..3";
        QTest::newRow("level 2 negative variant") << 2 << true << QList<int>{a, 0, 5, 2, 2, 7, 5, 1, 2, 2}
                                                  << "97..122 0..20 2..15 1..2 2..5 2..12 0..10 1..2 2..5 2..10";
        QTest::newRow("one-letter chain multiplier by signed index")
            << 4 << true << QList<int>{99, 5, 2, 1, 3, 2, 2, 1, 3, 2, 1, 2, 3, 2, 2}
            << "97..122 0..10 2..5 1..2 2..4 2..4 2..11 1..2 1..3 1..2 1..3 2..5 2..5 1..2 2..3";
        // The b index of the divisor is asked for twice with 0..15, because 9 is more than the
        // dividend's 4 and is refused. For the letter a the lower bound 3..15 does this work
        // without a redraw, as the divisor's 2 is known first.
        QTest::newRow("term chain divisor indices") << 6 << false << QList<int>{a, 5, 2, 5, 4, 3, 9, 1, 2, 2, 6}
                                                    << "97..122 0..10 1..13 3..15 1..15 0..15 0..15 0..15 0..12 1..5 1..10";
    }
    void drawBounds() {
        QFETCH(int, generator);
        QFETCH(bool, negative);
        QFETCH(QList<int>, draws);
        QFETCH(QString, bounds);
        ScriptedRandomSource script(draws);
        {
            Random r(script);
            switch (generator) {
            case 1: DrawL8Case1Sum(r, negative); break;
            case 2: DrawL8Case2Sum(r, negative); break;
            case 4: DrawL8Case4Sum(r, negative); break;
            default: DrawL8Case6Sum(r); break;
            }
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        // Compares one joined string, so a missing, extra or moved draw shows as well as a wrong
        // bound.
        QCOMPARE(script.askedBounds().join(u' '), bounds);
    }
};

QTEST_GUILESS_MAIN(TestIndicesExamples)
#include "tst_indicesexamples.moc"
