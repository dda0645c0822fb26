/*
 * Paints the four practice canvases onto a recording backend and compares the strings, positions
 * and fonts drawn with expected lists. Canvas1 shows the question, Canvas2 the correct answer,
 * Canvas3 the typed answer and Canvas4 a hint on keying in powers. A test fills a Module1, paints
 * it through Graphics, then reads back the recorder and, where a painter writes to the state, the
 * module too. The topic code in the current slot decides the layout, so it has to be set before
 * painting. Text widths mostly come from a fixed factor per point, which lets the expected
 * positions be worked out by hand.
 */
#include "platform/fontmapper.h"
#include "support/recordinggraphicsbackend.h"
#include "state/module1.h"
#include "typeset/practicecanvases.h"
#include "state/topic.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;
using probe::pieces;

// Lets a PaintOutcome travel in a test table column, which stores its values as QVariant. The
// macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(tq::PaintOutcome)

namespace {

// Rows of the topic list, not the codes kept in a slot: row 1, for instance, is stored as code 10.
// codeOfRow converts between the two.
constexpr int Expressions = 0;
constexpr int Fractions = 1;
constexpr int IndicesPositive = 2;
constexpr int IndicesNegative = 3;

// The topic code recorded for a sum made under topic list row `row` (0 for none).
int codeOfRow(int row) {
    // A row outside the list gives no topic, and the code then falls back to 0, the value that
    // slotTopicCodes expects for rows -1 and 4.
    const std::optional<Topic> topic = topicOfListRow(row);
    return topic ? topicCode(*topic) : 0;
}

// A state module whose current sum is sum 1, made under topic list row `topic`.
Module1 withSum(int topic) {
    Module1 m;
    // N picks the slot the painters read. Left at 0 it would point them at slot 0, which is the
    // case emptySlotDrawsNothing covers.
    m.N = 1;
    m.slot(1).Topic = codeOfRow(topic);
    return m;
}

// The colour expected of every piece of a correct answer, whichever topic the sum has.
const QString Yellow = QStringLiteral("#ffeb17");

} // namespace

// With the probe's 0.5 a point: "Times" 16 is 8 a character, "Times" 14 is 7, size 12
// and "Geneva" 12 are 6, "Helvetica" 15 is 7.5, size 10 is 5.
class TestPracticeCanvases : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests and sends QStandardPaths to separate test locations, so that
    // nothing here reads or writes the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void questionExpression_data();
    void questionExpression();
    void questionFractions_data();
    void questionFractions();
    void questionFractionWideningIsKeptOnce();
    void questionFractionWithBlanksOfNoWidth();
    void questionIndices_data();
    void questionIndices();

    void correctAnswer_data();
    void correctAnswer();
    void correctAnswerWholeFractionIsStoredTrimmed();

    void typedAnswer_data();
    void typedAnswer();
    void typedFractionNarrowerButNotShorter();

    void keyInHint();
    void keyInHintFollowsTheFontsMetrics();

    void refreshFlags_data();
    void refreshFlags();

    void slotTopicCodes_data();
    void slotTopicCodes();
    void canvasesDrawTheSumByItsOwnTopic();
    void emptySlotDrawsNothing();
};

// ---- the question -----------------------------------------------------------------------

void TestPracticeCanvases::questionExpression_data() {
    QTest::addColumn<QString>("q1");
    QTest::addColumn<QString>("sdist1");
    QTest::addColumn<QString>("qpow1");
    QTest::addColumn<int>("dist1");
    QTest::addColumn<QString>("xsign1");
    QTest::addColumn<QStringList>("expected");

    // The power goes 1 past the width of the text before it: "3x" is 2 characters of 8, so 16 + 1
    // = 17. The sign is expected 1 to the left of dist1, 41 giving 40. The blanks inside Q1 leave
    // room for both.
    QTest::newRow("power and sign: 3x^2 * 5x")
        << "3x      5x" << "3x" << "2" << 41 << "x"
        << QStringList{R"("3x      5x" 0,20 Times 16 bi)", R"("2" 17,17 Times 12 bi)",
                       R"("x" 40,20 Geneva 13 b)"};
    QTest::newRow("no powers, no signs") << "3x + 4y" << "" << "" << 0 << ""
                                         << QStringList{R"("3x + 4y" 0,20 Times 16 bi)"};
}

void TestPracticeCanvases::questionExpression() {
    QFETCH(QString, q1);
    QFETCH(QString, sdist1);
    QFETCH(QString, qpow1);
    QFETCH(int, dist1);
    QFETCH(QString, xsign1);
    QFETCH(QStringList, expected);
    Module1 m = withSum(Expressions);
    SumSlot& s = m.slot(1);
    s.Q1 = q1;
    s.sdist1 = sdist1;
    s.QPow1 = qpow1;
    s.dist1 = dist1;
    s.xsign1 = xsign1;
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    QCOMPARE(PracticeCanvases::Canvas1_Paint(g, m), PaintOutcome::Done);
    QCOMPARE(pieces(*rec), expected);
}

void TestPracticeCanvases::questionFractions_data() {
    // Only the operator varies between the rows; questionFractions fixes the four parts. The
    // operator is drawn with two blanks before it, and its font decides where the second fraction
    // begins. In Times 14 five characters take 35, so 21 + 35 = 56; in Geneva 12 they take 30, so
    // 21 + 30 = 51. Under "2x", 14 wide, the 7 wide "5" is moved in by 3.5, cut to 3, which gives
    // 59 or 54.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("expected");

    // a over 3b: "a" widens to " a " (21 >= 14) and 3b is centred 3 under it; the second
    // fraction starts at 21 + the width of the operator and four blanks in its own font.
    QTest::newRow("plus in Times 14")
        << "+"
        << QStringList{R"(" a " 0,12 Times 14 bu)", R"("3b" 3,26 Times 14 b)",
                       R"("  +" 21,19 Times 14 b)", R"("2x" 56,12 Times 14 bu)",
                       R"("5" 59,26 Times 14 b)"};
    QTest::newRow("times in Geneva 12")
        << "x"
        << QStringList{R"(" a " 0,12 Times 14 bu)", R"("3b" 3,26 Times 14 b)",
                       R"("  x" 21,19 Geneva 12 b)", R"("2x" 51,12 Times 14 bu)",
                       R"("5" 54,26 Times 14 b)"};
    QTest::newRow("minus in Times 14")
        << "–"
        << QStringList{R"(" a " 0,12 Times 14 bu)", R"("3b" 3,26 Times 14 b)",
                       R"("  –" 21,19 Times 14 b)", R"("2x" 56,12 Times 14 bu)",
                       R"("5" 59,26 Times 14 b)"};
}

void TestPracticeCanvases::questionFractions() {
    QFETCH(QString, op);
    QFETCH(QStringList, expected);
    Module1 m = withSum(Fractions);
    SumSlot& s = m.slot(1);
    s.Af1 = QStringLiteral("a");
    s.Af2 = QStringLiteral("3b");
    s.Q = op;
    s.Cf1 = QStringLiteral("2x");
    s.Cf2 = QStringLiteral("5");
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    g.Italic = true; // the fractions are set upright whatever the surface had
    QCOMPARE(PracticeCanvases::Canvas1_Paint(g, m), PaintOutcome::Done);
    QCOMPARE(pieces(*rec), expected);
    // Painting writes the widened numerator back to the slot, so the caller's sum changes and a
    // later paint starts from the padded text.
    QCOMPARE(s.Af1, QStringLiteral(" a "));
    QCOMPARE(s.Cf1, QStringLiteral("2x")); // already the wider: left as it is
}

// Blanks go on in pairs, one at each end, until the numerator is at least as wide as the
// denominator. "1" over "12345" needs two pairs, 5 characters against 5, and "x" over "xyz" needs
// one. Since the result is stored, the second paint must find it wide enough already; padding it
// again would make the fraction creep wider with each repaint.
void TestPracticeCanvases::questionFractionWideningIsKeptOnce() {
    Module1 m = withSum(Fractions);
    SumSlot& s = m.slot(1);
    s.Af1 = QStringLiteral("1");
    s.Af2 = QStringLiteral("12345");
    s.Q = QStringLiteral("+");
    s.Cf1 = QStringLiteral("x");
    s.Cf2 = QStringLiteral("xyz");
    auto first = probe::recorder(0.5);
    Graphics g1(first);
    (void)PracticeCanvases::Canvas1_Paint(g1, m);
    QCOMPARE(s.Af1, QStringLiteral("  1  "));
    QCOMPARE(s.Cf1, QStringLiteral(" x "));
    auto second = probe::recorder(0.5);
    Graphics g2(second);
    (void)PracticeCanvases::Canvas1_Paint(g2, m);
    QCOMPARE(s.Af1, QStringLiteral("  1  "));
    QCOMPARE(s.Cf1, QStringLiteral(" x "));
    QCOMPARE(pieces(*second), pieces(*first));
}

// A font whose blank has no width cannot widen a numerator: the paint ends, and the
// stored numerator does not grow from one paint to the next.
void TestPracticeCanvases::questionFractionWithBlanksOfNoWidth() {
    Module1 m = withSum(Fractions);
    SumSlot& s = m.slot(1);
    s.Af1 = QStringLiteral("a");
    s.Af2 = QStringLiteral("3b");
    s.Q = QStringLiteral("+");
    s.Cf1 = QStringLiteral("c");
    s.Cf2 = QStringLiteral("4d");
    // The second argument of the recorder is the width of a blank, here 0. A loop that pads until
    // the text is wide enough would never finish with such a font, so reaching the checks at all
    // is part of the test. Three paints show that no invisible blanks pile up in the slot.
    for (int paint = 0; paint < 3; ++paint) {
        Graphics g(probe::recorder(0.5, 0.0));
        (void)PracticeCanvases::Canvas1_Paint(g, m);
        QCOMPARE(s.Af1, QStringLiteral("a"));
        QCOMPARE(s.Cf1, QStringLiteral("c"));
    }
    // The typed answer's widening meets the same font: it ends too, and sets the
    // fraction as typed.
    m.Y1 = QStringLiteral("/1/12");
    auto typed = probe::recorder(0.5, 0.0);
    Graphics g(typed);
    QCOMPARE(PracticeCanvases::Canvas3_Paint(g, m, false), PaintOutcome::Done);
    // With ordinary blanks the same answer is set as " 1 " over a "12" moved in by 3. Here the
    // numerator stays narrower, and the denominator stays at 0 and isn't pushed to the left of it.
    QCOMPARE(pieces(*typed), QStringList({R"("1" 0,12 Helvetica 12 bu)",
                                          R"("12" 0,25 Helvetica 12 b)"}));
    QCOMPARE(m.Y1, QStringLiteral("/1/12"));
}

void TestPracticeCanvases::questionIndices_data() {
    QTest::addColumn<int>("topic");
    QTest::newRow("positive only") << IndicesPositive;
    QTest::newRow("with negative") << IndicesNegative;
}

// Both index topics are stored under the same code, which reads back as the positive one, so the
// slot can't tell them apart. The list row's own topic is therefore passed as the third argument,
// and both must give the same drawing.
void TestPracticeCanvases::questionIndices() {
    QFETCH(int, topic);
    Module1 m = withSum(topic);
    m.slot(1).Q1 = QStringLiteral("a^3 x a^-5");
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    (void)PracticeCanvases::Canvas1_Paint(g, m, topicOfListRow(topic));
    // Positions run on from piece to piece: "a" at 1 is 8 wide, plus 1 gives 10 for the index;
    // that is 6 wide, so the sign starts at 16; three characters of Geneva 12 take 18, plus 1
    // gives 35; and 35 + 8 + 1 = 44 for "-5".
    QCOMPARE(pieces(*rec), QStringList({R"("a" 1,19 Times 16 bi)", R"("3" 10,16 Times 12 b)",
                                        R"(" x " 16,19 Geneva 12 b)", R"("a" 35,19 Times 16 bi)",
                                        R"("-5" 44,16 Times 12 b)"}));
}

// ---- the correct answer -----------------------------------------------------------------

void TestPracticeCanvases::correctAnswer_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<double>("perPoint");
    QTest::addColumn<QStringList>("fields"); // An1 / sd1 / APow1, or tq1 / Ans11 / Ans22
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("ap1");

    // "3a" in Helvetica 15 is 15 wide and the index goes 1 further, at 16. The same 16 is left in
    // Ap1. With no index the text before it is empty, so the next row expects 0 + 1 = 1.
    QTest::newRow("expression 3a^2b")
        << Expressions << 0.5 << QStringList{"3a  b", "3a", "2"}
        << QStringList{R"("3a  b." 0,23 Helvetica 15 b)", R"("2" 16,18 Helvetica 12 b)"} << 16;
    QTest::newRow("expression without indices")
        << Expressions << 0.5 << QStringList{"3a + b", "", ""}
        << QStringList{R"("3a + b." 0,23 Helvetica 15 b)"} << 1;
    // The sign stands alone in size 15 at mid height, and the fraction follows at 9. One digit of
    // 6 ends at 15, where the full stop begins.
    QTest::newRow("negative fraction")
        << Fractions << 0.5 << QStringList{"-", "3", "4"}
        << QStringList{R"("-" 0,23 Helvetica 15)", R"("3" 9,15 Helvetica 12 u)",
                       R"("4" 9,28 Helvetica 12)", R"(" ." 15,23 Helvetica 12)"}
        << 0;
    // 3 a character at size 12: the difference -3 halves to -1 by truncation.
    QTest::newRow("denominator wider by an odd number")
        << Fractions << 0.25 << QStringList{"", "3", "12"}
        << QStringList{R"("3" 0,15 Helvetica 12 u)", R"("12" -1,28 Helvetica 12)",
                       R"(" ." 5,23 Helvetica 12)"}
        << 0;
    // Four characters take 24 and the "2" takes 6, so the denominator is moved in by (24 - 6) / 2
    // = 9. The stop follows the longer numerator, at 24.
    QTest::newRow("numerator wider")
        << Fractions << 0.5 << QStringList{"", "3a+1", "2"}
        << QStringList{R"("3a+1" 0,15 Helvetica 12 u)", R"("2" 9,28 Helvetica 12)",
                       R"(" ." 24,23 Helvetica 12)"}
        << 0;
    QTest::newRow("whole answer") << Fractions << 0.5 << QStringList{"", " 6 ", "1"}
                                  << QStringList{R"("6." 0,23 Helvetica 15)"} << 0;
    // The minus of a negative answer lives in the sign piece; a whole answer shows it.
    QTest::newRow("negative whole answer keeps its minus")
        << Fractions << 0.5 << QStringList{"-", " x ", "1"}
        << QStringList{R"("-x." 0,23 Helvetica 15)"} << 0;
    // Adding the sign piece here as well would show two minus signs, so it is left out when the
    // numerator brings its own.
    QTest::newRow("minus already in the numerator")
        << Fractions << 0.5 << QStringList{"-", "-x", "1"}
        << QStringList{R"("-x." 0,23 Helvetica 15)"} << 0;
    // A zero numerator makes the answer whole whatever the denominator is: the 5 isn't drawn.
    QTest::newRow("numerator 0 is whole") << Fractions << 0.5 << QStringList{"", " 0 ", "5"}
                                          << QStringList{R"("0." 0,23 Helvetica 15)"} << 0;
    // An empty denominator isn't "1", so this doesn't count as a whole answer and the stop keeps
    // the blank and the size 12 of a fraction.
    QTest::newRow("all empty: the full stop") << Fractions << 0.5 << QStringList{"", "", ""}
                                              << QStringList{R"(" ." 0,23 Helvetica 12)"} << 0;
    // An index of 1 isn't drawn, but "b" is still followed by the gap of 1: 23 + 7.5 + 1 = 31.5,
    // and the fraction is dropped, giving 31.
    QTest::newRow("index 3a^2b^1: stop 1 after b")
        << IndicesPositive << 0.5 << QStringList{"3a^2b^1"}
        << QStringList{R"("3a" 0,23 Helvetica 15)", R"("2" 16,20 Helvetica 12)",
                       R"("b" 23,23 Helvetica 15)", R"("." 31,23 Helvetica 15)"}
        << 0;
    QTest::newRow("index a^2")
        << IndicesNegative << 0.5 << QStringList{"a^2"}
        << QStringList{R"("a" 0,23 Helvetica 15)", R"("2" 8,20 Helvetica 12)",
                       R"("." 15,23 Helvetica 15)"}
        << 0;
    QTest::newRow("negative index a^-2b")
        << IndicesNegative << 0.5 << QStringList{"a^-2b"}
        << QStringList{R"("a" 0,23 Helvetica 15)", R"("-2" 8,20 Helvetica 12)",
                       R"("b" 21,23 Helvetica 15)", R"("." 29,23 Helvetica 15)"}
        << 0;
    // The first three indices and the text up to the fourth ^ are drawn; "5e" is lost. The stop
    // comes straight after "d", 45 + 7.5 = 52.5 cut to 52, without the extra 1 that follows "b" in
    // the index 1 row.
    QTest::newRow("text from the fourth ^ on not drawn")
        << IndicesPositive << 0.5 << QStringList{"a^2b^3c^4d^5e"}
        << QStringList{R"("a" 0,23 Helvetica 15)", R"("2" 8,20 Helvetica 12)",
                       R"("b" 15,23 Helvetica 15)", R"("3" 23,20 Helvetica 12)",
                       R"("c" 30,23 Helvetica 15)", R"("4" 38,20 Helvetica 12)",
                       R"("d" 45,23 Helvetica 15)", R"("." 52,23 Helvetica 15)"}
        << 0;
    // Eleven digits are more than an int can hold, so the index has to be handled as text. It
    // takes 66 from 8, and with the gap of 1 the "b" lands at 75.
    QTest::newRow("index of 11 digits drawn whole, the letter and stop after it")
        << IndicesPositive << 0.5 << QStringList{"a^12345678901b"}
        << QStringList{R"("a" 0,23 Helvetica 15)", R"("12345678901" 8,20 Helvetica 12)",
                       R"("b" 75,23 Helvetica 15)", R"("." 83,23 Helvetica 15)"}
        << 0;
    QTest::newRow("empty index answer: the stop at 1")
        << IndicesPositive << 0.5 << QStringList{""}
        << QStringList{R"("." 1,23 Helvetica 15)"} << 0;
}

void TestPracticeCanvases::correctAnswer() {
    QFETCH(int, topic);
    QFETCH(double, perPoint);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    QFETCH(int, ap1);
    Module1 m = withSum(topic);
    SumSlot& s = m.slot(1);
    // The columns of `fields` mean different things for each topic, and the index topics use just
    // the first. Filling only the fields of the topic under test leaves the others of the slot at
    // their defaults.
    if (topic == Expressions) {
        s.An1 = fields[0];
        s.sd1 = fields[1];
        s.APow1 = fields[2];
    } else if (topic == Fractions) {
        s.tq1 = fields[0];
        s.Ans11 = fields[1];
        s.Ans22 = fields[2];
    } else {
        s.An1 = fields[0];
    }
    auto rec = probe::recorder(perPoint);
    Graphics g(rec);
    QCOMPARE(PracticeCanvases::Canvas2_Paint(g, m, true), PaintOutcome::Done);
    QCOMPARE(pieces(*rec), expected);
    for (const QString& c : probe::colours(*rec))
        QCOMPARE(c, Yellow);
    // Ap1 and Ap2 are left in the module by the expression layout, so they are checked for that
    // topic only.
    if (topic == Expressions) {
        QCOMPARE(m.Ap1, ap1);
        QCOMPARE(m.Ap2, 1); // no second index: 1 past the empty text
    }
}

// A whole answer is trimmed and written back to Ans11, while the minus from tq1 is only drawn and
// never stored: "-" with "  12 " leaves "12" in the slot. Anything that reads Ans11 after a paint
// has to allow for this.
void TestPracticeCanvases::correctAnswerWholeFractionIsStoredTrimmed() {
    Module1 m = withSum(Fractions);
    SumSlot& s = m.slot(1);
    s.tq1 = QStringLiteral("-");
    s.Ans11 = QStringLiteral("  12 ");
    s.Ans22 = QStringLiteral("1");
    Graphics g(probe::recorder(0.5));
    g.Bold = true; // a fraction answer is plain
    (void)PracticeCanvases::Canvas2_Paint(g, m, true);
    QCOMPARE(s.Ans11, QStringLiteral("12"));
    QVERIFY(!g.Bold);

    // A denominator with blanks is no whole answer; nothing is stored back.
    s.Ans11 = QStringLiteral(" 3 ");
    // The denominator is compared as it stands, blanks included, so " 1 " doesn't match "1". The
    // sum is then drawn as a fraction and Ans11 keeps its blanks.
    s.Ans22 = QStringLiteral(" 1 ");
    Graphics g2(probe::recorder(0.5));
    (void)PracticeCanvases::Canvas2_Paint(g2, m, true);
    QCOMPARE(s.Ans11, QStringLiteral(" 3 "));
}

// ---- the typed answer -------------------------------------------------------------------

void TestPracticeCanvases::typedAnswer_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("y1");
    QTest::addColumn<QStringList>("expected");

    // In an expression the terms are drawn first and the indices afterwards, so the "2" comes last
    // in the list although it stands between the two terms. It starts at 15, right where "3a"
    // ends, and the rest follows at 15 + 6 = 21. Signs inside the answer get a blank on each side.
    QTest::newRow("expression 3a^2b-4c")
        << Expressions << "3a^2b-4c"
        << QStringList{R"("3a" 0,20 Helvetica 15 b)", R"("b - 4c" 21,20 Helvetica 15 b)",
                       R"("2" 15,15 Helvetica 12 b)"};
    // A minus at the very start belongs to the first term and loses its blanks; the next row shows
    // that a leading plus keeps them.
    QTest::newRow("leading minus closed up") << Expressions << "-a+b"
                                             << QStringList{R"("-a + b" 0,20 Helvetica 15 b)"};
    QTest::newRow("leading plus kept spaced") << Expressions << "+a"
                                              << QStringList{R"(" + a" 0,20 Helvetica 15 b)"};
    QTest::newRow("two powers 4a^2b^3")
        << Expressions << "4a^2b^3"
        << QStringList{R"("4a" 0,20 Helvetica 15 b)", R"("b" 21,20 Helvetica 15 b)",
                       R"("2" 15,15 Helvetica 12 b)", R"("3" 28,15 Helvetica 12 b)"};
    // What follows ^ is taken as an index only as far as it is a number. With "b" there is none,
    // so the letter follows "a" directly, at 7.5 cut to 7.
    QTest::newRow("field starting with a letter: no index")
        << Expressions << "a^b"
        << QStringList{R"("a" 0,20 Helvetica 15 b)", R"("b" 7,20 Helvetica 15 b)"};
    // However long, an index is drawn as typed: no digit changes, none moves down.
    QTest::newRow("expression: 40-digit index, the sign and term after it")
        << Expressions << "a^1234567890123456789012345678901234567890+b"
        << QStringList{R"("a" 0,20 Helvetica 15 b)", R"(" + b" 247,20 Helvetica 15 b)",
                       R"("1234567890123456789012345678901234567890" 7,15 Helvetica 12 b)"};
    // The bars split the answer into whole part, numerator and denominator. The fraction starts 2
    // past the whole part: 15 + 2 = 17 here, and 7.5 + 2 = 9.5, cut to 9, after a lone minus in
    // the next row.
    QTest::newRow("mixed number -3/1/2")
        << Fractions << "-3/1/2"
        << QStringList{R"("-3" 0,20 Helvetica 15 b)", R"("1" 17,12 Helvetica 12 bu)",
                       R"("2" 17,25 Helvetica 12 b)"};
    QTest::newRow("minus before the bar")
        << Fractions << "-/3/4"
        << QStringList{R"("-" 0,20 Helvetica 15 b)", R"("3" 9,12 Helvetica 12 bu)",
                       R"("4" 9,25 Helvetica 12 b)"};
    // The numerator is 36 wide and the denominator 18, so the denominator is moved in by half the
    // difference, 9.
    QTest::newRow("longer numerator: denominator centred")
        << Fractions << "/3p + 4/4pq"
        << QStringList{R"("3p + 4" 0,12 Helvetica 12 bu)", R"("4pq" 9,25 Helvetica 12 b)"};
    // One pair of blanks makes the numerator 18 wide against 12, and the denominator is centred 3
    // under it. Unlike in the question, the padding doesn't reach the stored answer.
    QTest::newRow("shorter, narrower numerator widened")
        << Fractions << "/1/12"
        << QStringList{R"(" 1 " 0,12 Helvetica 12 bu)", R"("12" 3,25 Helvetica 12 b)"};
    QTest::newRow("no bar: a plain term") << Fractions << "3p"
                                          << QStringList{R"("3p" 0,20 Helvetica 15 b)"};
    QTest::newRow("fields after the third not drawn")
        << Fractions << "1/2/3/4"
        << QStringList{R"("1" 0,20 Helvetica 15 b)", R"("2" 9,12 Helvetica 12 bu)",
                       R"("3" 9,25 Helvetica 12 b)"};
    // For the index topics the pieces are drawn from left to right, with a gap of 1 between them
    // and fractions dropped: "2a" is 15 wide, so the index is at 16; 16 + 6 + 1 = 23 for "b"; and
    // 23 + 7.5 + 1 = 31.5, cut to 31, for "-5".
    QTest::newRow("index 2a^3b^-5")
        << IndicesPositive << "2a^3b^-5"
        << QStringList{R"("2a" 0,20 Helvetica 15 b)", R"("3" 16,17 Helvetica 12 b)",
                       R"("b" 23,20 Helvetica 15 b)", R"("-5" 31,17 Helvetica 12 b)"};
    // The "1" is left out but "b" stands at 8, after the usual gap of 1, and not at the 7 an
    // expression would give.
    QTest::newRow("index 1 hidden")
        << IndicesNegative << "a^1b"
        << QStringList{R"("a" 0,20 Helvetica 15 b)", R"("b" 8,20 Helvetica 15 b)"};
    QTest::newRow("index of 10 digits")
        << IndicesPositive << "a^1234567890"
        << QStringList{R"("a" 0,20 Helvetica 15 b)", R"("1234567890" 8,17 Helvetica 12 b)"};
    QTest::newRow("negative index of 20 digits, then b^3")
        << IndicesNegative << "a^-12345678901234567890b^3"
        << QStringList{R"("a" 0,20 Helvetica 15 b)",
                       R"("-12345678901234567890" 8,17 Helvetica 12 b)",
                       R"("b" 135,20 Helvetica 15 b)", R"("3" 143,17 Helvetica 12 b)"};
    // Three long indices in one answer show that the positions add up without overlap: each
    // "-12345678" takes 54, so 76 + 54 + 1 = 131 and 139 + 54 + 1 = 194.
    QTest::newRow("50 characters, three negative indices")
        << IndicesNegative << "123456789a^-12345678b^-12345678c^-1234567890123456"
        << QStringList{R"("123456789a" 0,20 Helvetica 15 b)",
                       R"("-12345678" 76,17 Helvetica 12 b)",
                       R"("b" 131,20 Helvetica 15 b)",
                       R"("-12345678" 139,17 Helvetica 12 b)",
                       R"("c" 194,20 Helvetica 15 b)",
                       R"("-1234567890123456" 202,17 Helvetica 12 b)"};
    // "d" is the text before the fourth ^ and is still drawn; its index isn't. A typed answer gets
    // no full stop, unlike the correct answer in the same shape.
    QTest::newRow("fourth ^ and after not drawn")
        << IndicesPositive << "a^2b^3c^4d^5"
        << QStringList{R"("a" 0,20 Helvetica 15 b)", R"("2" 8,17 Helvetica 12 b)",
                       R"("b" 15,20 Helvetica 15 b)", R"("3" 23,17 Helvetica 12 b)",
                       R"("c" 30,20 Helvetica 15 b)", R"("4" 38,17 Helvetica 12 b)",
                       R"("d" 45,20 Helvetica 15 b)"};
}

void TestPracticeCanvases::typedAnswer() {
    QFETCH(int, topic);
    QFETCH(QString, y1);
    QFETCH(QStringList, expected);
    Module1 m = withSum(topic);
    m.Y1 = y1;
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    // A colour no painter sets by itself. It shows up as #c80000 for expressions, which proves
    // that they leave the surface's colour alone, while the other topics must replace it.
    g.ForeColor = RGB(200, 0, 0);
    QCOMPARE(PracticeCanvases::Canvas3_Paint(g, m, false), PaintOutcome::Done);
    QCOMPARE(pieces(*rec), expected);
    // Fractions and indices are set black; an expression takes the surface's colour.
    const QString colour = topic == Expressions ? QStringLiteral("#c80000")
                                                : QStringLiteral("#000000");
    for (const QString& c : probe::colours(*rec))
        QCOMPARE(c, colour);
}

// A numerator with as many characters as its denominator is not widened, even when it
// is the narrower: "11" over "mm" with an m twice as wide as a digit.
void TestPracticeCanvases::typedFractionNarrowerButNotShorter() {
    auto rec = std::make_shared<RecordingGraphicsBackend>();
    // "11" measures 12 and "mm" 24 at size 12, yet both have two characters. Character count is
    // what decides whether to widen, so both parts are drawn as typed from 0.
    rec->setWidthFunction([](const TextStyle& st, const QString& t) {
        double w = 0;
        for (const QChar c : t)
            w += (c == u'm' ? 1.0 : 0.5) * st.size;
        return w;
    });
    Graphics g(rec);
    Module1 m = withSum(Fractions);
    m.Y1 = QStringLiteral("/11/mm");
    (void)PracticeCanvases::Canvas3_Paint(g, m, false);
    QCOMPARE(pieces(*rec), QStringList({R"("11" 0,12 Helvetica 12 bu)",
                                        R"("mm" 0,25 Helvetica 12 b)"}));
}

// ---- the key-in hint --------------------------------------------------------------------

void TestPracticeCanvases::keyInHint() {
    Module1 m;
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    g.Bold = true; // not the hint's to set
    QCOMPARE(PracticeCanvases::Canvas4_Paint(g, m), PaintOutcome::Done);
    // The hint leaves gaps in its text where the small raised digits go. Each digit stands 3 past
    // the width of the text before its gap: "[Key in a" is 9 characters, 54 + 3 = 57, and the text
    // up to the second gap is 21 characters, 126 + 3 = 129.
    QCOMPARE(pieces(*rec),
             QStringList({R"("[Key in a   as a^2, a  b as a^3b, etc.]" 2,17 Helvetica 12 b)",
                          R"("2" 57,14 Helvetica 10 b)", R"("3" 129,14 Helvetica 10 b)"}));
    for (const QString& c : probe::colours(*rec))
        QCOMPARE(c, QStringLiteral("#aaaaaa"));
}

void TestPracticeCanvases::keyInHintFollowsTheFontsMetrics() {
    Module1 m;
    auto rec = std::make_shared<RecordingGraphicsBackend>(); // the real fonts
    Graphics g(rec);
    (void)PracticeCanvases::Canvas4_Paint(g, m);
    TextStyle hint;
    hint.font = QStringLiteral("Helvetica");
    hint.size = 12;
    const auto drawn = rec->strings();
    QCOMPARE(drawn.size(), 3);
    // The width is cut to a whole number before the 3 is added; adding first would come to the
    // same for these positive widths. Measuring the prefixes here instead of writing positions
    // down keeps the test valid whichever fonts are installed.
    QCOMPARE(drawn[1].x, double(int(FontMapper::width(hint, PracticeCanvases::HintPrefix2)) + 3));
    QCOMPARE(drawn[2].x, double(int(FontMapper::width(hint, PracticeCanvases::HintPrefix3)) + 3));
    QVERIFY(drawn[2].x > drawn[1].x);
}

// ---- repaint requests -------------------------------------------------------------------

void TestPracticeCanvases::refreshFlags_data() {
    QTest::addColumn<int>("canvas");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("shown"); // Canvas2: its label visible; Canvas3: the field hidden
    QTest::addColumn<PaintOutcome>("outcome");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<bool>("draws");

    // Canvas1 and Canvas4 take no visibility argument, so `shown` has no effect on them and is
    // simply true. The two cases where it matters are added after the loop.
    for (int c = 1; c <= 4; ++c) {
        QTest::addRow("Canvas%d flag set: one refresh", c)
            << c << true << true << PaintOutcome::RefreshWindow << false << true;
        QTest::addRow("Canvas%d flag clear: only draws", c)
            << c << false << true << PaintOutcome::Done << false << true;
    }
    // The two canvases treat being out of sight differently. A hidden label on Canvas2 still uses
    // up the request, while Canvas3 leaves its flag set for a later paint, when the field no
    // longer covers the answer.
    QTest::newRow("Canvas2 label hidden: no drawing, flag still consumed")
        << 2 << true << false << PaintOutcome::RefreshWindow << false << false;
    QTest::newRow("Canvas3 field visible: no drawing, flag waits")
        << 3 << true << false << PaintOutcome::Done << true << false;
}

void TestPracticeCanvases::refreshFlags() {
    QFETCH(int, canvas);
    QFETCH(bool, flag);
    QFETCH(bool, shown);
    QFETCH(PaintOutcome, outcome);
    QFETCH(bool, flagAfter);
    QFETCH(bool, draws);

    Module1 m = withSum(Expressions);
    m.slot(1).Q1 = QStringLiteral("3x + 4y");
    m.slot(1).An1 = QStringLiteral("3x");
    m.Y1 = QStringLiteral("3x");
    // The empty first entry lets the canvas number serve as the index. The pointers lead into `m`,
    // so the checks below see what the painter left in the flags.
    bool* flags[] = {nullptr, &m.RFresh1, &m.RFresh2, &m.RFresh3, &m.RFresh4};
    const auto paint = [&](Graphics& g) {
        switch (canvas) {
        case 1:
            return PracticeCanvases::Canvas1_Paint(g, m);
        case 2:
            return PracticeCanvases::Canvas2_Paint(g, m, shown);
        case 3:
            // Canvas3 is told whether the entry field is visible, the reverse of `shown`, hence
            // the negation.
            return PracticeCanvases::Canvas3_Paint(g, m, !shown);
        default:
            return PracticeCanvases::Canvas4_Paint(g, m);
        }
    };
    *flags[canvas] = flag;
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    QCOMPARE(paint(g), outcome);
    QCOMPARE(*flags[canvas], flagAfter);
    QCOMPARE(!rec->strings().isEmpty(), draws);
    // The other canvases' flags are theirs.
    for (int other = 1; other <= 4; ++other) {
        if (other != canvas)
            QCOMPARE(*flags[other], false);
    }
    // The repaint that a refresh brings draws again and asks for nothing more.
    if (outcome == PaintOutcome::RefreshWindow) {
        auto again = probe::recorder(0.5);
        Graphics g2(again);
        // A flag that survived its own paint would ask for another refresh each time and the
        // window would never settle. The second paint must therefore return Done and draw the same
        // pieces, or again none for the hidden label.
        QCOMPARE(paint(g2), PaintOutcome::Done);
        QCOMPARE(pieces(*again), pieces(*rec));
    }
}

// ---- the topic of the sum in the slot ---------------------------------------------------

void TestPracticeCanvases::slotTopicCodes_data() {
    QTest::addColumn<int>("topicIndex");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("readBack");
    QTest::newRow("expressions") << 0 << 2 << 0;
    QTest::newRow("fractions") << 1 << 10 << 1;
    QTest::newRow("indices, positive only") << 2 << 8 << 2;
    // Both index topics share code 8, so the way back from the code leads to row 2 for either.
    // Code that needs to know about negative indices can't learn it from the slot.
    QTest::newRow("indices, with negative") << 3 << 8 << 2;
    QTest::newRow("no topic chosen") << -1 << 0 << -1;
    QTest::newRow("out of the list") << 4 << 0 << -1;
}

void TestPracticeCanvases::slotTopicCodes() {
    QFETCH(int, topicIndex);
    QFETCH(int, code);
    QFETCH(int, readBack);
    SumSlot s;
    s.Topic = codeOfRow(topicIndex);
    QCOMPARE(s.Topic, code);
    const std::optional<Topic> read = topicOfCode(s.Topic);
    // -1 stands for no topic, as it does in the `topicIndex` column.
    QCOMPARE(read ? topicListRow(*read) : -1, readBack);
}

// The pupil may choose another topic once a sum has been marked; until the next sum is
// made the canvases go on showing the sum in the slot as what it is.
void TestPracticeCanvases::canvasesDrawTheSumByItsOwnTopic() {
    // An index sum: its question, model answer and typed answer all hold "^".
    Module1 m = withSum(IndicesPositive);
    SumSlot& s = m.slot(1);
    s.Q1 = QStringLiteral("a^2 x a^3");
    s.An1 = QStringLiteral("a^5");
    s.Ans11 = QStringLiteral(" 0 "); // a fraction branch would trim and store this
    s.Af1 = QStringLiteral("a");
    s.Af2 = QStringLiteral("abc"); // and widen this
    m.Y1 = QStringLiteral("a^5");

    auto q = probe::recorder(0.5);
    Graphics gq(q);
    (void)PracticeCanvases::Canvas1_Paint(gq, m);
    QCOMPARE(pieces(*q).first(), QStringLiteral(R"("a" 1,19 Times 16 bi)"));
    // The fraction layout would have padded "a" to match "abc" and stored it, so an unchanged Af1
    // shows that the layout wasn't entered.
    QCOMPARE(s.Af1, QStringLiteral("a"));

    auto c = probe::recorder(0.5);
    Graphics gc(c);
    (void)PracticeCanvases::Canvas2_Paint(gc, m, true);
    QCOMPARE(pieces(*c), QStringList({R"("a" 0,23 Helvetica 15)", R"("5" 8,20 Helvetica 12)",
                                      R"("." 15,23 Helvetica 15)"}));
    QCOMPARE(s.Ans11, QStringLiteral(" 0 "));

    auto t = probe::recorder(0.5);
    Graphics gt(t);
    (void)PracticeCanvases::Canvas3_Paint(gt, m, false);
    QCOMPARE(pieces(*t), QStringList({R"("a" 0,20 Helvetica 15 b)", R"("5" 8,17 Helvetica 12 b)"}));

    // The same slot recorded as an expression sum is drawn as one.
    s.Topic = codeOfRow(Expressions);
    auto e = probe::recorder(0.5);
    Graphics ge(e);
    (void)PracticeCanvases::Canvas3_Paint(ge, m, false);
    QCOMPARE(pieces(*e), QStringList({R"("a" 0,20 Helvetica 15 b)", R"("5" 7,15 Helvetica 12 b)"}));
}

void TestPracticeCanvases::emptySlotDrawsNothing() {
    Module1 m; // N = 0: slot 0, empty, no topic
    // Nothing to draw is no reason to hold back a refresh: each of the three canvases still has to
    // answer its flag. Canvas4 is left out because its hint doesn't depend on a sum.
    m.RFresh1 = m.RFresh2 = m.RFresh3 = true;
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    QCOMPARE(PracticeCanvases::Canvas1_Paint(g, m), PaintOutcome::RefreshWindow);
    QCOMPARE(PracticeCanvases::Canvas2_Paint(g, m, true), PaintOutcome::RefreshWindow);
    QCOMPARE(PracticeCanvases::Canvas3_Paint(g, m, false), PaintOutcome::RefreshWindow);
    QVERIFY(rec->strings().isEmpty());
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestPracticeCanvases)
#include "tst_practicecanvases.moc"
