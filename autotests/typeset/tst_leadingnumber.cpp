/*
 * Checks how LeadingNumber::read takes the number off the front of a text field. One test runs it
 * over every short string from a small alphabet and compares it with the route through CDbl,
 * ToInteger and Str. The other uses a table with numbers too long for an int or a double, where
 * that route can't serve as the yardstick and the expected strings are spelled out. Both look at
 * the same three results: the whole part, the number as written out, and the characters as typed.
 */
#include "platform/text.h"
#include "typeset/leadingnumber.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

class TestLeadingNumber : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void shortFieldsReadAsThroughADoubleAndAnInteger();
    void everyDigitKept_data();
    void everyDigitKept();
};

// Every field of up to five characters from signs, digits, points, blanks and letters
// ("e" among them, which is no exponent): where Str writes the number whole and an `int`
// holds its whole part, the reading is theirs, odd fields ("+3", "03", "2.5", "-", "-0", " 3")
// included.
void TestLeadingNumber::shortFieldsReadAsThroughADoubleAndAnInteger() {
    const QStringList pieces{"-", "+", "0", "1", "7", ".", " ", "b", "e"};
    QStringList fields{QString()};
    QStringList level{QString()};
    // `level` holds just the strings of the previous length, so each pass makes nine times as
    // many; `fields` gathers all lengths, the empty string included.
    for (int length = 1; length <= 5; ++length) {
        QStringList next;
        for (const QString& f : level)
            for (const QString& p : pieces)
                next << f + p;
        fields << next;
        level = next;
    }
    int checked = 0;
    for (const QString& f : fields) {
        const LeadingNumber n = LeadingNumber::read(f);
        // Five characters spell at most 77777 here, well inside an int and the digits Str writes,
        // so the two routes can be compared directly.
        QVERIFY2(n.whole == Str(ToInteger(CDbl(f))), qPrintable('[' + f + "] " + n.whole));
        QVERIFY2(n.written == Str(CDbl(f)), qPrintable('[' + f + "] " + n.written));
        // Here `typed` need only be a prefix of the field; its exact extent is pinned by the table
        // below.
        QVERIFY2(f.startsWith(n.typed), qPrintable('[' + f + ']'));
        ++checked;
    }
    // The powers of nine from 0 to 5, so a generator that lost strings can't pass unnoticed.
    QCOMPARE(checked, 1 + 9 + 81 + 729 + 6561 + 59049);
}

void TestLeadingNumber::everyDigitKept_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("typed");

    const QString forty = QStringLiteral("1234567890123456789012345678901234567890");
    QTest::newRow("10 digits, past the int range")
        << "9876543210b" << "9876543210" << "9876543210" << "9876543210";
    QTest::newRow("16 digits, one more than Str writes")
        << "1234567890123456c" << "1234567890123456" << "1234567890123456"
        << "1234567890123456";
    QTest::newRow("negative, 20 digits") << "-12345678901234567890b^3"
                                         << "-12345678901234567890" << "-12345678901234567890"
                                         << "-12345678901234567890";
    QTest::newRow("40 digits, nothing after") << forty << forty << forty << forty;
    // A double keeps about 16 digits and would lose the final 1.
    QTest::newRow("a power of ten and a 1: not rounded into the next")
        << "100000000000000000001x" << "100000000000000000001" << "100000000000000000001"
        << "100000000000000000001";
    // As a double this value rounds to 2147483647, one too many for the whole part.
    QTest::newRow("a long fraction: the whole part exact, the fraction kept")
        << "2147483646.99999999999999999y" << "2147483646" << "2147483646.99999999999999999"
        << "2147483646.99999999999999999";
    QTest::newRow("plus and leading zeros: written without them")
        << "+0012345678901234567890a" << "12345678901234567890" << "12345678901234567890"
        << "+0012345678901234567890";
    // The minus stays in `written`, but the whole part is "0", not "-0".
    QTest::newRow("trailing zeros of a long fraction dropped")
        << "-0.12345678901234567800" << "0" << "-0.123456789012345678"
        << "-0.12345678901234567800";
    QTest::newRow("short answer index as ever") << "-5c" << "-5" << "-5" << "-5";
    // An empty `typed` tells a missing number from a typed 0.
    QTest::newRow("a letter first") << "b^2" << "0" << "0" << "";
}

void TestLeadingNumber::everyDigitKept() {
    QFETCH(QString, field);
    QFETCH(QString, whole);
    QFETCH(QString, written);
    QFETCH(QString, typed);
    const LeadingNumber n = LeadingNumber::read(field);
    QCOMPARE(n.whole, whole);
    QCOMPARE(n.written, written);
    QCOMPARE(n.typed, typed);
}

QTEST_MAIN(TestLeadingNumber)
#include "tst_leadingnumber.moc"
