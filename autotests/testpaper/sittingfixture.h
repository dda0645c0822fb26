#pragma once

// The test window in a candidate's sitting, for the suites that drive it through its
// controls: the doubles it runs with (alerts recorded, a hand-moved clock, scripted file
// dialogs, the ends of its event loops counted, a folder of its own), a paper of every
// topic and level opened and started, answers typed and confirmed, the clock moved, and
// every way a script is saved short of the hand-up.

#include "../state/fakefiledialogs.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "sittingpaper.h"
#include "state/module1.h"
#include "support/controlprobe.h"
#include "support/fakeclock.h"
#include "support/recordingalertsink.h"
#include "testpaper/activityswitch.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingmarker.h"
#include "testpaper/testwindow.h"
#include "windowdoubles.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tq {

// What the alert line says once a script is handed up and saved.
inline const QString MarkedText =
    QStringLiteral("Your test paper has been marked. You can print a copy.");

class SittingFixture {
protected:
    WindowDoubles m_doubles;
    RecordingAlertSink& m_alerts = m_doubles.alerts;
    FakeClock& m_clock = m_doubles.clock;
    FakeFileDialogs& m_dialogs = m_doubles.dialogs;
    QList<int>& m_loopEnds = m_doubles.loopEnds;
    std::unique_ptr<QTemporaryDir>& m_dir = m_doubles.dir;
    // The accepted answers of each sum of the paper openPaper made.
    QList<QStringList> m_accepted;

    // What the suite's slots call: the doubles swapped in for the whole suite, with
    // test-mode standard paths, and put back; before each test, all of them afresh.
    void beginSuite() {
        QStandardPaths::setTestModeEnabled(true);
        m_doubles.install();
    }
    void endSuite() { m_doubles.remove(); }
    void beginTest() { m_doubles.reset(); }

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
};

} // namespace tq
