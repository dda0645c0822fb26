// Saving a candidate's script short of the hand-up, by every road: the answer typed and
// not confirmed goes in, one the checks refuse stops the save, the status written, and a
// save given up changes nothing of the window or the paper.

#include "sittingfixture.h"
#include "platform/text.h"
#include "support/stateprobe.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace tq;

class TestSittingSaves : public QObject, public SittingFixture {
    Q_OBJECT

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
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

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
};

QTEST_MAIN(TestSittingSaves)
#include "tst_sittingsaves.moc"
