// The clock of a candidate's sitting on a hand-moved clock: the times shown, time-up after
// the duration and its grace, a damaged time used, and every way out after time-up.

#include "sittingfixture.h"
#include "support/stateprobe.h"

#include <QTest>
#include <limits>

using namespace tq;

class TestSittingClock : public QObject, public SittingFixture {
    Q_OBJECT

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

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
};

QTEST_MAIN(TestSittingClock)
#include "tst_sittingclock.moc"
