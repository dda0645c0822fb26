// Handing up a candidate's script in the test window: the question before the duration,
// the hand-up that cannot save, the answer typed and not confirmed, the candidate's quit,
// the next candidate after a hand-up, and the score the examiner sees in the script.

#include "sittingfixture.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "support/recordinggraphicsbackend.h"
#include "support/stateprobe.h"
#include "testpaper/paperprintout.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <memory>

using namespace tq;

class TestSittingHandUp : public QObject, public SittingFixture {
    Q_OBJECT

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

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

    // Every road to a blank sitting (a new paper, no sums) from a sitting that offered
    // Hand Up Paper, and a partly answered script of no sums opened in the sitting: Hand
    // Up Paper is not offered, and reached anyway (its button's action, the hand-up
    // dialog's Hand Up that the menu shows) it saves, marks and says nothing.
    void blankSittingOffersNoHandUp_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("road");
        for (const char* road : {"Check Answer Scripts, Sit for Test", "Sit for Test",
                                 "File > New, Sit for Test", "Prepare Test Paper, Sit for Test",
                                 "practice, Sit for Test", "a script of no sums opened"})
            QTest::addRow("sitting, %s", road)
                << QStringLiteral("sitting") << QString::fromUtf8(road);
        for (const char* from : {"time up", "resumed script", "handed up"})
            QTest::addRow("%s, Check Answer Scripts, Sit for Test", from)
                << QString::fromUtf8(from) << QStringLiteral("Check Answer Scripts, Sit for Test");
    }
    void blankSittingOffersNoHandUp() {
        QFETCH(QString, from);
        QFETCH(QString, road);
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        answer(w, QStringLiteral("9z"));
        if (from == QStringLiteral("time up")) {
            tick(w, 640);
        } else if (from == QStringLiteral("resumed script")) {
            tick(w, 120);
            const QString script = path(QStringLiteral("part.tqt"));
            m_dialogs.saveAnswer = FolderItem(script);
            QCOMPARE(w->saveFile(false), SaveResult::Saved);
            m_dialogs.openAnswer = FolderItem(script);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(alert(w), QStringLiteral("Please continue with the test."));
        } else if (from == QStringLiteral("handed up")) {
            m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
            w->HandUp_Action();
            ConfirmHandUp::instance()->HandupButton_Action();
            QCOMPARE(alert(w), MarkedText);
        }
        QCOMPARE(w->pushButton("HandUp").Enabled(), from != QStringLiteral("handed up"));

        auto dontSave = [] {
            if (promptShown())
                QuitDialogBox3::instance()->DontSavebutton_Action();
        };
        if (road == QStringLiteral("a script of no sums opened")) {
            Module1 empty;
            empty.TQVerNo = 500;
            empty.WSTitle = QStringLiteral("Algebra Test");
            empty.NameSp = QStringLiteral("Bo Chan");
            empty.Dura = 600;
            empty.FileStatus = PaperStatus::PartAScpt;
            const QString file = path(QStringLiteral("Algebra(Bo Chan).tqt"));
            QVERIFY(sitting::writePaper(empty, file));
            m_dialogs.openAnswer = FolderItem(file);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            dontSave();
            QCOMPARE(m.FileStatus, PaperStatus::PartAScpt);
            QCOMPARE(m.NameSp, QStringLiteral("Bo Chan"));
        } else {
            const QStringList steps = road.split(QStringLiteral(", "));
            for (const QString& step : steps) {
                ActivitySwitch::Choose(
                    step == QStringLiteral("Check Answer Scripts") ? SwitchCommand::CheckAScripts
                    : step == QStringLiteral("File > New")         ? SwitchCommand::FileNew
                    : step == QStringLiteral("Prepare Test Paper") ? SwitchCommand::PrepareTest
                    : step == QStringLiteral("practice")           ? SwitchCommand::Practice
                                                                   : SwitchCommand::SitTest);
                dontSave();
            }
            QCOMPARE(TestWindow::instance()->Title(), TestWindow::UntitledTitle());
        }
        w = TestWindow::instance();
        QCOMPARE(w->activity(), ActivityMode::SitTest);
        QCOMPARE(m.N, 0);
        QVERIFY(!w->pushButton("HandUp").Enabled());
        QVERIFY(!w->offersHandUp());

        // Reached anyway, with a file to save into at hand.
        const QString blank = path(QStringLiteral("blank.tqt"));
        m_dialogs.saveAnswer = FolderItem(blank);
        const int saves = m_dialogs.saveCalls;
        m_alerts.messages.clear();
        w->HandUp_Action();
        QVERIFY(!handUpShown());
        ConfirmHandUp::instance()->HandupButton_Action();
        QCOMPARE(m_dialogs.saveCalls, saves);
        QVERIFY(!QFile::exists(blank));
        QVERIFY(!m.HandUpFlag);
        QVERIFY(m.FileStatus != PaperStatus::AScript);
        QVERIFY(alert(w) != MarkedText);
        QCOMPARE(m_alerts.messages, QStringList());
        QCOMPARE(m_loopEnds.size(), 0);
        QVERIFY(!w->pushButton("HandUp").Enabled());
        QVERIFY(!w->pushButton("PrintAScript").Enabled());
    }
};

QTEST_MAIN(TestSittingHandUp)
#include "tst_sittinghandup.moc"
