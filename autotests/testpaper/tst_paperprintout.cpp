// The printed test paper: the header block, the sums of each topic with the candidate's
// answers and marks, the page breaks within the chosen range, the copies, the answer key
// and the job's outcomes, drawn on recording printer pages whose widths are easy to work
// out by hand (every character half its size wide).

#include "platform/fontmapper.h"
#include "support/pdfprintservice.h"
#include "platform/pdfpages.h"
#include "support/recordingprintservice.h"
#include "support/scriptedrandomsource.h"
#include "support/scopedprintservice.h"
#include "practice/reportprobe.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "state/topic.h"
#include "testpaper/answerkeyprint.h"
#include "testpaper/longindexrows.h"
#include "testpaper/markroomrows.h"
#include "testpaper/paperprintform.h"
#include "testpaper/paperprintout.h"
#include "testpaper/papersumrow.h"
#include "testpaper/testwindow.h"

#include "platform/pushbutton.h"
#include "platform/text.h"
#include "platform/windowregistry.h"

#include <QFontMetricsF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;
using reportprobe::describe;
using reportprobe::pieces;
using Op = RecordingGraphicsBackend::Op;
using tq::testing::pdfPages;

namespace {

const QString Stamp = QStringLiteral("STAMP");
const QString Rule125 = QString(125, u'-');
const QString Rule124 = QString(124, u'-');

// A paper of `n` expression sums "3a + 2a" worth 2 marks each, answered "5a".
void paper(Module1& m, int n) {
    m = Module1();
    m.Fon = QStringLiteral("Zapf Dingbats");
    m.Tik = QStringLiteral("\u2713");
    m.Cros = QStringLiteral("\u2717");
    m.School = QStringLiteral("Hill School");
    m.WSTitle = QStringLiteral("Algebra Test");
    m.NameSp = QStringLiteral("Ann");
    m.ClassSp = QStringLiteral("7B");
    m.DateSp = QStringLiteral("1/2/26");
    m.FileStatus = PaperStatus::ReadyTest;
    m.N = n;
    for (int i = 1; i <= n; ++i) {
        SumSlot& s = m.slot(i);
        s.Topic = 2;
        s.Q1 = QStringLiteral("3a + 2a");
        s.QHeight1 = 22;
        s.MarksIndi = QStringLiteral("[2]");
        s.Ans10 = QStringLiteral("5a");
        s.YA = QStringLiteral("5a");
        s.Tick = QStringLiteral("Tick");
    }
}

// A paper of one sum of `topic` with no question, answered `typed` and marked `tick`,
// its status `status`.
void answeredSum(Module1& m, int topic, const QString& typed, const DocumentStatus& status,
                 const QString& tick) {
    paper(m, 1);
    m.FileStatus = status;
    SumSlot& s = m.slot(1);
    s.Topic = topic;
    s.Q1.clear();
    s.YA = typed;
    s.Tick = tick;
}

QStringList texts(const RecordingGraphicsBackend& rec, int page = 0) {
    QStringList out;
    for (const auto& r : rec.strings())
        if (page == 0 || r.page == page)
            out << r.text;
    return out;
}

// The pieces of one sum row drawn alone on a fresh page, question baseline 100, its
// leader ending at x 550, from `fromX` rightwards; with `leader` false, all but the
// answer leader.
QStringList rowPieces(Module1& m, int s, int* printY = nullptr, double fromX = 0,
                      bool leader = true) {
    auto rec = reportprobe::page();
    Graphics g(rec);
    int y = 100;
    PaperSumRow::Draw(g, m, 1, s, y, 550);
    if (printY)
        *printY = y;
    QStringList out;
    for (const auto& r : rec->strings())
        if (r.x >= fromX && (leader || !r.text.startsWith(QStringLiteral("Ans: "))))
            out << describe(r);
    return out;
}

} // namespace

class TestPaperPrintout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
    }
    void cleanup() { WindowRegistry::discardAll(); }

    void durationText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("no duration") << 0 << "Duration: ";
        QTest::newRow("half an hour") << 1800 << "Duration: 30 minutes";
        QTest::newRow("two whole hours") << 7200 << "Duration: 2 h ";
        QTest::newRow("an hour and a half") << 5400 << "Duration: 1 h 30 min.";
    }
    void durationText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(PaperPrintout::DurationText(seconds), text);
    }

    void scoreText_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("totalMarks");
        QTest::addColumn<QString>("text");
        QTest::newRow("script with marks") << "AScript" << 3 << 25.0 << "Score: 18 / 25 (72%)";
        QTest::newRow("script without marks") << "AScript" << 3 << 0.0 << "Score: 2 / 3 correct";
        QTest::newRow("script of no sums") << "AScript" << 0 << 25.0 << "";
        QTest::newRow("a paper not handed up") << "PartAScpt" << 3 << 25.0 << "";
    }
    void scoreText() {
        QFETCH(QString, status);
        QFETCH(int, n);
        QFETCH(double, totalMarks);
        QFETCH(QString, text);
        Module1 m;
        m.FileStatus = TestPaperDocument::StatusFromText(status);
        m.N = n;
        m.TotalMarks = totalMarks;
        m.Score = 18;
        m.Score2 = 2;
        m.score1 = 72;
        QCOMPARE(PaperPrintout::ScoreText(m), text);
    }

    // The first page of a handed-up script of one sum, piece by piece.
    void aScriptOfOneSum() {
        Module1 m;
        paper(m, 1);
        m.FileStatus = PaperStatus::AScript;
        m.Dura = 1800;
        m.TotalMarks = 2;
        m.Score = 2;
        m.score1 = 100;
        auto rec = reportprobe::page();
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        const QStringList expected{
            "\"Hill School\" 48,36 Helvetica 12",
            "\"Algebra Test\" 48,56 Helvetica 12",
            "\"Duration: 30 minutes\" 430,72 Times 12",
            "\"Maximum 2 Marks\" 430,56 Times 12",
            "\"Score: 2 / 2 (100%)\" 400,41 Helvetica 14 red",
            "\"Name: Ann\" 48,88 Times 12",
            "\"Class: 7B\" 300,88 Times 12",
            "\"Date: 1/2/26\" 430,88 Times 12",
            "\"" + Rule125 + "\" 48,104 Times 12",
            "\"This paper consists of 1 sums.\" 48,116 Times 12 wrap 560",
            "\"Instructions\" 48,132 Times 12 wrap 560",
            // 24 below the header's last line
            "\"1. \" 48,156 Times 12",
            "\"Simplify \" 76,156 Times 12",
            "\"3a + 2a\" 126,156 Times 12 i",
            // above the dots of the leader: 550 - (29 dots and blanks + "[2]") x 6
            "\"5a\" 358,156 Times 12",
            "\"\u2713\" 375,156 Zapf Dingbats 12 red",
            "\"Ans: ...........................  [2]\" 328,160 Times 12",
            "\"" + Rule125 + "\" 48,168 Times 12",
            "\"STAMP\" 48,756 Times 8",
        };
        QCOMPARE(pieces(*rec), expected);
        QCOMPARE(rec->pageCount(), 1);
    }

    void questionsOfEachTopic_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("question");
        QTest::newRow("expression with an index and a times sign")
            << 2
            << QStringList{"\"2a  3b\" 126,100 Times 12 i", "\"2\" 139,98 Times 10",
                           "\"x\" 144,100 Geneva 10"};
        QTest::newRow("indices: two terms, an index of one hidden")
            << 8
            << QStringList{"\"2a\" 127,100 Times 12 i", "\"3\" 140,97 Times 10",
                           "\" x \" 145,100 Geneva 10", "\"3a\" 161,100 Times 12 i",
                           "\"2\" 174,97 Times 10", "\"b\" 179,100 Times 12 i"};
        QTest::newRow("fraction: numerators over centred denominators")
            << 10
            << QStringList{"\"  +\" 135,100 Times 12", "\"3a\" 126,95 Times 9 u",
                           "\"2\" 165,95 Times 9 u", "\"4\" 128,104 Times 9",
                           "\"5b\" 163,104 Times 9"};
    }
    void questionsOfEachTopic() {
        QFETCH(int, topic);
        QFETCH(QStringList, question);
        Module1 m;
        paper(m, 1);
        SumSlot& s = m.slot(1);
        s.Topic = topic;
        s.YA.clear();
        s.Q1 = topic == 2 ? QStringLiteral("2a  3b") : QStringLiteral("2a^3 x 3a^2b^1");
        s.sdist1 = QStringLiteral("2a");
        s.QPow1 = QStringLiteral("2");
        s.tq1 = QStringLiteral("2a ");
        s.xsign1 = QStringLiteral("x");
        s.Af1 = QStringLiteral("3a");
        s.Af2 = QStringLiteral("4");
        s.Cf1 = QStringLiteral("2");
        s.Cf2 = QStringLiteral("5b");
        s.Q = QStringLiteral("+");
        QStringList drawn = rowPieces(m, 1);
        // Between the head and the answer leader.
        QCOMPARE(drawn.takeFirst(), QStringLiteral("\"1. \" 48,100 Times 12"));
        QCOMPARE(drawn.takeFirst(), QStringLiteral("\"Simplify \" 76,100 Times 12"));
        QVERIFY(drawn.takeLast().startsWith(QStringLiteral("\"Ans: ")));
        QCOMPARE(drawn, question);
    }

    void candidatesAnswers_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QStringList>("answer");
        // Answers start where the leader's dots start, 550 - (dots + "[2]") x 6: 358 for
        // expressions, 280 else.
        QTest::newRow("powers, an index of one hidden, on a paper being sat")
            << 8 << "a^2b^1" << "PartAScpt" << "Tick"
            << QStringList{"\"a\" 280,100 Times 12", "\"2\" 287,97 Times 10",
                           "\"b\" 293,100 Times 12"};
        QTest::newRow("a negative index keeps its sign, cross on a script")
            << 2 << "x^-2" << "AScript" << "Cross"
            << QStringList{"\"x\" 358,100 Times 12", "\"-2\" 365,97 Times 10",
                           "\"\u2717\" 381,100 Zapf Dingbats 12 red"};
        QTest::newRow("signed fraction, tick on a script")
            << 10 << "-/3/4" << "AScript" << "Tick"
            << QStringList{"\"-\" 280,97 Times 12", "\"3\" 288,91 Times 9 u",
                           "\"4\" 288,101 Times 9", "\"\u2713\" 299,100 Zapf Dingbats 12 red"};
        QTest::newRow("short numerator padded over a longer denominator")
            << 10 << "/1/12" << "AScript" << ""
            << QStringList{"\" 1 \" 280,91 Times 9 u", "\"12\" 283,101 Times 9"};
        QTest::newRow("unanswered on a script: no answer, no mark")
            << 2 << "" << "AScript" << "" << QStringList{};
    }
    void candidatesAnswers() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, tick);
        QFETCH(QStringList, answer);
        Module1 m;
        answeredSum(m, topic, typed, TestPaperDocument::StatusFromText(status), tick);
        int y = 0;
        // Right of the question, the answer leader left out.
        QCOMPARE(rowPieces(m, 1, &y, 200, false), answer);
        QCOMPARE(y, 104);
    }

    // A candidate's answer whose indices run to many digits is printed as typed: every
    // index whole and raised, the text after it following it, the mark after the answer.
    void longIndicesAsTyped_data() { longindex::addRows(); }
    void longIndicesAsTyped() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        Module1 m;
        answeredSum(m, topic, typed, PaperStatus::AScript, QStringLiteral("Cross"));
        auto rec = reportprobe::page();
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792),
                 PaperPrintout::Layout::Drawn);
        longindex::verifyAnswerDrawn(*rec, QStringLiteral("\u2717"));
    }

    void orderOfTheSums_data() {
        QTest::addColumn<bool>("checking");
        QTest::addColumn<int>("popup");
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<int>("revert");
        QTest::addColumn<int>("first");
        QTest::newRow("checking, the candidate's order") << true << 0 << true << 0 << 3;
        QTest::newRow("checking, the examiner's order") << true << 1 << true << 0 << 1;
        QTest::newRow("checking a paper never shuffled") << true << 0 << false << 0 << 1;
        QTest::newRow("sitting a shuffled paper") << false << 0 << true << 0 << 3;
        QTest::newRow("sitting, order turned back") << false << 0 << true << 1 << 1;
    }
    void orderOfTheSums() {
        QFETCH(bool, checking);
        QFETCH(int, popup);
        QFETCH(bool, shuffled);
        QFETCH(int, revert);
        QFETCH(int, first);
        Module1 m;
        paper(m, 3);
        if (shuffled) {
            m.slot(1).QOrder = 3;
            m.slot(2).QOrder = 1;
            m.slot(3).QOrder = 2;
        }
        m.RvtQOrderRec = revert;
        PaperPrintForm form;
        form.checkingScripts = checking;
        form.displayOrder = popup;
        QCOMPARE(PaperSumRow::SumAt(m, form, 1), first);
    }

    // A range of pages 2 to 3 of a longer paper: page 1 laid out but never drawn, the
    // sheet then holds page 2 under a short rule, page 3 follows, and nothing after it,
    // not even the key that is due.
    void pageRangeLeavesOutThePagesOutsideIt() {
        Module1 m;
        paper(m, 80);
        auto rec = reportprobe::page();
        rec->setPrintChoice(1, 2, 3);
        Graphics g(rec);
        PaperPrintForm form;
        form.preparing = true;
        QCOMPARE(PaperPrintout::LayOut(g, m, form, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        QCOMPARE(rec->ofKind(Op::ClearRect).size(), 0);
        QCOMPARE(rec->pageCount(), 2);
        const QStringList all = texts(*rec);
        // Nothing of page 1: its header, its sums, its stamp.
        for (const QString& gone : {QStringLiteral("Hill School"), QStringLiteral("Instructions"),
                                    QStringLiteral("1. "), QStringLiteral("21. ")})
            QVERIFY2(!all.contains(gone), qPrintable(gone));
        QCOMPARE(all.first(), QStringLiteral("Algebra Test"));
        QVERIFY(all.contains("22. "));
        QCOMPARE(all.count(Rule124), 1);
        QVERIFY(all.contains("Page 2"));
        QVERIFY(all.contains("Page 3"));
        QVERIFY(!all.contains("Page 4"));
        QVERIFY(!all.contains("Algebra Test - Answers"));
        // Page 3's header, its number ending near x 547.
        const auto page3 = reportprobe::find(*rec, "Page 3");
        QCOMPARE(page3.x, 511.0);
        QCOMPARE(page3.y, 36.0);
        QCOMPARE(page3.page, 2);
        // Every page in the range carries the stamp at its foot.
        QCOMPARE(all.count(Stamp), 2);
    }

    // Page breaks fall where a sum no longer fits above the foot; each later page opens
    // with the title, its number and the paper rule, the sums going on at 60.
    void sumsRunOnFromPageToPage() {
        Module1 m;
        paper(m, 40);
        auto rec = reportprobe::page();
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        // Page 1 holds the sums from 156 while 156 + 28k + 4 <= 737: 21 sums.
        QCOMPARE(rec->pageCount(), 2);
        QVERIFY(texts(*rec, 1).contains("21. "));
        QVERIFY(!texts(*rec, 1).contains("22. "));
        const QStringList page2 = reportprobe::piecesOnPage(*rec, 2);
        QCOMPARE(page2.mid(0, 4),
                 (QStringList{"\"Algebra Test\" 48,36 Times 12 wrap 560 p2",
                              "\"Page 2\" 511,36 Times 12 p2",
                              "\"" + Rule125 + "\" 48,44 Times 12 p2",
                              "\"22. \" 48,60 Times 12 p2"}));
    }

    // An answer too long for the leader's dots goes on a line of its own 20 below the
    // leader, from the question's x 126, its mark after it; the sum takes 20 more, which
    // the page break allows for.
    void answersTooLongForTheDotsMoveBelowTheLeader() {
        Module1 m;
        paper(m, 40);
        m.FileStatus = PaperStatus::AScript;
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).YA = QStringLiteral("12x^2y^3 - 14xy + 7x - 3y + 25 - 9x^3 + 16y^2 - 8x");
        auto rec = reportprobe::page();
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        const QStringList page1 = reportprobe::piecesOnPage(*rec, 1);
        const int first = page1.indexOf("\"1. \" 48,156 Times 12");
        QVERIFY(first >= 0);
        QCOMPARE(page1.mid(first + 3, 4),
                 (QStringList{"\"Ans: ...........................  [2]\" 328,160 Times 12",
                              "\"12x\" 126,180 Times 12", "\"2\" 145,177 Times 10",
                              "\"y\" 151,180 Times 12"}));
        QVERIFY(page1.contains("\"\u2713\" 412,180 Zapf Dingbats 12 red"));
        QVERIFY(page1.contains("\"" + Rule125 + "\" 48,188 Times 12"));
        // Page 1 holds the sums from 156 while 156 + 48k + 24 <= 737: 12 sums.
        QVERIFY(texts(*rec, 1).contains("12. "));
        QVERIFY(!texts(*rec, 1).contains("13. "));
        QCOMPARE(texts(*rec, 2).value(3), QStringLiteral("13. "));
    }

    // An answer that fits the leader's dots but not the dots and its tick or cross moves
    // to a line of its own 20 below the leader, from x 126, its mark after it; without a
    // mark, or with room for its mark, it stays above the dots.
    void anAnswerMovesWhenItsMarkDoesNotFit_data() { markroom::addRows(); }
    void anAnswerMovesWhenItsMarkDoesNotFit() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, tick);
        QFETCH(bool, moves);
        Module1 m;
        answeredSum(m, topic, typed, PaperStatus::AScript, tick);
        int y = 0;
        // Right of the question's head, the answer leader left out.
        QStringList drawn = rowPieces(m, 1, &y, 126, false);
        drawn.removeIf(
            [](const QString& piece) { return piece.section(u'"', 1, 1).trimmed().isEmpty(); });
        QVERIFY(!drawn.isEmpty());
        // Question line 100, leader 104, a moved line 124.
        QCOMPARE(y, moves ? 124 : 104);
        const int answerX = topic == ExpressionsTopicCode ? 358 : 280;
        const QString start = QStringLiteral(" %1,").arg(moves ? 126 : answerX);
        QVERIFY2(drawn.first().contains(start), qPrintable(drawn.first()));
        const int baseline = moves ? 124 : 100;
        QVERIFY2(drawn.first().contains(QStringLiteral(",%1 ").arg(baseline - 3)) ||
                     drawn.first().contains(QStringLiteral(",%1 ").arg(baseline)),
                 qPrintable(drawn.first()));
        QCOMPARE(drawn.last().endsWith(QStringLiteral(" red")), !tick.isEmpty());
        if (!tick.isEmpty())
            QVERIFY2(drawn.last().contains(QStringLiteral(",%1 ").arg(baseline)),
                     qPrintable(drawn.last()));
    }

    void copiesAreCompleteAndShareTheStamp() {
        Module1 m;
        paper(m, 40);
        auto rec = reportprobe::page();
        rec->setPrintChoice(2, 1, 9999);
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        QCOMPARE(rec->pageCount(), 4);
        QCOMPARE(texts(*rec, 3).first(), QStringLiteral("Hill School"));
        QCOMPARE(texts(*rec, 4).count("Page 2"), 1);
        QCOMPARE(texts(*rec).count(Stamp), 4);
        QCOMPARE(texts(*rec).count("1. "), 2);
    }

    void answerKeyIsDue_data() {
        QTest::addColumn<bool>("preparing");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("keyWithScript");
        QTest::addColumn<bool>("due");
        QTest::newRow("preparing, box ticked") << true << true << "" << 0 << true;
        QTest::newRow("preparing, box clear") << true << false << "" << 1 << false;
        QTest::newRow("handed-up script asking for it") << false << true << "AScript" << 1 << true;
        QTest::newRow("handed-up script not asking") << false << true << "AScript" << 0 << false;
        QTest::newRow("script still being sat") << false << true << "PartAScpt" << 1 << false;
    }
    void answerKeyIsDue() {
        QFETCH(bool, preparing);
        QFETCH(bool, ticked);
        QFETCH(QString, status);
        QFETCH(int, keyWithScript);
        QFETCH(bool, due);
        Module1 m;
        m.FileStatus = TestPaperDocument::StatusFromText(status);
        m.PAnsKeyRec = keyWithScript;
        PaperPrintForm form;
        form.preparing = preparing;
        form.answerKeyTicked = ticked;
        QCOMPARE(AnswerKeyPrint::Due(m, form), due);
    }

    // Seven answers in rows of three, three and one; a row holding a fraction is deeper.
    void answerKeyLayout() {
        Module1 m;
        paper(m, 7);
        m.slot(2).Topic = 8;
        m.slot(2).Ans10 = QStringLiteral("3a^2b^1c^5");
        m.slot(3).Ans10 = QStringLiteral("x^2 + 5x");
        m.slot(4).Topic = 10;
        m.slot(4).Ans10 = QStringLiteral(" 3 ");
        m.slot(4).Ans20 = QStringLiteral("1");
        m.slot(5).Topic = 10;
        m.slot(5).tq1 = QStringLiteral("-");
        m.slot(5).Ans10 = QStringLiteral("2a");
        m.slot(5).Ans20 = QStringLiteral("3b");
        m.slot(6).Topic = 0; // an empty cell
        auto rec = reportprobe::page();
        Graphics g(rec);
        PaperPrintForm form;
        form.preparing = true;
        QCOMPARE(PaperPrintout::LayOut(g, m, form, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        QCOMPARE(rec->pageCount(), 2);
        const QStringList expected{
            "\"Name: Ann\" 48,36 Times 12 p2",
            "\"Class: 7B\" 300,36 Times 12 p2",
            "\"Algebra Test - Answers\" 48,52 Times 12 wrap 560 p2",
            "\"Page 2\" 511,52 Times 12 p2",
            "\"" + Rule125 + "\" 48,60 Times 12 p2",
            "\"1. \" 48,76 Times 12 p2",
            "\"5a\" 76,76 Times 12 p2",
            "\"2. \" 214,76 Times 12 p2",
            "\"3a\" 242,76 Times 12 i p2",
            "\"2\" 255,73 Times 10 p2",
            "\"b\" 260,76 Times 12 i p2",
            "\"c\" 267,76 Times 12 i p2",
            "\"5\" 274,73 Times 10 p2",
            "\"3. \" 380,76 Times 12 p2",
            "\"x\" 408,76 Times 12 p2",
            "\"2\" 415,73 Times 10 p2",
            "\" + 5x\" 421,76 Times 12 p2",
            "\"4. \" 48,92 Times 12 p2",
            "\"3\" 76,92 Times 12 p2",
            "\"5. \" 214,92 Times 12 p2",
            // the sign, then the fraction 2 further on, clear of the sign
            "\"-\" 242,92 Times 12 p2",
            "\"2a\" 250,87 Times 9 u p2",
            "\"3b\" 250,96 Times 9 p2",
            // the row held a fraction: 22 lower
            "\"7. \" 48,114 Times 12 p2",
            "\"5a\" 76,114 Times 12 p2",
            "\"STAMP\" 48,756 Times 8 p2",
        };
        QCOMPARE(reportprobe::piecesOnPage(*rec, 2), expected);
        QCOMPARE(m.slot(4).Ans10, QStringLiteral("3"));
    }

    // The script follows the order chosen on screen; the key follows the paper: the
    // candidate's order when one is stored and the paper does not ask for its own order
    // back, the examiner's otherwise.
    void keyOrder_data() {
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<int>("revert");
        QTest::addColumn<int>("popup");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("key");
        const QStringList candidates{"3a", "1a", "2a"};
        const QStringList examiners{"1a", "2a", "3a"};
        QTest::newRow("candidate's order shown") << true << 0 << 0 << candidates << candidates;
        QTest::newRow("examiner's order shown") << true << 0 << 1 << examiners << candidates;
        QTest::newRow("order turned back, candidate's shown")
            << true << 1 << 0 << candidates << examiners;
        QTest::newRow("order turned back, examiner's shown")
            << true << 1 << 1 << examiners << examiners;
        QTest::newRow("no order stored") << false << 0 << 0 << examiners << examiners;
    }
    void keyOrder() {
        QFETCH(bool, shuffled);
        QFETCH(int, revert);
        QFETCH(int, popup);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, key);
        Module1 m;
        paper(m, 3);
        m.FileStatus = PaperStatus::AScript;
        m.PAnsKeyRec = 1;
        m.RvtQOrderRec = revert;
        for (int i = 1; i <= 3; ++i) {
            m.slot(i).Ans10 = QStringLiteral("%1a").arg(i);
            m.slot(i).YA = QStringLiteral("%1a").arg(i);
            m.slot(i).QOrder = shuffled ? (i == 1 ? 3 : i - 1) : 0;
        }
        auto rec = reportprobe::page();
        Graphics g(rec);
        PaperPrintForm form;
        form.checkingScripts = true;
        form.displayOrder = popup;
        QCOMPARE(PaperPrintout::LayOut(g, m, form, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        QStringList printedTyped, printedKey;
        for (const auto& r : rec->strings()) {
            if (r.text.size() == 2 && r.text.endsWith(u'a'))
                (r.page == 1 ? printedTyped : printedKey) << r.text;
        }
        QCOMPARE(printedTyped, typed);
        QCOMPARE(printedKey, key);
    }

    // The instructions are measured in the type that draws them: the first sum starts
    // below their last line, far enough for a raised numerator (16 above the question
    // line) to clear that line's descenders.
    void firstSumStartsBelowTheInstructions() {
        Module1 m;
        paper(m, 1);
        m.Instructions = QStringLiteral("Answer every question. Show no working. ").repeated(6);
        auto rec = reportprobe::page();
        Graphics g(rec);
        QCOMPARE(PaperPrintout::LayOut(g, m, PaperPrintForm{}, Stamp, 612, 792), PaperPrintout::Layout::Drawn);
        Graphics measure(rec);
        measure.TextFont = QStringLiteral("Times");
        measure.TextSize = 12;
        const double height = measure.StringHeight(m.Instructions, 560);
        QVERIFY(height > 2 * measure.TextHeight());
        const double lastLine = 148 + height - measure.TextHeight();
        const auto first = reportprobe::find(*rec, "1. ");
        QCOMPARE(first.y, double(ToInteger(lastLine + 24)));
        QVERIFY(first.y - 16 > lastLine + QFontMetricsF(FontMapper::font(measure.style())).descent());
    }

    // A range that begins after the paper's last page prints nothing at all.
    void rangePastTheEndPrintsNothing() {
        Module1 m;
        paper(m, 3);
        RecordingPrintService service;
        ScopedPrintService scoped(service);
        service.preparePage = [](RecordingPrintPage& p) {
            p.setWidthFunction(&reportprobe::halfSize);
            p.setPrintChoice(1, 3, 4);
        };
        Random random(randomSource());
        const PaperPrintout::Result r = PaperPrintout::Print(m, PaperPrintForm{}, random);
        QCOMPARE(r.outcome, PaperPrintout::Outcome::Failed);
        QCOMPARE(r.message, PaperPrintout::BeforeRangeMessage());
        QCOMPARE(service.lastPage->end(), RecordingPrintPage::End::Aborted);
    }

    // Through the real printer path into PDF files (kept in the folder TQ_PAPER_PDF_DIR
    // names, for a look): a paper being prepared with its key, and a marked script of
    // every topic with its key, each with as many pages as the recording shows.
    void printedToPdf_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("sums");
        QTest::newRow("paper with key") << "ReadyTest" << 30;
        QTest::newRow("marked script with key") << "AScript" << 12;
    }
    void printedToPdf() {
        QFETCH(QString, status);
        QFETCH(int, sums);
        Module1 m;
        paper(m, sums);
        m.FileStatus = TestPaperDocument::StatusFromText(status);
        m.PAnsKeyRec = 1;
        m.Dura = 5400;
        m.TotalMarks = 2 * sums;
        m.Score = sums;
        m.score1 = 50;
        m.Instructions = QStringLiteral("Answer all the questions.\nWrite each answer in its simplest form.");
        for (int i = 1; i <= sums; ++i) {
            SumSlot& s = m.slot(i);
            s.Tick = i % 2 ? QStringLiteral("Tick") : QStringLiteral("Cross");
            if (i % 3 == 1) {
                s.Topic = 8;
                s.Q1 = QStringLiteral("2a^3 x 3a^2b");
                s.Ans10 = QStringLiteral("6a^5b^1");
                s.YA = i % 2 ? QStringLiteral("6a^5b") : QStringLiteral("6a^6b");
            } else if (i % 3 == 2) {
                s.Topic = 10;
                s.Af1 = QStringLiteral("3a");
                s.Af2 = QStringLiteral("4");
                s.Cf1 = QStringLiteral("a");
                s.Cf2 = QStringLiteral("4");
                s.Q = QStringLiteral("+");
                s.Ans10 = QStringLiteral(" a ");
                s.Ans20 = QStringLiteral("1");
                s.YA = i % 2 ? QStringLiteral("a") : QStringLiteral("/3a/4");
            }
        }
        PaperPrintForm form;
        form.preparing = status == QLatin1String("ReadyTest");
        form.checkingScripts = !form.preparing;

        RecordingPrintService recording;
        {
            ScopedPrintService scoped(recording);
            Module1 copy = m;
            Random random(randomSource());
            QCOMPARE(PaperPrintout::Print(copy, form, random).outcome, PaperPrintout::Outcome::Printed);
        }
        const QString keep = qEnvironmentVariable("TQ_PAPER_PDF_DIR");
        QTemporaryDir temp;
        const QString file = (keep.isEmpty() ? temp.path() : keep) + QLatin1Char('/') +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                             QStringLiteral(".pdf");
        PdfPrintService pdf(file);
        ScopedPrintService scoped(pdf);
        Random random(randomSource());
        QCOMPARE(PaperPrintout::Print(m, form, random).outcome, PaperPrintout::Outcome::Printed);
        QVERIFY(recording.lastPage->pageCount() >= 2);
        QCOMPARE(pdfPages(file), recording.lastPage->pageCount());
    }

    void printJobOutcomes() {
        Module1 m;
        paper(m, 3);
        m.UndMenuActive = UndoKind::Typing;
        RecordingPrintService service;
        ScopedPrintService scoped(service);
        ScriptedRandomSource draws({7, 42});
        Random random(draws);

        service.cancelPrint = true;
        PaperPrintout::Result r = PaperPrintout::Print(m, PaperPrintForm{}, random);
        QCOMPARE(r.outcome, PaperPrintout::Outcome::Cancelled);
        QVERIFY(r.message.isEmpty());
        QCOMPARE(m.UndMenuActive, UndoKind::Typing);
        QCOMPARE(service.copiesAsked, PrintCopies::ByProgram);

        service.cancelPrint = false;
        service.preparePage = [](RecordingPrintPage& p) { p.setWidthFunction(&reportprobe::halfSize); };
        r = PaperPrintout::Print(m, PaperPrintForm{}, random);
        QCOMPARE(r.outcome, PaperPrintout::Outcome::Printed);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QVERIFY(service.lastPage->succeeded());
        const auto stamp = reportprobe::find(*service.lastPage, "STAMP");
        QCOMPARE(stamp.page, 0); // the real stamp, not the test's
        QCOMPARE(service.lastPage->strings().last().text.left(17), QStringLiteral("TermoQuill Test: "));

        service.paper = QSizeF(612, 110);
        r = PaperPrintout::Print(m, PaperPrintForm{}, random);
        QCOMPARE(r.outcome, PaperPrintout::Outcome::Failed);
        QCOMPARE(r.message, PaperPrintout::TooShortMessage());
        QCOMPARE(service.lastPage->end(), RecordingPrintPage::End::Aborted);

        service.paper.reset();
        service.preparePage = [](RecordingPrintPage& p) { p.setFailing(true); };
        r = PaperPrintout::Print(m, PaperPrintForm{}, random);
        QCOMPARE(r.outcome, PaperPrintout::Outcome::Failed);
        QCOMPARE(r.message, PaperPrintout::FailedMessage());
    }

    void stampHasALetterAndANumber() {
        ScriptedRandomSource draws({77, 5});
        Random random(draws);
        QCOMPARE(PaperPrintout::Stamp(QDate(2026, 12, 17), random).section(u' ', -1), QStringLiteral("M5"));
    }

    // While sitting, the candidate can leave after a print, printed or cancelled.
    void printingWhileSittingShowsTheCandidatesQuit() {
        Module1& m = module1();
        paper(m, 1);
        RecordingPrintService service;
        service.cancelPrint = true;
        ScopedPrintService scoped(service);
        TestWindow* w = TestWindow::instance();
        w->setUp(ActivityMode::SitTest);
        w->pushButton("CandidateQuit").SetVisible(false);
        w->pushButton("PrintAScript").SetEnabled(true);
        w->pushButton("PrintAScript").Push();
        QCOMPARE(service.log, QStringList{"print:"});
        QVERIFY(w->pushButton("CandidateQuit").Visible());
    }
};

QTEST_MAIN(TestPaperPrintout)
#include "tst_paperprintout.moc"
