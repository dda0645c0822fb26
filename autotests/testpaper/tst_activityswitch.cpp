#include "app/app.h"
#include "support/stateprobe.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/binarystream.h"
#include "platform/controls.h"
#include "platform/printservice.h"
#include "support/recordingalertsink.h"
#include "support/recordingprintservice.h"
#include "support/loopendhook.h"
#include "support/nonregularfile.h"
#include "support/scopedalertsink.h"
#include "support/scopedfiledialogs.h"
#include "support/scopedprintservice.h"
#include "platform/windowregistry.h"
#include "pictures/pictures.h"
#include "practice/window1.h"
#include "state/fakefiledialogs.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "state/testpaperdocument.h"
#include "testpaper/activityswitch.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/printbeforeswitch.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tq;

namespace {

// A paper of `n` sums as the editor would leave it in the store.
void fillPaper(Module1& m, int n) {
    m.N = n;
    for (int i = 1; i <= n; ++i) {
        SumSlot& s = m.slot(i);
        s.Q = s.Q1 = QStringLiteral("%1a + %2a").arg(i).arg(i + 1);
        s.Ans10 = QStringLiteral("%1a").arg(2 * i + 1);
        s.Topic = 2;
        s.QHeight1 = 22;
        s.Marks = 2;
        s.MarksIndi = "[2]";
        s.QOrder = i;
    }
}

// A practice session of `n` answered sums.
void fillSession(Module1& m, int n) {
    m.N = n;
    for (int i = 1; i <= n; ++i) {
        m.slot(i).Q = m.slot(i).Q1 = "3x + 2x";
        m.slot(i).YA = "5x";
    }
}

} // namespace

// The switch between practice and the test activities through the real windows, with
// every prompt answered each way, and the File commands on documents.
class TestActivitySwitch : public QObject {
    Q_OBJECT

private:
    RecordingAlertSink m_alerts;
    FakeFileDialogs m_dialogs;
    RecordingPrintService m_print;
    std::unique_ptr<ScopedFileDialogs> m_dialogScope;
    std::unique_ptr<ScopedPrintService> m_printScope;
    std::unique_ptr<Startup> m_program;
    QList<int> m_loopEnds;
    QTemporaryDir m_dir;

    TestWindow* test() { return TestWindow::instance(); }
    Window1* practice() { return Window1::instance(); }
    bool inTest(ActivityMode mode) {
        return TestWindow::isLive() && test()->Visible() && !practice()->Visible() &&
               test()->activity() == mode;
    }
    bool inPractice() {
        return practice()->Visible() && (!TestWindow::isLive() || !test()->Visible());
    }

    // A document with the given status written straight to disk.
    FolderItem document(const QString& name, const QString& status, int sums = 2) {
        Module1 paper;
        fillPaper(paper, sums);
        paper.WSTitle = "Revision test";
        paper.Dura = 8400;
        paper.MxMarks = 4;
        TestPaperDocument doc = TestPaperDocument::FromPaper(paper);
        doc.FileStatus = TestPaperDocument::StatusFromText(status);
        FolderItem file(m_dir.filePath(name));
        BinaryStream out = BinaryStream::CreateBinaryFile(file);
        doc.Write(out);
        out.Close();
        return file;
    }

    // Menu commands as the menu runs them (the enabling pass is assumed to allow them).
    void choose(bool (App::*handler)()) { (App::instance().*handler)(); }

    // A practice session of expressions at level 1 for Ann, with `rights` right answers.
    void practise(int rights) {
        Module1& m = module1();
        Window1* w = practice();
        w->textField("NameField").SetText("Ann");
        w->popupMenu("PopupMenu1").SetListIndex(0);
        w->radioButton("RadioButton1").SetValue(true);
        QVERIFY(w->pushButton("StartButton").Enabled());
        w->pushButton("StartButton").Push();
        for (int i = 1; i <= rights; ++i) {
            if (i > 1)
                w->pushButton("ContinueButton").Push();
            QCOMPARE(m.N, i);
            w->textField("Answer1").SetText(m.Ans1);
            w->pushButton("OKButton").Push();
            QCOMPARE(m.slot(i).RorW, QStringLiteral("correct."));
        }
    }
    qint64 well(int i) { return StateProbe::Image(practice()->imageWell("ImageWell1", i)).cacheKey(); }

    void screenshot(const QString& name) {
        const QByteArray dir = qgetenv("TQ_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QWidget* frame = TestWindow::isLive() && test()->Visible()
                             ? test()->surface()->window()
                             : practice()->surface()->window();
        QVERIFY(frame->grab().save(QDir(QString::fromUtf8(dir)).filePath(name + ".png")));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        setAlertSink(&m_alerts);
        m_dialogScope = std::make_unique<ScopedFileDialogs>(m_dialogs);
        m_printScope = std::make_unique<ScopedPrintService>(m_print);
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase() {
        setAlertSink(nullptr);
        m_dialogScope.reset();
        m_printScope.reset();
    }
    void init() {
        m_alerts = RecordingAlertSink{};
        m_dialogs = FakeFileDialogs{};
        m_print.log.clear();
        m_print.cancelPrint = true;
        m_loopEnds.clear();
        m_program = std::make_unique<Startup>();
        m_program->initialise();
        QVERIFY(m_program->startUp());
        LoopEndHook::set([this](int code) { m_loopEnds << code; });
    }
    void cleanup() {
        module1().switch_ = true;
        module1().TextHasChanged = false;
        m_program->finalise();
        m_program.reset();
        LoopEndHook::set({});
    }

    // Awards won in one session are still held in the next: leaving practice puts the
    // blank pictures back in the wells, and the next award goes to the well after the
    // awards held.
    void awardsCarryOnIntoTheNextSession() {
        Module1& m = module1();
        practise(12);
        QCOMPARE(m.NAwards, 1);
        QCOMPARE(well(1), star().cacheKey());
        choose(&App::PrepareTest_Action);
        PrintBeforeSwitch::instance()->pushButton("DontPrintbutton").Push();
        QVERIFY(inTest(ActivityMode::PrepareTest));
        QCOMPARE(well(1), Incol1().cacheKey());
        choose(&App::Practice_Action);
        QVERIFY(inPractice());

        practise(11);
        QCOMPARE(m.NAwards, 1);
        QCOMPARE(m.SBoard, 110);
        practice()->pushButton("ContinueButton").Push();
        practice()->textField("Answer1").SetText(m.Ans1);
        practice()->pushButton("OKButton").Push();
        QCOMPARE(m.NAwards, 2);
        QCOMPARE(m.Score2, 0);
        QCOMPARE(well(1), Incol1().cacheKey());
        QCOMPARE(well(2), star().cacheKey());
        QCOMPARE(well(3), Incol3().cacheKey());
    }

    // Back in practice after a test activity, the scoreboard and the feedback lines read
    // as at start-up: no score of the ended session, no caption of a correct answer whose
    // sum has gone with the store.
    void practiceComesBackAsAtStartUp_data() {
        QTest::addColumn<bool>("printed");
        QTest::newRow("through the print prompt") << false;
        QTest::newRow("report printed") << true;
    }
    void practiceComesBackAsAtStartUp() {
        QFETCH(bool, printed);
        Module1& m = module1();
        Window1* w = practice();
        const auto look = [w] {
            const StaticText& status = w->staticText("RorWStaticText");
            return QStringList{w->staticText("ScoreText").Text(),
                               w->staticText("StaticText12").Visible() ? "correct answer shown"
                                                                      : "no correct answer",
                               status.Text(), status.TextColor().name(),
                               w->staticText("TimerText").Text(),
                               w->staticText("EquationNumber").Text(),
                               QStringLiteral("sum captions shown: %1%2%3")
                                   .arg(w->staticText("StaticText10").Visible())
                                   .arg(w->staticText("StaticText7").Visible())
                                   .arg(w->staticText("StaticText5").Visible())};
        };
        const QStringList atStartUp = look();
        practise(2);
        w->pushButton("ContinueButton").Push();
        w->textField("Answer1").SetText("99z");
        w->pushButton("OKButton").Push();
        QCOMPARE(m.slot(3).RorW, QStringLiteral("wrong."));
        QCOMPARE(w->staticText("ScoreText").Text(), QStringLiteral("20"));
        QVERIFY(w->staticText("StaticText12").Visible());
        if (printed)
            m.flag2 = PendingAction::ReportPrinted;
        choose(&App::SitTest_Action);
        if (!printed)
            PrintBeforeSwitch::instance()->pushButton("DontPrintbutton").Push();
        QVERIFY(inTest(ActivityMode::SitTest));
        choose(&App::Practice_Action);
        QVERIFY(inPractice());
        QCOMPARE(look(), atStartUp);
        screenshot(QStringLiteral("practice-after-test-") + (printed ? "printed" : "prompted"));
        // The next session shows its sums with their captions.
        practise(1);
        for (const char* caption : {"StaticText10", "StaticText7", "StaticText5"})
            QVERIFY(w->staticText(QString::fromUtf8(caption)).Visible());
    }

    // Before the first sum the switch is immediate, whatever flag2 holds; the practice
    // window is reset and hidden, the paper blank.
    void fromPracticeWithoutSums() {
        Module1& m = module1();
        m.flag2 = PendingAction::None;
        practice()->textField("NameField").SetText("Ann");
        choose(&App::SitTest_Action);
        QVERIFY(inTest(ActivityMode::SitTest));
        QVERIFY(!windowIsLive<PrintBeforeSwitch>());
        QCOMPARE(practice()->textField("NameField").Text(), QString());
        QCOMPARE(test()->Title(), QStringLiteral("Untitled"));
        QCOMPARE(m.N, 0);
        QCOMPARE(m.flag2, PendingAction::None);
    }

    // Hand Up Paper from the menu in a sitting with nothing to hand up (a new paper, no
    // sums): nothing is asked, so no script of no sums can be handed up or saved.
    void handUpPaperInABlankSittingAsksNothing() {
        choose(&App::SitTest_Action);
        QVERIFY(inTest(ActivityMode::SitTest));
        QCOMPARE(module1().N, 0);
        choose(&App::HandUpPaper_Action);
        QVERIFY(!windowIsLive<ConfirmHandUp>() || !ConfirmHandUp::instance()->Visible());
        QCOMPARE(m_dialogs.saveCalls, 0);
        QCOMPARE(m_alerts.messages, QStringList());
    }

    // Unprinted practice results: the print prompt, answered each way.
    void printBeforeSwitching_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("mode");
        QTest::newRow("cancel") << "CancelButton" << 0 << int(ActivityMode::None);
        QTest::newRow("print, report button hidden") << "PrintButton" << 1
                                                     << int(ActivityMode::None);
        QTest::newRow("don't print, prepare") << "DontPrintbutton" << 0
                                              << int(ActivityMode::PrepareTest);
        QTest::newRow("don't print, sit") << "DontPrintbutton" << 1 << int(ActivityMode::SitTest);
        QTest::newRow("don't print, check") << "DontPrintbutton" << 2
                                            << int(ActivityMode::CheckAScripts);
    }
    void printBeforeSwitching() {
        QFETCH(QString, answer);
        QFETCH(int, command);
        QFETCH(int, mode);
        Module1& m = module1();
        fillSession(m, 3);
        practice()->pushButton("HelpButton").SetCaption("Help Me");
        bool (App::*handlers[])() = {&App::PrepareTest_Action, &App::SitTest_Action,
                                     &App::CheckAScripts_Action};
        choose(handlers[command]);
        QVERIFY(windowIsLive<PrintBeforeSwitch>());
        QCOMPARE(m.Flag3, SwitchTarget(command + 1));
        QVERIFY(inPractice());
        screenshot(QStringLiteral("print-prompt-") + QString::number(command));
        PrintBeforeSwitch::instance()->pushButton(answer).Push();
        QVERIFY(!windowIsLive<PrintBeforeSwitch>());
        if (mode == int(ActivityMode::None)) {
            QVERIFY(inPractice());
            QCOMPARE(m.N, 3);
            QCOMPARE(m.Flag3, SwitchTarget(command + 1));
            QCOMPARE(practice()->pushButton("HelpButton").Caption(), QStringLiteral("Help Me"));
            QVERIFY(m_print.log.isEmpty());
            return;
        }
        QVERIFY(inTest(ActivityMode(mode)));
        QCOMPARE(m.Flag3, SwitchTarget::None);
        QCOMPARE(m.N, 0);
        QCOMPARE(practice()->pushButton("HelpButton").Caption(), QStringLiteral("Teach Me"));
        QCOMPARE(practice()->staticText("RorWStaticText").Text(), Window1::OpeningText());
    }

    // Once the report is printed the switch is immediate.
    void printedReportSwitchesAtOnce() {
        Module1& m = module1();
        fillSession(m, 2);
        m.flag2 = PendingAction::ReportPrinted;
        choose(&App::CheckAScripts_Action);
        QVERIFY(!windowIsLive<PrintBeforeSwitch>());
        QVERIFY(inTest(ActivityMode::CheckAScripts));
    }

    // Unsaved changes in a test activity: the save prompt for each command, answered
    // each way.  Cancel and a cancelled save dialog drop the command and keep the paper
    // changed; Don't Save and a real save carry it out.
    void savePrompt_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<PendingAction>("pending");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer"); // DontSave, Cancel, SaveCancelled, Save
        QTest::addColumn<int>("mode");       // the activity afterwards; None: practice
        const QString plain = "Do you want to save changes to your test paper?";
        const QString newOne =
            "Do you want to save changes to your test paper before starting a new one?";
        const QString another =
            "Do you want to save changes to your test paper before opening another?";
        struct Cmd {
            const char* name;
            int command;
            PendingAction pending;
            QString question;
            ActivityMode after;
        };
        const Cmd cmds[] = {
            {"practice", 0, PendingAction::BackToPractice, plain, ActivityMode::None},
            {"prepare", 1, PendingAction::PrepareTest, plain, ActivityMode::PrepareTest},
            {"sit", 2, PendingAction::SitTest, plain, ActivityMode::SitTest},
            {"check", 3, PendingAction::CheckAScripts, plain, ActivityMode::CheckAScripts},
            {"new", 4, PendingAction::NewPaper, newOne, ActivityMode::PrepareTest},
            {"open", 5, PendingAction::Open, another, ActivityMode::PrepareTest},
        };
        for (const Cmd& c : cmds)
            for (const char* answer : {"DontSave", "Cancel", "SaveCancelled", "Save"})
                QTest::addRow("%s, %s", c.name, answer)
                    << c.command << c.pending << c.question << answer << int(c.after);
    }
    void savePrompt() {
        QFETCH(int, command);
        QFETCH(PendingAction, pending);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(int, mode);
        Module1& m = module1();
        // Preparing a changed paper of two sums; the open dialog will be cancelled.
        choose(&App::PrepareTest_Action);
        fillPaper(m, 2);
        test()->textField("WSTField").SetText("Changed paper");
        m.TextHasChanged = true;
        bool (App::*handlers[])() = {&App::Practice_Action,      &App::PrepareTest_Action,
                                     &App::SitTest_Action,       &App::CheckAScripts_Action,
                                     &App::FileNew_Action,       &App::FileOpen_Action};
        choose(handlers[command]);
        QVERIFY(windowIsLive<QuitDialogBox3>());
        QCOMPARE(m.flag2, pending);
        QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(), question);
        QVERIFY(inTest(ActivityMode::PrepareTest));

        const FolderItem target(m_dir.filePath("saved.tqt"));
        QFile::remove(target.path());
        if (answer == "Save")
            m_dialogs.saveAnswer = target;
        QuitDialogBox3* prompt = QuitDialogBox3::instance();
        if (answer == "DontSave")
            prompt->pushButton("DontSavebutton").Push();
        else if (answer == "Cancel")
            prompt->pushButton("CancelButton").Push();
        else
            prompt->pushButton("SaveButton").Push();
        QVERIFY(!windowIsLive<QuitDialogBox3>());
        QVERIFY(m_loopEnds.isEmpty());

        const bool dropped = answer == "Cancel" || answer == "SaveCancelled";
        QCOMPARE(target.Exists(), answer == "Save");
        if (dropped) {
            QVERIFY(inTest(ActivityMode::PrepareTest));
            QVERIFY(m.TextHasChanged);
            QCOMPARE(m.N, 2);
            QCOMPARE(m.flag2, answer == "Cancel" ? pending : PendingAction::None);
            return;
        }
        if (pending == PendingAction::Open) {
            // The open dialog was cancelled: the paper stays, changed unless saved.
            QCOMPARE(m_dialogs.openCalls, 1);
            QVERIFY(inTest(ActivityMode::PrepareTest));
            QCOMPARE(m.TextHasChanged, answer == "DontSave");
            QCOMPARE(m.N, 2);
            return;
        }
        if (mode == int(ActivityMode::None)) {
            QVERIFY(inPractice());
            QVERIFY(!TestWindow::isLive());
            QCOMPARE(m.N, 0);
            QCOMPARE(m.flag2, PendingAction::None);
            return;
        }
        QVERIFY(inTest(ActivityMode(mode)));
        QCOMPARE(m.N, 0);
        QVERIFY(!m.TextHasChanged);
        QCOMPARE(test()->Title(), QStringLiteral("Untitled"));
    }

    // The quit roads of the save prompt: Save (saved) and Don't Save end the program,
    // Cancel does not.
    void quitButtonAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("don't save") << "DontSavebutton" << true;
        QTest::newRow("cancel") << "CancelButton" << false;
        QTest::newRow("save") << "SaveButton" << true;
    }
    void quitButtonAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        fillPaper(m, 1);
        m.TextHasChanged = true;
        m_dialogs.saveAnswer = FolderItem(m_dir.filePath("quit.tqt"));
        const int beeps = m_alerts.beeps;
        test()->pushButton("QuitButton").Push();
        QCOMPARE(m.flag2, PendingAction::Quit);
        QCOMPARE(m_alerts.beeps, beeps);
        QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(),
                 QStringLiteral("Do you want to save changes to your test paper?"));
        QuitDialogBox3::instance()->pushButton(answer).Push();
        QCOMPARE(!m_loopEnds.isEmpty(), quits);
    }

    // With a changed paper, the hidden practice window's close asks to save first, its
    // pending action the quit whatever an earlier command left in flag2.
    void practiceWindowCloseAsksToSave_data() {
        QTest::addColumn<int>("leftInFlag2");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("don't save") << 0 << "DontSavebutton" << true;
        QTest::newRow("don't save, after a document from the file manager")
            << 4 << "DontSavebutton" << true;
        QTest::newRow("don't save, after a new paper") << 1 << "DontSavebutton" << true;
        QTest::newRow("cancel") << 0 << "CancelButton" << false;
    }
    void practiceWindowCloseAsksToSave() {
        QFETCH(int, leftInFlag2);
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        fillPaper(m, 2);
        m.TextHasChanged = true;
        m.flag2 = PendingAction(leftInFlag2);
        const int beeps = m_alerts.beeps;
        QVERIFY(practice()->Event_CancelClose(true));
        QCOMPARE(m_alerts.beeps, beeps + 1);
        QVERIFY(windowIsLive<QuitDialogBox3>());
        QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(),
                 QStringLiteral("Do you want to save changes to your test paper?"));
        QuitDialogBox3::instance()->pushButton(answer).Push();
        QCOMPARE(!m_loopEnds.isEmpty(), quits);
        QCOMPARE(m.N, 2);
        QCOMPARE(m.TextHasChanged, !quits);
        // Without changes the close goes ahead at once.
        if (!quits) {
            m.TextHasChanged = false;
            QVERIFY(!practice()->Event_CancelClose(true));
        }
    }

    // Back to practice clears every slot, the undo slot too, closes the test window
    // without ending the program, and focuses the name field.
    void backToPractice() {
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        fillPaper(m, 3);
        m.slot(0).Q = "undo buffer";
        m.slot(5).QOrder = 4; // left by an earlier, longer paper
        m.UndMenuActive = UndoKind::Delete;
        m.w = 7;
        choose(&App::Practice_Action);
        QVERIFY(inPractice());
        QVERIFY(!TestWindow::isLive());
        QVERIFY(m_loopEnds.isEmpty());
        QCOMPARE(m.N, 0);
        QCOMPARE(m.flag2, PendingAction::None);
        QCOMPARE(m.slot(0).Q, QString());
        QCOMPARE(m.slot(3).Q, QString());
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QCOMPARE(m.w, 0);
        // No candidate's order is left for the next paper to take as its own, beyond the
        // paper's sums neither.
        for (int i = 0; i <= Module1::StagingMaxSlot; ++i)
            QVERIFY2(m.slot(i).QOrder == 0, qPrintable(QStringLiteral("slot %1").arg(i)));
        QVERIFY(practice()->textField("NameField").widget()->hasFocus() ||
                QApplication::focusWidget() == nullptr);
        // The next test activity builds a fresh test window.
        choose(&App::PrepareTest_Action);
        QVERIFY(inTest(ActivityMode::PrepareTest));
    }

    // File > New on a saved paper starts a blank one at once, nothing left pending.
    void newPaperWithoutChanges() {
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        fillPaper(m, 2);
        m.UndMenuActive = UndoKind::Add;
        m.w = 4;
        test()->SetTitle("old.tqt");
        test()->textField("WSTField").SetText("Old title");
        choose(&App::FileNew_Action);
        QVERIFY(!windowIsLive<QuitDialogBox3>());
        QCOMPARE(m.flag2, PendingAction::None);
        QCOMPARE(m.N, 0);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QCOMPARE(m.w, 0);
        QCOMPARE(test()->Title(), QStringLiteral("Untitled"));
        QCOMPARE(test()->textField("WSTField").Text(), QStringLiteral("Mathematics Test #1"));
        QVERIFY(m.Document.isNull());
    }

    // Opening through File > Open applies the refusals of the activity; the same file
    // from the file manager chooses its activity instead.
    void openRefusedByActivity_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("loads");
        QTest::newRow("prepare, ready test") << int(ActivityMode::PrepareTest) << "ReadyTest"
                                             << false;
        QTest::newRow("prepare, paper") << int(ActivityMode::PrepareTest) << "" << true;
        QTest::newRow("sit, ready test") << int(ActivityMode::SitTest) << "ReadyTest" << true;
        QTest::newRow("sit, answer script") << int(ActivityMode::SitTest) << "AScript" << false;
        QTest::newRow("check, answer script") << int(ActivityMode::CheckAScripts) << "AScript"
                                              << true;
        QTest::newRow("check, paper") << int(ActivityMode::CheckAScripts) << "" << false;
    }
    void openRefusedByActivity() {
        QFETCH(int, mode);
        QFETCH(QString, status);
        QFETCH(bool, loads);
        Module1& m = module1();
        bool (App::*handlers[])() = {nullptr, &App::PrepareTest_Action, &App::SitTest_Action,
                                     &App::CheckAScripts_Action};
        choose(handlers[mode]);
        m_dialogs.openAnswer = document("paper.tqt", status);
        choose(&App::FileOpen_Action);
        QCOMPARE(m_alerts.messages.size(), loads ? 0 : 1);
        if (!loads)
            QVERIFY(m_alerts.messages.first().contains("Select '"));
        QCOMPARE(m.N, loads ? 2 : 0);
        QCOMPARE(test()->Title(), loads ? QStringLiteral("paper.tqt") : QStringLiteral("Untitled"));
        QVERIFY(inTest(ActivityMode(mode)));
        if (loads) {
            QCOMPARE(test()->textField("DurationHr").Text(), QStringLiteral("2"));
            QCOMPARE(test()->textField("DurationMin").Text(), QStringLiteral("20"));
            QCOMPARE(test()->textField("MxMkField").Text(), QStringLiteral("4"));
            QVERIFY(!m.TextHasChanged);
        }
    }

    // A document handed over by the file manager while preparing is read at once, and
    // its status chooses the activity.
    void openDocumentChoosesTheActivity() {
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        App::instance().Event_OpenDocument(document("ready.tqt", "ReadyTest"));
        QVERIFY(inTest(ActivityMode::SitTest));
        QCOMPARE(m.flag2, PendingAction::OpenReceived);
        QCOMPARE(m.N, 2);
        QCOMPARE(test()->staticText("AlertText").Text(),
                 QStringLiteral("Please enter your name and click the 'Start' Button."));
        QVERIFY(test()->pushButton("StartButton").Visible());
        // With unsaved changes it asks first, then reads the document.
        m.TextHasChanged = true;
        App::instance().Event_OpenDocument(document("script.tqt", "AScript", 3));
        QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(),
                 QStringLiteral(
                     "Do you want to save changes to your test paper before opening another?"));
        QuitDialogBox3::instance()->pushButton("DontSavebutton").Push();
        QVERIFY(inTest(ActivityMode::CheckAScripts));
        QCOMPARE(m.N, 3);
        QVERIFY(test()->pushButton("PrintAScript").Enabled());
    }

    // From practice: unprinted results are offered for printing first; a document that
    // is refused leaves the pupil in practice, never in a test window without activity.
    void openDocumentFromPractice() {
        Module1& m = module1();
        fillSession(m, 2);
        const FolderItem paper = document("from-practice.tqt", "");
        App::instance().Event_OpenDocument(paper);
        QVERIFY(windowIsLive<PrintBeforeSwitch>());
        QCOMPARE(m.flag2, PendingAction::None);
        PrintBeforeSwitch::instance()->pushButton("CancelButton").Push();
        QVERIFY(inPractice());
        QCOMPARE(m.N, 2);
        QCOMPARE(m.flag2, PendingAction::None);

        App::instance().Event_OpenDocument(paper);
        PrintBeforeSwitch::instance()->pushButton("DontPrintbutton").Push();
        QVERIFY(inTest(ActivityMode::PrepareTest));
        QCOMPARE(m.N, 2);
        QCOMPARE(test()->Title(), QStringLiteral("from-practice.tqt"));
    }

    // A document refused, whether it is no document or its path names no regular file
    // (refused at once, never waiting for a named pipe's writer), leaves the pupil in
    // practice with the session as it was.
    void refusedDocumentFromPracticeStaysInPractice_data() {
        QTest::addColumn<int>("notAFile"); // the kind of NonRegularFile; -1 a text file
        QTest::newRow("not a document") << -1;
        for (const auto& [kind, name] : NonRegularFile::kinds())
            QTest::newRow(name) << int(kind);
    }
    void refusedDocumentFromPracticeStaysInPractice() {
        QFETCH(int, notAFile);
        Module1& m = module1();
        fillSession(m, 2);
        m.flag2 = PendingAction::ReportPrinted;
        FolderItem junk(m_dir.filePath("junk.tqt"));
        QString message = NotADocumentMessage();
        std::unique_ptr<NonRegularFile> special;
        if (notAFile < 0) {
            QFile f(junk.path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a paper at all");
            f.close();
        } else {
            special = std::make_unique<NonRegularFile>(
                NonRegularFile::Kind(notAFile),
                m_dir.filePath(QStringLiteral("special%1.tqt").arg(notAFile)));
            QVERIFY2(special->ok(), qPrintable(special->why()));
            junk = FolderItem(special->path());
            message = UnreadableMessage(junk.Name());
        }
        auto open = [&junk] { App::instance().Event_OpenDocument(junk); };
        // Were the open to wait for a named pipe's writer, the wait is ended for it to
        // fail on what it then says.
        if (!special)
            open();
        else if (!special->endsUnaided(open))
            qWarning("the open waited for the named pipe's writer");
        QCOMPARE(m_alerts.messages, QStringList{message});
        QVERIFY(inPractice());
        QVERIFY(!TestWindow::isLive());
        QVERIFY(m_loopEnds.isEmpty());
        QCOMPARE(m.N, 2);
        QCOMPARE(m.flag2, PendingAction::ReportPrinted);
    }

    // File > Print in a test activity prints the paper, never the practice report.
    void printInATestActivity() {
        Module1& m = module1();
        choose(&App::PrepareTest_Action);
        fillPaper(m, 2);
        m.slot(1).YA = "5x";
        m.Que = 1;
        choose(&App::FilePrint_Action);
        QCOMPARE(m_print.log.size(), 1);
        QCOMPARE(m_print.copiesAsked, PrintCopies::ByProgram);
        QVERIFY(!practice()->pushButton("PrintButton").Enabled() ||
                !practice()->pushButton("PrintButton").Visible());
    }

    // The walk through every activity, through the real windows, with a screenshot of
    // each: practice, prepare a new paper, save it, sit it (open), check the script
    // (open), back to practice.
    void walkThroughTheActivities() {
        Module1& m = module1();
        screenshot("walk-1-practice");
        choose(&App::PrepareTest_Action);
        QVERIFY(inTest(ActivityMode::PrepareTest));
        test()->Show();
        choose(&App::FileNew_Action);
        fillPaper(m, 3);
        test()->textField("WSTField").SetText("Like Terms");
        test()->checkBox("CkBoxFinal").SetValue(true);
        m.TextHasChanged = true;
        screenshot("walk-2-prepare");
        const FolderItem paper(m_dir.filePath("Like Terms.tqt"));
        m_dialogs.saveAnswer = paper;
        choose(&App::FileSave_Action);
        QVERIFY(paper.Exists());
        QCOMPARE(test()->Title(), QStringLiteral("Like Terms.tqt"));
        QVERIFY(!m.TextHasChanged);

        choose(&App::SitTest_Action);
        QVERIFY(inTest(ActivityMode::SitTest));
        m_dialogs.openAnswer = paper;
        choose(&App::FileOpen_Action);
        QCOMPARE(m.N, 3);
        QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
        screenshot("walk-3-sit");
        // The candidate hands the script up (the sitting's own buttons come later).
        test()->textField("NameSpField").SetText("Ann Lee");
        m.slot(1).YA = "3a";
        m.HandUpFlag = true;
        m.TextHasChanged = true;
        const FolderItem script(m_dir.filePath("Like Terms(Ann Lee).tqt"));
        m_dialogs.saveAnswer = script;
        choose(&App::FileSave_Action);
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QVERIFY(script.Exists());

        choose(&App::CheckAScripts_Action);
        QVERIFY(inTest(ActivityMode::CheckAScripts));
        m_dialogs.openAnswer = script;
        choose(&App::FileOpen_Action);
        QCOMPARE(m_alerts.messages, QStringList());
        QCOMPARE(m.slot(1).YA, QStringLiteral("3a"));
        QCOMPARE(m.NameSp, QStringLiteral("Ann Lee"));
        screenshot("walk-4-check");

        choose(&App::Practice_Action);
        QVERIFY(inPractice());
        QCOMPARE(m.N, 0);
        screenshot("walk-5-practice");
    }
};

QTEST_MAIN(TestActivitySwitch)
#include "tst_activityswitch.moc"
