/*
 * Pins down the free functions that slice, search, replace, split and convert text and numbers.
 * Most tests come in pairs: a slot ending in _data fills a table, and Qt Test runs the slot of the
 * same name once per row, where QFETCH reads the columns by name and type. The rows therefore are
 * the contract, edge cases included. The default locale is shared by the whole run, so it is set
 * once at the start, and the test that changes it puts it back.
 */
#include "platform/text.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The text and number rules every generator, check and report leans on.  Positions are
// 1-based and count characters: the en dash and the division sign are one each.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Format takes its decimal separator from the default locale. Without this line a row such
        // as 66.66 would give "66,7" on a machine set to a comma.
        QLocale::setDefault(QLocale::c());
    }

    // A count of -1 means up to the end, and a count that runs too far is cut at the end. For
    // "abcdef", start 3 and count 2 take characters 3 and 4, "cd".
    void mid_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("from 1") << "abcdef" << 1 << 3 << "abc";
        QTest::newRow("middle") << "abcdef" << 3 << 2 << "cd";
        QTest::newRow("to end") << "abcdef" << 4 << -1 << "def";
        QTest::newRow("count past end") << "abc" << 2 << 10 << "bc";
        QTest::newRow("start past end") << "abc" << 4 << 1 << "";
        // Start 0 is moved to 1 without shortening the count, so two characters come back, not
        // one.
        QTest::newRow("start 0 read as 1") << "abc" << 0 << 2 << "ab";
        QTest::newRow("en dash one char") << QString("3 \u2013 x") << 3 << 1 << QString("\u2013");
        QTest::newRow("division sign") << QString("6a\u00F72") << 3 << 2 << QString("\u00F72");
        QTest::newRow("zero count") << "abc" << 2 << 0 << "";
    }
    void mid() {
        QFETCH(QString, s);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(Mid(s, start, count), expected);
    }

    void leftRightLen() {
        QCOMPARE(Left("abc", 2), QString("ab"));
        QCOMPARE(Left("abc", 0), QString());
        // A negative count gives empty text here, unlike in Mid, where -1 means the rest. QCOMPARE
        // treats a null and an empty QString as equal.
        QCOMPARE(Left("abc", -1), QString());
        QCOMPARE(Left("abc", 9), QString("abc"));
        QCOMPARE(Right("abc", 2), QString("bc"));
        QCOMPARE(Right("abc", 9), QString("abc"));
        // Four characters, though UTF-8 would need seven bytes: 1 + 3 + 1 + 2.
        QCOMPARE(Len(QString("a\u2013b\u00F7")), 4);
        QCOMPARE(Len(QString()), 0);
    }

    void inStr_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("expected");
        QTest::newRow("found") << 1 << "a^2b" << "^" << 2;
        QTest::newRow("absent is 0") << 1 << "ab" << "^" << 0;
        QTest::newRow("empty find is 0") << 1 << "ab" << "" << 0;
        // The search skips the caret at 2 and finds the one at 5. The result counts from the
        // beginning of the text, not from start, which would give 3.
        QTest::newRow("from start") << 3 << "a^2b^3" << "^" << 5;
        QTest::newRow("start past last") << 6 << "a^2b^3" << "^" << 0;
        QTest::newRow("counts characters") << 1 << QString("\u2013x") << "x" << 2;
    }
    void inStr() {
        QFETCH(int, start);
        QFETCH(QString, s);
        QFETCH(QString, find);
        QFETCH(int, expected);
        QCOMPARE(InStr(start, s, find), expected);
        // The form without a start searches from 1, so only rows with start 1 can share their
        // expected value with it.
        if (start == 1)
            QCOMPARE(InStr(s, find), expected);
    }

    // Each row holds two results for the same input: "first" for Replace, which changes one
    // occurrence, and "all" for ReplaceAll.
    void replace_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("all");
        QTest::newRow("one") << "a+b" << "+" << " + " << "a + b" << "a + b";
        QTest::newRow("several") << "a+b+c" << "+" << "-" << "a-b+c" << "a-b-c";
        QTest::newRow("none") << "abc" << "x" << "y" << "abc" << "abc";
        // The search goes on behind the inserted text. Each "a" becomes "aa" once, giving four;
        // rescanning would find a new "a" in every insertion and never finish.
        QTest::newRow("no rescan of what was put in") << "aa" << "a" << "aa" << "aaa" << "aaaa";
        QTest::newRow("grows around find") << "xx" << "x" << "yxy" << "yxyx" << "yxyyxy";
        QTest::newRow("remove") << "a b c" << " " << "" << "ab c" << "abc";
        // The match at characters 1 and 2 becomes "b", and the single "a" left over is too short
        // to match again.
        QTest::newRow("overlapping left to right") << "aaa" << "aa" << "b" << "ba" << "ba";
        QTest::newRow("empty find") << "abc" << "" << "z" << "abc" << "abc";
    }
    void replace() {
        QFETCH(QString, s);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, first);
        QFETCH(QString, all);
        QCOMPARE(Replace(s, find, with), first);
        QCOMPARE(ReplaceAll(s, find, with), all);
    }

    void nthField_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "2/x/3" << "/" << 1 << "2";
        QTest::newRow("last") << "2/x/3" << "/" << 3 << "3";
        // A field past the last and a field that is really empty, as in "a//b", both give "", so a
        // caller can't tell them apart by the result.
        QTest::newRow("past the last is empty") << "2/x/3" << "/" << 4 << "";
        QTest::newRow("no separator, first") << "abc" << "/" << 1 << "abc";
        QTest::newRow("no separator, second") << "abc" << "/" << 2 << "";
        QTest::newRow("empty field") << "a//b" << "/" << 2 << "";
        QTest::newRow("field 0") << "a/b" << "/" << 0 << "";
        QTest::newRow("multi-char separator") << "a^2b^3" << "^" << 2 << "2b";
        QTest::newRow("empty text") << "" << "/" << 1 << "";
    }
    void nthField() {
        QFETCH(QString, s);
        QFETCH(QString, sep);
        QFETCH(int, k);
        QFETCH(QString, expected);
        QCOMPARE(NthField(s, sep, k), expected);
    }

    void trimChrCompare() {
        QCOMPARE(Trim("  a b  "), QString("a b"));
        QCOMPARE(RTrim("  a b  "), QString("  a b"));
        QCOMPARE(LTrim("  a b  "), QString("a b  "));
        QCOMPARE(Trim("   "), QString());
        QCOMPARE(Chr(97), QString("a"));
        QCOMPARE(Chr(122), QString("z"));
        QCOMPARE(Chr(0x2013), QString("\u2013"));
        QVERIFY(TextEq("Correct.", "correct."));
        QVERIFY(!TextEq("a", "b"));
        // For unequal texts only the sign of the result is checked, not its size. Case is ignored,
        // so "x" and "X" give 0.
        QVERIFY(StrComp("a", "b") < 0);
        QVERIFY(StrComp("b", "A") > 0);
        QCOMPARE(StrComp("x", "X"), 0);
    }

    void strOfDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 18.0 << "18";
        // The nearest double above 18. Printed with 17 significant digits it would show its tail;
        // sums that should come out whole must still read as whole.
        QTest::newRow("a hair above whole") << 18.000000000000004 << "18";
        QTest::newRow("a hair below whole") << 63.99999999999999 << "64";
        QTest::newRow("negative whole") << -6.0 << "-6";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero equals zero but carries a sign bit, which number formatting can show as
        // "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("one decimal") << 66.7 << "66.7";
        QTest::newRow("large whole, no exponent") << 6075.0 << "6075";
        QTest::newRow("very large whole, no exponent") << 1e17 << "100000000000000000";
        QTest::newRow("small, no exponent") << 0.000125 << "0.000125";
        QTest::newRow("binary noise kept out") << 10.299999999999997 << "10.3";
    }
    void strOfDouble() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Str(value), expected);
        QCOMPARE(CStr(value), expected);
    }

    void strOfInteger() {
        QCOMPARE(Str(12), QString("12"));
        QCOMPARE(Str(-6), QString("-6"));
        QCOMPARE(Str(0), QString("0"));
        // Written as a subtraction because 2147483648 doesn't fit an int, so its negation would
        // have a wider type.
        QCOMPARE(CStr(-2147483647 - 1), QString("-2147483648"));
    }

    // The number is read from the start of the text and ends at the first character that can't
    // belong to it. Text without a number gives 0, the same as a real zero.
    void cdbl_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<double>("expected");
        QTest::newRow("letter after") << "2b" << 2.0;
        QTest::newRow("negative letter after") << "-3b" << -3.0;
        QTest::newRow("bracket after") << "3)" << 3.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "x" << 0.0;
        QTest::newRow("stops at blank") << "2 - 4c" << 2.0;
        // The "e" ends the number like any other letter, so this is 2 and not 2000.
        QTest::newRow("no exponent") << "2e3" << 2.0;
        QTest::newRow("decimal") << "2.5x" << 2.5;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
    }
    void cdbl() {
        QFETCH(QString, s);
        QFETCH(double, expected);
        QCOMPARE(CDbl(s), expected);
        QCOMPARE(Val(s), expected);
    }

    // In a mask, 0 forces a digit while # shows one only where needed: 50 gives "50.0" with "0.0".
    // Surplus decimals are rounded, not cut.
    void format_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two-digit seconds") << 7.0 << "00" << "07";
        QTest::newRow("two-digit seconds, 45") << 45.0 << "00" << "45";
        QTest::newRow("zero seconds") << 0.0 << "00" << "00";
        // The fraction is zero, so # shows no digit, yet the separator stays. The minus in the
        // mask appears only for negative values.
        QTest::newRow("separator probe") << 8.0 << "-#.#" << "8.";
        QTest::newRow("one decimal") << 66.66 << "#.#" << "66.7";
        QTest::newRow("forced decimal") << 50.0 << "0.0" << "50.0";
        QTest::newRow("negative") << -2.5 << "-#.#" << "-2.5";
        QTest::newRow("whole only") << 3.6 << "#" << "4";
    }
    void format() {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(Format(value, mask), expected);
    }

    void formatUsesTheMachineSeparator() {
        QLocale::setDefault(QLocale(QLocale::German));
        const QString s = Format(8, "-#.#");
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(s.right(1), QString(","));
    }

    void toInteger_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("drops fraction") << 2.9 << 2;
        QTest::newRow("toward zero for negatives") << -2.9 << -2;
        QTest::newRow("whole") << 972.0 << 972;
        // Values beyond the int range stop at its limits; a plain cast would be undefined
        // behaviour there.
        QTest::newRow("saturates high") << 1e12 << 2147483647;
        QTest::newRow("saturates low") << -1e12 << (-2147483647 - 1);
        // 125 seconds are 2.08 minutes, which gives 2 full minutes.
        QTest::newRow("seconds of the clock") << 125.0 / 60.0 << 2;
    }
    void toInteger() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(ToInteger(value), expected);
    }

    void roundAbs() {
        // Halves go away from zero on both sides, so 2.5 gives 3 where rounding to even would give
        // 2.
        QCOMPARE(Round(2.5), 3.0);
        QCOMPARE(Round(-2.5), -3.0);
        QCOMPARE(Round(2.4), 2.0);
        QCOMPARE(Abs(-3), 3);
        // Whole-number test used by the generators: Round(q / n) = q / n.
        QVERIFY(Round(12.0 / 4.0) == 12.0 / 4.0);
        // 12 / 5 is 2.4 and rounds to 2, so the quotient isn't whole. QVERIFY with a plain
        // comparison keeps this exact, since QCOMPARE tolerates small differences between doubles.
        QVERIFY(Round(12.0 / 5.0) != 12.0 / 5.0);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
