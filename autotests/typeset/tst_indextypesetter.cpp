#include "support/recordinggraphicsbackend.h"
#include "typeset/indextypesetter.h"
#include "typeset/textsettings.h"
#include "typesetprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

Q_DECLARE_METATYPE(tq::IndexLayout)
using probe::pieces;

class TestIndexTypesetter : public QObject {
    Q_OBJECT

private slots:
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
};

// Widths with fractions (0.55 a point) so that a pen not made whole after every step
// would land elsewhere: "Times" 16 is 8.8 a character, size 12 is 6.6.
void TestIndexTypesetter::practiceQuestionWorkedOrder() {
    auto rec = probe::recorder(0.55);
    Graphics g(rec);
    const int pen = IndexTypesetter::setQuestion(g, QStringLiteral("2a^3b x a^2"),
                                                 IndexLayout::PracticeQuestion(),
                                                 TypesetMode::Draw);
    QCOMPARE(pieces(*rec), QStringList({
                               R"("2a" 1,19 Times 16 bi)",
                               R"("3" 19,16 Times 12 b)",
                               R"("b" 25,19 Times 16 bi)",
                               R"(" x " 34,19 Geneva 12 b)",
                               R"("a" 54,19 Times 16 bi)",
                               R"("2" 63,16 Times 12 b)",
                           }));
    QCOMPARE(pen, 69);
    // What the question leaves on the surface for whoever draws next.
    QCOMPARE(g.TextFont, QStringLiteral("Times"));
    QCOMPARE(g.TextSize, 12);
    QVERIFY(g.Bold);
    QVERIFY(!g.Italic);
}

// "Times" 16 is 8 a character, size 12 and "Geneva" 12 are 6.
void TestIndexTypesetter::practiceQuestionPieces_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one term a^5") << "a^5"
                                  << QStringList{R"("a" 1,19 Times 16 bi)",
                                                 R"("5" 10,16 Times 12 b)"};
    QTest::newRow("index 1 not shown, b follows a") << "a^1b^2"
                                                    << QStringList{R"("a" 1,19 Times 16 bi)",
                                                                   R"("b" 10,19 Times 16 bi)",
                                                                   R"("2" 19,16 Times 12 b)"};
    QTest::newRow("index 0 not shown") << "a^0b"
                                       << QStringList{R"("a" 1,19 Times 16 bi)",
                                                      R"("b" 10,19 Times 16 bi)"};
    QTest::newRow("negative index raised with its sign")
        << "a^-3b"
        << QStringList{R"("a" 1,19 Times 16 bi)", R"("-3" 10,16 Times 12 b)",
                       R"("b" 22,19 Times 16 bi)"};
    QTest::newRow("bracketed power") << "(a^2b^3)^2"
                                     << QStringList{R"("(a" 1,19 Times 16 bi)",
                                                    R"("2" 18,16 Times 12 b)",
                                                    R"("b" 24,19 Times 16 bi)",
                                                    R"("3" 33,16 Times 12 b)",
                                                    R"#(")" 39,19 Times 16 bi)#",
                                                    R"("2" 48,16 Times 12 b)"};
    const QStringList fourCarets{R"("a" 1,19 Times 16 bi)",  R"("2" 10,16 Times 12 b)",
                                 R"("b" 16,19 Times 16 bi)", R"("3" 25,16 Times 12 b)",
                                 R"("c" 31,19 Times 16 bi)", R"("4" 40,16 Times 12 b)",
                                 R"("d" 46,19 Times 16 bi)", R"("1x" 55,16 Times 12 b)"};
    QTest::newRow("fifth ^ field raised as written") << "a^2b^3c^4d^1x" << fourCarets;
    QTest::newRow("sixth ^ field not drawn") << "a^2b^3c^4d^1x^7" << fourCarets;
    QTest::newRow("fourth term not drawn")
        << "a x b x c x d"
        << QStringList{R"("a" 1,19 Times 16 bi)", R"(" x " 10,19 Geneva 12 b)",
                       R"("b" 29,19 Times 16 bi)", R"(" x " 38,19 Geneva 12 b)",
                       R"("c" 57,19 Times 16 bi)"};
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
    const int y = 100;
    IndexTypesetter::setQuestion(g, QStringLiteral("2a^3b x a^2"),
                                 IndexLayout::PaperQuestion(0, y), TypesetMode::Draw);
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
    const QStringList questions{"3a^2b", "a^3 x a^5", "a^6b^2 ÷ a^2b", "(a^2b^3)^2 x a^4",
                                "20a^3b^-5"};
    for (const QString& q : questions) {
        auto practice = std::make_shared<RecordingGraphicsBackend>(); // real fonts
        auto sitting = std::make_shared<RecordingGraphicsBackend>();
        Graphics gp(practice);
        Graphics gs(sitting);
        IndexTypesetter::setQuestion(gp, q, IndexLayout::PracticeQuestion(), TypesetMode::Draw);
        IndexTypesetter::setQuestion(gs, q, IndexLayout::SittingQuestion(), TypesetMode::Draw);
        const auto a = practice->strings();
        const auto b = sitting->strings();
        QCOMPARE(b.size(), a.size());
        QVERIFY(!a.isEmpty());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            QCOMPARE(b[i].style, a[i].style);
            QCOMPARE(b[i].y, a[i].y);
            QCOMPARE(b[i].x, a[i].x + 8);
        }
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
    const int penWithSign = IndexTypesetter::setQuestion(
        gs, QStringLiteral("108(3m^2)^-3 \u00F7 2(m^9)^"), layout, TypesetMode::Draw);
    const int penWithout = IndexTypesetter::setQuestion(
        gw, QStringLiteral("108(3m^2)^-3 \u00F7 2(m^9)"), layout, TypesetMode::Draw);
    QCOMPARE(penWithSign, penWithout);
    const auto a = withSign->strings();
    const auto b = without->strings();
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QVERIFY(!a[i].text.contains(u'^'));
        QCOMPARE(a[i].text, b[i].text);
        QCOMPARE(a[i].x, b[i].x);
        QCOMPARE(a[i].style, b[i].style);
    }
    QCOMPARE(a.last().text, QStringLiteral(")"));
    QVERIFY(a.last().style.italic);
}

// A candidate's answer on the paper: "Times" 12 is 6, size 10 is 5; answer at x 300 in
// the block whose top is 100.
void TestIndexTypesetter::paperAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("end");

    QTest::newRow("negative index") << "20a^3b^-5"
                                    << QStringList{R"("20a" 300,118 Times 12)",
                                                   R"("3" 319,115 Times 10)",
                                                   R"("b" 325,118 Times 12)",
                                                   R"("-5" 332,115 Times 10)"}
                                    << 43;
    QTest::newRow("text after the last index counts with its gap")
        << "3a^2b" << QStringList{R"("3a" 300,118 Times 12)", R"("2" 313,115 Times 10)",
                                  R"("b" 319,118 Times 12)"}
        << 26;
    QTest::newRow("no ^: whole, no gap") << "x" << QStringList{R"("x" 300,118 Times 12)"} << 6;
    QTest::newRow("leading ^ still moves the pen") << "^2a"
                                                   << QStringList{R"("2" 301,115 Times 10)",
                                                                  R"("a" 307,118 Times 12)"}
                                                   << 14;
    QTest::newRow("field without a number loses its first character")
        << "a^b" << QStringList{R"("a" 300,118 Times 12)"} << 7;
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
    QCOMPARE(pen, end);
}

// Every parameter set, with the real fonts: the measuring pass ends where the drawing
// pass ends, and draws nothing.
void TestIndexTypesetter::measuringGivesTheDrawnWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<IndexLayout>("layout");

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
    const QStringList answers{"", "a^2", "3a^2b^1", "2a^3b^-5", "a^2b^3c^4d^5e", "^2a", "7"};
    const QList<std::pair<const char*, IndexLayout>> answerLayouts{
        {"typed answer", IndexLayout::TypedAnswer()},
        {"correct answer", IndexLayout::CorrectAnswer()},
        {"report model answer", IndexLayout::ReportModelAnswer()},
        {"report typed answer", IndexLayout::ReportTypedAnswer()},
        {"paper answer", IndexLayout::PaperAnswer(300, 20)}};
    for (const auto& [name, layout] : answerLayouts) {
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
    const auto run = [&](Graphics& g, TypesetMode mode) {
        return question ? IndexTypesetter::setQuestion(g, text, layout, mode)
                        : IndexTypesetter::setTerm(g, text, layout, mode);
    };
    const int drawWidth = run(gd, TypesetMode::Draw);
    const int measureWidth = run(gm, TypesetMode::Measure);
    QCOMPARE(measureWidth, drawWidth);
    QVERIFY(measured->records.isEmpty());
    QCOMPARE(gm.style(), gd.style());
}

QTEST_MAIN(TestIndexTypesetter)
#include "tst_indextypesetter.moc"
