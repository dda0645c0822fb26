// A candidate's sitting in the test window, driven through its controls: the paper read
// from a file, the name, Start, moving between sums, answers typed and marked, the order
// saved and restored, and the answer being typed as its canvas draws it.

#include "sittingfixture.h"
#include "longindexrows.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "practice/typing.h"
#include "support/recordinggraphicsbackend.h"
#include "support/stateprobe.h"
#include "testpaper/sittingcanvases.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace tq;

namespace {

const QString StartText =
    QStringLiteral("Enter your answer or press the Up Arrow key to go to the next sum.");

} // namespace

class TestSittingAnswers : public QObject, public SittingFixture {
    Q_OBJECT

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

    // From the paper read to Start: waiting for a name, then answering at position 1 of
    // a drawn order, the paper at its top.
    void startShowsTheFirstPosition() {
        TestWindow* w = openPaper();
        QVERIFY(w);
        Module1& m = module1();
        QCOMPARE(alert(w), QStringLiteral("Please enter your name and click the 'Start' Button."));
        QVERIFY(!w->pushButton("StartButton").Enabled());
        QVERIFY(!w->textField("Answer1").Enabled());
        QTest::keyClicks(lineEditOf(w->textField("NameSpField")), QStringLiteral("Ann"));
        QVERIFY(w->pushButton("StartButton").Enabled());
        w->pushButton("StartButton").Push();
        QVERIFY(!w->pushButton("StartButton").Enabled());
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeMultiple));
        QCOMPARE(w->textField("TextField1").Text(), QStringLiteral("1"));
        QCOMPARE(m.ActiveNr, 1);
        QVERIFY(m.slot(1).QOrder >= 1);
        QCOMPARE(SittingMarker::ShownSum(m), m.slot(1).QOrder);
        QVERIFY(w->textField("Answer1").Enabled());
        QVERIFY(lineEditOf(w->textField("NameSpField"))->isReadOnly());
        QVERIFY(w->pushButton("OKButton1").Enabled());
        QCOMPARE(m.yDocFirstLine, 48);
        QCOMPARE(w->scrollBar("ScrollBar1").Value(), 0);
        QCOMPARE(alert(w), StartText);
        QVERIFY(m.TextHasChanged); // the order drawn is part of the script
    }

    // A dash typed on a keyboard that has one, or pasted from the question, is a minus:
    // the answer is kept and marked as the same answer typed with "-".
    void dashIsAMinus_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("entered");
        for (const bool typed : {false, true}) {
            const QByteArray how = typed ? "typed " : "pasted ";
            QTest::newRow(how + "en dash") << typed << QStringLiteral("\u20138x");
            QTest::newRow(how + "minus sign") << typed << QStringLiteral("\u22128x");
        }
    }

    void dashIsAMinus() {
        QFETCH(bool, typed);
        QFETCH(QString, entered);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        const int k = SittingMarker::ShownSum(m);
        QLineEdit* edit = lineEditOf(w->textField("Answer1"));
        edit->setFocus();
        typing::enter(edit, entered, typed);
        QCOMPARE(edit->text(), QStringLiteral("-8x"));
        w->pushButton("OKButton1").Push();
        const QString kept = m.slot(k).YA;
        const QString tick = m.slot(k).Tick;
        SittingMarker::mark(m, k, QStringLiteral("-8x"));
        QCOMPARE(m.slot(k).YA, kept);
        QCOMPARE(m.slot(k).Tick, tick);
        QVERIFY(!kept.isEmpty());
    }

    // The whole walk: every position, right answers on odd positions and wrong ones on
    // even, moved on with the Up Arrow; the marks and the score; the order and answers
    // saved as a partly answered script and read back.
    void walkMarksEveryTopic() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        QVERIFY(m.N >= 12);
        QSet<int> topics;
        int right = 0;
        double marks = 0;
        for (int p = 1; p <= m.N; ++p) {
            QCOMPARE(m.ActiveNr, p);
            QCOMPARE(w->textField("TextField1").Text(), Str(p));
            const int s = SittingMarker::ShownSum(m);
            topics.insert(m.slot(s).Topic);
            const bool wantRight = p % 2 == 1;
            const QStringList accepted = m_accepted.at(s);
            answer(w, wantRight ? accepted.last() : QStringLiteral("9z"));
            QCOMPARE(m.slot(s).Tick, wantRight ? QStringLiteral("Tick") : QStringLiteral("Cross"));
            QVERIFY(!m.slot(s).YA.isEmpty());
            QVERIFY(w->pushButton("HandUp").Enabled());
            if (wantRight) {
                ++right;
                marks += m.slot(s).Marks;
            }
            QCOMPARE(alert(w), SittingMarker::guidanceAfterMark(p, m.N));
            QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
        }
        QCOMPARE(topics, (QSet<int>{2, 8, 10}));
        QCOMPARE(m.ActiveNr, m.N); // Up at the last position stays
        QCOMPARE(m.Score2, right);
        QCOMPARE(m.Score, ToInteger(marks));
        QVERIFY(m.TextHasChanged);

        // Back down to position 1: the box shows the kept answer.
        for (int p = m.N; p > 1; --p)
            QTest::keyClick(lineEditOf(w->textField("TextField1")), Qt::Key_Down);
        QCOMPARE(m.ActiveNr, 1);
        QCOMPARE(w->textField("Answer1").Text(), m.slot(SittingMarker::ShownSum(m)).YA);
        QCOMPARE(alert(w), QStringLiteral("You may check your answer and edit it if necessary."));

        // Saved as a partly answered script, under the name with the candidate's.
        const QString script = path(QStringLiteral("Algebra(Ann Lee).tqt"));
        m_dialogs.saveAnswer = FolderItem(script);
        tick(w, 125);
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        QCOMPARE(m_dialogs.proposedName, QStringLiteral("Algebra(Ann Lee).tqt"));
        QCOMPARE(m.FileStatus, PaperStatus::PartAScpt);
        QVERIFY(!m.TextHasChanged);
        QList<int> order;
        QStringList answers, ticks;
        for (int i = 1; i <= m.N; ++i) {
            order << m.slot(i).QOrder;
            answers << m.slot(i).YA;
            ticks << m.slot(i).Tick;
        }

        // Read back into a fresh sitting: it resumes at once, in the same order.
        WindowRegistry::discardAll();
        m = Module1();
        TestWindow* again = TestWindow::instance();
        again->setUp(ActivityMode::SitTest);
        m.Document2 = FolderItem(script);
        QVERIFY(again->openTheFile());
        QCOMPARE(alert(again), QStringLiteral("Please continue with the test."));
        QCOMPARE(m.RecElapsedT, 125);
        for (int i = 1; i <= m.N; ++i) {
            QCOMPARE(m.slot(i).QOrder, order.at(i - 1));
            QCOMPARE(m.slot(i).YA, answers.at(i - 1));
            QCOMPARE(m.slot(i).Tick, ticks.at(i - 1));
        }
        QCOMPARE(m.ActiveNr, 1);
        QCOMPARE(SittingMarker::ShownSum(m), order.first());
        QCOMPARE(again->textField("Answer1").Text(), answers.at(order.first() - 1));
        QVERIFY(again->textField("Answer1").Enabled());
        // The clock counts on from the time saved.
        tick(again, 175);
        QCOMPARE(m.ElapsedTime, 300);
        QCOMPARE(again->textField("TimerMin").Text(), QStringLiteral("5"));
    }

    // The question number: digits only, a number beyond the paper brings back the
    // current one, the little arrows drop unmarked typing.
    void questionNumberAndArrows() {
        TestWindow* w = startSitting(600, 0);
        QVERIFY(w);
        Module1& m = module1();
        QLineEdit* number = lineEditOf(w->textField("TextField1"));
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("x3"));
        QCOMPARE(m.ActiveNr, 3);
        QCOMPARE(w->textField("TextField1").Text(), QStringLiteral("3"));
        w->textField("TextField1").SetText(QStringLiteral("99"));
        QCOMPARE(w->textField("TextField1").Text(), QStringLiteral("3"));
        QCOMPARE(m.ActiveNr, 3);
        w->textField("TextField1").SetText(QStringLiteral("07"));
        QCOMPARE(w->textField("TextField1").Text(), QStringLiteral("7"));
        // Typing starts the undo; the little arrow drops the typing.
        type(w, QStringLiteral("4a"));
        QCOMPARE(m.KeepStartNr, 7);
        QCOMPARE(m.UndMenuActive, UndoKind::Typing);
        w->LittleArrows1_Up();
        QCOMPARE(m.ActiveNr, 8);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QCOMPARE(w->textField("Answer1").Text(), QString());
        w->LittleArrows1_Down();
        QCOMPARE(m.ActiveNr, 7);
        QCOMPARE(w->textField("Answer1").Text(), QString()); // never marked, nothing kept
        QCOMPARE(alert(w), QStringLiteral("Please key in your answer and click OK."));
        // The topic's keys never reach the box.
        const int topic = m.slot(7).Topic;
        type(w, QStringLiteral("[a/b^c(]"));
        QString expected = QStringLiteral("abc");
        if (topic == ExpressionsTopicCode)
            expected = QStringLiteral("ab^c");
        else if (topic == IndicesTopicCode)
            expected = QStringLiteral("ab^c(");
        else
            expected = QStringLiteral("a/bc(");
        QCOMPARE(w->textField("Answer1").Text(), expected);
    }

    // Undo Typing after OK puts back the answer with its mark and the score.
    void undoTypingRestoresTheMark() {
        TestWindow* w = startSitting(600, 0);
        QVERIFY(w);
        Module1& m = module1();
        answer(w, m_accepted.at(1).first());
        QCOMPARE(m.slot(1).Tick, QStringLiteral("Tick"));
        const int score = m.Score;
        QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
        QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Down);
        QCOMPARE(w->textField("Answer1").Text(), m.slot(1).YA);
        answer(w, QStringLiteral("9z"));
        QCOMPARE(m.slot(1).Tick, QStringLiteral("Cross"));
        QCOMPARE(m.Score, 0);
        QCOMPARE(m.UndMenuActive, UndoKind::Typing);
        w->UndoTyping();
        QCOMPARE(m.slot(1).Tick, QStringLiteral("Tick"));
        QCOMPARE(m.Score, score);
        QCOMPARE(w->textField("Answer1").Text(), m.slot(1).YA);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QVERIFY(m.TextHasChanged);
    }

    // A "^1" typed in front of an expression answer is cut out before the check for a
    // leading "^": what is left is marked; a lone "^1" leaves the sum unanswered; any
    // other "^" in front is refused.
    void strayIndexOne_data() {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("message"); // empty: the guidance after a mark
        QTest::newRow("^1a for a") << "a" << "^1a" << "Tick" << "";
        QTest::newRow("^1-25x for -25x") << "-25x" << "^1-25x" << "Tick" << "";
        QTest::newRow("^1 alone") << "a" << "^1" << "" << "";
        QTest::newRow("^2a") << "2a" << "^2a" << "Cross"
                             << "Error in answer - No number or letter before '^' sign.";
    }

    void strayIndexOne() {
        QFETCH(QString, accepted);
        QFETCH(QString, typed);
        QFETCH(QString, tick);
        QFETCH(QString, message);
        TestWindow* w = startAtExpressionSum();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        m.slot(s).Ans10 = m.slot(s).Ans20 = accepted;
        confirmWrongAnswer(w, s); // a refusal keeps this cross
        answer(w, typed);
        QCOMPARE(m.slot(s).Tick, tick);
        QCOMPARE(m.Score2, tick == QStringLiteral("Tick") ? 1 : 0);
        QCOMPARE(alert(w), message.isEmpty() ? SittingMarker::guidanceAfterMark(1, m.N) : message);
    }

    // The answer being typed, on its canvas under the paper: indices of many digits are
    // drawn as typed, whole and raised, the text after each following it.
    void typedAnswerWithLongIndices_data() { longindex::addRows(); }

    void typedAnswerWithLongIndices() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QStringList, indices);
        QFETCH(QString, joined);
        TestWindow* w = startSitting(600, 0);
        QVERIFY(w);
        Module1& m = module1();
        int s = 1;
        while (s < m.N && m.slot(s).Topic != topic)
            ++s;
        QCOMPARE(m.slot(s).Topic, topic);
        w->textField("TextField1").SetText(Str(s));
        QCOMPARE(SittingMarker::ShownSum(m), s);
        type(w, typed);
        QCOMPARE(m.Y1, typed);
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        Graphics g(rec);
        (void)SittingCanvases::typedAnswer(g, m, true, 283, 31);
        const QString fault = longindex::answerFault(rec->strings(), joined, indices);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!longindex::showsConvertedDigits(rec->texts()));
        QCOMPARE(rec->strings().first().x, 5.0);
    }
};

QTEST_MAIN(TestSittingAnswers)
#include "tst_sittinganswers.moc"
