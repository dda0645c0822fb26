/*
 * Checks where the pieces of a fraction land, by setting it on a recording graphics backend and
 * comparing the recorded strings with positions worked out by hand. Fixed-width characters from
 * the probe make that arithmetic possible, while the comparison of measuring with drawing runs on
 * the real fonts and holds one pass against the other. The padding and sign rules are also called
 * directly, without a whole layout around them.
 */
#include "support/recordinggraphicsbackend.h"
#include "platform/text.h"
#include "typeset/fractiontypesetter.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;
using probe::pieces;

// Lets a layout be stored in a test data column and fetched again; the macro has to stand outside
// any namespace, hence the qualified name.
Q_DECLARE_METATYPE(tq::FractionLayout)

class TestFractionTypesetter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void paperAnswer_data();
    void paperAnswer();
    void measuringGivesTheDrawnPlacement_data();
    void measuringGivesTheDrawnPlacement();
    void paddingEnds_data();
    void paddingEnds();
    void wholeAnswerText_data();
    void wholeAnswerText();
};

// A candidate's fraction on the paper, at x 300 in the block whose top is 100: padding
// and centring decided at 12 points (6 a character here), parts drawn at 9.
void TestFractionTypesetter::paperAnswer_data() {
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QStringList>("expected");

    // The numerator is 6 wide and the denominator 18, so one blank on each side brings " x " to 18
    // as well. The trailing u marks underlining, which runs under the blanks too, so padding
    // lengthens the line between the two parts.
    QTest::newRow("short narrow numerator padded")
        << "" << "x" << "15y"
        << QStringList{R"(" x " 300,111 Times 9 u)", R"("15y" 300,121 Times 9)"};
    // No blanks are needed here; the denominator moves right by half the difference instead, (18 -
    // 6) / 2 = 6, which gives x 306.
    QTest::newRow("wider numerator: denominator centred")
        << "" << "15y" << "x"
        << QStringList{R"("15y" 300,111 Times 9 u)", R"("x" 306,121 Times 9)"};
    // The lead is 6 wide at 12 points, and the stack starts 2 pixels after it: 300 + 6 + 2 = 308.
    QTest::newRow("minus lead") << "-" << "3" << "4"
                                << QStringList{R"("-" 300,117 Times 12)",
                                               R"("3" 308,111 Times 9 u)",
                                               R"("4" 308,121 Times 9)"};
}

void TestFractionTypesetter::paperAnswer() {
    QFETCH(QString, lead);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QStringList, expected);
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    FractionTypesetter::setFraction(g, lead, numerator, denominator,
                                    FractionLayout::PaperAnswer(300, 100), TypesetMode::Draw);
    QCOMPARE(pieces(*rec), expected);
    // An underline left on after the numerator would run under whatever is drawn next.
    QVERIFY(!g.Underline);
}

void TestFractionTypesetter::measuringGivesTheDrawnPlacement_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<FractionLayout>("layout");

    // The cases cover an empty fraction, numerators narrower and wider than the denominator, a
    // sign or a number as lead, and a numerator that already carries blanks.
    const QList<QStringList> fractions{{"", "", ""},         {"", "x", "xyz"},
                                       {"-", "3a", "4"},     {"2", "1", "12"},
                                       {"", "3p + 4", "4pq"}, {"+", " 5 ", "7"}};
    const QList<std::pair<const char*, FractionLayout>> layouts{
        {"practice question", FractionLayout::PracticeQuestion(40)},
        {"typed answer", FractionLayout::TypedAnswer()},
        {"correct answer", FractionLayout::CorrectAnswer()},
        {"report model answer", FractionLayout::ReportModelAnswer()},
        {"report typed answer", FractionLayout::ReportTypedAnswer()},
        {"paper answer", FractionLayout::PaperAnswer(300, 20)}};
    for (const auto& [name, layout] : layouts) {
        for (const QStringList& f : fractions)
            QTest::addRow("%s: '%s/%s/%s'", name, qPrintable(f[0]), qPrintable(f[1]),
                          qPrintable(f[2]))
                << f << layout;
    }
}

void TestFractionTypesetter::measuringGivesTheDrawnPlacement() {
    QFETCH(QStringList, parts);
    QFETCH(FractionLayout, layout);
    auto drawn = std::make_shared<RecordingGraphicsBackend>(); // the real fonts
    auto measured = std::make_shared<RecordingGraphicsBackend>();
    Graphics gd(drawn);
    Graphics gm(measured);
    const FractionPlacement d = FractionTypesetter::setFraction(gd, parts[0], parts[1], parts[2],
                                                                layout, TypesetMode::Draw);
    const FractionPlacement m = FractionTypesetter::setFraction(gm, parts[0], parts[1], parts[2],
                                                                layout, TypesetMode::Measure);
    QCOMPARE(m.numerator, d.numerator);
    QCOMPARE(m.stackX, d.stackX);
    QCOMPARE(m.wNum, d.wNum);
    QCOMPARE(m.wDen, d.wDen);
    QCOMPARE(m.offset, d.offset);
    // Measuring must leave no record, yet end in the same text style as drawing, so that code
    // following either pass starts alike.
    QVERIFY(measured->records.isEmpty());
    QCOMPARE(gm.style(), gd.style());
}

// Widening stops once the numerator is wide enough, and also when blanks add nothing
// or almost nothing in the font at hand.
void TestFractionTypesetter::paddingEnds_data() {
    QTest::addColumn<double>("blankWidth");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<int>("wNum");
    // Each round puts a blank on both sides: 6 grows to 18, then to 30, which meets the target.
    QTest::newRow("ordinary blanks") << -1.0 << "  x  " << 30;
    QTest::newRow("blanks of no width") << 0.0 << "x" << 6;
    // Blanks this thin never lift the whole-number width above 6, so only the MaxPadding limit
    // ends the widening.
    QTest::newRow("blanks of a trillionth")
        << 1e-12 << QString(FractionTypesetter::MaxPadding, u' ') + "x" +
                        QString(FractionTypesetter::MaxPadding, u' ')
        << 6;
}

void TestFractionTypesetter::paddingEnds() {
    QFETCH(double, blankWidth);
    QFETCH(QString, padded);
    QFETCH(int, wNum);
    Graphics g(probe::recorder(0.5, blankWidth));
    g.TextSize = 12;
    // The width is passed by reference and updated along with the padding, which is why it is
    // compared again after the call.
    int w = ToInteger(g.StringWidth(QStringLiteral("x")));
    QCOMPARE(FractionTypesetter::padNumerator(g, QStringLiteral("x"), w, 30), padded);
    QCOMPARE(w, wNum);
}

void TestFractionTypesetter::wholeAnswerText_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("text");
    // The blanks round the numerator are trimmed off, so a padded " 0 " still counts as 0 and gets
    // no minus.
    QTest::newRow("positive") << "" << " 6 " << "6";
    QTest::newRow("negative: minus from the sign piece") << "-" << " x " << "-x";
    QTest::newRow("minus not doubled") << "-" << "-x" << "-x";
    QTest::newRow("no minus before 0") << "-" << " 0 " << "0";
    QTest::newRow("other sign texts are not put in") << "2" << "3" << "3";
}

void TestFractionTypesetter::wholeAnswerText() {
    QFETCH(QString, sign);
    QFETCH(QString, numerator);
    QFETCH(QString, text);
    QCOMPARE(FractionTypesetter::wholeAnswerText(sign, numerator), text);
}

QTEST_MAIN(TestFractionTypesetter)
#include "tst_fractiontypesetter.moc"
