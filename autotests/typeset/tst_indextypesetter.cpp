/*
 * Checks how expressions with raised indices are set: which pieces are drawn, in what style and
 * place, and where the pen ends. Some tests use a recorder with fixed-width characters, so that
 * each position can be worked out by hand; others use the real fonts and compare two runs with
 * each other, such as two layouts or the measuring and drawing passes. Questions go through
 * setQuestion and single answers through setTerm. The last test calls readField directly, since
 * the cut it makes in a "^" field decides what is raised and what returns to the line.
 */
#include "support/recordinggraphicsbackend.h"
#include "typeset/indextypesetter.h"
#include "typeset/textsettings.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// Needed for the IndexLayout columns in the rows below; the specialisation it makes belongs at
// global scope.
Q_DECLARE_METATYPE(tq::IndexLayout)
using probe::pieces;

// Functions without a _data partner run once on inputs written in their bodies; the others run
// once a row. Each run makes its own recorders, so no pen or style carries over from one row to
// the next.
class TestIndexTypesetter : public QObject {
    Q_OBJECT

private slots:
    // Points Qt's standard paths at test folders, to keep a run away from the user's own settings
    // and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void practiceQuestionWorkedOrder();
    void practiceQuestionPieces_data();
    void practiceQuestionPieces();
    void divisionSignIsBoldUprightTimes();
    void paperQuestionWorkedOrder();
    void sittingQuestionIsPracticeQuestionEightPixelsRight();
    void powerSignAloneClosesTheQuestion_data();
    void powerSignAloneClosesTheQuestion();
    void paperAnswer_data();
    void paperAnswer();
    void measuringGivesTheDrawnWidth_data();
    void measuringGivesTheDrawnWidth();
    void fieldReading_data();
    void fieldReading();
};

namespace {

// A candidate's 50-character answer: three negative indices, the last of 16 digits.
const QString FiftyCharacters =
    QStringLiteral("123456789a^-12345678b^-12345678c^-1234567890123456");

} // namespace

// Widths with fractions (0.55 a point) so that a pen not made whole after every step
// would land elsewhere: "Times" 16 is 8.8 a character, size 12 is 6.6.
void TestIndexTypesetter::practiceQuestionWorkedOrder() {
    // The fraction of a pixel is dropped at each step: 1 + 17.6 + 1 = 19.6 puts the "3" at 19, and
    // 19 + 6.6 = 25.6 puts the "b" at 25. Carried along unrounded, the same steps would end at
    // 73.2 instead of 69.
    auto rec = probe::recorder(0.55);
    Graphics g(rec);
    const int pen = IndexTypesetter::setQuestion(g, QStringLiteral("2a^3b x a^2"),
                                                 IndexLayout::PracticeQuestion(),
                                                 TypesetMode::Draw);
    // An entry reads text, x, y, font, size and style letters, b for bold and i for italic. One
    // pixel of gap follows letters and signs but none follows an index, so the "b" starts right
    // where the "3" ends.
    QCOMPARE(pieces(*rec), QStringList({
                               R"("2a" 1,19 Times 16 bi)",
                               R"("3" 19,16 Times 12 b)",
                               R"("b" 25,19 Times 16 bi)",
                               R"(" x " 34,19 Geneva 12 b)",
                               R"("a" 54,19 Times 16 bi)",
                               R"("2" 63,16 Times 12 b)",
                           }));
    // The returned pen is the x just past the last index: 63 + 6.6, cut to 69.
    QCOMPARE(pen, 69);
    // What the question leaves on the surface for whoever draws next.
    QCOMPARE(g.TextFont, QStringLiteral("Times"));
    // The style left behind is that of the final index, not that of the letters.
    QCOMPARE(g.TextSize, 12);
    QVERIFY(g.Bold);
    QVERIFY(!g.Italic);
}

// "Times" 16 is 8 a character, size 12 and "Geneva" 12 are 6.
void TestIndexTypesetter::practiceQuestionPieces_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("expected");

    // The base starts at x 1, so its index stands at 1 + 8 + 1 = 10, raised 3 pixels from y 19 to
    // 16.
    QTest::newRow("one term a^5") << "a^5"
                                  << QStringList{R"("a" 1,19 Times 16 bi)",
                                                 R"("5" 10,16 Times 12 b)"};
    // An index that is not shown takes no room either: the b stands at 10, just where the index
    // would have been.
    QTest::newRow("index 1 not shown, b follows a") << "a^1b^2"
                                                    << QStringList{R"("a" 1,19 Times 16 bi)",
                                                                   R"("b" 10,19 Times 16 bi)",
                                                                   R"("2" 19,16 Times 12 b)"};
    QTest::newRow("index 0 not shown") << "a^0b"
                                       << QStringList{R"("a" 1,19 Times 16 bi)",
                                                      R"("b" 10,19 Times 16 bi)"};
    // The minus is measured as a character of the index, so the b comes at 10 + 2 x 6 = 22.
    QTest::newRow("negative index raised with its sign")
        << "a^-3b"
        << QStringList{R"("a" 1,19 Times 16 bi)", R"("-3" 10,16 Times 12 b)",
                       R"("b" 22,19 Times 16 bi)"};
    // The closing bracket is set like a letter, and the power after it like any other index. The #
    // in that raw string's delimiter is needed because the text itself contains )", which would
    // end a plain raw string early.
    QTest::newRow("bracketed power") << "(a^2b^3)^2"
                                     << QStringList{R"("(a" 1,19 Times 16 bi)",
                                                    R"("2" 18,16 Times 12 b)",
                                                    R"("b" 24,19 Times 16 bi)",
                                                    R"("3" 33,16 Times 12 b)",
                                                    R"#(")" 39,19 Times 16 bi)#",
                                                    R"("2" 48,16 Times 12 b)"};
    // Cut at "^", the term gives a, 2b, 3c, 4d and 1x. The middle three are split into a raised
    // number and the letters after it, but the fifth is raised whole, so its 1 is shown and its x
    // is set as part of the index.
    const QStringList fourCarets{R"("a" 1,19 Times 16 bi)",  R"("2" 10,16 Times 12 b)",
                                 R"("b" 16,19 Times 16 bi)", R"("3" 25,16 Times 12 b)",
                                 R"("c" 31,19 Times 16 bi)", R"("4" 40,16 Times 12 b)",
                                 R"("d" 46,19 Times 16 bi)", R"("1x" 55,16 Times 12 b)"};
    QTest::newRow("fifth ^ field raised as written") << "a^2b^3c^4d^1x" << fourCarets;
    QTest::newRow("sixth ^ field not drawn") << "a^2b^3c^4d^1x^7" << fourCarets;
    // Three terms and the two signs between them are the limit; the third sign is dropped together
    // with the fourth term.
    QTest::newRow("fourth term not drawn")
        << "a x b x c x d"
        << QStringList{R"("a" 1,19 Times 16 bi)", R"(" x " 10,19 Geneva 12 b)",
                       R"("b" 29,19 Times 16 bi)", R"(" x " 38,19 Geneva 12 b)",
                       R"("c" 57,19 Times 16 bi)"};
    // The question is split at blanks, so two in a row leave an empty field where the sign would
    // be, and setting stops after the a.
    QTest::newRow("empty second field: first term only") << "a  x b"
                                                         << QStringList{R"("a" 1,19 Times 16 bi)"};
    QTest::newRow("empty question draws nothing") << "" << QStringList{};
}

void TestIndexTypesetter::practiceQuestionPieces() {
    QFETCH(QString, question);
    QFETCH(QStringList, expected);
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    IndexTypesetter::setQuestion(g, question, IndexLayout::PracticeQuestion(), TypesetMode::Draw);
    QCOMPARE(pieces(*rec), expected);
}

void TestIndexTypesetter::divisionSignIsBoldUprightTimes() {
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    // The sign " x " is set in Geneva 12, but this one keeps the letters' Times 16 and only loses
    // the italic. Its three characters take 24 pixels and the gap one more, so the second a stands
    // at 16 + 25 = 41.
    IndexTypesetter::setQuestion(g, QStringLiteral("a^3 ÷ a^5"), IndexLayout::PracticeQuestion(),
                                 TypesetMode::Draw);
    QCOMPARE(pieces(*rec), QStringList({
                               R"("a" 1,19 Times 16 bi)",
                               R"("3" 10,16 Times 12 b)",
                               R"(" ÷ " 16,19 Times 16 b)",
                               R"("a" 41,19 Times 16 bi)",
                               R"("5" 50,16 Times 12 b)",
                           }));
}

// The paper: "Times" 12 is 6 a character, size 10 and "Geneva" 10 are 5; nothing bold.
void TestIndexTypesetter::paperQuestionWorkedOrder() {
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    // The layout takes this as the top of the block: letters are set 16 below it and indices 13
    // below it.
    const int y = 100;
    IndexTypesetter::setQuestion(g, QStringLiteral("2a^3b x a^2"),
                                 IndexLayout::PaperQuestion(0, y), TypesetMode::Draw);
    // The gaps follow the same rule as in a practice question: 127 + 12 + 1 = 140 for the "3", 140
    // + 5 = 145 for the "b", and 152 + 15 + 1 = 168 for the "a".
    QCOMPARE(pieces(*rec), QStringList({
                               R"("2a" 127,116 Times 12 i)",
                               R"("3" 140,113 Times 10)",
                               R"("b" 145,116 Times 12 i)",
                               R"(" x " 152,116 Geneva 10)",
                               R"("a" 168,116 Times 12 i)",
                               R"("2" 175,113 Times 10)",
                           }));
    QCOMPARE(g.TextSize, 10);
    QVERIFY(!g.Italic);
}

void TestIndexTypesetter::sittingQuestionIsPracticeQuestionEightPixelsRight() {
    // Between them these have one term and two, both signs, a bracketed power, a number in front
    // and a negative index.
    const QStringList questions{"3a^2b", "a^3 x a^5", "a^6b^2 ÷ a^2b", "(a^2b^3)^2 x a^4",
                                "20a^3b^-5"};
    for (const QString& q : questions) {
        // Widths in the real fonts are not known in advance, so the two layouts are held against
        // each other rather than against fixed positions.
        auto practice = std::make_shared<RecordingGraphicsBackend>(); // real fonts
        auto sitting = std::make_shared<RecordingGraphicsBackend>();
        Graphics gp(practice);
        Graphics gs(sitting);
        IndexTypesetter::setQuestion(gp, q, IndexLayout::PracticeQuestion(), TypesetMode::Draw);
        IndexTypesetter::setQuestion(gs, q, IndexLayout::SittingQuestion(), TypesetMode::Draw);
        const auto a = practice->strings();
        const auto b = sitting->strings();
        // The counts are compared first because the loop uses one i for both lists. The check for
        // an empty list keeps the loop from passing without having compared anything.
        QCOMPARE(b.size(), a.size());
        QVERIFY(!a.isEmpty());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            QCOMPARE(b[i].style, a[i].style);
            QCOMPARE(b[i].y, a[i].y);
            // The distance has to stay at 8 for every piece; a difference in a font, width or gap
            // would grow along the line.
            QCOMPARE(b[i].x, a[i].x + 8);
        }
        // Ties the pair to an absolute place, 1 + 8 = 9; otherwise both layouts could shift
        // together unnoticed.
        QCOMPARE(b.first().x, 9.0);
    }
}

// A divisor raised to 1 on a test paper ends the question in ")^": every layout that sets
// a question draws the bracket and nothing after it, as it draws "(m^9)".
void TestIndexTypesetter::powerSignAloneClosesTheQuestion_data() {
    QTest::addColumn<IndexLayout>("layout");
    QTest::newRow("paper view and printed paper") << IndexLayout::PaperQuestion(0, 100);
    QTest::newRow("sitting question") << IndexLayout::SittingQuestion();
    QTest::newRow("practice question") << IndexLayout::PracticeQuestion();
}

void TestIndexTypesetter::powerSignAloneClosesTheQuestion() {
    QFETCH(IndexLayout, layout);
    auto withSign = std::make_shared<RecordingGraphicsBackend>(); // real fonts
    auto without = std::make_shared<RecordingGraphicsBackend>();
    Graphics gs(withSign);
    Graphics gw(without);
    // The first question ends in an empty "^" field and the second in the bracket itself. The
    // empty field may neither draw a piece nor add a gap, or the two pens would differ.
    const int penWithSign = IndexTypesetter::setQuestion(
        gs, QStringLiteral("108(3m^2)^-3 \u00F7 2(m^9)^"), layout, TypesetMode::Draw);
    const int penWithout = IndexTypesetter::setQuestion(
        gw, QStringLiteral("108(3m^2)^-3 \u00F7 2(m^9)"), layout, TypesetMode::Draw);
    QCOMPARE(penWithSign, penWithout);
    const auto a = withSign->strings();
    const auto b = without->strings();
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The "^" only separates fields, so it must not turn up as text even when nothing follows
        // it.
        QVERIFY(!a[i].text.contains(u'^'));
        QCOMPARE(a[i].text, b[i].text);
        QCOMPARE(a[i].x, b[i].x);
        QCOMPARE(a[i].style, b[i].style);
    }
    QCOMPARE(a.last().text, QStringLiteral(")"));
    // Italic shows that the bracket was set on the line like a letter, since indices are upright.
    QVERIFY(a.last().style.italic);
}

// A candidate's answer on the paper: "Times" 12 is 6, size 10 is 5; answer at x 300 in
// the block whose top is 100.
void TestIndexTypesetter::paperAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("end");

    // Here a gap of one pixel follows an index too, unlike in a question: 300 + 18 + 1 = 319, then
    // 319 + 5 + 1 = 325, then 325 + 6 + 1 = 332. The end is counted from the answer's own x, so it
    // is 32 + 10 + 1 = 43.
    QTest::newRow("negative index") << "20a^3b^-5"
                                    << QStringList{R"("20a" 300,118 Times 12)",
                                                   R"("3" 319,115 Times 10)",
                                                   R"("b" 325,118 Times 12)",
                                                   R"("-5" 332,115 Times 10)"}
                                    << 43;
    // The parts are 12 + 1, 5 + 1 and 6 + 1, together 26.
    QTest::newRow("text after the last index counts with its gap")
        << "3a^2b" << QStringList{R"("3a" 300,118 Times 12)", R"("2" 313,115 Times 10)",
                                  R"("b" 319,118 Times 12)"}
        << 26;
    QTest::newRow("no ^: whole, no gap") << "x" << QStringList{R"("x" 300,118 Times 12)"} << 6;
    // The empty text before the "^" has no width but still gets its gap, which puts the 2 at 301.
    // The end is 1 + 6 + 7 = 14.
    QTest::newRow("leading ^ still moves the pen") << "^2a"
                                                   << QStringList{R"("2" 301,115 Times 10)",
                                                                  R"("a" 307,118 Times 12)"}
                                                   << 14;
    // The b is read as the number 0, and the one character that 0 would take is cut off the field,
    // which leaves nothing to draw. Only the a and its gap count: 6 + 1 = 7.
    QTest::newRow("field without a number loses its first character")
        << "a^b" << QStringList{R"("a" 300,118 Times 12)"} << 7;
    // An answer has no limit of five fields such as a question's term has. Five letters at 7 and
    // four indices at 6, gaps included, make 59.
    QTest::newRow("every ^ is a group") << "a^2b^3c^4d^5e"
                                        << QStringList{R"("a" 300,118 Times 12)",
                                                       R"("2" 307,115 Times 10)",
                                                       R"("b" 313,118 Times 12)",
                                                       R"("3" 320,115 Times 10)",
                                                       R"("c" 326,118 Times 12)",
                                                       R"("4" 333,115 Times 10)",
                                                       R"("d" 339,118 Times 12)",
                                                       R"("5" 346,115 Times 10)",
                                                       R"("e" 352,118 Times 12)"}
                                        << 59;
    // However long, an index is drawn as typed, and the text after it follows it.
    QTest::newRow("10-digit index") << "a^1234567890"
                                    << QStringList{R"("a" 300,118 Times 12)",
                                                   R"("1234567890" 307,115 Times 10)"}
                                    << 58;
    // The minus and 20 digits take 21 x 5 = 105 pixels and the gap one more, so the b stands at
    // 307 + 106 = 413.
    QTest::newRow("negative 20-digit index, then a letter and its index")
        << "a^-12345678901234567890b^3"
        << QStringList{R"("a" 300,118 Times 12)", R"("-12345678901234567890" 307,115 Times 10)",
                       R"("b" 413,118 Times 12)", R"("3" 420,115 Times 10)"}
        << 126;
    // With their gaps the pieces take 61 + 46 + 7 + 46 + 7 + 86 = 253.
    QTest::newRow("50 characters, three negative indices")
        << FiftyCharacters
        << QStringList{R"("123456789a" 300,118 Times 12)", R"("-12345678" 361,115 Times 10)",
                       R"("b" 407,118 Times 12)",          R"("-12345678" 414,115 Times 10)",
                       R"("c" 460,118 Times 12)",
                       R"("-1234567890123456" 467,115 Times 10)"}
        << 253;
    // No gap is added for an index that is not drawn, so the three letters alone give 3 x 7 = 21.
    QTest::newRow("indices 1 and 0 still not drawn")
        << "a^1b^0c" << QStringList{R"("a" 300,118 Times 12)", R"("b" 307,118 Times 12)",
                                    R"("c" 314,118 Times 12)"}
        << 21;
}

void TestIndexTypesetter::paperAnswer() {
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QFETCH(int, end);
    auto rec = probe::recorder(0.5);
    Graphics g(rec);
    g.Bold = true; // the paper answer sets bold off itself
    const int pen =
        IndexTypesetter::setTerm(g, answer, IndexLayout::PaperAnswer(300, 100), TypesetMode::Draw);
    QCOMPARE(pieces(*rec), expected);
    // The returned pen leaves out the starting x of 300, so it serves directly as the width of the
    // answer.
    QCOMPARE(pen, end);
}

// Every parameter set, with the real fonts: the measuring pass ends where the drawing
// pass ends, and draws nothing.
void TestIndexTypesetter::measuringGivesTheDrawnWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<IndexLayout>("layout");

    // The empty text belongs here too: both passes must agree on the pen even when there is
    // nothing to set.
    const QStringList questions{"",           "a^5",       "2a^3b x a^2",   "a^6b^2 ÷ a^2b",
                                "(a^2b^3)^2 x a^4 ÷ a^-3", "12a^10b^-6c^8", "a^2b^3c^4d^1x",
                                "108(3m^2)^-3 ÷ 2(m^9)^"};
    const QList<std::pair<const char*, IndexLayout>> questionLayouts{
        {"practice question", IndexLayout::PracticeQuestion()},
        {"paper question", IndexLayout::PaperQuestion(40, 200)},
        {"sitting question", IndexLayout::SittingQuestion()},
        {"practice question width", IndexLayout::PracticeQuestionWidth()},
        {"paper question width", IndexLayout::PaperQuestionWidth()}};
    for (const auto& [name, layout] : questionLayouts) {
        for (const QString& q : questions)
            QTest::addRow("%s: '%s'", name, qPrintable(q)) << q << true << layout;
    }
    const QStringList answers{"",   "a^2", "3a^2b^1", "2a^3b^-5", "a^2b^3c^4d^5e", "^2a", "7",
                              "a^1234567890", "a^-12345678901234567890b^3", FiftyCharacters};
    const QList<std::pair<const char*, IndexLayout>> answerLayouts{
        {"typed answer", IndexLayout::TypedAnswer()},
        {"correct answer", IndexLayout::CorrectAnswer()},
        {"report model answer", IndexLayout::ReportModelAnswer()},
        {"report typed answer", IndexLayout::ReportTypedAnswer()},
        {"paper answer", IndexLayout::PaperAnswer(300, 20)}};
    for (const auto& [name, layout] : answerLayouts) {
        // The flag sends the row to setTerm, because an answer is a single term; the question rows
        // above go to setQuestion, which also handles the signs between terms.
        for (const QString& a : answers)
            QTest::addRow("%s: '%s'", name, qPrintable(a)) << a << false << layout;
    }
}

void TestIndexTypesetter::measuringGivesTheDrawnWidth() {
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(IndexLayout, layout);
    auto drawn = std::make_shared<RecordingGraphicsBackend>();
    auto measured = std::make_shared<RecordingGraphicsBackend>();
    Graphics gd(drawn);
    Graphics gm(measured);
    // One lambda serves both passes, so that they differ in nothing but the surface and the mode.
    const auto run = [&](Graphics& g, TypesetMode mode) {
        return question ? IndexTypesetter::setQuestion(g, text, layout, mode)
                        : IndexTypesetter::setTerm(g, text, layout, mode);
    };
    const int drawWidth = run(gd, TypesetMode::Draw);
    const int measureWidth = run(gm, TypesetMode::Measure);
    // A rounding step or gap applied in one mode only would show up here, and in the longer texts
    // it would add up over several pieces.
    QCOMPARE(measureWidth, drawWidth);
    QVERIFY(measured->records.isEmpty());
    // Widths depend on the font, so measuring has to change the style as drawing does, and must
    // leave the same one behind.
    QCOMPARE(gm.style(), gd.style());
}

// A "^" field is cut into the whole number it begins with and the text after as many
// characters; the number keeps every digit typed.  A field that does not begin with a
// plainly written whole number is cut as ever: after as many characters as its number
// has when written plainly.
void TestIndexTypesetter::fieldReading_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("rest");

    QTest::newRow("index and letter") << "2b" << "2" << "2" << "b";
    QTest::newRow("negative index, closing bracket") << "-4)" << "-4" << "-4" << ")";
    // Hiding the 1 affects only what is shown; the number keeps it, and its length still decides
    // where the letters begin.
    QTest::newRow("index 1 not shown, its letter kept") << "1c" << "1" << "" << "c";
    QTest::newRow("index 0 not shown") << "0" << "0" << "" << "";
    // A field with nothing in it counts as 0, which is not shown.
    QTest::newRow("empty field") << "" << "0" << "" << "";
    // This is the largest signed 32-bit value. Together with the next row it checks that the
    // digits stay the same on both sides of that limit.
    QTest::newRow("largest whole number") << "2147483647x" << "2147483647" << "2147483647"
                                          << "x";
    QTest::newRow("one past it: as typed") << "2147483648x" << "2147483648" << "2147483648"
                                           << "x";
    QTest::newRow("far below the smallest: as typed")
        << "-123456789012345678901234567890y" << "-123456789012345678901234567890"
        << "-123456789012345678901234567890" << "y";
    QTest::newRow("40 digits")
        << "1234567890123456789012345678901234567890b^2"
        << "1234567890123456789012345678901234567890"
        << "1234567890123456789012345678901234567890" << "b^2";
    QTest::newRow("16 digits after a minus, a Double's last digit")
        << "-1234567890123456" << "-1234567890123456" << "-1234567890123456" << "";
    // The number 0 is one character long, so one character is cut from the field, and here that is
    // the b.
    QTest::newRow("a letter first: read as 0, the letter taken for it") << "b2" << "0" << ""
                                                                         << "2";
    // The number 3 is one character long, so the cut removes just the plus and the 3 turns up
    // again in the rest.
    QTest::newRow("a plus: the number without it, one character short")
        << "+3b" << "3" << "3" << "3b";
    QTest::newRow("a leading zero: likewise") << "03b" << "3" << "3" << "3b";
    QTest::newRow("a fraction: its whole part, the point and fraction after")
        << "2.5b" << "2" << "2" << ".5b";
    QTest::newRow("a lone minus: 0") << "-b" << "0" << "" << "b";
    // The number is plain 0, one character, so the cut takes the minus and leaves the typed 0 in
    // the rest.
    QTest::newRow("minus zero: 0") << "-0b" << "0" << "" << "0b";
    // The number has 11 digits, but with its plus it fills 12 characters of the field. Cutting 11
    // leaves the last digit, 1, in front of the b.
    QTest::newRow("a long plus-signed one: every digit, one character short")
        << "+12345678901b" << "12345678901" << "12345678901" << "1b";
}

void TestIndexTypesetter::fieldReading() {
    QFETCH(QString, field);
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QFETCH(QString, rest);
    const IndexTypesetter::IndexField f = IndexTypesetter::readField(field);
    QCOMPARE(f.number, number);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.rest, rest);
}

// The include below is needed because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestIndexTypesetter)
#include "tst_indextypesetter.moc"
