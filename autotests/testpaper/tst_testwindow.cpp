/*
 * Builds the real test window and checks its control table, its creation state, its resizing, the
 * set-up for each activity, the reading of the particulars and what closing does. init() discards
 * the windows and resets the shared Module1 before each test or data row, so the first
 * TestWindow::instance() call in a test builds a new window. Alerts go to a recording sink and
 * loop ends to a hook, which lets the tests observe beeps and quitting. The helpers at the top
 * turn the window's controls into texts or name sets that can be compared whole.
 */
#include "platform/application.h"
#include "support/stateprobe.h"
#include "platform/binarystream.h"
#include "platform/controls.h"
#include "support/controlprobe.h"
#include "support/recordingalertsink.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "testpaper/particularsfile.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace tq;

namespace {

// Everything a set-up can change on a control, as one comparable text.
QString stateOf(Control& c) {
    // The first three parts are common to every control; the chain below adds what is particular
    // to one kind, such as read-only state and text for a text field. A kind with no branch
    // contributes just its name, visibility and enabled state.
    QString s = QStringLiteral("%1 v%2 e%3").arg(c.Name()).arg(c.Visible()).arg(c.Enabled());
    if (auto* f = qobject_cast<TextField*>(&c))
        s += QStringLiteral(" ro%1 '%2'").arg(lineEditOf(*f)->isReadOnly()).arg(f->Text());
    else if (auto* t = qobject_cast<StaticText*>(&c))
        s += QStringLiteral(" '%1'").arg(t->Text());
    else if (auto* r = qobject_cast<RadioButton*>(&c))
        s += QStringLiteral(" =%1").arg(r->Value());
    else if (auto* p = qobject_cast<PopupMenu*>(&c))
        s += QStringLiteral(" #%1").arg(p->ListIndex());
    else if (auto* t = qobject_cast<Timer*>(&c))
        s += QStringLiteral(" mode%1").arg(StateProbe::Mode(*t));
    return s;
}

// One entry per control in the order of controls(), so when two snapshots differ QCOMPARE reports
// the index of the first control that does.
QStringList windowState(TestWindow* w) {
    QStringList all;
    for (Control* c : w->controls())
        all << stateOf(*c);
    return all;
}

// Empty parts are skipped, so a trailing or doubled space in a list does no harm. Order and
// repeats are lost in the set.
QSet<QString> names(const char* spaced) {
    QSet<QString> set;
    for (const QString& n : QString::fromUtf8(spaced).split(' ', Qt::SkipEmptyParts))
        set.insert(n);
    return set;
}

// Visible() here is the control's own setting: the set-up tests expect names in this set while the
// window itself is still hidden. The timer is left out because it has no place on screen.
QSet<QString> shownControls(TestWindow* w) {
    QSet<QString> shown;
    for (Control* c : w->controls())
        if (c->kind() != ControlKind::Timer && c->Visible())
            shown.insert(c->Name());
    return shown;
}

// The order of the writes is the file format: two length-prefixed strings, then three short
// integers. particularsAtBuild writes 1, 0, 1 and expects both flags to be 1, so a reader that
// took the middle number for either flag would fail.
void writeParticulars(const QString& school, const QString& instructions, int a, int b, int c) {
    PreferencesFolder().CreateAsFolder();
    BinaryStream out = BinaryStream::CreateBinaryFile(ParticularsFile::location());
    out.WritePString(school);
    out.WritePString(instructions);
    out.WriteShort(a);
    out.WriteShort(b);
    out.WriteShort(c);
    // A failing QVERIFY returns from this helper only; the calling test is marked as failed but
    // runs on.
    QVERIFY(out.Close());
}

} // namespace

// The test window as built from its table, and its set-up for each activity.
class TestTestWindow : public QObject {
    Q_OBJECT

private:
    // Declared before m_alertScope so that it is destroyed after it: members go in reverse order,
    // and the scope must not outlast the sink it installs.
    RecordingAlertSink m_alerts;
    std::unique_ptr<ScopedAlertSink> m_alertScope;
    // Exit codes noted by the hook. closingTheWindow needs only to know whether the list is empty,
    // so init() clears it.
    QList<int> m_loopEnds;

private slots:
    void initTestCase() {
        // Comes first, so that any standard path asked for later lies in the test location and not
        // among the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // The module is created once for the run; init() later assigns a fresh value to the same
        // object instead of creating it again.
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(m_alerts);
        // The lambda holds this, so it is valid only while the test object lives.
        LoopEndHook::set([this](int code) { m_loopEnds << code; });
    }
    void cleanupTestCase() {
        // The windows go while the sink is still installed, so an alert raised on the way out is
        // still recorded. The folder is removed last, when no window is left to use it.
        WindowRegistry::discardAll();
        m_alertScope.reset();
        QDir(PreferencesFolder().path()).removeRecursively();
    }
    // Runs before each data row as well as each plain test. The windows are discarded before
    // Module1 is replaced, so no old window is left working on the new state.
    void init() {
        WindowRegistry::discardAll();
        module1() = Module1();
        m_loopEnds.clear();
        // Only the file is removed; a preferences folder made by an earlier row stays. A test that
        // depends on the folder being absent must remove it itself.
        QFile::remove(ParticularsFile::location().path());
    }

    // Built hidden, untitled, 822 by 605, no smaller than 800 by 605; 72 controls and the
    // test clock, in the order of the two set-up steps.
    void builtFromItsTable() {
        TestWindow* w = TestWindow::instance();
        QVERIFY(!w->Visible());
        QCOMPARE(w->Title(), QStringLiteral("Untitled"));
        // The table's size (a screen smaller than the window may squeeze the frame).
        QCOMPARE(StateProbe::settings(*w).Width, 822);
        QCOMPARE(StateProbe::settings(*w).Height, 605);
        QCOMPARE(StateProbe::settings(*w).MinWidth, 800);
        QCOMPARE(StateProbe::settings(*w).MinHeight, 605);
        QVERIFY(StateProbe::settings(*w).Resizable);
        QVERIFY(!StateProbe::settings(*w).MaximizeButton);
        QStringList order;
        for (Control* c : w->controls())
            order << c->Name();
        // The 72 controls and Timer3 make 73. The two positions below pin the joint in the order:
        // 50 entries up to DurationHr, then 23 from StaticText19 on.
        QCOMPARE(order.size(), 73);
        QCOMPARE(order.first(), QStringLiteral("StaticText1"));
        QCOMPARE(order.at(49), QStringLiteral("DurationHr"));
        QCOMPARE(order.at(50), QStringLiteral("StaticText19"));
        QCOMPARE(order.last(), QStringLiteral("DisplayPopUp"));
        // In Qt a sibling created later lies on top, so a canvas made after the radio buttons
        // could cover them.
        QVERIFY(order.indexOf("Canvas2") < order.indexOf("RadioButton3"));
        // A set drops repeats, so a size of 73 proves the names unique. Looking controls up by
        // name, as these tests do, depends on that.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 73);
    }

    // The states at creation: which controls are hidden and disabled, the texts, the
    // limits, and the open handlers' share.
    void statesAtCreation() {
        TestWindow* w = TestWindow::instance();
        // Whole sets are compared, so a control hidden by mistake fails the test just as a missing
        // one does.
        QSet<QString> hidden, disabled;
        for (Control* c : w->controls()) {
            if (c->kind() == ControlKind::Timer)
                continue;
            if (!c->Visible())
                hidden.insert(c->Name());
            // Asked separately from visibility because the two are independent: ScrollBar1 is
            // disabled but visible, StaticText5 hidden but enabled, and AddButton both hidden and
            // disabled.
            if (!c->Enabled())
                disabled.insert(c->Name());
        }
        QCOMPARE(hidden,
                 names("Canvas2 RadioButton1 RadioButton2 RadioButton3 EasyText EasyCkBox "
                       "StaticText5 PopupMenu1 MxMkField MarksField StaticText6 StaticText7 "
                       "EditField3 EditField1 StaticText22 EditField4 StaticText12 AddButton "
                       "StaticText14 Canvas3 Answer1 StaticText15 OKButton1 StartButton "
                       "CheckBox8 QuitButton CkBoxFinal StaticText13 CandidateQuit PrintAScript "
                       "SaveButton DisplayPopUp"));
        QCOMPARE(disabled,
                 names("ScrollBar1 EditButton EditField3 EditField1 AddButton DeleteButton "
                       "PrintButton Answer1 OKButton1 StartButton StaticText21 HandUp "
                       "PrintAScript SaveButton"));
        QCOMPARE(w->popupMenu("PopupMenu1").ListIndex(), 0);
        QCOMPARE(w->popupMenu("PopupMenu1").Text(), QStringLiteral("Algebraic Expressions"));
        QCOMPARE(w->textField("EditField4").Text(), QStringLiteral("1"));
        QCOMPARE(w->textField("DurationHr").Text(), QStringLiteral("0"));
        QCOMPARE(w->textField("DurationMin").Text(), QStringLiteral("0"));
        QCOMPARE(w->textField("WSTField").Text(), QStringLiteral("Mathematics Test #1"));
        QVERIFY(lineEditOf(w->textField("TimerHr"))->isReadOnly());
        QVERIFY(lineEditOf(w->textField("TimerMin"))->isReadOnly());
        QVERIFY(w->checkBox("CheckBox8").Value());
        QVERIFY(!w->checkBox("CkBoxFinal").Value());
        QVERIFY(!w->checkBox("EasyCkBox").Value());
        // The timer was skipped in the loop above, so its state is checked here: the period is
        // already set while the mode is 0.
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), 0);
        QCOMPARE(timerPeriod(w->timer("Timer3")), 1000);
        QCOMPARE(w->popupMenu("DisplayPopUp").ListIndex(), 0);
        for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3"})
            QVERIFY(!w->radioButton(r).Value());
        for (const char* t : {"StaticText3", "AlertText", "MaxMarksText", "RorWStaticText"})
            QCOMPARE(w->staticText(t).Text(), QString());
        // The two lines of the caption are parted by a carriage return, so a text with a newline
        // in its place would not compare equal.
        QCOMPARE(w->staticText("StaticText13").Text(), QStringLiteral("Question\rNumber:"));
        QCOMPARE(helpTagOf(w->pushButton("EditButton")), QStringLiteral("Key in a Question Number."));
        QCOMPARE(w->activity(), ActivityMode::None);
        // Being the default button is separate from being usable: AddButton has it from the start
        // although it is still hidden and disabled.
        QVERIFY(w->pushButton("AddButton").Default());
    }

    void lengthLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        // The field name doubles as the row label, so a failure names the field. Each name must
        // exist in the window's table, since lengthLimits looks it up there.
        for (auto [f, n] : std::initializer_list<std::pair<const char*, int>>{
                 {"NameSpField", 80}, {"DateSpField", 35}, {"ClassSpField", 38},
                 {"MarksField", 8}, {"MxMkField", 8}, {"EditField3", 8}, {"EditField1", 3},
                 {"EditField4", 3}, {"Answer1", 50}, {"TextField1", 0}, {"DurationHr", 0},
                 {"DurationMin", 0}, {"WSTField", 0}})
            QTest::newRow(f) << f << n;
    }
    void lengthLimits() {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QCOMPARE(limitText(TestWindow::instance()->textField(field)), limit);
    }

    // Growing the window stretches the paper view and moves the bottom band down;
    // widening it moves nothing.  The school field stays out of sight.
    void resizingMovesTheAnchoredControls() {
        TestWindow* w = TestWindow::instance();
        w->Show();
        // The positions below are the baseline for the comparison, so they are read only once the
        // window is exposed and its geometry has settled.
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        const int canvas = w->canvas("Canvas1").Height();
        const int add = w->pushButton("AddButton").widget()->y();
        const int answer = w->textField("Answer1").widget()->y();
        const int height = w->surface()->height();
        // The requested sizes are only a wish, since the screen or the window manager may grant
        // less.
        w->surface()->window()->resize(w->surface()->window()->width() + 50,
                                       w->surface()->window()->height() + 100);
        // A resize can take effect after the call returns, so this keeps running the event loop
        // until the surface has grown or the wait times out.
        QTRY_VERIFY(w->surface()->height() > height);
        // Comparing with the measured growth keeps the test independent of the size granted: if
        // only 60 of the 100 arrive, the canvas must be 60 taller and the buttons 60 lower.
        const int grown = w->surface()->height() - height;
        QCOMPARE(w->canvas("Canvas1").Height(), canvas + grown);
        QCOMPARE(w->scrollBar("ScrollBar1").Height(), canvas + grown);
        QCOMPARE(w->pushButton("AddButton").widget()->y(), add + grown);
        QCOMPARE(w->textField("Answer1").widget()->y(), answer + grown);
        // The window was also asked to be wider, yet x stays at 390; the two tops checked next
        // stay put because only the canvas's lower edge moves.
        QCOMPARE(w->textField("Answer1").widget()->x(), 390);
        QCOMPARE(w->textField("NameSpField").widget()->y(), 97);
        QCOMPARE(w->canvas("Canvas1").widget()->y(), 174);
        // The bottom edge lies above the surface's top, so the field is out of sight by position
        // alone. Its Visible() is still true, which is why it appears in the shown list of each
        // activity.
        QVERIFY(w->textField("SchoolField").widget()->y() + w->textField("SchoolField").Height() <
                0);
    }

    // Each set-up leaves exactly one activity test true, and the control states of its
    // activity; the texts it resets and the flag it clears stand against change handlers.
    void setUpGivesItsActivity_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown");
        // The trailing space is needed because each row's own names are appended directly; without
        // it Canvas5 and the next name would run together into one.
        const char* common = "StaticText1 StaticText2 SchoolField ScrollBar1 Canvas1 Canvas4 "
                             "Canvas5 ";
        QTest::newRow("prepare")
            << int(ActivityMode::PrepareTest)
            << QString(common) +
                   "StaticText23 DurationHr StaticText20 DurationMin StaticText19 StaticText5 "
                   "PopupMenu1 EasyCkBox EasyText Canvas2 RadioButton1 RadioButton2 "
                   "RadioButton3 StaticText3 StaticText26 WSTField StaticText18 NameSpField "
                   "StaticText17 DateSpField StaticText16 ClassSpField StaticText7 MarksField "
                   "StaticText6 MxMkField MaxMarksText StaticText12 EditField4 StaticText22 "
                   "AddButton DeleteButton Separator1 StaticText10 StaticText9 EditField1 "
                   "StaticText8 EditField3 EditButton PrintButton Separator2 SaveButton "
                   "QuitButton RorWStaticText AlertText";
        QTest::newRow("sit")
            << int(ActivityMode::SitTest)
            << QString(common) +
                   "StaticText25 TimerHr StaticText21 TimerMin StaticText24 StaticText23 "
                   "DurationHr StaticText20 DurationMin StaticText19 StaticText18 NameSpField "
                   "StaticText17 DateSpField StaticText16 ClassSpField StartButton "
                   "StaticText13 TextField1 LittleArrows1 StaticText14 StaticText15 Answer1 "
                   "OKButton1 HandUp CandidateQuit PrintAScript AlertText";
        QTest::newRow("check") << int(ActivityMode::CheckAScripts)
                               << QString(common) + "QuitButton PrintAScript DisplayPopUp";
    }
    void setUpGivesItsActivity() {
        QFETCH(int, mode);
        QFETCH(QString, shown);
        TestWindow* w = TestWindow::instance();
        // Set to true first so that the false expected at the end can come only from the set-up. A
        // set-up that filled fields after clearing the flag could raise it again through a change
        // handler.
        module1().TextHasChanged = true;
        w->setUp(ActivityMode(mode));
        QCOMPARE(int(w->activity()), mode);
        // Three visibility tests, one for each activity: StaticText5 shows only when preparing,
        // StaticText13 only when sitting, and StaticText18 is hidden only when checking. Sitting,
        // for example, gives 0 + 1 + 0 = 1.
        const int tests = int(w->staticText("StaticText5").Visible()) +
                          int(w->staticText("StaticText13").Visible()) +
                          int(!w->staticText("StaticText18").Visible());
        QCOMPARE(tests, 1);
        QCOMPARE(w->staticText("StaticText18").Visible(), w->textField("NameSpField").Visible());
        QCOMPARE(shownControls(w), names(shown.toUtf8().constData()));
        QVERIFY(!module1().TextHasChanged);
        // A set-up arranges the controls but leaves showing the window to its caller.
        QVERIFY(!w->Visible());
        QVERIFY(!w->pushButton("DeleteButton").Enabled());
        QVERIFY(!w->pushButton("SaveButton").Enabled());
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), 0);
        QCOMPARE(w->textField("TimerHr").Text(), QStringLiteral("0"));
    }

    // Calling a set-up twice leaves what calling it once does, whatever ran before.
    void setUpTwiceEqualsOnce_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("mode");
        const ActivityMode all[] = {ActivityMode::PrepareTest, ActivityMode::SitTest,
                                    ActivityMode::CheckAScripts};
        const char* label[] = {"prepare", "sit", "check"};
        // Nine rows, including the pairs of an activity with itself, so each set-up is also tried
        // after a previous run of its own.
        for (int b = 0; b < 3; ++b)
            for (int m = 0; m < 3; ++m)
                QTest::addRow("%s then %s", label[b], label[m]) << int(all[b]) << int(all[m]);
    }
    void setUpTwiceEqualsOnce() {
        QFETCH(int, before);
        QFETCH(int, mode);
        TestWindow* w = TestWindow::instance();
        w->setUp(ActivityMode(before));
        w->setUp(ActivityMode(mode));
        // The snapshot is taken after the target set-up has run once over the leftovers of the
        // other one. The second run must then change nothing, which catches toggles and values
        // that add up.
        const QStringList once = windowState(w);
        w->setUp(ActivityMode(mode));
        QCOMPARE(windowState(w), once);
    }

    // Preparing resets the new paper's inputs; sitting makes the duration read-only and
    // focuses the question number; checking keeps the duration texts.
    void setUpsDifferInTheirInputs() {
        Module1& m = module1();
        // Set before the window is built, so this counts on there being no preferences folder at
        // that moment. With the folder but no file, the build puts the default lines into
        // InstructForNew, as particularsAtBuild shows.
        m.InstructForNew = "Do them all.";
        m.RdmQOrder = 1;
        m.PAnsKey = 1;
        TestWindow* w = TestWindow::instance();
        w->PrepareTests();
        // The inputs are dirtied between two calls, since values that were still at their defaults
        // would not show whether the second call resets them.
        w->popupMenu("PopupMenu1").SetListIndex(3);
        w->radioButton("RadioButton3").SetValue(true);
        w->textField("EditField4").SetText("7");
        w->textField("DurationHr").SetText("2");
        w->PrepareTests();
        QCOMPARE(w->popupMenu("PopupMenu1").ListIndex(), 0);
        QVERIFY(!w->radioButton("RadioButton3").Value());
        QCOMPARE(w->textField("EditField4").Text(), QStringLiteral("1"));
        QCOMPARE(w->textField("DurationHr").Text(), QStringLiteral("0"));
        QVERIFY(!lineEditOf(w->textField("DurationHr"))->isReadOnly());
        QCOMPARE(w->staticText("RorWStaticText").Text(), QStringLiteral("Please select a topic."));
        // Preparing takes the paper's instructions from InstructForNew and its two recorded flags
        // from RdmQOrder and PAnsKey, which were set at the top.
        QCOMPARE(m.Instructions, QStringLiteral("Do them all."));
        QCOMPARE(m.RnQOrderRec, 1);
        QCOMPARE(m.PAnsKeyRec, 1);

        // Leaves traces of a running test, a duration, a timer mode, a raised hand and an alert,
        // so that each check after the set-up has something to see cleared.
        w->textField("DurationMin").SetText("45");
        w->timer("Timer3").SetMode(2);
        m.HandUpFlag = true;
        w->staticText("AlertText").SetText("Time's up.");
        w->setUp(ActivityMode::SitTest);
        QCOMPARE(StateProbe::Mode(w->timer("Timer3")), 0);
        QCOMPARE(w->textField("DurationMin").Text(), QStringLiteral("0"));
        QVERIFY(lineEditOf(w->textField("DurationMin"))->isReadOnly());
        // Sitting shows these two buttons but keeps them disabled, so visibility and enabled state
        // have to be checked as a pair.
        QVERIFY(w->pushButton("StartButton").Visible() && !w->pushButton("StartButton").Enabled());
        QVERIFY(w->pushButton("OKButton1").Visible() && !w->pushButton("OKButton1").Enabled());
        QVERIFY(w->pushButton("CandidateQuit").Enabled());
        QCOMPARE(w->staticText("AlertText").Text(), QString());
        QCOMPARE(m.HandUpFlag, false);
        QCOMPARE(m.Instructions, QString());

        // Sitting has just put "0" here, so a text of "30" that survives shows that checking
        // leaves the field alone.
        w->textField("DurationMin").SetText("30");
        w->setUp(ActivityMode::CheckAScripts);
        QCOMPARE(w->textField("DurationMin").Text(), QStringLiteral("30"));
        QCOMPARE(m.Instructions, QString());
    }

    // A set-up alone does not touch the paper: sums, N, title and particulars' texts.
    void setUpLeavesThePaper() {
        Module1& m = module1();
        m.N = 2;
        m.slot(2).Q = "3a + 2a";
        TestWindow* w = TestWindow::instance();
        // The title and name are set after the window exists, because building it gives it the
        // title "Untitled".
        w->SetTitle("Algebra.tqt");
        w->textField("NameSpField").SetText("Ann");
        // The three set-ups run in a row and the paper is compared once at the end, so damage done
        // by any one of them shows unless a later one undoes it.
        w->setUp(ActivityMode::SitTest);
        w->setUp(ActivityMode::CheckAScripts);
        w->PrepareTests();
        QCOMPARE(m.N, 2);
        QCOMPARE(m.slot(2).Q, QStringLiteral("3a + 2a"));
        QCOMPARE(w->Title(), QStringLiteral("Algebra.tqt"));
        QCOMPARE(w->textField("NameSpField").Text(), QStringLiteral("Ann"));
    }

    // The particulars are read when the window is built: from the file, the five default
    // lines when the folder has no file, nothing without the folder; a file cut short
    // counts as no file.
    void particularsAtBuild_data() {
        QTest::addColumn<int>("file"); // 0 no folder, 1 folder only, 2 whole file, 3 short
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("school");
        QTest::addColumn<int>("shuffle");
        QTest::newRow("no preferences folder") << 0 << "" << "" << 0;
        QTest::newRow("folder without the file") << 1 << ParticularsFile::DefaultInstructions()
                                                 << "" << 0;
        QTest::newRow("the file") << 2 << "Work alone." << "Hill School" << 1;
        QTest::newRow("a file cut short") << 3 << ParticularsFile::DefaultInstructions() << ""
                                          << 0;
    }
    void particularsAtBuild() {
        QFETCH(int, file);
        QFETCH(QString, instructions);
        QFETCH(QString, school);
        QFETCH(int, shuffle);
        // init() deletes only the file, so the folder left by the previous row has to go before
        // the row without a folder can mean anything.
        QDir(PreferencesFolder().path()).removeRecursively();
        if (file >= 1)
            PreferencesFolder().CreateAsFolder();
        if (file == 2)
            writeParticulars("Hill School", "Work alone.", 1, 0, 1);
        if (file == 3) {
            QFile f(ParticularsFile::location().path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The second length byte promises five characters but only four follow, so reading
            // breaks off inside the second string. "Hill" is complete by then, yet the row expects
            // an empty school: nothing from a partial read may be kept. The count is 1 + 4 + 1 + 4
            // = 10, which leaves out the literal's closing null.
            f.write(QByteArray("\x04Hill\x05Work", 10));
        }
        // Building the window is what triggers the reading. The QFile above has gone out of scope
        // by now, so its bytes are flushed and the file is closed.
        TestWindow::instance();
        const Module1& m = module1();
        QCOMPARE(m.Instructions, instructions);
        // One text fills both places: the current paper's instructions and the ones kept for new
        // papers.
        QCOMPARE(m.InstructForNew, instructions);
        QCOMPARE(m.School, school);
        QCOMPARE(m.RnQOrderRec, shuffle);
        QCOMPARE(m.PAnsKeyRec, shuffle);
        QCOMPARE(m.TQVerNo, 500);
        // The decimal sign can differ with the machine's locale, so either one passes.
        QVERIFY(m.DecPt == "." || m.DecPt == ",");
    }

    // Closing ends the program unless the close is the way back to practice; a changed
    // paper keeps the window open behind the save prompt, with a beep.
    void closingTheWindow_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<PendingAction>("flag2");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("quits");
        QTest::newRow("unchanged") << false << PendingAction::None << true << true;
        QTest::newRow("unchanged, back to practice") << false << PendingAction::BackToPractice << true << false;
        QTest::newRow("changed") << true << PendingAction::Quit << false << false;
    }
    void closingTheWindow() {
        QFETCH(bool, changed);
        QFETCH(PendingAction, flag2);
        QFETCH(bool, closes);
        QFETCH(bool, quits);
        Module1& m = module1();
        TestWindow* w = TestWindow::instance();
        w->PrepareTests();
        // Both values are set after PrepareTests, because a set-up clears TextHasChanged and the
        // changed row would otherwise close without a prompt.
        m.TextHasChanged = changed;
        m.flag2 = flag2;
        // init() does not reset the sink's counter, so the beeps are measured as a difference.
        const int beeps = m_alerts.beeps;
        w->Close();
        QCOMPARE(w->isClosed(), closes);
        QCOMPARE(!m_loopEnds.isEmpty(), quits);
        QCOMPARE(m_alerts.beeps - beeps, changed ? 1 : 0);
        if (changed) {
            // The pending Quit is dropped when the prompt comes up, so flag2 holds no action while
            // the question is open.
            QCOMPARE(m.flag2, PendingAction::None);
            // Asked before instance() is used, because for a window like TestWindow instance()
            // builds one when there is none and so could not prove that the prompt was open.
            QVERIFY(windowIsLive<QuitDialogBox3>());
            QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(),
                     QStringLiteral("Do you want to save changes to your test paper?"));
        }
    }
};

// Supplies main() with the application object that the windows, the timer and the event loop waits
// above depend on.
QTEST_MAIN(TestTestWindow)
#include "tst_testwindow.moc"
