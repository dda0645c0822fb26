// A candidate's sitting in the test window, driven through its controls: a paper read
// from a file, the name, Start, moving between sums, answers typed and marked, the
// order saved and restored, the clock on a fake clock up to time-up, hand-up, the
// candidate's quit, and every save that does not happen.

#include "../state/fakefiledialogs.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "support/recordingalertsink.h"
#include "support/recordinggraphicsbackend.h"
#include "platform/text.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "testpaper/activityswitch.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/paperprintout.h"
#include "testpaper/paperview.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingcanvases.h"
#include "testpaper/sittingmarker.h"
#include "testpaper/testwindow.h"
#include "longindexrows.h"
#include "sittingpaper.h"
#include "windowdoubles.h"
#include "windowpixels.h"
#include "practice/typing.h"
#include "support/fakeclock.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace tq;

namespace {

const QString StartText =
    QStringLiteral("Enter your answer or press the Up Arrow key to go to the next sum.");
const QString MarkedText =
    QStringLiteral("Your test paper has been marked. You can print a copy.");

// What the question (Canvas4), hint (Canvas3) and answer (Canvas5) canvases draw.
enum class CanvasLook {
    Answering,  // the question and the typed answer in their frames, the hint inked
    EmptyBoxes, // before Start: the white boxes in their frames, empty, and no hint
    Outside,    // outside the sitting: no question, no hint, the answer without a frame
    Unlooked,   // only that nothing stale is on screen
};

// The stages of one run, from a sitting to the next candidate's and on to preparing.
struct CanvasStage {
    const char* name;
    CanvasLook look;
    const char* shot; // the screenshot's name, or none
};
constexpr CanvasStage CanvasStages[] = {
    {"sitting", CanvasLook::Answering, "1-sitting"},
    {"handed up", CanvasLook::Unlooked, nullptr},
    {"the paper opened again", CanvasLook::EmptyBoxes, nullptr},
    {"checking, no script", CanvasLook::Outside, nullptr},
    {"checking a script", CanvasLook::Outside, "2-checking"},
    {"the next candidate's paper", CanvasLook::EmptyBoxes, "3-next-candidate"},
    {"preparing", CanvasLook::Outside, "4-preparing"},
    {"preparing, shown again", CanvasLook::Unlooked, nullptr},
};

} // namespace

class TestSitting : public QObject {
    Q_OBJECT

private:
    WindowDoubles m_doubles;
    RecordingAlertSink& m_alerts = m_doubles.alerts;
    FakeClock& m_clock = m_doubles.clock;
    FakeFileDialogs& m_dialogs = m_doubles.dialogs;
    QList<int>& m_loopEnds = m_doubles.loopEnds;
    std::unique_ptr<QTemporaryDir>& m_dir = m_doubles.dir;
    QList<QStringList> m_accepted;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A paper of every topic and level, shuffled for the candidate, 600 s long, written
    // to "Algebra.tqt" and opened in the sitting.
    TestWindow* openPaper(int dura = 600, int shuffle = 1) {
        Module1& m = module1();
        m_accepted = sitting::makePaper(m, 11);
        m.Dura = dura;
        m.RnQOrderRec = shuffle;
        const QString file = path(QStringLiteral("Algebra.tqt"));
        if (!sitting::writePaper(m, file))
            return nullptr;
        m = Module1();
        TestWindow* w = TestWindow::instance();
        w->setUp(ActivityMode::SitTest);
        m.Document2 = FolderItem(file);
        m.flag2 = PendingAction::None;
        if (!w->openTheFile())
            return nullptr;
        return w;
    }

    // Name typed, Start clicked.
    TestWindow* startSitting(int dura = 600, int shuffle = 1) {
        TestWindow* w = openPaper(dura, shuffle);
        if (!w)
            return nullptr;
        QTest::keyClicks(lineEditOf(w->textField("NameSpField")), QStringLiteral("Ann Lee"));
        w->textField("ClassSpField").SetText(QStringLiteral("2B"));
        w->textField("DateSpField").SetText(QStringLiteral("15 Jan 2026"));
        w->pushButton("StartButton").Push();
        return w;
    }

    // A paper in its own order started: position 1 shows its first sum, which is an
    // expression sum; null when it is not.
    TestWindow* startAtExpressionSum() {
        TestWindow* w = startSitting(600, 0);
        const Module1& m = module1();
        return w && m.slot(SittingMarker::ShownSum(m)).Topic == ExpressionsTopicCode ? w : nullptr;
    }

    void type(TestWindow* w, const QString& text) {
        QLineEdit* edit = lineEditOf(w->textField("Answer1"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    void answer(TestWindow* w, const QString& text) {
        type(w, text);
        w->pushButton("OKButton1").Push();
    }

    void tick(TestWindow* w, int elapsed) {
        m_clock.setTicks(qint64(module1().DuraUp) * 60 + qint64(elapsed) * 60);
        w->Timer3_Action();
    }

    QString alert(TestWindow* w) { return w->staticText("AlertText").Text(); }

    // A wrong answer confirmed with OK at sum s, for the typing that replaces it.
    void confirmWrongAnswer(TestWindow* w, int s) {
        answer(w, QStringLiteral("9z"));
        QCOMPARE(module1().slot(s).Tick, QStringLiteral("Cross"));
    }

    // The question, hint and answer canvases on screen against a fresh paint of the
    // whole window: "" when they agree, else where they differ.
    QString staleCanvases(TestWindow* w, const QString& when) {
        QWidget* frame = w->surface()->window();
        const QImage screen = pixels::onScreen(frame).convertToFormat(QImage::Format_RGB32);
        const QImage fresh = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != fresh.size())
            return when + QStringLiteral(": the screen is not the window's size");
        for (const char* name : {"Canvas4", "Canvas3", "Canvas5"}) {
            QWidget* c = w->canvas(QString::fromUtf8(name)).widget();
            const int differ =
                pixels::differing(screen, fresh, QRect(c->mapTo(frame, QPoint(0, 0)), c->size()));
            if (differ)
                return QStringLiteral("%1: %2 pixels of %3 are stale").arg(when).arg(differ).arg(name);
        }
        return QString();
    }

    // Takes the window of a started sitting to stage `stage` of CanvasStages from the
    // stage before it.
    void passCanvasStage(TestWindow* w, int stage) {
        Module1& m = module1();
        const QString paper = path(QStringLiteral("Algebra.tqt"));
        const QString script = path(QStringLiteral("Algebra(Ann Lee).tqt"));
        auto dontSave = [] {
            if (windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible())
                QuitDialogBox3::instance()->DontSavebutton_Action();
        };
        switch (stage) {
        case 0: // a wrong answer marked, the next one typed, the window on screen
            answer(w, QStringLiteral("9z"));
            QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
            type(w, QStringLiteral("3a^2b"));
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
            break;
        case 1:
            m_dialogs.saveAnswer = FolderItem(script);
            tick(w, 605);
            w->HandUp_Action();
            QCOMPARE(m.FileStatus, PaperStatus::AScript);
            break;
        case 2: // for the next candidate, still in the sitting
            m_dialogs.openAnswer = FolderItem(paper);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
            break;
        case 3:
            ActivitySwitch::Choose(SwitchCommand::CheckAScripts);
            dontSave();
            QCOMPARE(w->activity(), ActivityMode::CheckAScripts);
            break;
        case 4:
            m_dialogs.openAnswer = FolderItem(script);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.NameSp, QStringLiteral("Ann Lee"));
            break;
        case 5:
            ActivitySwitch::Choose(SwitchCommand::SitTest);
            QCOMPARE(w->activity(), ActivityMode::SitTest);
            m_dialogs.openAnswer = FolderItem(paper);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
            break;
        case 6: // the candidate's order drawn for the paper is a change the examiner may drop
            ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            dontSave();
            QCOMPARE(w->activity(), ActivityMode::PrepareTest);
            break;
        default:
            w->Hide();
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
            break;
        }
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        m_doubles.install();
    }
    void cleanupTestCase() { m_doubles.remove(); }
    void init() {
        m_doubles.reset();
    }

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

    // The clock on the fake clock: the times shown, and a 600 s paper timing up at 630.
    void clockTimesUpAfterThirtySeconds() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, QStringLiteral("9z"));
        const QList<QPair<int, QString>> shown = {
            {59, "0:0"}, {60, "0:1"}, {599, "0:9"}, {629, "0:10"}};
        for (const auto& [elapsed, text] : shown) {
            tick(w, elapsed);
            QCOMPARE(w->textField("TimerHr").Text() + ":" + w->textField("TimerMin").Text(), text);
            QCOMPARE(m.ElapsedTime, elapsed);
            QVERIFY(w->textField("Answer1").Enabled());
        }
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeMultiple));
        tick(w, 630);
        QCOMPARE(m_alerts.beeps, 1);
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeOff));
        QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
        QVERIFY(!w->textField("TextField1").Enabled());
        QVERIFY(!w->textField("Answer1").Enabled());
        QVERIFY(!w->pushButton("OKButton1").Enabled());
        QCOMPARE(m.ElapsedTime, 630);
        // The arrows still move, but offer no OK with the box shut, and the message stays
        // the time-up one, whether the sum moved to has an answer or not.
        w->LittleArrows1_Up();
        QCOMPARE(m.ActiveNr, 2);
        QVERIFY(!w->pushButton("OKButton1").Enabled());
        QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
        w->LittleArrows1_Down();
        QCOMPARE(m.ActiveNr, 1);
        QCOMPARE(w->textField("Answer1").Text(), m.slot(SittingMarker::ShownSum(m)).YA);
        QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
        // After time-up the script counts as changed: leaving asks first.
        QVERIFY(m.TextHasChanged);
        // Long papers: hours and minutes.
        m.Dura = 0;
        w->timer("Timer3").SetMode(Timer::ModeMultiple);
        tick(w, 3600);
        QCOMPARE(w->textField("TimerHr").Text() + ":" + w->textField("TimerMin").Text(),
                 QStringLiteral("1:0"));
        tick(w, 7325);
        QCOMPARE(w->textField("TimerHr").Text() + ":" + w->textField("TimerMin").Text(),
                 QStringLiteral("2:2"));
    }

    // A script read back with a time used near the largest number the file can hold (a
    // damaged file): the clock stops there and time is up, rather than running past it.
    void damagedTimeUsedStopsTheClockAtItsEnd() {
        Module1& m = module1();
        m_accepted = sitting::makePaper(m, 11);
        m.Dura = 600;
        m.FileStatus = PaperStatus::PartAScpt;
        m.NameSp = QStringLiteral("Ann Lee");
        m.ElapsedTime = std::numeric_limits<qint32>::max();
        const QString script = path(QStringLiteral("Algebra(Ann Lee).tqt"));
        QVERIFY(sitting::writePaper(m, script));
        m = Module1();
        TestWindow* w = TestWindow::instance();
        w->setUp(ActivityMode::SitTest);
        m.Document2 = FolderItem(script);
        QVERIFY(w->openTheFile());
        QCOMPARE(alert(w), QStringLiteral("Please continue with the test."));
        tick(w, 5);
        QCOMPARE(m.ElapsedTime, std::numeric_limits<int>::max());
        QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
        QVERIFY(!w->textField("Answer1").Enabled());
    }

    // Hand Up on a 600 s paper asks at 599 and hands up at once at 600; the script is
    // saved marked and shown with its score.
    void handUpAsksUntilTheDuration() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, m_accepted.at(SittingMarker::ShownSum(m)).first());
        tick(w, 599);
        w->HandUp_Action();
        QVERIFY(windowIsLive<ConfirmHandUp>() && ConfirmHandUp::instance()->Visible());
        QCOMPARE(ConfirmHandUp::instance()->staticText("ConfHandUp").Text(),
                 ConfirmHandUp::PlainQuestion());
        ConfirmHandUp::instance()->CancelButton_Action();
        QVERIFY(!windowIsLive<ConfirmHandUp>() || !ConfirmHandUp::instance()->Visible());
        QCOMPARE(m_dialogs.saveCalls, 0);

        tick(w, 600);
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
        w->HandUp_Action();
        QVERIFY(!windowIsLive<ConfirmHandUp>() || !ConfirmHandUp::instance()->Visible());
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QCOMPARE(m.HandUpFlag, true);
        QVERIFY(!m.TextHasChanged);
        QCOMPARE(alert(w), MarkedText);
        QVERIFY(w->pushButton("PrintAScript").Enabled());
        QVERIFY(!w->pushButton("HandUp").Enabled());
        QVERIFY(!w->textField("Answer1").Enabled());
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeOff));
        QCOMPARE(m.yDocFirstLine, 48);
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(QStringLiteral("script.tqt"))));
        QCOMPARE(back.FileStatus, PaperStatus::AScript);
        QCOMPARE(back.Score2, 1);
        // After the hand-up the quit asks nothing.
        w->CandidateQuit_Action();
        QCOMPARE(m_loopEnds.size(), 1);
    }

    // The hand-up dialog's Hand Up and the immediate hand-up, when the save does not
    // happen (dialog cancelled, or the write fails): no hand-up, the script still
    // unsaved, the failure reported and never "marked", and no quit.
    void handUpThatCannotSave_data() {
        QTest::addColumn<bool>("fails");   // else: the dialog is cancelled
        QTest::addColumn<bool>("atOnce");  // past the duration: no confirmation
        QTest::addColumn<bool>("quitting"); // the quit form of the confirmation
        for (bool fails : {false, true})
            for (bool atOnce : {false, true})
                for (bool quitting : {false, true}) {
                    if (atOnce && quitting)
                        continue;
                    QTest::addRow("%s%s%s", fails ? "write fails" : "dialog cancelled",
                                  atOnce ? ", at once" : ", confirmed",
                                  quitting ? ", quitting" : "")
                        << fails << atOnce << quitting;
                }
    }
    void handUpThatCannotSave() {
        QFETCH(bool, fails);
        QFETCH(bool, atOnce);
        QFETCH(bool, quitting);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        answer(w, m_accepted.at(s).first());
        const QString before = alert(w);
        tick(w, atOnce ? 605 : 300);
        m_dialogs.saveAnswer =
            fails ? FolderItem(path(QStringLiteral("no such folder/script.tqt"))) : FolderItem();
        if (atOnce) {
            w->HandUp_Action();
        } else {
            if (quitting)
                w->CandidateQuit_Action();
            else
                w->HandUp_Action();
            ConfirmHandUp* dialog = ConfirmHandUp::instance();
            QCOMPARE(dialog->staticText("ConfHandUp").Text(),
                     quitting ? ConfirmHandUp::QuitQuestion() : ConfirmHandUp::PlainQuestion());
            dialog->HandupButton_Action();
        }
        QCOMPARE(m_dialogs.saveCalls, 1);
        QCOMPARE(m_loopEnds.size(), 0);
        QCOMPARE(m.HandUpFlag, false);
        QVERIFY(m.TextHasChanged);
        QCOMPARE(m.flag2, PendingAction::None);
        QVERIFY(m.FileStatus != PaperStatus::AScript);
        QVERIFY(alert(w) != MarkedText);
        QCOMPARE(alert(w), before);
        QCOMPARE(m_alerts.messages.size(), fails ? 1 : 0);
        QVERIFY(w->pushButton("HandUp").Enabled());
        QVERIFY(!w->pushButton("PrintAScript").Enabled());
        QCOMPARE(m.slot(s).Tick, QStringLiteral("Tick"));
        QVERIFY(w->textField("Answer1").Enabled());
        // The answers are still there to be saved: a later save that works keeps them.
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("later.tqt")));
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(QStringLiteral("later.tqt"))));
        QCOMPARE(back.slot(s).YA, m.slot(s).YA);
        QCOMPARE(back.slot(s).Tick, QStringLiteral("Tick"));
    }

    // An answer typed and not confirmed with OK, still shown in the box when the paper is
    // handed up (after the confirmation, at once past the duration, from the quit) or
    // when the time is up: entered as OK enters it, marked, and in the script saved.
    // `retyped`: the sum had a confirmed wrong answer that the typing replaces.
    void unconfirmedAnswerIsEntered_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("retyped");
        for (const char* way : {"hand-up confirmed", "hand-up at once", "hand-up from the quit",
                                "time up"})
            for (bool retyped : {false, true})
                QTest::addRow("%s%s", way, retyped ? ", retyped" : "") << QString::fromUtf8(way)
                                                                      << retyped;
    }
    void unconfirmedAnswerIsEntered() {
        QFETCH(QString, way);
        QFETCH(bool, retyped);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        if (retyped)
            confirmWrongAnswer(w, s);
        const bool late = way == QStringLiteral("hand-up at once");
        tick(w, late ? 605 : 300);
        type(w, m_accepted.at(s).first());
        QVERIFY(w->textField("Answer1").Enabled());
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
        if (way == QStringLiteral("time up")) {
            tick(w, 630);
            QCOMPARE(m.slot(s).Tick, QStringLiteral("Tick"));
            QVERIFY(!m.slot(s).YA.isEmpty());
            QCOMPARE(m.Score2, 1);
            QVERIFY(!w->textField("Answer1").Enabled());
            QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
            // Nothing to undo once the time is up: the answers stay as entered.
            QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
            QCOMPARE(m_dialogs.saveCalls, 0);
            w->HandUp_Action();
        } else if (way == QStringLiteral("hand-up from the quit")) {
            w->CandidateQuit_Action();
            ConfirmHandUp::instance()->HandupButton_Action();
            QCOMPARE(m_loopEnds.size(), 1);
        } else {
            w->HandUp_Action();
            if (!late)
                ConfirmHandUp::instance()->HandupButton_Action();
        }
        QCOMPARE(m_dialogs.saveCalls, 1);
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QCOMPARE(m.slot(s).Tick, QStringLiteral("Tick"));
        QCOMPARE(m.Score2, 1);
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(QStringLiteral("script.tqt"))));
        QCOMPARE(back.slot(s).YA, m.slot(s).YA);
        QCOMPARE(back.slot(s).Tick, QStringLiteral("Tick"));
        QCOMPARE(back.Score2, 1);
        QCOMPARE(back.Score, ToInteger(m.slot(s).Marks));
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

    // An unconfirmed answer the checks refuse: a hand-up the candidate asks for stops and
    // shows why, as OK does, with nothing saved; at time-up it can no longer be mended,
    // and the box goes back to the answer kept.
    void unconfirmedAnswerRefused_data() {
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("hand-up") << false;
        QTest::newRow("time up") << true;
    }
    void unconfirmedAnswerRefused() {
        QFETCH(bool, timeUp);
        TestWindow* w = startAtExpressionSum();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        answer(w, QStringLiteral("9z"));
        const QString kept = m.slot(s).YA;
        tick(w, 300);
        type(w, QStringLiteral("3A"));
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
        if (timeUp) {
            tick(w, 630);
            QCOMPARE(w->textField("Answer1").Text(), kept);
            QCOMPARE(alert(w), QStringLiteral("Time's up. Please click 'Hand Up Paper'"));
        } else {
            w->HandUp_Action();
            ConfirmHandUp::instance()->HandupButton_Action();
            QCOMPARE(m_dialogs.saveCalls, 0);
            QVERIFY(!m.HandUpFlag);
            QCOMPARE(alert(w), QStringLiteral("There should only be lower case letters in the answer."));
            QCOMPARE(w->textField("Answer1").Text(), QStringLiteral("3A"));
            QVERIFY(w->textField("Answer1").Enabled());
            QVERIFY(w->pushButton("HandUp").Enabled());
            QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeMultiple));
        }
        QCOMPARE(m.slot(s).YA, kept);
        QCOMPARE(m.slot(s).Tick, QStringLiteral("Cross"));
    }

    // After a save the candidate types on as before: the box emptied stays empty for the
    // new answer, and Undo Typing takes the new typing back to the answer saved.
    void typingAfterASave() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        answer(w, QStringLiteral("9z"));
        const QString kept = m.slot(s).YA;
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        type(w, QStringLiteral("3a"));
        QCOMPARE(w->textField("Answer1").Text(), QStringLiteral("3a"));
        QCOMPARE(m.UndMenuActive, UndoKind::Typing);
        w->pushButton("OKButton1").Push();
        QVERIFY(m.slot(s).YA != kept);
        w->UndoTyping();
        QCOMPARE(m.slot(s).YA, kept);
        QCOMPARE(w->textField("Answer1").Text(), kept);
    }

    // An answer typed after a save and not yet entered is unsaved work: neither the
    // candidate's quit nor the close box lets it go unasked.
    void typedAnswerAfterASaveIsAskedFor() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        QVERIFY(!m.TextHasChanged);
        type(w, QStringLiteral("3a"));
        QVERIFY(m.TextHasChanged);
        QVERIFY(w->Event_CancelClose(false));
        QVERIFY(QuitDialogBox3::instance()->Visible());
        QuitDialogBox3::instance()->CancelButton_Action();
        w->CandidateQuit_Action();
        QCOMPARE(m_loopEnds.size(), 0);
        QVERIFY(QuitDialogBox3::instance()->Visible());
        QuitDialogBox3::instance()->CancelButton_Action();
        QCOMPARE(w->textField("Answer1").Text(), QStringLiteral("3a"));
    }

    // Every way of saving a script short of the hand-up: what the save does, and the
    // action asked for going on.  The save prompt's Save is pressed where it is asked.
    void saveBy(TestWindow* w, const QString& way) {
        if (way == QStringLiteral("File Save")) {
            ActivitySwitch::Save(false);
        } else if (way == QStringLiteral("File Save As")) {
            ActivitySwitch::Save(true);
        } else if (way == QStringLiteral("Don't Hand Up")) {
            w->HandUp_Action();
            ConfirmHandUp::instance()->DontHandup_Action();
        } else if (way == QStringLiteral("quit")) {
            // The quit offers the hand-up when some sum has an answer, else the prompt.
            w->CandidateQuit_Action();
            if (windowIsLive<ConfirmHandUp>() && ConfirmHandUp::instance()->Visible())
                ConfirmHandUp::instance()->DontHandup_Action();
            else
                QuitDialogBox3::instance()->SaveButton_Action();
        } else {
            if (way == QStringLiteral("close box"))
                QVERIFY(w->Event_CancelClose(false));
            else if (way == QStringLiteral("to Prepare"))
                ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            else if (way == QStringLiteral("to practice"))
                ActivitySwitch::Choose(SwitchCommand::Practice);
            else if (way == QStringLiteral("open"))
                ActivitySwitch::Choose(SwitchCommand::FileOpen);
            else
                QFAIL(qPrintable(way));
            QVERIFY(QuitDialogBox3::instance()->Visible());
            QuitDialogBox3::instance()->SaveButton_Action();
        }
    }
    static QStringList saveWays() {
        return {QStringLiteral("File Save"),  QStringLiteral("File Save As"),
                QStringLiteral("Don't Hand Up"), QStringLiteral("quit"),
                QStringLiteral("close box"),  QStringLiteral("to Prepare"),
                QStringLiteral("to practice"), QStringLiteral("open")};
    }
    // Whether the action the save was for went on (a quit, a switch, an open).
    bool wentOn(TestWindow* w, const QString& way) {
        if (way == QStringLiteral("quit") || way == QStringLiteral("close box"))
            return m_loopEnds.size() == 1;
        if (way == QStringLiteral("to Prepare"))
            return w->activity() == ActivityMode::PrepareTest;
        if (way == QStringLiteral("to practice"))
            return !TestWindow::isLive();
        if (way == QStringLiteral("open"))
            return m_dialogs.openCalls == 1;
        return false;
    }
    static bool goesOn(const QString& way) {
        return way != QStringLiteral("File Save") && way != QStringLiteral("File Save As") &&
               way != QStringLiteral("Don't Hand Up");
    }

    // An answer typed and not confirmed with OK is in the script whichever way it is
    // saved, entered as OK enters it (checked, marked, stored), and the action the save
    // was for goes on.  `retyped`: the typing replaces a confirmed wrong answer.
    void everySaveEntersTheTypedAnswer_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("retyped");
        for (const QString& way : saveWays())
            for (bool retyped : {false, true})
                QTest::addRow("%s%s", qPrintable(way), retyped ? ", retyped" : "")
                    << way << retyped;
    }
    void everySaveEntersTheTypedAnswer() {
        QFETCH(QString, way);
        QFETCH(bool, retyped);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        if (retyped)
            confirmWrongAnswer(w, s);
        tick(w, 300); // the time used is a change: every way out asks to save
        type(w, m_accepted.at(s).first());
        const QString script = path(QStringLiteral("script.tqt"));
        m_dialogs.saveAnswer = FolderItem(script);
        saveBy(w, way);
        QCOMPARE(m_dialogs.saveCalls, 1);
        QCOMPARE(m_alerts.messages, QStringList());
        QCOMPARE(wentOn(w, way), goesOn(way));
        Module1 back;
        QVERIFY(sitting::readPaper(back, script));
        QCOMPARE(back.FileStatus, PaperStatus::PartAScpt);
        QCOMPARE(back.slot(s).Tick, QStringLiteral("Tick"));
        QVERIFY(back.slot(s).YA != QStringLiteral("9z") && !back.slot(s).YA.isEmpty());
        QCOMPARE(back.Score2, 1);
        QCOMPARE(back.Score, ToInteger(back.slot(s).Marks));
        if (!goesOn(way)) {
            // The sitting goes on with the answer kept as saved.
            QCOMPARE(m.slot(s).YA, back.slot(s).YA);
            QCOMPARE(m.slot(s).Tick, QStringLiteral("Tick"));
            QVERIFY(w->textField("Answer1").Enabled());
            QVERIFY(!m.TextHasChanged);
        }
    }

    // A typed answer the checks refuse stops every save before a file is asked for or
    // written: the refusal shown as OK shows it, the answer kept and the box as typed, the
    // script on disk untouched and still marked unsaved, and nothing quit, switched or
    // opened.
    void everySaveStopsAtARefusedAnswer_data() {
        QTest::addColumn<QString>("way");
        for (const QString& way : saveWays())
            QTest::newRow(qPrintable(way)) << way;
    }
    void everySaveStopsAtARefusedAnswer() {
        QFETCH(QString, way);
        TestWindow* w = startAtExpressionSum();
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        answer(w, QStringLiteral("9z"));
        const QString kept = m.slot(s).YA;
        const QString script = path(QStringLiteral("script.tqt"));
        m_dialogs.saveAnswer = FolderItem(script);
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        QFile file(script);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray onDisk = file.readAll();
        file.close();
        tick(w, 300); // a later save would write another time used
        QVERIFY(m.TextHasChanged);
        type(w, QStringLiteral("3A"));
        saveBy(w, way);
        QCOMPARE(alert(w),
                 QStringLiteral("There should only be lower case letters in the answer."));
        QCOMPARE(w->textField("Answer1").Text(), QStringLiteral("3A"));
        QVERIFY(w->textField("Answer1").Enabled());
        QCOMPARE(m.slot(s).YA, kept);
        QCOMPARE(m.slot(s).Tick, QStringLiteral("Cross"));
        QCOMPARE(m_dialogs.saveCalls, 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), onDisk);
        file.close();
        QVERIFY(m.TextHasChanged);
        QVERIFY(!m.HandUpFlag);
        QCOMPARE(m.FileStatus, PaperStatus::PartAScpt);
        QVERIFY(!wentOn(w, way));
        QCOMPARE(m_loopEnds.size(), 0);
        QCOMPARE(m_dialogs.openCalls, 0);
        QCOMPARE(w->activity(), ActivityMode::SitTest);
        QVERIFY(TestWindow::isLive());
        QCOMPARE(m_alerts.messages, QStringList());
        // Nothing is left pending for a later save to resume.
        QVERIFY(m.flag2 == PendingAction::None || m.flag2 == PendingAction::SaveCancelled);
        QVERIFY(!windowIsLive<QuitDialogBox3>() || !QuitDialogBox3::instance()->Visible());
        QVERIFY(!windowIsLive<ConfirmHandUp>() || !ConfirmHandUp::instance()->Visible());
        // Mended, the answer goes in with the next save.
        type(w, QStringLiteral("3a"));
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        Module1 back;
        QVERIFY(sitting::readPaper(back, script));
        QCOMPARE(back.slot(s).YA, m.slot(s).YA);
        QVERIFY(back.slot(s).YA != kept);
    }

    // "Don't Hand Up" in the quit form quits only over a saved script.
    void dontHandUpQuitsOnlyWhenSaved_data() {
        QTest::addColumn<int>("outcome"); // 0 saved, 1 cancelled, 2 write fails
        QTest::newRow("saved") << 0;
        QTest::newRow("dialog cancelled") << 1;
        QTest::newRow("write fails") << 2;
    }
    void dontHandUpQuitsOnlyWhenSaved() {
        QFETCH(int, outcome);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, QStringLiteral("9z"));
        m_dialogs.saveAnswer =
            outcome == 0 ? FolderItem(path(QStringLiteral("s.tqt")))
            : outcome == 2 ? FolderItem(path(QStringLiteral("missing/s.tqt"))) : FolderItem();
        w->CandidateQuit_Action();
        QCOMPARE(m.flag2, PendingAction::Quit);
        ConfirmHandUp::instance()->DontHandup_Action();
        QCOMPARE(m_loopEnds.size(), outcome == 0 ? 1 : 0);
        QCOMPARE(m.TextHasChanged, outcome != 0);
        if (outcome == 0)
            QCOMPARE(m.FileStatus, PaperStatus::PartAScpt);
        else
            QCOMPARE(m.flag2, PendingAction::None);
        QCOMPARE(m_alerts.messages.size(), outcome == 2 ? 1 : 0);
    }

    // The status a sitting's save writes, by hand-up, duration and time used; the
    // answers are in the file read back.
    void savedStatus_data() {
        QTest::addColumn<int>("handUpFlag");
        QTest::addColumn<int>("dura");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("status");
        QTest::newRow("no limit") << 0 << 0 << 5000 << "PartAScpt";
        QTest::newRow("before the duration") << 0 << 600 << 599 << "PartAScpt";
        QTest::newRow("at the duration") << 0 << 600 << 600 << "AScript";
        QTest::newRow("in the grace") << 0 << 600 << 620 << "AScript";
        QTest::newRow("handing up early") << 1 << 600 << 10 << "AScript";
        QTest::newRow("handing up, no limit") << 1 << 0 << 10 << "AScript";
    }
    void savedStatus() {
        QFETCH(int, handUpFlag);
        QFETCH(int, dura);
        QFETCH(int, elapsed);
        QFETCH(QString, status);
        TestWindow* w = startSitting(dura);
        QVERIFY(w);
        Module1& m = module1();
        const int s = SittingMarker::ShownSum(m);
        answer(w, m_accepted.at(s).first());
        tick(w, elapsed);
        m.HandUpFlag = handUpFlag;
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("status.tqt")));
        QCOMPARE(w->saveFile(false), SaveResult::Saved);
        QCOMPARE(TestPaperDocument::StatusText(m.FileStatus), status);
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(QStringLiteral("status.tqt"))));
        QCOMPARE(TestPaperDocument::StatusText(back.FileStatus), status);
        QCOMPARE(back.RecElapsedT, elapsed);
        QCOMPARE(back.slot(s).YA, m.slot(s).YA);
        QCOMPARE(back.slot(s).Tick, QStringLiteral("Tick"));
    }

    // Two candidates in one run: the first hands up, File > Open brings the paper (or
    // another paper) back, and the second candidate starts, answers and saves by every
    // way short of the hand-up.  The second script is partly answered, and Sit for Test
    // lets the candidate go on with it, until the time is over; the first stays handed up
    // and opens for checking.
    void nextCandidateIsNotHandedUp_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("otherPaper");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("answered");
        for (const QString& way : saveWays())
            QTest::addRow("%s", qPrintable(way)) << way << false << 300 << true;
        // With no answer the quit asks to save instead of offering the hand-up.
        QTest::newRow("quit, nothing answered") << QStringLiteral("quit") << false << 300 << false;
        QTest::newRow("quit, another paper") << QStringLiteral("quit") << true << 300 << true;
        QTest::newRow("Don't Hand Up, another paper")
            << QStringLiteral("Don't Hand Up") << true << 300 << true;
        // Past the duration every save is a finished script, hand-up or not.
        QTest::newRow("File Save, time over")
            << QStringLiteral("File Save") << false << 610 << true;
        QTest::newRow("quit, time up") << QStringLiteral("quit") << false << 640 << true;
    }
    void nextCandidateIsNotHandedUp() {
        QFETCH(QString, way);
        QFETCH(bool, otherPaper);
        QFETCH(int, elapsed);
        QFETCH(bool, answered);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, m_accepted.at(SittingMarker::ShownSum(m)).first());
        // Named as the save dialog offers: the paper's name with the candidate's.
        const QString first = path(QStringLiteral("Algebra(Ann Lee).tqt"));
        m_dialogs.saveAnswer = FolderItem(first);
        w->HandUp_Action();
        ConfirmHandUp::instance()->HandupButton_Action();
        QCOMPARE(alert(w), MarkedText);
        QVERIFY(m.HandUpFlag);
        // A save of the handed-up script itself stays a handed-up script.
        m.TextHasChanged = true;
        ActivitySwitch::Save(false);
        QCOMPARE(m.FileStatus, PaperStatus::AScript);

        QString paper = path(QStringLiteral("Algebra.tqt"));
        if (otherPaper) {
            Module1 other;
            sitting::makePaper(other, 23);
            other.Dura = 600;
            paper = path(QStringLiteral("Geometry.tqt"));
            QVERIFY(sitting::writePaper(other, paper));
        }
        m_dialogs.openAnswer = FolderItem(paper);
        ActivitySwitch::Choose(SwitchCommand::FileOpen);
        QCOMPARE(m_dialogs.openCalls, 1);
        m_dialogs.openCalls = 0;
        QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
        QVERIFY(!m.HandUpFlag);
        QTest::keyClicks(lineEditOf(w->textField("NameSpField")), QStringLiteral("Bo Chan"));
        QVERIFY(w->pushButton("StartButton").Enabled());
        w->pushButton("StartButton").Push();
        QVERIFY(!m.HandUpFlag);
        if (answered)
            answer(w, QStringLiteral("9z"));
        tick(w, elapsed);
        const bool over = elapsed >= m.Dura;
        const QString second = path(QStringLiteral("Algebra(Bo Chan).tqt"));
        m_dialogs.saveAnswer = FolderItem(second);
        saveBy(w, way);
        QCOMPARE(m_dialogs.saveCalls, 2);
        QCOMPARE(m_alerts.messages, QStringList());
        QCOMPARE(wentOn(w, way), goesOn(way));

        Module1 back;
        QVERIFY(sitting::readPaper(back, second));
        QCOMPARE(back.FileStatus, over ? PaperStatus::AScript : PaperStatus::PartAScpt);
        QCOMPARE(back.NameSp, QStringLiteral("Bo Chan"));
        QVERIFY(sitting::readPaper(back, first));
        QCOMPARE(back.FileStatus, PaperStatus::AScript);
        QCOMPARE(back.NameSp, QStringLiteral("Ann Lee"));

        // Each script reopens where it belongs: the partly answered one in the sitting,
        // the handed-up ones in the checking.
        WindowRegistry::discardAll();
        m = Module1();
        w = TestWindow::instance();
        w->setUp(over ? ActivityMode::CheckAScripts : ActivityMode::SitTest);
        m.Document2 = FolderItem(second);
        QVERIFY(w->openTheFile());
        QCOMPARE(m_alerts.messages, QStringList());
        QCOMPARE(m.NameSp, QStringLiteral("Bo Chan"));
        if (!over) {
            QCOMPARE(alert(w), QStringLiteral("Please continue with the test."));
            QVERIFY(w->textField("Answer1").Enabled());
            QVERIFY(w->pushButton("HandUp").Enabled());
        }
        w->setUp(ActivityMode::CheckAScripts);
        m.Document2 = FolderItem(first);
        QVERIFY(w->openTheFile());
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QCOMPARE(m.NameSp, QStringLiteral("Ann Lee"));
        QCOMPARE(m_alerts.messages, QStringList());
    }

    // The examiner opens a handed-up script: the view shows the score the candidate saw,
    // the percentage's tenth kept (the file keeps a whole number), and nothing is said.
    // A score, percentage or count of sums right edited in the file is worked out again
    // from the marked sums, shown so, and the examiner is told.
    void checkingWorksOutTheScore_data() {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("value");
        QTest::newRow("as handed up") << "" << 0;
        QTest::newRow("score") << "Score" << 32767;
        QTest::newRow("percentage") << "score1" << 2147483647;
        QTest::newRow("percentage one less") << "score1" << -1;
        QTest::newRow("sums right") << "Score2" << 9;
    }
    void checkingWorksOutTheScore() {
        QFETCH(QString, edited);
        QFETCH(int, value);
        TestWindow* w = startSitting(600, 0);
        QVERIFY(w);
        Module1& m = module1();
        // Sum 1 wrong, sum 2 (2.5 marks) right: a percentage with a tenth.
        answer(w, QStringLiteral("9z"));
        QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
        QCOMPARE(m.slot(2).Marks, 2.5);
        answer(w, m_accepted.at(2).first());
        const QString script = path(QStringLiteral("script.tqt"));
        m_dialogs.saveAnswer = FolderItem(script);
        tick(w, 600);
        w->HandUp_Action();
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        const QString seen = PaperPrintout::ScoreText(m);
        QVERIFY2(m.score1 != std::trunc(m.score1), qPrintable(seen));
        const int score = m.Score, right = m.Score2;

        if (!edited.isEmpty()) {
            Module1 file;
            QVERIFY(sitting::readPaper(file, script));
            if (edited == QStringLiteral("Score"))
                file.Score = value;
            else if (edited == QStringLiteral("Score2"))
                file.Score2 = value;
            else
                file.score1 = value >= 0 ? value : std::trunc(m.score1) - 1;
            QVERIFY(sitting::writePaper(file, script));
        }
        WindowRegistry::discardAll();
        m = Module1();
        w = TestWindow::instance();
        w->setUp(ActivityMode::CheckAScripts);
        m.Document2 = FolderItem(script);
        QVERIFY(w->openTheFile());
        QCOMPARE(m.Score, score);
        QCOMPARE(m.Score2, right);
        QCOMPARE(PaperPrintout::ScoreText(m), seen);
        QCOMPARE(m_alerts.messages, edited.isEmpty()
                                        ? QStringList()
                                        : QStringList{SittingMarker::ScoreMismatchMessage()});
        // The paper view draws that line.
        auto backend = std::make_shared<RecordingGraphicsBackend>(582, 327);
        Graphics g(backend);
        w->Canvas1_Paint(g);
        QStringList drawn;
        for (const auto& op : backend->strings())
            drawn << op.text;
        QVERIFY2(drawn.contains(seen), qPrintable(drawn.join(u'|')));
    }

    // After time-up every way out asks first: the close box and a switch of activity
    // offer to save, the candidate's quit offers the hand-up.
    void timeUpLeavesNothingUnasked() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, QStringLiteral("9z"));
        m.TextHasChanged = false; // as after a save: only the clock has run since
        tick(w, 640);
        QVERIFY(!w->textField("Answer1").Enabled());
        QVERIFY(m.TextHasChanged);
        QVERIFY(w->Event_CancelClose(false));
        QVERIFY(QuitDialogBox3::instance()->Visible());
        QuitDialogBox3::instance()->CancelButton_Action();
        ActivitySwitch::Choose(SwitchCommand::PrepareTest);
        QVERIFY(QuitDialogBox3::instance()->Visible());
        QCOMPARE(w->activity(), ActivityMode::SitTest);
        QuitDialogBox3::instance()->CancelButton_Action();
        w->CandidateQuit_Action();
        QVERIFY(ConfirmHandUp::instance()->Visible());
        QCOMPARE(m_loopEnds.size(), 0);
        // Hand Up past the duration hands up at once.
        ConfirmHandUp::instance()->CancelButton_Action();
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("late.tqt")));
        w->HandUp_Action();
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QCOMPARE(alert(w), MarkedText);
    }

    // The candidate's quit: at once with nothing unsaved, the hand-up question when some
    // sum has an answer, the save prompt when none has.
    void candidateQuit() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        m.TextHasChanged = false;
        w->CandidateQuit_Action();
        QCOMPARE(m_loopEnds.size(), 1);
        m_loopEnds.clear();

        m.TextHasChanged = true;
        w->CandidateQuit_Action();
        QVERIFY(windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible());
        QVERIFY(!windowIsLive<ConfirmHandUp>());
        QuitDialogBox3::instance()->CancelButton_Action();
        QCOMPARE(m_loopEnds.size(), 0);

        w->LittleArrows1_Up();
        w->LittleArrows1_Up();
        answer(w, QStringLiteral("9z")); // position 3 the first with an answer
        w->CandidateQuit_Action();
        QVERIFY(windowIsLive<ConfirmHandUp>() && ConfirmHandUp::instance()->Visible());
        QCOMPARE(ConfirmHandUp::instance()->staticText("ConfHandUp").Text(),
                 ConfirmHandUp::QuitQuestion());
        ConfirmHandUp::instance()->CancelButton_Action();
        QCOMPARE(m.flag2, PendingAction::None);
        QCOMPARE(m_loopEnds.size(), 0);
        // Cancelled, the next hand-up asks the plain question.
        w->HandUp_Action();
        QCOMPARE(ConfirmHandUp::instance()->staticText("ConfHandUp").Text(),
                 ConfirmHandUp::PlainQuestion());
    }

    // A sitting as the candidate sees it: the paper drawn, the question and the typed
    // answer under it.  With TQ_SCREENSHOT_DIR set the window is saved there as PNG.
    void lookOfASitting() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        for (int p = 1; p <= 3; ++p) {
            answer(w, p == 2 ? QStringLiteral("9z") : m_accepted.at(SittingMarker::ShownSum(m)).first());
            QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
        }
        type(w, QStringLiteral("3a^2b"));
        tick(w, 754 - 600);
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        // Pixels of the paper canvas: black text on white, and once the script is marked
        // its score and marks in red.
        const QRect paper(27 + 40, 174 + 10, 500, 300);
        auto countIn = [&](const QImage& shot, auto&& pick) {
            int n = 0;
            for (int y = paper.top(); y < paper.bottom(); y += 2)
                for (int x = paper.left(); x < paper.right(); x += 2)
                    if (pick(shot.pixel(x, y)))
                        ++n;
            return n;
        };
        auto dark = [](QRgb c) { return qGray(c) < 100; };
        auto red = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
        QImage shot;
        auto grabbed = [&] {
            shot = w->surface()->window()->grab().toImage();
            return !shot.isNull();
        };
        auto save = [&](const QString& name) {
            const QByteArray dir = qgetenv("TQ_SCREENSHOT_DIR");
            if (!dir.isEmpty())
                shot.save(QString::fromLocal8Bit(dir) + u'/' + name);
        };
        QTRY_VERIFY(grabbed() && countIn(shot, dark) > 200);
        QCOMPARE(countIn(shot, red), 0); // no verdict is shown while the paper is sat
        save(QStringLiteral("sitting.png"));
        // Handed up: the marked script with its score line, ticks and crosses.
        tick(w, 605);
        QVERIFY(w->textField("Answer1").Enabled());
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("shot.tqt")));
        w->HandUp_Action();
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QTRY_VERIFY(grabbed() && countIn(shot, dark) > 200 && countIn(shot, red) > 20);
        save(QStringLiteral("handed-up.png"));
    }

    // What the screen holds of the question, hint and answer canvases is what a fresh paint
    // of the window gives, in every activity: after a sitting and its hand-up, in Check
    // Answer Scripts with and without a script, back in the sitting with another
    // candidate, and in Prepare Test Paper, also after the window is hidden and shown.
    // The screen is read from the window's backing store, where a canvas left unpainted
    // keeps whatever it showed before.  Each row runs the stages up to its own, with
    // nothing stale on screen at any of them (what one stage leaves on screen is what a
    // canvas left unpainted at the next would show), and looks at its own.
    void canvasesShowNothingStale_data() {
        QTest::addColumn<int>("stage");
        for (int i = 0; i < int(std::size(CanvasStages)); ++i)
            QTest::newRow(CanvasStages[i].name) << i;
    }
    void canvasesShowNothingStale() {
        QFETCH(int, stage);
        TestWindow* w = startSitting();
        QVERIFY(w);
        for (int i = 0; i <= stage; ++i) {
            passCanvasStage(w, i);
            if (QTest::currentTestFailed())
                return;
            const QString found = staleCanvases(w, QString::fromUtf8(CanvasStages[i].name));
            QVERIFY2(found.isEmpty(), qPrintable(found));
        }
        const CanvasStage& at = CanvasStages[stage];
        auto look = [w](const char* name) {
            return pixels::painted(w->canvas(QString::fromUtf8(name)).widget());
        };
        switch (at.look) {
        case CanvasLook::Answering:
            QVERIFY(pixels::framed(look("Canvas4")));
            QVERIFY(pixels::inked(look("Canvas4")));
            QVERIFY(pixels::inked(look("Canvas3")));
            QVERIFY(pixels::unframed(look("Canvas3")));
            QVERIFY(pixels::framed(look("Canvas5")));
            QVERIFY(pixels::inked(look("Canvas5")));
            break;
        case CanvasLook::EmptyBoxes:
            for (const char* name : {"Canvas4", "Canvas5"}) {
                QVERIFY2(pixels::framed(look(name)), name);
                QVERIFY2(!pixels::inked(look(name)), name);
            }
            QVERIFY(pixels::blank(look("Canvas3")));
            break;
        case CanvasLook::Outside:
            QVERIFY(pixels::blank(look("Canvas4")));
            QVERIFY(pixels::blank(look("Canvas3")));
            QVERIFY(pixels::unframed(look("Canvas5")));
            break;
        case CanvasLook::Unlooked:
            break;
        }
        if (at.shot)
            pixels::keep(pixels::onScreen(w->surface()->window()), QString::fromUtf8(at.shot));
    }

    // The paper on screen: drawn on the recording surface in the candidate's order while
    // sitting, in the chosen order while checking; the scroll bar moves it by rows.
    void paperOnScreenAndItsOrder() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        auto rowsDrawn = [&](ActivityMode mode, int listIndex) {
            auto backend = std::make_shared<RecordingGraphicsBackend>(582, 327);
            Graphics g(backend);
            PaperViewInput in;
            in.activity = mode;
            in.displayListIndex = listIndex;
            in.maxMarks = QString();
            PaperView::paint(g, m, PaperView::layOut(g, m, in));
            QStringList questions;
            for (const auto& op : backend->strings())
                if (op.x == 126 && op.style.italic)
                    questions << op.text;
            return questions;
        };
        m.yDocFirstLine = 48;
        // A known candidate's order: the paper backwards.
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).QOrder = m.N + 1 - i;
        QStringList expected, own;
        for (int i = 1; i <= m.N; ++i) {
            const SumSlot& s = m.slot(m.slot(i).QOrder);
            if (s.Topic == ExpressionsTopicCode)
                expected << s.Q1;
            if (m.slot(i).Topic == ExpressionsTopicCode)
                own << m.slot(i).Q1;
        }
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected != own);
        QCOMPARE(rowsDrawn(ActivityMode::SitTest, 0), expected);
        QCOMPARE(rowsDrawn(ActivityMode::CheckAScripts, 0), expected);
        QCOMPARE(rowsDrawn(ActivityMode::CheckAScripts, 1), own);
        QCOMPARE(rowsDrawn(ActivityMode::PrepareTest, 0), own);

        // Scrolling: the paper taller than the view ends 15 pixels above its bottom edge;
        // each step of the bar moves the paper up by the mean row height.
        w->ActivateScrollBar();
        QVERIFY(w->scrollBar("ScrollBar1").Enabled());
        {
            Canvas& view = w->canvas("Canvas1");
            const double r = view.Graphics().StringHeight(m.Instructions, view.Width() - 52) +
                             120 + 32.0 * m.N;
            QVERIFY(r > view.Height());
            QCOMPARE(m.AveHeight, r / m.N);
            QCOMPARE(m.yDocFirstLine, ToInteger(view.Height() - r - 15));
            QCOMPARE(w->scrollBar("ScrollBar1").Value(),
                     ToInteger(m.N - view.Height() / m.AveHeight + 1));
        }
        QVERIFY(m.AveHeight > 0);
        const int step = w->scrollBar("ScrollBar1").Value() == 5 ? 6 : 5;
        w->scrollBar("ScrollBar1").SetValue(step);
        QCOMPARE(m.yDocFirstLine, ToInteger(48 - m.AveHeight * step));
        // Moving to the last position brings its row into view: the paper's end 15
        // pixels below the canvas's bottom edge, at most.
        w->textField("TextField1").SetText(Str(m.N));
        const int h = w->canvas("Canvas1").Height();
        const double bottom = PaperView::heightTo(w->canvas("Canvas1").Graphics(), m,
                                                  w->canvas("Canvas1").Width(), m.N);
        QCOMPARE(m.yDocFirstLine, ToInteger(h - bottom + 15));
        // The checker's choice of order repaints from the top.
        w->DisplayPopUp_Change();
        QCOMPARE(m.yDocFirstLine, 48);
        QCOMPARE(w->scrollBar("ScrollBar1").Value(), 0);
    }

    // ---- saves given up, and keys in read-only fields ------------------------------------

private:

    // The roads to a save of a script.  `answered`: the road needs a sum answered with OK
    // first (the hand-up is offered only then, and the quit offers it instead of the save
    // prompt); `goesOn`: a save that goes ahead carries on with a quit, a switch or an open.
    struct SaveRoad {
        QString name;
        bool answered;
        bool goesOn;
    };
    static QList<SaveRoad> saveRoads() {
        return {{QStringLiteral("File Save"), false, false},
                {QStringLiteral("File Save As"), false, false},
                {QStringLiteral("prompt on quit"), false, true},
                {QStringLiteral("prompt on close box"), false, true},
                {QStringLiteral("prompt on switch"), false, true},
                {QStringLiteral("prompt on back to practice"), false, true},
                {QStringLiteral("prompt on open"), false, true},
                {QStringLiteral("prompt on new paper"), false, true},
                {QStringLiteral("hand-up confirmed"), true, false},
                {QStringLiteral("hand-up at once, time over"), true, false},
                {QStringLiteral("Don't Hand Up"), true, false},
                {QStringLiteral("quit, Hand Up"), true, true},
                {QStringLiteral("quit, Don't Hand Up"), true, true}};
    }

    TestWindow* shownOnScreen(TestWindow* w) {
        if (!w)
            return nullptr;
        w->Show();
        return QTest::qWaitForWindowExposed(w->surface()->window()) ? w : nullptr;
    }

    void click(PushButton& button) {
        QVERIFY(button.Enabled());
        QTest::mouseClick(buttonOf(button), Qt::LeftButton);
    }

    static bool promptShown() {
        return windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible();
    }
    static bool handUpShown() {
        return windowIsLive<ConfirmHandUp>() && ConfirmHandUp::instance()->Visible();
    }

    // Goes the road to its save, clicking the window's buttons and those of the save
    // prompt and the hand-up dialog where they are asked.
    void saveByRoad(TestWindow* w, const QString& road) {
        if (road == QStringLiteral("File Save")) {
            ActivitySwitch::Save(false);
        } else if (road == QStringLiteral("File Save As")) {
            ActivitySwitch::Save(true);
        } else if (road.startsWith(QStringLiteral("prompt on "))) {
            if (road.endsWith(QStringLiteral("quit")))
                click(w->pushButton("CandidateQuit"));
            else if (road.endsWith(QStringLiteral("close box")))
                QVERIFY(w->Event_CancelClose(false));
            else if (road.endsWith(QStringLiteral("switch")))
                ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            else if (road.endsWith(QStringLiteral("practice")))
                ActivitySwitch::Choose(SwitchCommand::Practice);
            else if (road.endsWith(QStringLiteral("open")))
                ActivitySwitch::Choose(SwitchCommand::FileOpen);
            else
                ActivitySwitch::Choose(SwitchCommand::FileNew);
            QVERIFY(promptShown());
            QVERIFY(!handUpShown());
            click(QuitDialogBox3::instance()->pushButton("SaveButton"));
        } else if (road == QStringLiteral("hand-up at once, time over")) {
            click(w->pushButton("HandUp"));
            QVERIFY(!handUpShown());
        } else {
            click(w->pushButton(road.startsWith(QStringLiteral("quit")) ? "CandidateQuit"
                                                                        : "HandUp"));
            QVERIFY(handUpShown());
            QVERIFY(!promptShown());
            click(ConfirmHandUp::instance()->pushButton(
                road.endsWith(QStringLiteral("Don't Hand Up")) ? "DontHandup" : "HandupButton"));
        }
    }

    // Whether the action the save was for went on: a quit, an open asked for, the window
    // closed or switched, a new paper.
    bool roadWentOn(const QString& road) {
        if (!m_loopEnds.isEmpty() || m_dialogs.openCalls > 0 || !TestWindow::isLive() ||
            TestWindow::instance()->activity() != ActivityMode::SitTest)
            return true;
        return road == QStringLiteral("prompt on new paper") && module1().N == 0;
    }

    // What the window and the paper in memory hold, a line a value: what a save given up
    // must leave as it was.
    QStringList stateOf(TestWindow* w) {
        const Module1& m = module1();
        QStringList s;
        for (int i = 1; i <= m.N; ++i)
            s << QStringLiteral("sum %1: YA %2, Tick %3").arg(i).arg(m.slot(i).YA, m.slot(i).Tick);
        s << QStringLiteral("Score %1, Score2 %2, score1 %3").arg(m.Score).arg(m.Score2).arg(m.score1)
          << QStringLiteral("TextHasChanged %1").arg(m.TextHasChanged)
          << QStringLiteral("HandUpFlag %1").arg(m.HandUpFlag)
          << QStringLiteral("FileStatus %1").arg(int(m.FileStatus.kind()))
          << QStringLiteral("Document %1").arg(m.Document.path())
          << QStringLiteral("ActiveNr %1").arg(m.ActiveNr)
          << QStringLiteral("UndMenuActive %1, KeepStartNr %2, HoldYAns %3")
                 .arg(int(m.UndMenuActive))
                 .arg(m.KeepStartNr)
                 .arg(m.HoldYAns)
          << QStringLiteral("Y1 %1").arg(m.Y1) << QStringLiteral("title %1").arg(w->Title())
          << QStringLiteral("alert %1 in %2")
                 .arg(alert(w), w->staticText("AlertText").TextColor().name())
          << QStringLiteral("answer box %1").arg(w->textField("Answer1").Text())
          << QStringLiteral("clock %1").arg(StateProbe::Mode(w->timer("Timer3")));
        for (const char* name : {"SaveButton", "HandUp", "OKButton1", "PrintAScript",
                                 "StartButton", "Answer1", "TextField1", "CandidateQuit"})
            s << QStringLiteral("%1 enabled %2")
                     .arg(QString::fromUtf8(name))
                     .arg(w->control(QString::fromUtf8(name)).Enabled());
        return s;
    }

    static QImage look(TestWindow* w) { return w->surface()->window()->grab().toImage(); }

private slots:

    // An answer typed at sum 3 and not confirmed with OK, then a save by every road:
    // - the save dialog cancelled: the window looks as it did and the paper in memory is
    //   as it was (the typed answer still unconfirmed, the guidance line, the marks, the
    //   unsaved mark, the hand-up), nothing is written and nothing goes on;
    // - the save going ahead: the typed answer is in the script written, and the action
    //   the save was for goes on;
    // - an answer the checks refuse: no file is asked for, the refusal is shown, and
    //   nothing is stored, written or carried on.
    void saveGivenUpChangesNothing_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("outcome");
        for (const SaveRoad& road : saveRoads())
            for (const char* outcome : {"cancelled", "saved", "answer refused"})
                QTest::addRow("%s, %s", qPrintable(road.name), outcome)
                    << road.name << road.answered << road.goesOn << QString::fromUtf8(outcome);
    }
    void saveGivenUpChangesNothing() {
        QFETCH(QString, road);
        QFETCH(bool, answered);
        QFETCH(bool, goesOn);
        QFETCH(QString, outcome);
        const bool cancelled = outcome == QStringLiteral("cancelled");
        const bool refused = outcome == QStringLiteral("answer refused");
        const int sum = 3;
        const QString typed = refused ? QStringLiteral("3A") : QStringLiteral("145x");
        // A cursor that does not blink, so that two looks of the window compare.
        QApplication::setCursorFlashTime(0);
        TestWindow* w = shownOnScreen(startSitting(600, 0));
        QVERIFY(w);
        Module1& m = module1();
        QCOMPARE(m.slot(sum).Topic, ExpressionsTopicCode);
        if (answered) {
            type(w, QStringLiteral("9z"));
            click(w->pushButton("OKButton1"));
            QCOMPARE(m.slot(1).Tick, QStringLiteral("Cross"));
        }
        QLineEdit* box = lineEditOf(w->textField("Answer1"));
        for (int p = 1; p < sum; ++p)
            QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(SittingMarker::ShownSum(m), sum);
        tick(w, road == QStringLiteral("hand-up at once, time over") ? 605 : 300);
        type(w, typed);
        QVERIFY(m.TextHasChanged);
        const QString script = path(QStringLiteral("script.tqt"));
        if (!cancelled)
            m_dialogs.saveAnswer = FolderItem(script);
        const QImage lookBefore = look(w);
        const QStringList before = stateOf(w);

        saveByRoad(w, road);

        QCOMPARE(m_alerts.messages, QStringList());
        QVERIFY(!promptShown());
        QVERIFY(!handUpShown());
        QCOMPARE(m_dialogs.saveCalls, refused ? 0 : 1);
        if (cancelled) {
            QVERIFY(!QFile::exists(script));
            QVERIFY(!roadWentOn(road));
            QCOMPARE(stateOf(w), before);
            QCOMPARE(m.slot(sum).YA, QString());
            // The click on the window's Quit or Hand Up Paper took the keyboard focus to
            // the button; it goes back to the answer box, where the candidate left it.
            for (const char* button : {"CandidateQuit", "HandUp"})
                if (buttonOf(w->pushButton(button))->hasFocus())
                    box->setFocus();
            QCOMPARE(look(w), lookBefore);
            // Nothing is left pending for a later save to carry on with.
            QVERIFY(m.flag2 == PendingAction::None || m.flag2 == PendingAction::SaveCancelled);
        } else if (refused) {
            QVERIFY(!QFile::exists(script));
            QVERIFY(!roadWentOn(road));
            QCOMPARE(alert(w),
                     QStringLiteral("There should only be lower case letters in the answer."));
            QCOMPARE(w->textField("Answer1").Text(), typed);
            QCOMPARE(m.slot(sum).YA, QString());
            QVERIFY(m.TextHasChanged);
            QVERIFY(!m.HandUpFlag);
            QCOMPARE(StateProbe::Mode(w->timer("Timer3")), int(Timer::ModeMultiple));
        } else {
            QCOMPARE(roadWentOn(road), goesOn);
            Module1 back;
            QVERIFY(sitting::readPaper(back, script));
            QCOMPARE(back.slot(sum).YA, typed);
            QCOMPARE(back.slot(sum).Tick, QStringLiteral("Cross"));
            QCOMPARE(back.slot(1).Tick, answered ? QStringLiteral("Cross") : QString());
            if (!goesOn) {
                QCOMPARE(m.slot(sum).YA, typed);
                QVERIFY(!m.TextHasChanged);
            }
        }
    }

    // A key pressed in a field the user cannot edit changes nothing of the paper; one in
    // a field the user can edit marks it changed.  Then, where nothing was marked: after
    // a hand-up the quit ends the program at once, and elsewhere a switch asks nothing.
    void keyInReadOnlyField_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("readOnly");
        const int letter = Qt::Key_K, digit = Qt::Key_7;
        struct Row {
            const char* state;
            const char* field;
            int key;
            bool readOnly;
        };
        const Row rows[] = {
            {"handed up", "NameSpField", letter, true},
            {"handed up", "NameSpField", Qt::Key_Backspace, true},
            {"handed up", "DurationHr", digit, true},
            {"handed up", "DurationMin", digit, true},
            {"handed up", "TimerHr", digit, true},
            {"handed up", "TimerMin", digit, true},
            {"handed up", "ClassSpField", letter, false},
            {"resumed script handed up", "NameSpField", letter, true},
            {"resumed script handed up", "ClassSpField", letter, true},
            {"resumed script handed up", "DateSpField", letter, true},
            {"resumed script handed up", "DateSpField", Qt::Key_Delete, true},
            {"empty Sit for Test", "NameSpField", letter, true},
            {"empty Sit for Test", "DurationHr", digit, true},
            {"empty Sit for Test", "DurationMin", digit, true},
            {"paper before Start", "NameSpField", letter, false},
            {"paper before Start", "DurationMin", digit, true},
            {"preparing", "WSTField", letter, false},
            {"preparing", "NameSpField", letter, false},
            {"preparing", "DurationHr", digit, false},
        };
        for (const Row& r : rows)
            QTest::addRow("%s: %s, %s", r.state, r.field,
                          qPrintable(QKeySequence(r.key).toString()))
                << QString::fromUtf8(r.state) << QString::fromUtf8(r.field) << r.key
                << r.readOnly;
    }
    void keyInReadOnlyField() {
        QFETCH(QString, state);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(bool, readOnly);
        Module1& m = module1();
        const bool handedUp = state.contains(QStringLiteral("handed up"));
        TestWindow* w = nullptr;
        if (state == QStringLiteral("preparing")) {
            w = TestWindow::instance();
            w->setUp(ActivityMode::PrepareTest);
        } else if (state == QStringLiteral("paper before Start")) {
            w = openPaper(600, 0);
        } else {
            w = startSitting(600, 0);
        }
        w = shownOnScreen(w);
        QVERIFY(w);
        if (state == QStringLiteral("resumed script handed up")) {
            // Saved part-way and opened again: the candidate goes on with the script.
            const QString script = path(QStringLiteral("part.tqt"));
            m_dialogs.saveAnswer = FolderItem(script);
            QCOMPARE(w->saveFile(false), SaveResult::Saved);
            m.Document2 = FolderItem(script);
            m.flag2 = PendingAction::None;
            QVERIFY(w->openTheFile());
            QCOMPARE(alert(w), QStringLiteral("Please continue with the test."));
        }
        if (handedUp || state == QStringLiteral("empty Sit for Test")) {
            type(w, QStringLiteral("9z"));
            click(w->pushButton("OKButton1"));
            m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
            click(w->pushButton("HandUp"));
            click(ConfirmHandUp::instance()->pushButton("HandupButton"));
            QCOMPARE(m.FileStatus, PaperStatus::AScript);
            QCOMPARE(alert(w), MarkedText);
        }
        if (state == QStringLiteral("empty Sit for Test")) {
            ActivitySwitch::Choose(SwitchCommand::SitTest);
            QVERIFY(!promptShown());
            QCOMPARE(m.N, 0);
            QCOMPARE(w->activity(), ActivityMode::SitTest);
        }
        QVERIFY(!m.TextHasChanged);
        const int saves = m_dialogs.saveCalls;
        TextField& f = w->textField(field);
        QCOMPARE(f.ReadOnly(), readOnly);
        const QString text = f.Text();
        QLineEdit* edit = lineEditOf(f);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(m.TextHasChanged, !readOnly);
        if (!readOnly)
            return;
        QCOMPARE(f.Text(), text);
        if (handedUp) {
            click(w->pushButton("CandidateQuit"));
            QCOMPARE(m_loopEnds.size(), 1);
            QVERIFY(!handUpShown());
        } else {
            ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            QCOMPARE(w->activity(), ActivityMode::PrepareTest);
        }
        QVERIFY(!promptShown());
        QCOMPARE(m_dialogs.saveCalls, saves);
    }
};

QTEST_MAIN(TestSitting)
#include "tst_sitting.moc"
