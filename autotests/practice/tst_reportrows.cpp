/*
 * Checks where the rows of a printed practice report put their text, for expression, fraction and
 * index sums. A data function supplies field texts, a page width and the expected pieces; its
 * partner fills a sum slot, prints one row onto a recording page and compares the recorded
 * strings, the line the row ends on and the text settings it leaves. Expression rows are given a
 * slot, while fraction and index rows are given the session and take the sum its count selects.
 * The page's columns have to be in place before a row is printed.
 */
#include "practice/answerdisplaypieces.h"
#include "practice/expressionreportrow.h"
#include "practice/fractionreportrow.h"
#include "practice/indexreportrow.h"
#include "practice/reportpage.h"
#include "reportprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;
namespace rp = tq::reportprobe;

namespace {

// Sets the slot's fields from "Field=value" texts; the value may be empty.
void fill(SumSlot& s, const QStringList& fields) {
    // Each text is cut at its first equals sign, so a value may hold further ones. The part before
    // it must match a listed name exactly, case included: Q, Q1 and QPow1 are three different
    // fields. Every text needs its equals sign, because without one indexOf gives -1, and left(-1)
    // and mid(0) both return the whole text as name and value.
    for (const QString& f : fields) {
        const qsizetype eq = f.indexOf(u'=');
        const QString name = f.left(eq);
        const QString value = f.mid(eq + 1);
        QString* target = nullptr;
        for (auto [n, p] : std::initializer_list<std::pair<const char*, QString*>>{
                 {"Q", &s.Q},         {"Q1", &s.Q1},         {"tq1", &s.tq1},
                 {"tq2", &s.tq2},     {"xsign1", &s.xsign1}, {"xsign2", &s.xsign2},
                 {"sdist1", &s.sdist1}, {"sdist2", &s.sdist2}, {"QPow1", &s.QPow1},
                 {"QPow2", &s.QPow2}, {"An1", &s.An1},       {"sd1", &s.sd1},
                 {"sd2", &s.sd2},     {"APow1", &s.APow1},   {"APow2", &s.APow2},
                 {"YA", &s.YA},       {"yd1", &s.yd1},       {"yd2", &s.yd2},
                 {"YAPow1", &s.YAPow1}, {"YAPow2", &s.YAPow2}, {"Af1", &s.Af1},
                 {"Af2", &s.Af2},     {"Cf1", &s.Cf1},       {"Cf2", &s.Cf2},
                 {"Ans11", &s.Ans11}, {"Ans22", &s.Ans22},   {"Tick", &s.Tick}})
            if (name == QLatin1String(n))
                target = p;
        // A failed QVERIFY2 returns from this helper only. The remaining fields stay unset and the
        // calling test carries on, so a misspelt name can be followed by mismatches in the drawn
        // pieces; the message with the field name is the one to read first.
        QVERIFY2(target, qPrintable("no field " + name));
        *target = value;
    }
}

const QString Tick = QStringLiteral("\u2713");
const QString Cross = QStringLiteral("\u2717");

// The expression sum 3x^2 * 5x = 15x^3, answered right, in display form.
const QStringList ThreeXSquared{
    "Q1=3x      5x", "tq1=3x   ", "tq2=3x      5x", "xsign1=x", "sdist1=3x", "QPow1=2",
    "An1=15x  ",     "sd1=15x",   "APow1=3",        "YA=15x  ", "yd1=15x",   "YAPow1=3",
    "Tick=\u2713"};

// A row whose answers are cut into their display pieces as the practice window cuts them:
// the model answer from its compact form, the typed one from its spaced form.
SumSlot answeredSlot(const QString& model, const QString& typed) {
    SumSlot s;
    // A question of one letter, with no marker and no index, draws as a single piece, so the rows
    // built on this slot can share one expected text for it.
    s.Q1 = QStringLiteral("q");
    AnswerDisplayPieces::CutAnswerPieces(AnswerDisplayPieces::spaceModelAnswer(model))
        .storeAsModel(s);
    // The typed text skips the spacing step the model answer goes through. The cut leaves one
    // blank more than the index has digits: 3x^12 becomes 3x with three blanks after it, and 12 is
    // kept apart as the raised piece.
    AnswerDisplayPieces::CutAnswerPieces(typed).storeAsTyped(s);
    s.Tick = QStringLiteral("\u2717");
    return s;
}

// Prints `s` as an expression row at y 88 on a page `pageW` wide measured by `widths`,
// the answer columns at 120 and 175, and checks what it drew, the line it ends on and
// the settings it leaves.
void verifyExpressionRow(SumSlot s, int pageW, double (*widths)(const TextStyle&, const QString&),
                         const QStringList& expected, int yRowAfter) {
    // The slot comes in by value, as print writes the offsets it measures into the slot it is
    // given.
    auto rec = rp::page(pageW, 792);
    // Widths have to be set before print, which measures text to place markers, indices and the
    // mark and to decide whether an answer still fits on the line.
    rec->setWidthFunction(widths);
    ReportPage p{Graphics(rec)};
    // The columns are fixed by hand so that the expected places depend on the row alone;
    // ExpressionReportRow::columns would work them out from the sums of a session.
    p.AnsX = 120;
    p.YAnsX = 175;
    p.yRow = 88;
    p.PageG.TextFont = QStringLiteral("Times");
    p.PageG.TextSize = 10;
    ExpressionReportRow::print(p, s, QStringLiteral("Zapf Dingbats"));

    // pieces gives one text for each drawn string, in drawing order: the string in quotes, its
    // x,y, the font and size, then i for italic, u for underlined and the colour red where they
    // apply. Comparing lists makes a changed order fail as well as a changed place.
    QCOMPARE(rp::pieces(*rec), expected);
    QCOMPARE(p.yRow, yRowAfter);
    // Markers are set in Geneva and the mark in Zapf Dingbats, so this fails if the row does not
    // put the body font back.
    QCOMPARE(p.PageG.style().font, QStringLiteral("Times"));
    // The row is entered at size 10 and left at 8, even when it has no index to raise. Code that
    // prints after it must set the size it needs.
    QCOMPARE(p.PageG.TextSize, 8);
    // The question is italic and the mark red; left on, either setting would carry over into
    // whatever is drawn next.
    QVERIFY(!p.PageG.Italic);
    QCOMPARE(p.PageG.ForeColor, QColor(0, 0, 0));
}

} // namespace

// With the probe's widths a "Times" 10 character is 5 wide and a size-8 one 4.
class TestReportRows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests. Test mode makes QStandardPaths lead to separate
    // locations, away from the settings and data of the user who starts the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A slot whose name ends in _data fills the table for the slot of the same name without that
    // ending, which then runs once for each row. The two names have to be changed together.
    void expressionRow_data();
    void expressionRow();
    void expressionRowStoresItsOffsets();
    void longIndexPushesWhatFollows_data();
    void longIndexPushesWhatFollows();
    void longModelIndexWidensTheTypedColumn();
    void fractionRow_data();
    void fractionRow();
    void fractionRowLeavesTheSumsAsTheyAre();
    void indexRow_data();
    void indexRow();
};

void TestReportRows::expressionRow_data() {
    // Values streamed after newRow are matched to these columns by position and need the column's
    // exact type, while QFETCH finds a column by its name. A new column therefore means a change
    // in each row and in the test that fetches it.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("pageW");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("yRowAfter");

    // The places follow from the slot's texts at 5 a character. The marker is at 60 + 25 + 1 = 86,
    // after the five characters of tq1, and the question's index at 60 + 10 + 1 = 71, after
    // sdist1. The model index is at 120 + 8 + 15 + 1 = 144, the 8 making room for the equals sign,
    // and the typed one at 175 + 41 + 15 + 1 = 232. The mark comes at 175 + 50 + 25 = 250. Indices
    // sit 2 above the line.
    QTest::newRow("one marker, one index in each part: all on one line")
        << ThreeXSquared << 612
        << QStringList{"\"3x      5x\" 60,88 Times 10 i", "\"x\" 86,88 Geneva 8",
                       "\"2\" 71,86 Times 8 i",          "\"= 15x  \" 120,88 Times 10",
                       "\"3\" 144,86 Times 8",           "\"Your ans: \" 175,88 Times 10",
                       "\"15x  \" 216,88 Times 10",      "\"\u2713\" 250,88 Zapf Dingbats 12 red",
                       "\"3\" 232,86 Times 8"}
        << 88;
    // The second marker and the second index are measured from the start of their part, not from
    // the first one. tq2 has ten characters, so the marker is at 60 + 50 + 1 = 111. sd2 and yd2
    // have six, so the indices are at 120 + 8 + 31 = 159 and 216 + 31 = 247.
    QTest::newRow("two markers, two indices in both answers, a cross")
        << QStringList{"Q1=2a    3b    4c", "tq1=2a  ", "tq2=2a    3b  ", "xsign1=x",
                       "xsign2=x", "An1=24a  b  c", "sd1=24a", "APow1=2", "sd2=24a  b",
                       "APow2=3", "YA=24a  b  ", "yd1=24a", "YAPow1=2", "yd2=24a  b",
                       "YAPow2=2", "Tick=\u2717"}
        << 612
        << QStringList{"\"2a    3b    4c\" 60,88 Times 10 i", "\"x\" 81,88 Geneva 8",
                       "\"x\" 111,88 Geneva 8",  "\"= 24a  b  c\" 120,88 Times 10",
                       "\"2\" 144,86 Times 8",   "\"3\" 159,86 Times 8",
                       "\"Your ans: \" 175,88 Times 10", "\"24a  b  \" 216,88 Times 10",
                       "\"\u2717\" 265,88 Zapf Dingbats 12 red", "\"2\" 232,86 Times 8",
                       "\"2\" 247,86 Times 8"}
        << 88;
    // Right margin 170: "Your ans: 15x  " + 50 from 175 does not fit.
    QTest::newRow("typed answer moves to a second line at x 70")
        << ThreeXSquared << 200
        << QStringList{"\"3x      5x\" 60,88 Times 10 i", "\"x\" 86,88 Geneva 8",
                       "\"2\" 71,86 Times 8 i",          "\"= 15x  \" 120,88 Times 10",
                       "\"3\" 144,86 Times 8",           "\"Your ans: \" 70,102 Times 10",
                       "\"15x  \" 111,102 Times 10",     "\"\u2713\" 145,102 Zapf Dingbats 12 red",
                       "\"3\" 127,100 Times 8"}
        << 102;
    // Right margin 150: "= 15x  " from 120 ends at 155.
    QTest::newRow("both answers move: three lines")
        << ThreeXSquared << 180
        << QStringList{"\"3x      5x\" 60,88 Times 10 i", "\"x\" 86,88 Geneva 8",
                       "\"2\" 71,86 Times 8 i",          "\"= 15x  \" 70,102 Times 10",
                       "\"3\" 94,100 Times 8",           "\"Your ans: \" 70,116 Times 10",
                       "\"15x  \" 111,116 Times 10",     "\"\u2713\" 145,116 Zapf Dingbats 12 red",
                       "\"3\" 127,114 Times 8"}
        << 116;
    // Pieces that are empty are not drawn at all, so no empty strings appear in the list. The
    // mark's place is the column plus 50 plus the width of the typed answer, here 175 + 50 + 0 =
    // 225.
    QTest::newRow("empty typed answer: the label alone, the mark 50 after it")
        << QStringList{"Q1=a + b", "An1=a + b", "Tick=\u2713"} << 612
        << QStringList{"\"a + b\" 60,88 Times 10 i", "\"= a + b\" 120,88 Times 10",
                       "\"Your ans: \" 175,88 Times 10",
                       "\"\u2713\" 225,88 Zapf Dingbats 12 red"}
        << 88;
}

void TestReportRows::expressionRow() {
    QFETCH(QStringList, fields);
    QFETCH(int, pageW);
    QFETCH(QStringList, expected);
    QFETCH(int, yRowAfter);
    SumSlot s;
    fill(s, fields);
    // With halfSize a blank is as wide as a digit, so the one-digit indices of these rows stay
    // inside the gap left for them and push nothing along.
    verifyExpressionRow(s, pageW, &rp::halfSize, expected, yRowAfter);
}

void TestReportRows::expressionRowStoresItsOffsets() {
    auto rec = rp::page();
    ReportPage p{Graphics(rec)};
    p.AnsX = 120;
    p.YAnsX = 175;
    SumSlot s;
    fill(s, ThreeXSquared);
    // dp2 comes out at 51 although xsign2 is empty and no second marker is drawn: it is measured
    // from tq2 all the same.
    ExpressionReportRow::print(p, s, QStringLiteral("Zapf Dingbats"));
    // Width of the text before each gap + 1; an empty piece gives 1.
    QCOMPARE((QList<int>{s.dp1, s.dp2, s.Qp1dp, s.Qp2dp, s.Ap1dp, s.Ap2dp, s.YAp1dp, s.YAp2dp}),
             (QList<int>{26, 51, 11, 1, 16, 1, 16, 1}));
}

// With widths as "Times" measures them (a blank 2.5 at 10, a digit 4 at 8), an index of
// two digits or more is wider than its gap: whatever follows it on the row moves right by
// the difference, rounded up to a whole unit, and the wrap test counts it.  The model
// answer's column is at 120 (its indices 8 after), the typed answer's at 175 (answer and
// indices 41 after).
void TestReportRows::longIndexPushesWhatFollows_data() {
    // The rows give answers in caret form for answeredSlot to cut, not ready-made pieces, so they
    // cover the cutting of an answer together with its printing.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pageW");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("yRowAfter");

    // Pieces shared by several rows. The model answer 5x has no index, which leaves the typed
    // answer as the part that moves. The label's place holds while the typed answer stays on the
    // first line, so the row that wraps writes its own.
    const QString question = "\"q\" 60,88 Times 10 i";
    const QString plainModel = "\"= 5x\" 120,88 Times 10";
    const QString label = "\"Your ans: \" 175,88 Times 10";
    // Index right end 175 + 41 + 11 + 4 = gap right end 175 + 41 + 10 + 5.
    QTest::newRow("one digit fills its gap: the answer whole, as ever")
        << "5x" << "3x^2" << 612
        << QStringList{question, plainModel, label, "\"3x  \" 216,88 Times 10",
                       "\"\u2717\" 240,88 Zapf Dingbats 12 red", "\"2\" 227,86 Times 8"}
        << 88;
    // "12" ends at 216 + 11 + 8 = 235, its gap at 216 + 17.5: the mark moves 2.
    QTest::newRow("two digits at the end: the mark moves right")
        << "5x" << "3x^12" << 612
        << QStringList{question, plainModel, label, "\"3x   \" 216,88 Times 10",
                       "\"\u2717\" 244,88 Zapf Dingbats 12 red", "\"12\" 227,86 Times 8"}
        << 88;
    // "123" ends at 239, its gap at 236: " + 1" from 236 + 3.
    QTest::newRow("three digits, then a term: the term moves right")
        << "5x" << "3x^123 + 1" << 612
        << QStringList{question, plainModel, label, "\"3x    \" 216,88 Times 10",
                       "\" + 1\" 239,88 Times 10", "\"\u2717\" 263,88 Zapf Dingbats 12 red",
                       "\"123\" 227,86 Times 8"}
        << 88;
    // "12" pushes "b" 2 (1.5 rounded up); "345" then ends at 175 + 41 + 20 + 12, its gap
    // at 175 + 41 + 27.5 + 2: a further 3.
    QTest::newRow("two indices: the letter and the second index move past the first")
        << "5x" << "a^12b^345" << 612
        << QStringList{question, plainModel, label, "\"a   \" 216,88 Times 10",
                       "\"b    \" 230.5,88 Times 10", "\"\u2717\" 257,88 Zapf Dingbats 12 red",
                       "\"12\" 222,86 Times 8", "\"345\" 236,86 Times 8"}
        << 88;
    // 40 digits from 227 to 387 in a gap that ends at 216 + 112.5: " - 17y" moves 59.
    QTest::newRow("40 digits, then a term")
        << "5x" << "8x^1234567890123456789012345678901234567890 - 17y" << 612
        << QStringList{question, plainModel, label,
                       "\"8x" + QString(41, u' ') + "\" 216,88 Times 10",
                       "\" - 17y\" 387.5,88 Times 10",
                       "\"\u2717\" 421,88 Zapf Dingbats 12 red",
                       "\"1234567890123456789012345678901234567890\" 227,86 Times 8"}
        << 88;
    // 175 + "Your ans: " 45 + the answer 37.5 + 50 fits inside 315; with the index's push
    // of 14 it does not.
    QTest::newRow("a long index takes the typed answer to the next line")
        << "5x" << "3x^1234567890" << 345
        << QStringList{question, plainModel, "\"Your ans: \" 70,102 Times 10",
                       "\"3x" + QString(11, u' ') + "\" 111,102 Times 10",
                       "\"\u2717\" 171,102 Zapf Dingbats 12 red",
                       "\"1234567890\" 122,100 Times 8"}
        << 102;
    // The model answer's index is placed 8 after "= " starts, its gap measured with it.
    QTest::newRow("model answer: a letter after a two-digit index moves right")
        << "2a^10b" << "5x" << 612
        << QStringList{question, "\"= 2a   \" 120,88 Times 10", "\"b\" 147,88 Times 10",
                       "\"10\" 139,86 Times 8", label, "\"5x\" 216,88 Times 10",
                       "\"\u2717\" 235,88 Zapf Dingbats 12 red"}
        << 88;
}

void TestReportRows::longIndexPushesWhatFollows() {
    QFETCH(QString, model);
    QFETCH(QString, typed);
    QFETCH(int, pageW);
    QFETCH(QStringList, expected);
    QFETCH(int, yRowAfter);
    // timesLike makes a blank narrower than a digit of an index, which is how a long index
    // outgrows its blanks. The mark's place loses its fraction, while a term that is pushed along
    // keeps it: for 3x^12 the sum 175 + 50 + 17.5 + 2 = 244.5 gives a mark at 244, but the b of
    // a^12b^345 stands at 230.5.
    verifyExpressionRow(answeredSlot(model, typed), pageW, &rp::timesLike, expected, yRowAfter);
}

// The typed answers' column stands 30 after the widest model answer as printed: "2a   b"
// is 22.5 wide and its index pushes "b" 2 further.
void TestReportRows::longModelIndexWidensTheTypedColumn() {
    Module1 m;
    rp::startSession(m);
    m.N = 2;
    // The wider answer comes first and the narrower one last, so a typed column measured on the
    // last sum alone would come out too small and fail.
    m.slot(1) = answeredSlot(QStringLiteral("2a^10b"), QStringLiteral("5x"));
    m.slot(2) = answeredSlot(QStringLiteral("2a^2b"), QStringLiteral("5x"));
    auto rec = rp::page();
    rec->setWidthFunction(&rp::timesLike);
    ReportPage p{Graphics(rec)};
    ExpressionReportRow::columns(p, m);
    // The model answer's column is 70 plus the width of the question, here one letter of 5.
    QCOMPARE(p.AnsX, 70 + 5);
    // The widest answer is 22.5 + 2 = 24.5, and the whole-number column keeps 24 of it. Measured
    // without the push of its index, the column would end up at 127 instead of 129.
    QCOMPARE(p.YAnsX, 75 + 24 + 30);
}

void TestReportRows::fractionRow_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("pageW");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("yRowAfter");

    // This is 3/4 + 1/6 = 11/12: Af1 over Af2 and Cf1 over Cf2 are the two fractions, Ans11 over
    // Ans22 is the model answer and tq1 the sign in front of it. YA holds a typed fraction as
    // sign, bar, numerator, bar, denominator, so an unsigned one starts with a bar.
    const QStringList eleventwelfths{"Af1=3",    "Af2=4",     "Q=+",       "Cf1=1",
                                     "Cf2=6",    "Ans11=11",  "Ans22=12",  "tq1=",
                                     "YA=/11/12", "Tick=\u2713"};
    // Numerators stand 4 above the line and denominators 4 below it, and the underline of the
    // numerator serves as the fraction bar. The operator follows the first numerator at 60 + 4 =
    // 64, and the second fraction starts 20 after that, at 84. The operator is drawn first, then
    // the numerators, then the denominators.
    const QStringList question{"\"  +\" 64,88 Times 8", "\"3\" 60,84 Times 8 u",
                               "\"1\" 84,84 Times 8 u", "\"4\" 60,92 Times 8",
                               "\"6\" 84,92 Times 8"};

    // The equals sign goes 10 left of the model column, 170 - 10 = 160, and the label 43 left of
    // the typed one, 305 - 43 = 262. The mark follows the typed fraction, 8 wide, after a gap of
    // 10: 305 + 8 + 10 = 323.
    QTest::newRow("stacked question, stacked model answer, stacked typed answer")
        << eleventwelfths << 612
        << question + QStringList{"\"= \" 160,88 Times 10", "\"11\" 170,84 Times 8 u",
                                  "\"12\" 170,92 Times 8", "\"Your ans: \" 262,88 Times 10",
                                  "\"11\" 305,84 Times 8 u", "\"12\" 305,92 Times 8",
                                  "\"\u2713\" 323,88 Zapf Dingbats 12 red"}
        << 88;
    // A numerator shorter than its denominator gets a blank on either side so that its underline
    // spans the fraction. Here a becomes 12 wide, and 3b, 8 wide, is centred below it at 60 + 2 =
    // 62; the operator and the second fraction move along to 72 and 92. The typed sign takes 5 and
    // its numerator starts 1 further, at 311. The mark leaves that 1 out: 305 + 5 + 8 + 10 = 328.
    QTest::newRow("operator x in Geneva; numerators widened; a negative answer; a signed typed "
                  "fraction")
        << QStringList{"Af1=a",     "Af2=3b",    "Q=x",         "Cf1=2",     "Cf2=5",
                       "Ans11=6a",  "Ans22=15b", "tq1=-",       "YA=-/2a/5b", "Tick=\u2717"}
        << 612
        << QStringList{"\"  x\" 72,88 Geneva 8",       "\" a \" 60,84 Times 8 u",
                       "\"2\" 92,84 Times 8 u",        "\"3b\" 62,92 Times 8",
                       "\"5\" 92,92 Times 8",          "\"= \" 160,88 Times 10",
                       "\"-\" 170,88 Times 10",        "\" 6a \" 177,84 Times 8 u",
                       "\"15b\" 179,92 Times 8",       "\"Your ans: \" 262,88 Times 10",
                       "\"-\" 305,88 Times 10",        "\"2a\" 311,84 Times 8 u",
                       "\"5b\" 311,92 Times 8",        "\"\u2717\" 328,88 Zapf Dingbats 12 red"}
        << 88;
    // A whole-number answer is set at size 10 on the line itself, not stacked at 8, and so is a
    // typed answer without a bar. The typed 4 is then 5 wide and the mark stands at 305 + 5 + 10 =
    // 320. The division sign stays in Times, like the plus; the letter x is what goes to Geneva.
    QTest::newRow("whole-number answer: trimmed, on the line, no sign; typed without a bar")
        << QStringList{"Af1=1", "Af2=2", "Q=\u00f7", "Cf1=1", "Cf2=8", "Ans11= 4 ", "Ans22=1",
                       "tq1=-", "YA=4", "Tick=\u2713"}
        << 612
        << QStringList{"\"  \u00f7\" 64,88 Times 8",   "\"1\" 60,84 Times 8 u",
                       "\"1\" 84,84 Times 8 u",        "\"2\" 60,92 Times 8",
                       "\"8\" 84,92 Times 8",          "\"= \" 160,88 Times 10",
                       "\"4\" 170,88 Times 10",        "\"Your ans: \" 262,88 Times 10",
                       "\"4\" 305,88 Times 10",        "\"\u2713\" 320,88 Zapf Dingbats 12 red"}
        << 88;
    // Text before the first bar is taken as the lead, so 2/3 without a bar in front puts the 2 at
    // size 10 and makes the 3 an underlined numerator. The mark follows at 305 + 5 + 4 + 10 = 324.
    QTest::newRow("typed with one bar: the lead on the line, the rest over no denominator")
        << QStringList{"Af1=3", "Af2=4", "Q=+", "Cf1=1", "Cf2=6", "Ans11=11", "Ans22=12",
                       "YA=2/3", "Tick=\u2717"}
        << 612
        << question + QStringList{"\"= \" 160,88 Times 10", "\"11\" 170,84 Times 8 u",
                                  "\"12\" 170,92 Times 8", "\"Your ans: \" 262,88 Times 10",
                                  "\"2\" 305,88 Times 10", "\"3\" 311,84 Times 8 u",
                                  "\"\u2717\" 324,88 Zapf Dingbats 12 red"}
        << 88;
    // x is 4 wide and xyz 12. One blank on either side brings the numerator to 12 as well, so both
    // start at 305 and the mark stands at 305 + 12 + 10 = 327.
    QTest::newRow("typed numerator shorter and narrower: widened to span its denominator")
        << QStringList{"Af1=3", "Af2=4", "Q=+", "Cf1=1", "Cf2=6", "Ans11=11", "Ans22=12",
                       "YA=/x/xyz", "Tick=\u2717"}
        << 612
        << question + QStringList{"\"= \" 160,88 Times 10", "\"11\" 170,84 Times 8 u",
                                  "\"12\" 170,92 Times 8", "\"Your ans: \" 262,88 Times 10",
                                  "\" x \" 305,84 Times 8 u", "\"xyz\" 305,92 Times 8",
                                  "\"\u2717\" 327,88 Zapf Dingbats 12 red"}
        << 88;
    // Right margin 270: "Your ans: " (at 8) + 8 from 305 does not fit.
    QTest::newRow("typed answer moves: label at 27, answer at 70, 18 lower")
        << eleventwelfths << 300
        << question + QStringList{"\"= \" 160,88 Times 10", "\"11\" 170,84 Times 8 u",
                                  "\"12\" 170,92 Times 8", "\"Your ans: \" 27,106 Times 10",
                                  "\"11\" 70,102 Times 8 u", "\"12\" 70,110 Times 8",
                                  "\"\u2713\" 88,106 Zapf Dingbats 12 red"}
        << 106;
    // Right margin 170: "= " + 8 from 170 does not fit.
    QTest::newRow("both answers move: three lines")
        << eleventwelfths << 200
        << question + QStringList{"\"= \" 60,106 Times 10", "\"11\" 70,102 Times 8 u",
                                  "\"12\" 70,110 Times 8", "\"Your ans: \" 27,124 Times 10",
                                  "\"11\" 70,120 Times 8 u", "\"12\" 70,128 Times 8",
                                  "\"\u2713\" 88,124 Zapf Dingbats 12 red"}
        << 124;
    // The 33 digits are 132 wide and would run from 170 to 302, past the label's place at 262. On
    // the next line, 18 lower, they start at 70, with the denominator centred at 70 + (132 - 4) /
    // 2 = 134. The typed answer shares that line and its label still stands 43 before it: 205 - 43
    // = 162.
    QTest::newRow("model answer wider than its column moves; the typed answer follows it")
        << QStringList{"Af1=3", "Af2=4", "Q=+", "Cf1=1", "Cf2=6",
                       "Ans11=123456789012345678901234567890123", "Ans22=2", "YA=/1/2",
                       "Tick=\u2713"}
        << 612
        << question + QStringList{"\"= \" 60,106 Times 10",
                                  "\"123456789012345678901234567890123\" 70,102 Times 8 u",
                                  "\"2\" 134,110 Times 8", "\"Your ans: \" 162,106 Times 10",
                                  "\"1\" 205,102 Times 8 u", "\"2\" 205,110 Times 8",
                                  "\"\u2713\" 219,106 Zapf Dingbats 12 red"}
        << 106;
}

void TestReportRows::fractionRow() {
    QFETCH(QStringList, fields);
    QFETCH(int, pageW);
    QFETCH(QStringList, expected);
    QFETCH(int, yRowAfter);

    Module1 m;
    rp::startSession(m);
    m.N = 1;
    // print is given no slot: count tells it which sum to draw, so it has to be set along with the
    // slot.
    m.count = 1;
    fill(m.slot(1), fields);
    auto rec = rp::page(pageW, 792);
    ReportPage p{Graphics(rec)};
    p.AnsX = 170;
    p.YAnsX = 305;
    p.yRow = 88;
    FractionReportRow::print(p, m);

    QCOMPARE(rp::pieces(*rec), expected);
    QCOMPARE(p.yRow, yRowAfter);
    // The row ends at size 8 whichever sizes it used on the way, 10 for signs and whole answers
    // and 12 for the mark among them.
    QCOMPARE(p.PageG.TextSize, 8);
    // The fraction bar is an underline, which would go on under the text drawn next if it were
    // left switched on.
    QVERIFY(!p.PageG.Underline);
    QCOMPARE(p.PageG.ForeColor, QColor(0, 0, 0));
}

// The numerators are widened as they are set and measured; the sums keep their own texts.
void TestReportRows::fractionRowLeavesTheSumsAsTheyAre() {
    Module1 m;
    rp::startSession(m);
    m.N = 2;
    // Both sums print texts that differ from what the slot holds: this one has numerators that are
    // widened, a in the question and 6a in the answer, and the next has a whole-number answer
    // whose blanks are trimmed off.
    fill(m.slot(1), {"Af1=a", "Af2=3b", "Q=x", "Cf1=2", "Cf2=5", "Ans11=6a", "Ans22=15b",
                     "tq1=-", "YA=-/2a/5b", "Tick=\u2713"});
    fill(m.slot(2), {"Af1=1", "Af2=2", "Q=+", "Cf1=1", "Cf2=8", "Ans11= 4 ", "Ans22=1",
                     "YA=4"});
    auto rec = rp::page();
    ReportPage p{Graphics(rec)};
    p.AnsX = 170;
    p.YAnsX = 305;
    // Copies taken before printing, to compare with afterwards. An expression row stores its
    // offsets in the slot, but a fraction row has to leave the slot equal to what it was.
    const SumSlot first = m.slot(1);
    const SumSlot second = m.slot(2);
    m.count = 1;
    FractionReportRow::print(p, m);
    QVERIFY(m.slot(1) == first);
    const QStringList drawn = rec->texts();
    // The widened texts did reach the page, so the slot is unchanged because print worked on texts
    // of its own and not because nothing was widened.
    QVERIFY(drawn.contains(QStringLiteral(" a ")));
    QVERIFY(drawn.contains(QStringLiteral(" 6a ")));
    QVERIFY(drawn.contains(QStringLiteral("2")));
    // The operator after the widened first numerator (12), the second fraction after the
    // operator (32 from the question's start), the tick after the typed answer ("-" at
    // 10, then "2a" at 8: 13).
    QCOMPARE(rp::find(*rec, QStringLiteral("  x")).x, 72.0);
    QCOMPARE(rp::find(*rec, QStringLiteral("2")).x, 92.0);
    // MarkGap comes from the class here, so this place follows the constant, whereas the fixed
    // numbers in fractionRow_data hold for a gap of 10.
    QCOMPARE(rp::find(*rec, QStringLiteral("\u2713")).x, 305.0 + 13 + FractionReportRow::MarkGap);

    m.count = 2;
    // The recording keeps the strings of earlier rows until it is cleared, and the check on the
    // second sum should see that sum's strings alone.
    rec->clear();
    FractionReportRow::print(p, m);
    QVERIFY(m.slot(2) == second);
    QVERIFY(rec->texts().contains(QStringLiteral("4")));
}

void TestReportRows::indexRow_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("pageW");
    // The typed answer's column varies in this table, as one row needs it at 140, near enough for
    // the model answer to run past it.
    QTest::addColumn<int>("yAnsX");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("yRowAfter");

    // The mark is set in the settings the typed answer left: italic.
    QTest::newRow("product of two terms: the first starts at 61, x in Geneva 8")
        << QStringList{"Q1=a^2 x a^3", "An1=a^5", "YA=a^5", "Tick=\u2713"} << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i", "\"2\" 67,86 Times 8",
                       "\" x \" 71,88 Geneva 8", "\"a\" 84,88 Times 10 i",
                       "\"3\" 90,86 Times 8",    "\"= \" 110,88 Times 8",
                       "\"a\" 120,88 Times 10 i", "\"5\" 126,86 Times 8",
                       "\"Your ans: \" 157,88 Times 10", "\"a\" 200,88 Times 10 i",
                       "\"5\" 206,86 Times 8",   "\"\u2713\" 221,88 Zapf Dingbats 12 i red"}
        << 88;
    // An index starts 1 after the text it belongs to: 8(2a is 20 wide from 61, so -3 is at 82. It
    // ends at 90, where the bracket follows at once, and -2 comes at 90 + 5 + 1 = 96. A letter
    // after an index starts 1 further on instead. The minus belongs to the index and is raised
    // with it.
    QTest::newRow("bracketed power with negative indices; the bracket right after the index")
        << QStringList{"Q1=8(2a^-3)^-2", "An1=2a^6", "YA=2a^-6", "Tick=\u2717"} << 612 << 200
        << QStringList{"\"8(2a\" 61,88 Times 10 i", "\"-3\" 82,86 Times 8",
                       "\")\" 90,88 Times 10 i",    "\"-2\" 96,86 Times 8",
                       "\"= \" 110,88 Times 8",     "\"2a\" 120,88 Times 10 i",
                       "\"6\" 131,86 Times 8",      "\"Your ans: \" 157,88 Times 10",
                       "\"2a\" 200,88 Times 10 i",  "\"-6\" 211,86 Times 8",
                       "\"\u2717\" 230,88 Zapf Dingbats 12 i red"}
        << 88;
    // The division sign with its blanks is 15 wide at size 10, so the second a starts at 71 + 15 +
    // 1 = 87, against 84 after an x at size 8. The model answer carries h^1 and the typed one a
    // plain h, yet both come out as the same single piece.
    QTest::newRow("quotient sign in Times 10; an index 1 is not printed")
        << QStringList{"Q1=a^4 \u00f7 a^3", "An1=8h^1", "YA=8h", "Tick=\u2713"} << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",   "\"4\" 67,86 Times 8",
                       "\" \u00f7 \" 71,88 Times 10", "\"a\" 87,88 Times 10 i",
                       "\"3\" 93,86 Times 8",      "\"= \" 110,88 Times 8",
                       "\"8h\" 120,88 Times 10 i", "\"Your ans: \" 157,88 Times 10",
                       "\"8h\" 200,88 Times 10 i", "\"\u2713\" 221,88 Zapf Dingbats 12 i red"}
        << 88;
    // A letter with a one-digit index takes 5 + 1 + 4 + 1 = 11, which puts the typed letters at
    // 200, 211, 222 and 233.
    QTest::newRow("three indices: the model stops at its third, the typed answer prints its "
                  "last letter, nothing after a fourth ^")
        << QStringList{"Q1=a^2", "An1=a^2b^3c^4d", "YA=a^2b^3c^4d^5", "Tick=\u2717"} << 612
        << 200
        << QStringList{"\"a\" 61,88 Times 10 i",  "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",   "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",    "\"b\" 131,88 Times 10 i",
                       "\"3\" 137,86 Times 8",    "\"c\" 142,88 Times 10 i",
                       "\"4\" 148,86 Times 8",    "\"Your ans: \" 157,88 Times 10",
                       "\"a\" 200,88 Times 10 i", "\"2\" 206,86 Times 8",
                       "\"b\" 211,88 Times 10 i", "\"3\" 217,86 Times 8",
                       "\"c\" 222,88 Times 10 i", "\"4\" 228,86 Times 8",
                       "\"d\" 233,88 Times 10 i", "\"\u2717\" 248,88 Zapf Dingbats 12 i red"}
        << 88;
    // Eleven digits do not fit a 32-bit int, so the index has to be handled as text to come out as
    // typed. At 4 a digit it runs from 206 to 250.
    QTest::newRow("typed index too large for a whole number: printed as typed")
        << QStringList{"Q1=a^2", "An1=a^2", "YA=a^99999999999", "Tick=\u2717"} << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",         "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",          "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",           "\"Your ans: \" 157,88 Times 10",
                       "\"a\" 200,88 Times 10 i",        "\"99999999999\" 206,86 Times 8",
                       "\"\u2717\" 261,88 Zapf Dingbats 12 i red"}
        << 88;
    // However long, a typed index is printed as typed, and the mark stands after the
    // answer as measured: the measure reads the indices as the print does.
    QTest::newRow("typed answer of 50 characters: three long negative indices as typed")
        << QStringList{"Q1=a^2", "An1=a^2",
                       "YA=123456789a^-12345678b^-12345678c^-1234567890123456", "Tick=\u2717"}
        << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",           "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",            "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",             "\"Your ans: \" 157,88 Times 10",
                       "\"123456789a\" 200,88 Times 10 i", "\"-12345678\" 251,86 Times 8",
                       "\"b\" 288,88 Times 10 i",          "\"-12345678\" 294,86 Times 8",
                       "\"c\" 331,88 Times 10 i",          "\"-1234567890123456\" 337,86 Times 8",
                       "\"\u2717\" 416,88 Zapf Dingbats 12 i red"}
        << 88;
    // With its minus the index has 21 characters, 84 wide, and ends at 290; b follows at 291 and
    // its own index at 297. What follows an index is placed by the index's real width here, not by
    // a gap of blanks as in the expression rows.
    QTest::newRow("typed negative index of 20 digits, then b^3")
        << QStringList{"Q1=a^2", "An1=a^2", "YA=a^-12345678901234567890b^3", "Tick=\u2717"}
        << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",  "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",   "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",    "\"Your ans: \" 157,88 Times 10",
                       "\"a\" 200,88 Times 10 i", "\"-12345678901234567890\" 206,86 Times 8",
                       "\"b\" 291,88 Times 10 i", "\"3\" 297,86 Times 8",
                       "\"\u2717\" 312,88 Zapf Dingbats 12 i red"}
        << 88;
    // Forty digits take 160, from 206 to 366, and the mark stands at 377. That is 11 past the end,
    // the same distance as after the short a^5, which ends at 210 and has its mark at 221.
    QTest::newRow("typed index of 40 digits")
        << QStringList{"Q1=a^2", "An1=a^2", "YA=a^1234567890123456789012345678901234567890",
                       "Tick=\u2717"}
        << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",  "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",   "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",    "\"Your ans: \" 157,88 Times 10",
                       "\"a\" 200,88 Times 10 i",
                       "\"1234567890123456789012345678901234567890\" 206,86 Times 8",
                       "\"\u2717\" 377,88 Zapf Dingbats 12 i red"}
        << 88;
    // A letter whose index is left out takes its own 5 and the 1 after it, so b is at 206 and c at
    // 212. The letter is drawn even when its index is 0.
    QTest::newRow("typed indices 1 and 0 still not printed")
        << QStringList{"Q1=a^2", "An1=a^2", "YA=a^1b^0c", "Tick=\u2717"} << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i",  "\"2\" 67,86 Times 8",
                       "\"= \" 110,88 Times 8",   "\"a\" 120,88 Times 10 i",
                       "\"2\" 126,86 Times 8",    "\"Your ans: \" 157,88 Times 10",
                       "\"a\" 200,88 Times 10 i", "\"b\" 206,88 Times 10 i",
                       "\"c\" 212,88 Times 10 i", "\"\u2717\" 228,88 Zapf Dingbats 12 i red"}
        << 88;
    // An empty Tick adds no piece to the list, and the label is drawn whether or not something was
    // typed.
    QTest::newRow("empty typed answer and no mark: the label alone")
        << QStringList{"Q1=a^2", "An1=a^2", "YA=", "Tick="} << 612 << 200
        << QStringList{"\"a\" 61,88 Times 10 i", "\"2\" 67,86 Times 8", "\"= \" 110,88 Times 8",
                       "\"a\" 120,88 Times 10 i", "\"2\" 126,86 Times 8",
                       "\"Your ans: \" 157,88 Times 10"}
        << 88;
    // "= " (8) + the model's 20 from 120 passes the typed column at 140.
    QTest::newRow("model answer past the typed column moves; the typed answer follows it")
        << QStringList{"Q1=a^2 x a^3", "An1=a^5", "YA=a^5", "Tick=\u2713"} << 612 << 140
        << QStringList{"\"a\" 61,88 Times 10 i", "\"2\" 67,86 Times 8",
                       "\" x \" 71,88 Geneva 8", "\"a\" 84,88 Times 10 i",
                       "\"3\" 90,86 Times 8",    "\"= \" 60,106 Times 8",
                       "\"a\" 70,106 Times 10 i", "\"5\" 76,104 Times 8",
                       "\"Your ans: \" 47,106 Times 10", "\"a\" 90,106 Times 10 i",
                       "\"5\" 96,104 Times 8",   "\"\u2713\" 111,106 Zapf Dingbats 12 i red"}
        << 106;
    // Right margin 190: "Your ans: " (at 8) + 11 from 200 does not fit.
    QTest::newRow("typed answer moves: label at 27, answer at 70")
        << QStringList{"Q1=a^2 x a^3", "An1=a^5", "YA=a^5", "Tick=\u2713"} << 220 << 200
        << QStringList{"\"a\" 61,88 Times 10 i", "\"2\" 67,86 Times 8",
                       "\" x \" 71,88 Geneva 8", "\"a\" 84,88 Times 10 i",
                       "\"3\" 90,86 Times 8",    "\"= \" 110,88 Times 8",
                       "\"a\" 120,88 Times 10 i", "\"5\" 126,86 Times 8",
                       "\"Your ans: \" 27,106 Times 10", "\"a\" 70,106 Times 10 i",
                       "\"5\" 76,104 Times 8",   "\"\u2713\" 91,106 Zapf Dingbats 12 i red"}
        << 106;
}

void TestReportRows::indexRow() {
    QFETCH(QStringList, fields);
    QFETCH(int, pageW);
    QFETCH(int, yAnsX);
    QFETCH(QStringList, expected);
    QFETCH(int, yRowAfter);

    Module1 m;
    rp::startSession(m);
    m.N = 1;
    m.count = 1;
    fill(m.slot(1), fields);
    auto rec = rp::page(pageW, 792);
    ReportPage p{Graphics(rec)};
    p.AnsX = 120;
    p.YAnsX = yAnsX;
    p.yRow = 88;
    // As with fractions, print gets the whole session and count selects the sum. It cuts the caret
    // form into letters and indices itself, so the slots here hold plain texts and no pieces.
    IndexReportRow::print(p, m);

    QCOMPARE(rp::pieces(*rec), expected);
    QCOMPARE(p.yRow, yRowAfter);
    // An index row leaves size 10, where the other two kinds leave 8, so code that prints below a
    // row cannot assume one size for all three.
    QCOMPARE(p.PageG.TextSize, 10);
    // The mark is still drawn in italic, so the setting has to be put back after the mark and not
    // before it.
    QVERIFY(!p.PageG.Italic);
    QCOMPARE(p.PageG.ForeColor, QColor(0, 0, 0));
}

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// here, after the class. The name of the .moc file follows that of the source and changes with it.
QTEST_MAIN(TestReportRows)
#include "tst_reportrows.moc"
