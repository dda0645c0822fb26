/*
 * Checks the widths PrintWidths works out for index questions and for model and typed answers, on
 * a recording surface where a character is as wide as the text size times a factor, so the
 * expected numbers can be worked out by hand. Data rows feed texts to a fresh surface, and the
 * slot or surface is then read back where a measurement also stores a result or leaves font
 * settings behind. One test takes its texts from slots of the state module, and the last one
 * confirms that measuring records no drawing.
 */
#include "support/recordinggraphicsbackend.h"
#include "state/module1.h"
#include "typeset/printwidths.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// With the probe's 0.5 a point: "Times" 10 and "Geneva" 10 are 5 a character, size 8
// is 4, "Times" 12 and "Geneva" 12 are 6, size 10 is 5.
class TestPrintWidths : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test slots. Test mode points QStandardPaths at separate
    // folders, so the user's own settings stay out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void questionWidth_data();
    void questionWidth();
    void questionWidthIsWholeAfterEveryStep();
    void indexModelAnswer_data();
    void indexModelAnswer();
    void indexTypedAnswer_data();
    void indexTypedAnswer();
    void fractionModelAnswer_data();
    void fractionModelAnswer();
    void fractionTypedAnswer_data();
    void fractionTypedAnswer();
    void fractionTypedAnswerWithBlanksOfNoWidth();
    void answerWidthsThroughTheStateModule();
    void nothingIsDrawn();
};

// The width an index question keeps with its sum: the practice one is stored in the
// slot's A1d and returned, the same twice over; the paper one is the same steps at the
// paper's sizes, with no gap after a term.
void TestPrintWidths::questionWidth_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("practice");
    QTest::addColumn<int>("paper");

    QTest::newRow("a^3 x a^5") << "a^3 x a^5" << 41 << 42;
    // The division sign is measured in "Geneva" like the times sign, with no gap.
    QTest::newRow("a^3 ÷ a^5") << "a^3 \u00F7 a^5" << 41 << 42;
    QTest::newRow("one term a^5") << "a^5" << 13 << 12;
    QTest::newRow("index 1 adds nothing") << "a^1b^2" << 19 << 19;
    QTest::newRow("index 0 adds nothing") << "a^0b" << 15 << 14;
    QTest::newRow("negative index with its sign") << "a^-3b" << 23 << 24;
    QTest::newRow("bracketed power") << "(a^2b^3)^2" << 38 << 42;
    // The text ends in "^", so nothing follows its last power sign and the measuring has to cope
    // with an empty index.
    QTest::newRow("power sign alone after the divisor")
        << "108(3m^2)^-3 \u00F7 2(m^9)^" << 96 << 108;
    // Cut at "^" the fields are a, 2b, 3c, 4d and 1x; the 1 of the last is measured, though an
    // index 1 adds nothing in "a^1b^2".
    QTest::newRow("fifth field as written") << "a^2b^3c^4d^1x" << 47 << 53;
    QTest::newRow("three terms") << "a^2 x b^3 \u00F7 c" << 65 << 67;
    // Even no text has a width, so 0 cannot serve as the sign of an empty question.
    QTest::newRow("empty question") << "" << 4 << 1;
}

void TestPrintWidths::questionWidth() {
    QFETCH(QString, question);
    QFETCH(int, practice);
    QFETCH(int, paper);
    Graphics g(probe::recorder(0.5));
    SumSlot s;
    s.Q1 = question;
    QCOMPARE(PrintWidths::practiceQuestion(g, s), practice);
    QCOMPARE(s.A1d, double(practice));
    // A1d is already filled by the first call; adding to it instead of starting afresh would
    // double the width.
    QCOMPARE(PrintWidths::practiceQuestion(g, s), practice);
    // Measuring leaves the surface changed, and whatever uses it next inherits these settings, so
    // they are checked as part of the result.
    QVERIFY(g.UseOldRenderer);
    QCOMPARE(g.TextSize, 8);
    QCOMPARE(PrintWidths::paperQuestion(g, question), paper);
    QCOMPARE(g.TextFont, QStringLiteral("Times"));
    QCOMPARE(g.TextSize, 10);
    QVERIFY(!g.Italic);
}

// 0.55 a point: a width summed first and converted once would be 44.
void TestPrintWidths::questionWidthIsWholeAfterEveryStep() {
    Graphics g(probe::recorder(0.55));
    SumSlot s;
    s.Q1 = QStringLiteral("a^3 x a^5");
    // At 0.55 a size 10 character is 5.5 and a size 8 one 4.4, so single pieces have fractions to
    // lose before they are added.
    QCOMPARE(PrintWidths::practiceQuestion(g, s), 42);
}

void TestPrintWidths::indexModelAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("width");
    QTest::newRow("worked order 3a^2b^5: '0' + 5 closes") << "3a^2b^5" << 36;
    // Unlike a typed answer, where an index 1 takes no room.
    QTest::newRow("final index 1 is counted") << "2a^2b^3c^1" << 42;
    QTest::newRow("a^3") << "a^3" << 20;
    QTest::newRow("text after the fourth field's index not measured") << "a^2b^3c^4d" << 37;
    QTest::newRow("empty") << "" << 10;
}

void TestPrintWidths::indexModelAnswer() {
    QFETCH(QString, answer);
    QFETCH(int, width);
    Graphics g(probe::recorder(0.5));
    QCOMPARE(PrintWidths::indexModelAnswer(g, answer), width);
}

void TestPrintWidths::indexTypedAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("width");
    QTest::newRow("index 1 not counted") << "a^1b^2" << 17;
    QTest::newRow("negative index") << "a^-2" << 15;
    QTest::newRow("closing base with no gap") << "a^2b^3c^4d" << 38;
    QTest::newRow("text after a fifth ^ not measured") << "a^2b^3c^4d^5e" << 38;
    // However long, an index counts as typed: 4 a digit or sign.
    QTest::newRow("index of 40 digits") << "a^1234567890123456789012345678901234567890" << 167;
    // The minus and 20 digits take 21 x 4 = 84, and the 3 another 4. Such an index does not fit a
    // signed 64-bit integer, so its width cannot depend on converting it to one.
    QTest::newRow("negative index of 20 digits, then b^3") << "a^-12345678901234567890b^3"
                                                           << 102;
    QTest::newRow("50 characters, three long negative indices")
        << "123456789a^-12345678b^-12345678c^-1234567890123456" << 206;
    QTest::newRow("empty: the lead gap") << "" << 1;
}

void TestPrintWidths::indexTypedAnswer() {
    QFETCH(QString, answer);
    QFETCH(int, width);
    Graphics g(probe::recorder(0.5));
    QCOMPARE(PrintWidths::indexTypedAnswer(g, answer), width);
}

void TestPrintWidths::fractionModelAnswer_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("storedNumerator");

    // An answer is whole when the denominator is exactly "1" or the numerator is 0. Then only the
    // trimmed numerator counts, at 5 a character.
    QTest::newRow("whole answer: trimmed numerator at 10") << "" << " 6 " << "1" << 5 << "6";
    QTest::newRow("numerator 0 is whole") << "" << " 0 " << "7" << 5 << "0";
    QTest::newRow("negative whole answer keeps its minus") << "-" << "12" << "1" << 15 << "12";
    // The sign is not put in front twice: three characters make 15, not 20.
    QTest::newRow("minus already in the numerator") << "-" << "-12" << "1" << 15 << "-12";
    QTest::newRow("no minus before 0") << "-" << "0" << "3" << 5 << "0";
    // The denominator is compared untrimmed, so " 1 " is not "1"; its three characters at size 8
    // give 3 x 4 = 12.
    QTest::newRow("denominator ' 1 ' is a fraction") << "" << "3" << " 1 " << 12 << "3";
    // The minus at size 10 is 5, the gap 2 and the digit at size 8 is 4, together 11.
    QTest::newRow("minus sign: gap 2") << "-" << "3" << "4" << 11 << "3";
    QTest::newRow("other sign: gap 1") << "+" << "3" << "4" << 10 << "3";
    QTest::newRow("wider numerator") << "" << "  3a  " << "4" << 24 << "  3a  ";
    QTest::newRow("tie: the numerator's") << "" << "ab" << "cd" << 8 << "ab";
    QTest::newRow("all empty") << "" << "" << "" << 0 << "";
}

void TestPrintWidths::fractionModelAnswer() {
    QFETCH(QString, sign);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(int, width);
    QFETCH(QString, storedNumerator);
    Graphics g(probe::recorder(0.5));
    g.Bold = true; // measured regular whatever the surface had
    SumSlot s;
    s.tq1 = sign;
    s.Ans11 = numerator;
    s.Ans22 = denominator;
    QCOMPARE(PrintWidths::fractionModelAnswer(g, s), width);
    // Trimming is written back to the slot for whole answers only, and the minus from tq1 is
    // counted in the width without being stored.
    QCOMPARE(s.Ans11, storedNumerator);
    QVERIFY(!g.Bold);
}

void TestPrintWidths::fractionTypedAnswer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    // 5 for the minus and 2 x 4 for "3a", the longer part.
    QTest::newRow("minus lead, no gap, no widening") << "-/3a/4" << 13;
    QTest::newRow("mixed number, equal lengths") << "2/1/3" << 9;
    // The numerator is padded with blanks to the width of "xyz", 3 x 4 = 12.
    QTest::newRow("short narrow numerator widened") << "/x/xyz" << 12;
    QTest::newRow("no bar: whole at 10") << "7" << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("fields after the third not measured") << "1/2/3/4444" << 9;
}

void TestPrintWidths::fractionTypedAnswer() {
    QFETCH(QString, typed);
    QFETCH(int, width);
    Graphics g(probe::recorder(0.5));
    QCOMPARE(PrintWidths::fractionTypedAnswer(g, typed), width);
}

// A blank that measures nothing cannot widen the numerator: the measuring still ends.
void TestPrintWidths::fractionTypedAnswerWithBlanksOfNoWidth() {
    Graphics g(probe::recorder(0.5, 0.0));
    // The result is the numerator's own 4, not the 12 of the wider denominator.
    QCOMPARE(PrintWidths::fractionTypedAnswer(g, QStringLiteral("/x/xyz")), 4);
}

void TestPrintWidths::answerWidthsThroughTheStateModule() {
    Graphics canvas2(probe::recorder(0.5));
    Graphics canvas3(probe::recorder(0.5));
    Module1 m;
    SumSlot& s = m.slot(4);
    s.YA = QStringLiteral("/x/xyz");
    s.An1 = QStringLiteral("3a^2b^5");
    QCOMPARE(PrintWidths::CalYrAnsLen(canvas3, m, 4), 12);
    QCOMPARE(PrintWidths::L8StdAnsLen(canvas2, m, 4), 36);
    // CalYrAnsLen and L8YrAnsLen both read YA, one as a fraction and one as an index answer, so it
    // is replaced between the calls.
    s.YA = QStringLiteral("a^1b^2");
    QCOMPARE(PrintWidths::L8YrAnsLen(canvas3, m, 4), 17);
}

void TestPrintWidths::nothingIsDrawn() {
    // Kept beside the surface that shares it, because the records are read from here at the end.
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    SumSlot s;
    s.Q1 = QStringLiteral("2a^3b x a^2");
    s.Ans11 = QStringLiteral("3");
    s.Ans22 = QStringLiteral("4");
    s.tq1 = QStringLiteral("-");
    PrintWidths::practiceQuestion(g, s);
    PrintWidths::paperQuestion(g, s.Q1);
    PrintWidths::fractionModelAnswer(g, s);
    PrintWidths::fractionTypedAnswer(g, QStringLiteral("-/3/4"));
    PrintWidths::indexModelAnswer(g, QStringLiteral("3a^2b"));
    PrintWidths::indexTypedAnswer(g, QStringLiteral("3a^2b"));
    QVERIFY(rec->records.isEmpty());
}

QTEST_MAIN(TestPrintWidths)
#include "tst_printwidths.moc"
