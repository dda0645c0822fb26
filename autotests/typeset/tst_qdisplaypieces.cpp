/*
 * Checks how QDisplayPieces cuts a question into the parts needed to show raised indices and times
 * signs. A "^" fills the sdist and QPow fields and a "*" the tq, dist and xsign fields, while Q1
 * is rewritten with blanks in their place. Each data row starts from a slot full of marks and
 * compares all these fields as text, so a field written without cause shows as well as a wrong
 * value. The last test watches which text styles are measured and how the surface is left.
 */
#include "support/recordinggraphicsbackend.h"
#include "state/sumslot.h"
#include "typeset/qdisplaypieces.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

// A slot whose piece fields hold marks, so that a field left alone shows as "?" / -7.
SumSlot markedSlot(const QString& question) {
    // Q and Q1 start out equal; only Q1 may differ afterwards.
    SumSlot s;
    s.Q = question;
    s.Q1 = question;
    // A piece field added to the slot needs a mark here and a place in fieldsOf, or a stray write
    // to it goes unnoticed.
    for (QString* f : {&s.sdist1, &s.sdist2, &s.QPow1, &s.QPow2, &s.tq1, &s.tq2, &s.tq3,
                       &s.xsign1, &s.xsign2, &s.xsign3})
        *f = QStringLiteral("?");
    s.dist1 = s.dist2 = s.dist3 = -7;
    return s;
}

// The order of these six strings is the order of the expected lists in the data rows.
QStringList fieldsOf(const SumSlot& s) {
    return {"Q1=[" + s.Q1 + "]",
            "sdist1=[" + s.sdist1 + "] sdist2=[" + s.sdist2 + "]",
            "QPow1=[" + s.QPow1 + "] QPow2=[" + s.QPow2 + "]",
            "tq1=[" + s.tq1 + "] tq2=[" + s.tq2 + "] tq3=[" + s.tq3 + "]",
            QStringLiteral("dist=%1,%2,%3").arg(s.dist1).arg(s.dist2).arg(s.dist3),
            "xsign=[" + s.xsign1 + "," + s.xsign2 + "," + s.xsign3 + "]"};
}

} // namespace

// With the probe's 0.5 a point "Times" 16 is 8 a character and "Times" 12 is 6.
class TestQDisplayPieces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void pieces_data();
    void pieces();
    void surfaceSettings();
};

void TestQDisplayPieces::pieces_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("testPaper");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no power, no marker: nothing but Q1, unchanged")
        << "3x + 4y" << false
        << QStringList{"Q1=[3x + 4y]", "sdist1=[?] sdist2=[?]", "QPow1=[?] QPow2=[?]",
                       "tq1=[?] tq2=[?] tq3=[?]", "dist=-7,-7,-7", "xsign=[?,?,?]"};
    // "^2" becomes two blanks, so tq1, the text before the "*", has 5 characters: 5 x 8 + 1 = 41.
    // With no second marker, tq2 and tq3 take the whole text, 10 x 8 + 1 = 81.
    QTest::newRow("one power, one marker: 3x^2 * 5x")
        << "3x^2 * 5x" << false
        << QStringList{"Q1=[3x      5x]",
                       "sdist1=[3x] sdist2=[]",
                       "QPow1=[2] QPow2=[]",
                       "tq1=[3x   ] tq2=[3x      5x] tq3=[3x      5x]",
                       "dist=41,81,81",
                       "xsign=[x,,]"};
    // 5 x 6 = 30 and 10 x 6 = 60, without the 1 that the question canvas adds.
    QTest::newRow("the same on the test paper: size 12, nothing added")
        << "3x^2 * 5x" << true
        << QStringList{"Q1=[3x      5x]",
                       "sdist1=[3x] sdist2=[]",
                       "QPow1=[2] QPow2=[]",
                       "tq1=[3x   ] tq2=[3x      5x] tq3=[3x      5x]",
                       "dist=30,60,60",
                       "xsign=[x,,]"};
    // sdist2 is the text before the second "^" with the first index and the marker already
    // blanked. The blanks of the second index count in tq2: 12 x 8 + 1 = 97.
    QTest::newRow("two powers, one marker: 2x^2 * 3x^2")
        << "2x^2 * 3x^2" << false
        << QStringList{"Q1=[2x      3x  ]",
                       "sdist1=[2x] sdist2=[2x      3x]",
                       "QPow1=[2] QPow2=[2]",
                       "tq1=[2x   ] tq2=[2x      3x  ] tq3=[2x      3x  ]",
                       "dist=41,97,97",
                       "xsign=[x,,]"};
    // One blank replaces "^" and the character after it, which is the 0 here and the b in the next
    // row. QPow1 is emptied, not left alone.
    QTest::newRow("index 0: one blank, the next character lost")
        << "a^0b + c" << false
        << QStringList{"Q1=[a b + c]", "sdist1=[a] sdist2=[]", "QPow1=[] QPow2=[]",
                       "tq1=[?] tq2=[?] tq3=[?]", "dist=-7,-7,-7", "xsign=[?,?,?]"};
    QTest::newRow("^ without a number reads as 0")
        << "a^b" << false
        << QStringList{"Q1=[a ]", "sdist1=[a] sdist2=[]", "QPow1=[] QPow2=[]",
                       "tq1=[?] tq2=[?] tq3=[?]", "dist=-7,-7,-7", "xsign=[?,?,?]"};
    QTest::newRow("second of two indices 0")
        << "x^2 + y^0" << false
        << QStringList{"Q1=[x   + y ]", "sdist1=[x] sdist2=[x   + y]", "QPow1=[2] QPow2=[]",
                       "tq1=[?] tq2=[?] tq3=[?]", "dist=-7,-7,-7", "xsign=[?,?,?]"};
    // With the text cut at the second "^", sdist2 and QPow2 come out empty although an index 3 was
    // written there.
    QTest::newRow("three powers: text from the second ^ dropped")
        << "a^2b^3c^4" << false
        << QStringList{"Q1=[a  b]", "sdist1=[a] sdist2=[]", "QPow1=[2] QPow2=[]",
                       "tq1=[?] tq2=[?] tq3=[?]", "dist=-7,-7,-7", "xsign=[?,?,?]"};
    // Each " * " that is handled becomes four blanks. The texts before the three markers have 2, 7
    // and 12 characters, hence 17, 57 and 97.
    QTest::newRow("four markers: the fourth stays")
        << "a * b * c * d * e" << false
        << QStringList{"Q1=[a    b    c    d * e]", "sdist1=[?] sdist2=[?]",
                       "QPow1=[?] QPow2=[?]",
                       "tq1=[a ] tq2=[a    b ] tq3=[a    b    c ]", "dist=17,57,97",
                       "xsign=[x,x,x]"};
    // The index is far beyond a 32-bit int, so a conversion to one would lose digits in QPow1.
    QTest::newRow("an index of 16 digits kept to the digit, its gap as wide")
        << "x^1234567890123456 + y" << false
        << QStringList{"Q1=[x                  + y]", "sdist1=[x] sdist2=[]",
                       "QPow1=[1234567890123456] QPow2=[]", "tq1=[?] tq2=[?] tq3=[?]",
                       "dist=-7,-7,-7", "xsign=[?,?,?]"};
    // The third distance has no marker of its own and measures the whole text: 14 x 8 + 1 = 113.
    QTest::newRow("two markers") << "2a * 3b * 4c" << false
                                 << QStringList{"Q1=[2a    3b    4c]",
                                                "sdist1=[?] sdist2=[?]",
                                                "QPow1=[?] QPow2=[?]",
                                                "tq1=[2a ] tq2=[2a    3b ] tq3=[2a    3b    4c]",
                                                "dist=25,73,113",
                                                "xsign=[x,x,]"};
}

void TestQDisplayPieces::pieces() {
    QFETCH(QString, question);
    QFETCH(bool, testPaper);
    QFETCH(QStringList, expected);
    Graphics g(probe::recorder(0.5));
    SumSlot s = markedSlot(question);
    QDisplayPieces(s, g,
                   testPaper ? QDisplayPiecesSettings::TestPaper()
                             : QDisplayPiecesSettings::QuestionCanvas());
    QCOMPARE(fieldsOf(s), expected);
    // Q must survive, since only Q1 is the working copy.
    QCOMPARE(s.Q, question);
}

void TestQDisplayPieces::surfaceSettings() {
    // With a marker: measured in "Times" italic (bold for the question canvas), then left
    // at 10, italic, bold off.
    auto rec = std::make_shared<RecordingGraphicsBackend>();
    QList<TextStyle> measuredIn;
    rec->setWidthFunction([&measuredIn](const TextStyle& st, const QString& t) {
        // Notes the style of each measurement; the widths themselves do not matter in this test.
        measuredIn << st;
        return double(t.size());
    });
    Graphics g(rec);
    SumSlot s;
    s.Q1 = QStringLiteral("3x^2 * 5x");
    QDisplayPieces(s, g, QDisplayPiecesSettings::QuestionCanvas());
    // Without this the loop below would pass even if nothing had been measured.
    QVERIFY(!measuredIn.isEmpty());
    for (const TextStyle& st : measuredIn) {
        QCOMPARE(st.font, QStringLiteral("Times"));
        QCOMPARE(st.size, 16);
        QVERIFY(st.bold);
        QVERIFY(st.italic);
    }
    QCOMPARE(g.TextFont, QStringLiteral("Times"));
    QCOMPARE(g.TextSize, 10);
    QVERIFY(g.Italic);
    QVERIFY(!g.Bold);
    QVERIFY(rec->records.isEmpty());

    // Without a marker the surface is not touched.
    Graphics untouched(probe::recorder(0.5));
    // These values differ from the Times, 10 and bold off left behind above, so any change to the
    // surface shows.
    untouched.TextFont = QStringLiteral("Helvetica");
    untouched.TextSize = 15;
    untouched.Bold = true;
    SumSlot plain;
    // Has a power but no "*", which shows that the marker, not the power, is what leads to
    // measuring.
    plain.Q1 = QStringLiteral("3x^2 + 5x");
    QDisplayPieces(plain, untouched, QDisplayPiecesSettings::QuestionCanvas());
    QCOMPARE(untouched.TextFont, QStringLiteral("Helvetica"));
    QCOMPARE(untouched.TextSize, 15);
    QVERIFY(untouched.Bold);
    QVERIFY(!untouched.Italic);
}

QTEST_MAIN(TestQDisplayPieces)
#include "tst_qdisplaypieces.moc"
