/*
 * Drives the test paper editor through the controls of a real test window and compares what they
 * show with the shared state in module1(). A test sets fields or pushes buttons by name through
 * the helpers, the handlers change module1() and the status text, and the test reads both back.
 * init() discards the windows, replaces module1() and starts a new paper before each test, so no
 * sums pass from one test to the next. The alert sink and the seeded random source are installed
 * once and serve the whole run. State that a handler reads, such as N or DecPt, has to be set
 * before the text or push that triggers it.
 */
#include "platform/application.h"
#include "support/controlprobe.h"
#include "platform/controls.h"
#include "support/recordingalertsink.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "support/scopedrandomsource.h"
#include "platform/text.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "testpaper/activityswitch.h"
#include "testpaper/papereditor.h"
#include "testpaper/papereditrules.h"
#include "testpaper/particularsfile.h"
#include "testpaper/testwindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QSet>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

// The status text turns red when the paper is full and goes back to black once sums can be added
// again.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Asks for the instance on each call instead of keeping a pointer: init() and some tests discard
// the window, and the next call then gets a newly built one.
TestWindow* window() { return TestWindow::instance(); }
TextField& field(const char* name) { return window()->textField(QString::fromUtf8(name)); }
PushButton& button(const char* name) { return window()->pushButton(QString::fromUtf8(name)); }
StaticText& status() { return window()->staticText("RorWStaticText"); }
PaperEditor& editor() { return window()->editor(); }

// Replaces a field's text by typing `keys` into it, each key through the field's filter.
void retype(const char* name, const QString& keys) {
    // Emptying the field with SetText already runs its change handling, so a test that watches the
    // status or the change flag sees the effect of the clearing as well as of the keys.
    TextField& f = field(name);
    f.SetText(QString());
    f.TypeText(keys);
}

// A key as the keyboard sends it, through the field's KeyDown.
void press(const char* name, Qt::Key key) { QTest::keyClick(lineEditOf(field(name)), key); }

// The test window prepared for a paper of expression sums of type `level`.
void prepare(int level = 1) {
    // Starting a paper sets N back to 0 and ends any undo on offer, so a test can also call this
    // halfway through to move on to a second paper.
    ActivitySwitch::StartNewTestPp();
    // `level` must be 1 to 3, since it indexes this array as level - 1. Choosing a type is also
    // what enables AddButton, so a paper prepared without it could not take sums.
    const char* types[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    window()->radioButton(types[level - 1]).SetValue(true);
}

// Adds `count` sums with the marks text `marks`.
void add(int count, const QString& marks = QString()) {
    // The marks field is written on every call, so a call without marks empties it and its sums
    // carry 0 marks, whatever an earlier call had typed there.
    field("MarksField").SetText(marks);
    field("EditField4").SetText(Str(count));
    button("AddButton").Push();
}

} // namespace

// The examiner's editor on the test window, driven through its controls: the count of
// sums to add and its messages, adding to the cap of 200, deleting, the marks fields and
// Confirm Edit, the topic and type controls, the title, duration and candidate fields and
// the Edit menu's undo.
class TestPaperEditor : public QObject {
    Q_OBJECT

    RecordingAlertSink m_alerts;
    // The scopes are held by pointer so that cleanupTestCase can end them at a chosen moment. Each
    // is declared after the object it refers to, so even plain destruction, which runs in reverse
    // order, ends the scope before its sink or source.
    std::unique_ptr<ScopedAlertSink> m_alertScope;
    std::unique_ptr<SeededRandomSource> m_random;
    std::unique_ptr<ScopedRandomSource> m_randomScope;

private slots:
    void initTestCase() {
        // Has to come before anything asks QStandardPaths for a folder, as it switches the class
        // to its test locations. cleanupTestCase later deletes the preferences folder with all its
        // contents.
        QStandardPaths::setTestModeEnabled(true);
        // The state object is created only if there is none yet; init() then assigns a new Module1
        // to it before each test.
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(m_alerts);
        // Installs a hook that does nothing, so the end of a loop has no effect of its own here.
        LoopEndHook::set([](int) {});
        // The fixed seed makes a run repeatable. The source isn't reseeded between tests, so the
        // questions a test gets depend on which tests ran before it, and assertions should not
        // name a particular question.
        m_random = std::make_unique<SeededRandomSource>(4242);
        m_randomScope = std::make_unique<ScopedRandomSource>(*m_random);
    }
    void cleanupTestCase() {
        // The windows go first, while the random source and the alert sink are still installed for
        // anything they may do on the way out.
        WindowRegistry::discardAll();
        m_randomScope.reset();
        m_alertScope.reset();
        QDir(PreferencesFolder().path()).removeRecursively();
    }
    void init() {
        // The old window is dropped before the state is replaced, because a window fills fields
        // such as the title from module1() when it is built. Otherwise the next test would go on
        // with controls that show the previous test's values.
        WindowRegistry::discardAll();
        module1() = Module1();
        m_alerts.messages.clear();
        m_alerts.beeps = 0;
        // Done before prepare(), so that particulars saved by an earlier test can't find their way
        // into the new paper.
        QFile::remove(ParticularsFile::location().path());
        prepare();
    }

    // ---- the count of sums to add ----------------------------------------------------------

    void countKeys_data() {
        // `swallowed` is the handler's return value: true means that the key never reaches the
        // field. Digits, editing keys and the left and right arrows pass, while the up and down
        // arrows are held back along with letters and signs.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("swallowed");
        QTest::newRow("7") << "7" << false;
        QTest::newRow("a") << "a" << true;
        QTest::newRow("minus") << "-" << true;
        QTest::newRow("point") << "." << true;
        QTest::newRow("up arrow") << Chr(30) << true;
        QTest::newRow("down arrow") << Chr(31) << true;
        QTest::newRow("backspace") << Chr(8) << false;
        QTest::newRow("tab") << Chr(9) << false;
        QTest::newRow("return") << Chr(13) << false;
        QTest::newRow("left") << Chr(28) << false;
        QTest::newRow("right") << Chr(29) << false;
        QTest::newRow("delete") << Chr(127) << false;
    }
    void countKeys() {
        QFETCH(QString, key);
        QFETCH(bool, swallowed);
        // The handler and the bare rule are asked the same question, so a handler that stops
        // following the rule shows up here.
        QCOMPARE(editor().EditField4_KeyDown(key), swallowed);
        QCOMPARE(PaperEditRules::SwallowNonDigit(key), swallowed);
    }

    void countField_data() {
        QTest::addColumn<int>("sums");
        QTest::addColumn<bool>("addEnabled");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        const QString before = "unchanged";
        // The limit is 200 less the sums on the paper. With 195 sums it is 5: the key 1 gives 1,
        // which fits, then the key 0 gives 10, which is cut to 5.
        QTest::newRow("195 sums, 10 typed") << 195 << true << "" << "10" << "5" << 5
                                            << "Add New Sums"
                                            << "The maximum number of sums you can add is 5.";
        // Each key is checked in turn: 2 and 25 stay below the limit of 200, and only 250 is cut
        // back.
        QTest::newRow("no sums, 250 typed") << 0 << true << "" << "250" << "200" << 200
                                            << "Add New Sums"
                                            << "The maximum number of sums you can add is 200.";
        // On a full paper the limit is 200 - 200 = 0, so the count may be 0 here, and 0 takes the
        // plural caption.
        QTest::newRow("200 sums, 7 typed") << 200 << true << "" << "7" << "0" << 0
                                           << "Add New Sums"
                                           << "The maximum number of sums you can add is 0.";
        // While there is room the smallest count is 1, so a typed 0 is rewritten in the field
        // itself.
        QTest::newRow("0 becomes 1") << 3 << true << "" << "0" << "1" << 1 << "Add New Sum"
                                     << "Enter marks for each sum, then click 'Add New Sum'.";
        // An empty field is left empty, so that the user can go on typing, yet it counts as one
        // sum.
        QTest::newRow("empty counts as one") << 3 << true << "" << "" << "" << 1 << "Add New Sum"
                                             << "Enter marks for each sum, then click 'Add New Sum'.";
        // With marks already typed the message no longer asks for them and only names the button.
        QTest::newRow("marks typed, 4 sums") << 0 << true << "2" << "4" << "4" << 4
                                             << "Add New Sums" << "Click 'Add New Sums'.";
        // The status text is written only while AddButton is enabled; the count and the caption
        // are still brought up to date.
        QTest::newRow("button disabled: status left") << 0 << false << "" << "4" << "4" << 4
                                                      << "Add New Sums" << before;
        // Of the four keys only the 1 gets through, so the count is 1 and the caption is singular.
        QTest::newRow("letters and signs are swallowed") << 0 << true << "2" << "1a-." << "1"
                                                         << 1 << "Add New Sum"
                                                         << "Click 'Add New Sum'.";
    }
    void countField() {
        QFETCH(int, sums);
        QFETCH(bool, addEnabled);
        QFETCH(QString, marks);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, count);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        // Setting N alone is enough to move the limit, with no need to create the sums. It must
        // come before the typing, since the limit is worked out as each key arrives.
        module1().N = sums;
        field("MarksField").SetText(marks);
        button("AddButton").SetEnabled(addEnabled);
        // A marker text, set last before the typing, so that a row expecting it proves that the
        // count field wrote no status at all.
        status().SetText("unchanged");
        retype("EditField4", typed);
        QCOMPARE(field("EditField4").Text(), shown);
        // The caret must stand behind the last character, also after the field has been rewritten,
        // or the next digit would land in front of the corrected number.
        QCOMPARE(field("EditField4").SelStart(), shown.size());
        QCOMPARE(module1().NrOfQuestions, count);
        QCOMPARE(button("AddButton").Caption(), caption);
        // Only a count of exactly 1 is singular; 0 reads as plural, just as on the button.
        QCOMPARE(window()->staticText("StaticText22").Text(),
                 count == 1 ? QString("New Sum") : QString("New Sums"));
        QCOMPARE(status().Text(), message);
    }

    // ---- adding ----------------------------------------------------------------------------

    void addingCarriesMarksAndArmsUndoAdd() {
        // Four sums without marks come first, so that the next add has to start at slot 5 and
        // leave the marks of slots 1 to 4 alone.
        add(4);
        QCOMPARE(module1().N, 4);
        add(3, "2");
        Module1& m = module1();
        QCOMPARE(m.N, 7);
        for (int k = 5; k <= 7; ++k) {
            QCOMPARE(m.slot(k).Topic, 2);
            QCOMPARE(m.slot(k).QHeight1, 22);
            QVERIFY(!m.slot(k).Q.isEmpty() && !m.slot(k).Ans10.isEmpty());
            QCOMPARE(m.slot(k).Marks, 2.0);
            QCOMPARE(m.slot(k).MarksIndi, QString("[2]"));
        }
        // The slot after the last sum, here 7 + 1 = 8, already carries the label from the marks
        // field, ready for the next sum to be added.
        QCOMPARE(m.slot(8).MarksIndi, QString("[2]"));
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(m.slot(k).Marks, 0.0);
        // KeepStartNr holds the number of the first sum of the latest add, 4 + 1 = 5, and goes
        // back to 0 once that add is undone.
        QCOMPARE(m.KeepStartNr, 5);
        QCOMPARE(m.UndMenuActive, UndoKind::Add);
        QVERIFY(m.TextHasChanged);
        QVERIFY(button("DeleteButton").Enabled() && button("SaveButton").Enabled()
                && button("PrintButton").Enabled());
        QVERIFY(window()->checkBox("CheckBox8").Visible()
                && window()->checkBox("CkBoxFinal").Visible());
        QCOMPARE(status().Text(), QString("Click 'Add New Sums'."));
        QCOMPARE(field("EditField4").Text(), QString("3"));
        // PreviousNoQ is the size of the latest add, not the number of sums on the paper.
        QCOMPARE(m.PreviousNoQ, 3);

        // Takes the whole add back in one step, 7 - 3 = 4 sums. The questions in slots 5 to 7 are
        // emptied, but the count field keeps its 3, so the same add can be repeated at once.
        editor().EditUndo();
        QCOMPARE(m.N, 4);
        for (int k = 5; k <= 7; ++k)
            QVERIFY(m.slot(k).Q.isEmpty());
        QCOMPARE(field("EditField4").Text(), QString("3"));
        QCOMPARE(m.NrOfQuestions, 3);
        QCOMPARE(status().Text(),
                 QString("Select suitable working space, then click 'Add New Sums'."));
        QCOMPARE(status().TextColor(), Black);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QCOMPARE(m.KeepStartNr, 0);
        // Undoing doesn't turn the paper back into an unchanged one: the flag stays set.
        QVERIFY(m.TextHasChanged);
    }

    // Sums of every topic and type are added through the same button, each a new question.
    void everyTopicAndTypeAdds_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("code");
        const char* topics[] = {"expressions", "fractions", "indices", "indices with negative"};
        // The topic code stored in each slot, by menu position. Both indices topics share code 8;
        // what tells them apart is NveIndices, which is 1 for the one with negative indices.
        const int codes[] = {2, 10, 8, 8};
        for (int t = 0; t < 4; ++t)
            for (int level = 1; level <= 3; ++level)
                QTest::newRow(qPrintable(QStringLiteral("%1, type %2").arg(topics[t]).arg(level)))
                    << t << level << codes[t];
    }
    void everyTopicAndTypeAdds() {
        QFETCH(int, topic);
        QFETCH(int, level);
        QFETCH(int, code);
        prepare(level);
        window()->popupMenu("PopupMenu1").SetListIndex(topic);
        // Choosing a topic disables AddButton until a type is chosen, so the type that prepare()
        // picked has to be picked again or the push below could add nothing.
        const char* types[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        window()->radioButton(types[level - 1]).SetValue(true);
        add(6, "1");
        Module1& m = module1();
        QCOMPARE(m.N, 6);
        // A set drops duplicates, so a size of 6 after six inserts means that no two questions are
        // alike.
        QSet<QString> questions;
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(m.slot(k).Topic, code);
            QVERIFY(!m.slot(k).Q1.isEmpty() && !m.slot(k).Ans10.isEmpty());
            QCOMPARE(m.slot(k).MarksIndi, QString("[1]"));
            questions.insert(m.slot(k).Q1);
        }
        QCOMPARE(questions.size(), 6);
        QCOMPARE(status().Text(), QString("Click 'Add New Sums'."));
    }

    void marksLabelKeepsTheTextAsTyped() {
        // The label is the trimmed text in square brackets, while the value is the number at its
        // start: "2.5 " gives [2.5] and 2.5, and "3 each" gives [3 each] and 3.
        add(1, "2.5 ");
        QCOMPARE(module1().slot(1).MarksIndi, QString("[2.5]"));
        QCOMPARE(module1().slot(1).Marks, 2.5);
        add(1, "3 each");
        QCOMPARE(module1().slot(2).MarksIndi, QString("[3 each]"));
        QCOMPARE(module1().slot(2).Marks, 3.0);
    }

    // A sum never takes marks that an older paper left in its slot.
    void noMarksInheritedFromAnOlderPaper() {
        add(5, "4");
        QCOMPARE(module1().slot(3).Marks, 4.0);
        prepare();
        QCOMPARE(module1().N, 0);
        module1().slot(2).Marks = 9; // as a paper read earlier might leave it
        module1().slot(2).MarksIndi = "[9]";
        add(3);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(module1().slot(k).Marks, 0.0);
            QCOMPARE(module1().slot(k).MarksIndi, QString());
        }
        // The total is summed up anew from the slots, so a 9 left behind in slot 2 would show up
        // here as a total of 9.
        editor().refreshPaper();
        QCOMPARE(module1().TotalMarks, 0.0);
    }

    // Sums added while the marks field gives no marks carry none, also where an undone
    // add left the marks it was made with in the slots above the paper: each new sum
    // takes what the field shows, never what a slot still holds.
    void noMarksOutlastAnUndoneAdd_data() {
        QTest::addColumn<QString>("marks");
        QTest::newRow("marks field emptied") << QString();
        QTest::newRow("marks field 0") << QStringLiteral("0");
        QTest::newRow("a blank") << QStringLiteral(" ");
    }
    void noMarksOutlastAnUndoneAdd() {
        QFETCH(QString, marks);
        prepare();
        add(3, "2");
        Module1& m = module1();
        // With three sums on the paper, slot 4 is the next one and holds the label. The undo below
        // brings N to 0 but doesn't clear such marks, which is the state this test needs.
        QCOMPARE(m.slot(4).MarksIndi, QString("[2]"));
        editor().EditUndo();
        QCOMPARE(m.N, 0);
        add(3, marks);
        QCOMPARE(m.N, 3);
        // Runs to 4, one past the last sum, because the label waiting in the next slot must be
        // cleared as well.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(m.slot(k).Marks, 0.0);
            QCOMPARE(m.slot(k).MarksIndi, QString());
        }
        editor().refreshPaper();
        QCOMPARE(m.TotalMarks, 0.0);
    }

    void addingToTheCapOf200() {
        Module1& m = module1();
        add(195);
        QCOMPARE(m.N, 195);
        // The count follows the room that is left: 195 was asked for, but only 200 - 195 = 5 more
        // fit, so the next push adds exactly five.
        QCOMPARE(field("EditField4").Text(), QString("5"));
        // The beep is measured against this value, so that the test depends only on what the last
        // push does.
        const int beeps = m_alerts.beeps;
        button("AddButton").Push();
        QCOMPARE(m.N, 200);
        QCOMPARE(m_alerts.beeps, beeps + 1);
        QCOMPARE(status().Text(),
                 QString("You have reached the maximum number of sums for the test paper."));
        QCOMPARE(status().TextColor(), Red);
        QVERIFY(!button("AddButton").Enabled());
        QCOMPARE(button("AddButton").Caption(), QString("Add New Sums"));
        QCOMPARE(field("EditField4").Text(), QString("0"));
        QCOMPARE(m.NrOfQuestions, 0);
        QCOMPARE(m.PreviousNoQ, 5);
        // Compared in lower case, so two questions that differ only in the case of a letter would
        // count as the same.
        QSet<QString> questions;
        for (int k = 1; k <= 200; ++k)
            questions.insert(m.slot(k).Q.toLower());
        QCOMPARE(questions.size(), 200);

        // A press on the full paper, the button enabled again by choosing a type.
        window()->radioButton("RadioButton2").SetValue(true);
        QVERIFY(button("AddButton").Enabled());
        // Kept so as to show that a refused push leaves the undo of the last real add on offer.
        const UndoKind undo = m.UndMenuActive;
        button("AddButton").Push();
        QCOMPARE(m.N, 200);
        QCOMPARE(status().Text(),
                 QString("The maximum number of sums is 200. Unable to add new sum."));
        QCOMPARE(status().TextColor(), Red);
        QCOMPARE(field("EditField4").Text(), QString("0"));
        // The refused push added nothing, so the size of the latest add drops from 5 to 0 although
        // N stays at 200.
        QCOMPARE(m.PreviousNoQ, 0);
        QCOMPARE(m.UndMenuActive, undo);
        QVERIFY(m.TextHasChanged);
        // The slot after the last sum of a full paper must not get a label, as no sum can follow.
        QCOMPARE(m.slot(201).MarksIndi, QString());

        // Deleting from the full paper lets sums be added again.
        button("DeleteButton").Push();
        QCOMPARE(m.N, 199);
        QCOMPARE(field("EditField4").Text(), QString("1"));
        QCOMPARE(status().TextColor(), Black);
        QVERIFY(button("AddButton").Enabled());

        // Undo Delete fills the paper again.
        editor().EditUndo();
        QCOMPARE(m.N, 200);
        QCOMPARE(field("EditField4").Text(), QString("0"));
        QCOMPARE(status().Text(),
                 QString("You have reached the maximum number of sums for the worksheet."));
        QCOMPARE(status().TextColor(), Red);
        QVERIFY(!button("AddButton").Enabled());
    }

    void addingFollowsThePaperViewToItsEnd() {
        Module1& m = module1();
        add(20);
        const int H = window()->canvas("Canvas1").Height();
        // Rebuilds the paper's height the way the editor is expected to: the instructions wrapped
        // to the canvas width less 52, a fixed 120, and 32 for each of the 20 sums. A change to
        // the layout must be made here too.
        double total = window()->canvas("Canvas1").Graphics().StringHeight(
                           m.Instructions, window()->canvas("Canvas1").Width() - 52)
                       + 120 + 20 * 32;
        QCOMPARE(m.AveHeight, total / 20);
        // The first line is placed so that the end of the paper meets the lower edge of the
        // canvas; the value is negative when the paper is taller than the canvas.
        QCOMPARE(m.yDocFirstLine, ToInteger(H - total));
        // H / AveHeight is the number of sums that fit in view. With H at 400 and a mean height of
        // 40, 10 fit, and the bar stands at 20 - 10 + 1 = 11.
        QCOMPARE(window()->scrollBar("ScrollBar1").Value(), ToInteger(20 - H / m.AveHeight + 1));
        QVERIFY(window()->scrollBar("ScrollBar1").Enabled());
        // Undo Add to an empty paper: no mean height, the view at the top.
        editor().EditUndo();
        QCOMPARE(m.N, 0);
        // 48 is where the first line stands when the view is at the top. With no sums there is no
        // mean height to divide by, so the position can't come from the formula above.
        QCOMPARE(m.yDocFirstLine, 48);
        QVERIFY(!window()->scrollBar("ScrollBar1").Enabled());
        QVERIFY(!button("DeleteButton").Enabled());
    }

    // ---- deleting and its undo -----------------------------------------------------------

    void deleteThenUndoRestoresTheSumExactly() {
        Module1& m = module1();
        add(5, "3");
        // Makes the label differ from the 3 in the marks field, so that the checks below show the
        // text coming from the deleted slot and not from what was typed.
        m.slot(5).MarksIndi = "[3 marks]";
        // A copy by value, since deleting empties the slot itself. The comparison after the undo
        // then covers the whole slot, not just the question.
        const SumSlot last = m.slot(5);
        button("DeleteButton").Push();
        QCOMPARE(m.N, 4);
        QCOMPARE(m.UndMenuActive, UndoKind::Delete);
        QVERIFY(m.slot(5).Q.isEmpty());
        // Deleting puts the sum's label, without its brackets, into the marks field. Slot 5 is now
        // the next free slot, so it shows that label again although its question is gone.
        QCOMPARE(field("MarksField").Text(), QString("3 marks"));
        QCOMPARE(m.slot(5).MarksIndi, QString("[3 marks]"));
        editor().EditUndo();
        QCOMPARE(m.N, 5);
        QCOMPARE(m.slot(5), last);
        QCOMPARE(m.UndMenuActive, UndoKind::Nothing);
        QVERIFY(button("DeleteButton").Enabled());
    }

    void twoDeletesUndoTheSecondOnly() {
        Module1& m = module1();
        add(3);
        const SumSlot third = m.slot(3);
        const SumSlot second = m.slot(2);
        button("DeleteButton").Push();
        button("DeleteButton").Push();
        // Only the latest delete is kept: N goes 3, 2, 1 and back to 2. The sum that returns is
        // the second, and the third is lost.
        editor().EditUndo();
        QCOMPARE(m.N, 2);
        QCOMPARE(m.slot(2), second);
        QVERIFY(m.slot(3).Q.isEmpty());
        Q_UNUSED(third);
    }

    void addAfterDeleteOffersOnlyUndoAdd() {
        Module1& m = module1();
        add(3);
        const QString deleted = m.slot(3).Q;
        button("DeleteButton").Push();
        // The new add takes the place of the delete as the step on offer: N goes 3, 2, 4, and one
        // undo brings it to 2. A second undo must not reach back to the deleted sum.
        add(2);
        QCOMPARE(m.UndMenuActive, UndoKind::Add);
        editor().EditUndo();
        QCOMPARE(m.N, 2);
        editor().EditUndo(); // nothing on offer
        QCOMPARE(m.N, 2);
        QVERIFY(m.slot(3).Q != deleted || m.slot(3).Q.isEmpty());
    }

    void deletingTheOnlySum() {
        Module1& m = module1();
        add(1, "2");
        // Picks sum 1 for editing, so that the test can show the number being cleared and the edit
        // fields being disabled when that sum goes away.
        field("EditField1").SetText("1");
        button("DeleteButton").Push();
        QCOMPARE(m.N, 0);
        for (const char* b : {"DeleteButton", "PrintButton", "SaveButton"})
            QVERIFY2(!button(b).Enabled(), b);
        QVERIFY(!window()->checkBox("CheckBox8").Visible());
        QVERIFY(!window()->checkBox("CkBoxFinal").Visible());
        QCOMPARE(window()->scrollBar("ScrollBar1").Value(), 0);
        QVERIFY(!window()->scrollBar("ScrollBar1").Enabled());
        QCOMPARE(m.yDocFirstLine, 48);
        QVERIFY(!field("EditField1").Enabled());
        QVERIFY(field("EditField1").Text().isEmpty());
        QVERIFY(!field("EditField3").Enabled());
        QCOMPARE(m.UndMenuActive, UndoKind::Delete);
        QCOMPARE(field("MarksField").Text(), QString("2"));
        QCOMPARE(status().Text(), QString("Enter marks for each sum, then click 'Add New Sum'."));
    }

    // A new paper ends the undo on offer: nothing of the old paper comes back.
    void undoDoesNotSurviveANewPaper() {
        add(2);
        button("DeleteButton").Push();
        prepare();
        QCOMPARE(module1().UndMenuActive, UndoKind::Nothing);
        // Called directly, past whatever the menu allows, so the editor itself must do nothing
        // when the kind of undo is Nothing.
        editor().EditUndo();
        QCOMPARE(module1().N, 0);
    }

    // ---- marks ------------------------------------------------------------------------------

    void marksKeys_data() {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("swallowed");
        // Every row runs once with the point and once with the comma as separator, while `other`
        // is the one not in force and is refused like any stray sign. `at` is the caret position:
        // in "15" a blank is refused at 1, between the digits, but allowed at 2, behind the
        // number. After that blank, words may follow but digits may not.
        for (const QString d : {".", ","}) {
            const QString other = d == "." ? "," : ".";
            // Returns a pointer because newRow() hands out a reference to a row that Qt Test owns;
            // a lambda returning by value would fill a copy, and the data would be lost.
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, d)));
            };
            *row("digit at the start") << d << "" << 0 << "5" << false;
            *row("separator at the start") << d << "" << 0 << d << false;
            *row("letter at the start") << d << "" << 0 << "a" << true;
            *row("blank at the start") << d << "" << 0 << " " << true;
            *row("other separator at the start") << d << "" << 0 << other << true;
            *row("second separator after one") << d << "1" + d << 2 << d << true;
            *row("separator before one") << d << "1" + d + "5" << 1 << d << true;
            *row("separator after digits") << d << "15" << 2 << d << false;
            *row("blank between digits") << d << "15" << 1 << " " << true;
            *row("blank after the number") << d << "15" << 2 << " " << false;
            *row("two blanks") << d << "15 " << 3 << " " << true;
            *row("digit after a blank") << d << "15 " << 3 << "7" << true;
            *row("word after the blank") << d << "15 " << 3 << "m" << false;
            *row("letter after a digit") << d << "2" << 1 << "m" << false;
            *row("backspace at the start") << d << "2" << 0 << Chr(8) << false;
            *row("delete") << d << "2" << 0 << Chr(127) << false;
        }
    }
    void marksKeys() {
        QFETCH(QString, decPt);
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QString, key);
        QFETCH(bool, swallowed);
        QCOMPARE(PaperEditRules::SwallowMarksKey(key, text, at, decPt), swallowed);
    }

    void marksOfText_data() {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("value");
        QTest::newRow("1.5") << "." << "1.5" << "[1.5]" << 1.5;
        QTest::newRow("2,5 with a comma") << "," << "2,5" << "[2,5]" << 2.5;
        // Reading stops at the first character that can't belong to the number. With the comma in
        // force that is the point, so the value is 2 while the label keeps the whole text.
        QTest::newRow("2.5 with a comma reads 2") << "," << "2.5" << "[2.5]" << 2.0;
        QTest::newRow("trailing blank") << "." << "2.5 " << "[2.5]" << 2.5;
        QTest::newRow("words") << "." << "3 each" << "[3 each]" << 3.0;
        // A value of 0 gives an empty label, not [0], just like a text without a number.
        QTest::newRow("0 gives none") << "." << "0" << "" << 0.0;
        QTest::newRow("empty") << "." << "" << "" << 0.0;
        QTest::newRow("one blank") << "." << " " << "" << 0.0;
        QTest::newRow("no number") << "." << ".x" << "" << 0.0;
    }
    void marksOfText() {
        QFETCH(QString, decPt);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(double, value);
        // Set before the text, as SetText reads the marks at once. With no sums on the paper the
        // result goes to slot 1, the next one to be filled.
        module1().DecPt = decPt;
        field("MarksField").SetText(text);
        QCOMPARE(module1().slot(1).MarksIndi, label);
        QCOMPARE(module1().slot(1).Marks, value);
    }

    void typingMarksMarksThePaperChanged() {
        module1().TextHasChanged = false;
        // The field is off until a sum number has been entered, so it is enabled by hand. Typing
        // here is only a draft until Confirm Edit and must not mark the paper as changed.
        field("EditField3").SetEnabled(true);
        field("EditField3").TypeText("4");
        QVERIFY(!module1().TextHasChanged);
        field("MarksField").TypeText("4");
        QVERIFY(module1().TextHasChanged);
        module1().TextHasChanged = false;
        field("MxMkField").TypeText("9");
        QVERIFY(module1().TextHasChanged);
        // A second separator typed after the first is swallowed.
        module1().DecPt = ".";
        retype("MarksField", "1..5");
        QCOMPARE(field("MarksField").Text(), QString("1.5"));
    }

    void confirmEdit() {
        Module1& m = module1();
        add(5, "3");
        field("EditField1").TypeText("x");
        QVERIFY(field("EditField1").Text().isEmpty());
        // A valid sum number opens the marks field, fills it with that sum's marks and enables
        // Confirm Edit.
        field("EditField1").TypeText("3");
        QCOMPARE(m.QNo, 3);
        QVERIFY(field("EditField3").Enabled());
        QCOMPARE(field("EditField3").Text(), QString("3"));
        QVERIFY(button("EditButton").Enabled());
        // Confirming an empty marks field takes the marks away from the sum: value 0 and no label.
        field("EditField3").SetText(QString());
        // Disabled by hand, so that the check further down proves that confirming enables it
        // again.
        button("SaveButton").SetEnabled(false);
        // The window has to be on screen, as keyboard focus, checked below, can't be given to a
        // field in a hidden window.
        window()->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window()->surface()->window()));
        button("EditButton").Push();
        QCOMPARE(m.slot(3).Marks, 0.0);
        QCOMPARE(m.slot(3).MarksIndi, QString());
        QVERIFY(field("EditField1").Text().isEmpty() && field("EditField3").Text().isEmpty());
        QVERIFY(!field("EditField3").Enabled() && !button("EditButton").Enabled());
        QVERIFY(button("SaveButton").Enabled());
        QVERIFY(m.TextHasChanged);
        // Focus may arrive only after events have been processed, hence the check that retries
        // instead of a single look.
        QTRY_VERIFY(lineEditOf(field("EditField4"))->hasFocus());
        // The total follows the marks; a maximum below it caps it.
        QCOMPARE(m.TotalMarks, 12.0);
        retype("MxMkField", "10");
        QCOMPARE(m.MxMarks, 10.0);
        QCOMPARE(m.TotalMarks, 10.0);
        window()->Hide();
    }

    void sumNumberOutOfRangeVanishes() {
        add(5);
        // Valid numbers run from 1 to N, here 5, so both 9 and 0 are wiped from the field and
        // editing stays closed.
        field("EditField1").TypeText("9");
        QVERIFY(field("EditField1").Text().isEmpty());
        field("EditField1").TypeText("0");
        QVERIFY(field("EditField1").Text().isEmpty());
        QVERIFY(!field("EditField3").Enabled() && !button("EditButton").Enabled());
    }

    // ---- topic and type ---------------------------------------------------------------------

    void topicAndType() {
        TestWindow* w = window();
        Module1& m = module1();
        // Ticked first, so that the test can show the topic with negative indices both hiding the
        // box and clearing it. When the box comes back with another topic it is still unticked.
        w->checkBox("EasyCkBox").SetValue(true);
        w->popupMenu("PopupMenu1").SetListIndex(3);
        QCOMPARE(m.NveIndices, 1);
        QVERIFY(!w->checkBox("EasyCkBox").Visible() && !w->checkBox("EasyCkBox").Value());
        QVERIFY(!button("AddButton").Enabled());
        QCOMPARE(status().Text(), QString("Click a button to select the type of sums."));
        // The level keeps its last value although the type has to be chosen again before sums can
        // be added.
        QCOMPARE(m.Level, 1);
        // Hovering shows the description of the type under the pointer, worded to suit the topic.
        // On leaving, the text goes back to the chosen type, or to nothing while none is chosen.
        editor().RadioButton_MouseEnter(2);
        QCOMPARE(w->staticText("StaticText3").Text(), QString("Multiplication"));
        editor().RadioButton_MouseExit();
        QCOMPARE(w->staticText("StaticText3").Text(), QString());
        w->popupMenu("PopupMenu1").SetListIndex(0);
        QCOMPARE(m.NveIndices, 0);
        QVERIFY(w->checkBox("EasyCkBox").Visible() && !w->checkBox("EasyCkBox").Value());
        editor().RadioButton_MouseEnter(2);
        QCOMPARE(w->staticText("StaticText3").Text(), QString("Multiplication and Division"));
        // Set before the type is chosen, so that the message written by that choice is already in
        // the plural.
        field("EditField4").SetText("3");
        w->radioButton("RadioButton3").SetValue(true);
        QCOMPARE(m.Level, 3);
        QVERIFY(button("AddButton").Enabled());
        QCOMPARE(status().Text(), QString("Enter marks for each sum, then click 'Add New Sums'."));
        editor().RadioButton_MouseExit();
        QCOMPARE(w->staticText("StaticText3").Text(), QString("Miscellaneous"));
    }

    // ---- title, duration and candidate ------------------------------------------------------

    void duration_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("hoursShown");
        QTest::addColumn<QString>("minutesShown");
        QTest::addColumn<int>("seconds");
        // 2 × 3600 + 30 × 60 = 9000 seconds.
        QTest::newRow("2 h 30 min") << "2" << "30" << "2" << "30" << 9000;
        QTest::newRow("59 min") << "0" << "59" << "0" << "59" << 3540;
        // The 6 is accepted, the 0 makes 60, and the field falls back to 0, leaving only the
        // hour's 3600 seconds.
        QTest::newRow("60 min is refused") << "1" << "60" << "1" << "0" << 3600;
        QTest::newRow("emptied fields") << "" << "" << "" << "" << 0;
        // The longest duration allowed: 9 × 3600 + 6 × 60 = 32760. One minute more, as in the next
        // row, empties the minutes and leaves 9 × 3600 = 32400.
        QTest::newRow("9 h 6 min fits") << "9" << "6" << "9" << "6" << 32760;
        QTest::newRow("9 h 7 min does not") << "9" << "7" << "9" << "" << 32400;
        // The 1 fits, but the 0 makes 10 hours, so the hours go back to 1, which is 3600 seconds.
        QTest::newRow("10 h does not") << "10" << "" << "1" << "" << 3600;
    }
    void duration() {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, hoursShown);
        QFETCH(QString, minutesShown);
        QFETCH(int, seconds);
        // The minutes are emptied first, so that the hours are checked against the limit on their
        // own and not together with minutes from before.
        retype("DurationMin", "");
        retype("DurationHr", hours);
        retype("DurationMin", minutes);
        QCOMPARE(field("DurationHr").Text(), hoursShown);
        QCOMPARE(field("DurationMin").Text(), minutesShown);
        QCOMPARE(module1().Dura, seconds);
        // The duration is kept in two parts on the window, hours and minutes both in seconds, and
        // their sum must always match the stored value.
        QCOMPARE(module1().Dura, window()->HSec + window()->MSec);
    }

    // Pasted text passes the keys by: negative minutes are refused as 60 or more are,
    // so that no paper is saved with a duration below nothing.
    void pastedNegativeMinutesAreRefused_data() {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("no hours") << "" << "-5" << 0;
        QTest::newRow("after an hour") << "1" << "-30" << 3600;
    }
    void pastedNegativeMinutesAreRefused() {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(int, seconds);
        retype("DurationMin", "");
        retype("DurationHr", hours);
        // SetText goes round the key filter, as a paste does. If -30 were accepted after one hour,
        // the result would be 3600 - 1800 = 1800 seconds instead of the expected 3600.
        field("DurationMin").SetText(minutes);
        QCOMPARE(field("DurationMin").Text(), QString("0"));
        QCOMPARE(module1().Dura, seconds);
    }

    void durationTooLongIsRefusedWithAMessage() {
        retype("DurationHr", "10");
        QCOMPARE(field("DurationHr").Text(), QString("1"));
        QCOMPARE(status().Text(), QString("A test paper can last at most 9 hours 6 minutes."));
    }

    void durationKeys() {
        module1().TextHasChanged = false;
        // A swallowed key leaves no trace: the field keeps its starting 0 and the paper doesn't
        // count as changed.
        field("DurationHr").TypeText("a");
        QVERIFY(!module1().TextHasChanged);
        QCOMPARE(field("DurationHr").Text(), QString("0"));
        // A key that passes the filter marks the paper as changed even if, like this arrow, it
        // leaves the text as it was.
        press("DurationHr", Qt::Key_Left);
        QVERIFY(module1().TextHasChanged);
    }

    void titleAndCandidate() {
        module1().TextHasChanged = false;
        // Two blanks are enough to enable StartButton: the check is whether the field is empty,
        // not whether it holds a visible name.
        field("NameSpField").TypeText("  ");
        QVERIFY(module1().TextHasChanged);
        QVERIFY(button("StartButton").Enabled());
        field("NameSpField").SetText(QString());
        QVERIFY(!button("StartButton").Enabled());
        for (const char* name : {"WSTField", "ClassSpField", "DateSpField"}) {
            // Reset for each field, so that one field's change can't stand in for the next one's.
            module1().TextHasChanged = false;
            field(name).TypeText("4");
            QVERIFY2(module1().TextHasChanged, name);
        }
    }

    void titleFieldShowsTheStoredTitleWhenBuilt() {
        // The title is copied into the field when the window is built, so the window must go
        // before the stored title is changed. With an empty stored title the new window shows the
        // default instead.
        WindowRegistry::discardAll();
        module1().WSTitle = "Quiz";
        QCOMPARE(window()->textField("WSTField").Text(), QString("Quiz"));
        QCOMPARE(module1().WSTitle, QString("Quiz"));
        WindowRegistry::discardAll();
        module1().WSTitle.clear();
        QCOMPARE(window()->textField("WSTField").Text(), QString("Mathematics Test #1"));
    }

    // The school's field lies out of sight: the keyboard never reaches it by tabbing.
    void hiddenSchoolFieldTakesNoFocus() {
        // The policy is a set of flags, and only the one for tabbing is tested here.
        QVERIFY(!(lineEditOf(field("SchoolField"))->focusPolicy() & Qt::TabFocus));
    }

    // A count set from code that reads no number, or "00", counts as one sum and stays.
    void countSetFromCode() {
        // Unlike a typed 0, which is rewritten as 1, this text stays as it is and merely counts as
        // one sum. Only the push that follows replaces it with the plain number.
        field("EditField4").SetText("00");
        QCOMPARE(module1().NrOfQuestions, 1);
        QCOMPARE(field("EditField4").Text(), QString("00"));
        button("AddButton").Push();
        QCOMPARE(module1().N, 1);
        QCOMPARE(field("EditField4").Text(), QString("1"));
        QCOMPARE(status().Text(), QString("Enter marks for each sum, then click 'Add New Sum'."));
    }
};

// Supplies a main() with the application object that the windows and key events need. The moc
// output is included below it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestPaperEditor)
#include "tst_papereditor.moc"
