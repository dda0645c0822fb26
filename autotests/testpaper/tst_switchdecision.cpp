/*
 * Checks the switching decision as a table, with no window built. decide_data lays out one row per
 * case: the situation, the command and the four results expected. decide turns a row back into a
 * SwitchSituation, calls ActivitySwitch::Decide once and compares the step, both codes and the
 * activity. The rows share no state, so they can be added or reordered freely.
 */
#include "testpaper/activityswitch.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The switching state machine as a pure decision: (where the program is, the command,
// unsaved changes, N, flag2) -> the prompt to show or the action to take, with the codes
// it records.
class TestSwitchDecision : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The names here must match the QFETCH names in decide, and the order must match the chain of
    // values in row. A newFlag2 of -1 means that the decision carries no new flag2.
    void decide_data() {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("flag2");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("newFlag2");
        QTest::addColumn<int>("flag3");
        QTest::addColumn<int>("mode");

        using C = SwitchCommand;
        using S = SwitchStep;
        using A = ActivityMode;
        // Takes the enums typed, so a mixed-up step and mode will not compile, then stores them as
        // int because the columns are declared int.
        const auto row = [](const char* name, bool practice, C command, bool changed, int n,
                            int flag2, S step, int newFlag2, int flag3, A mode) {
            QTest::newRow(name) << practice << int(command) << changed << n << flag2
                                << int(step) << newFlag2 << flag3 << int(mode);
        };
        // From practice: the print prompt guards unprinted results.
        row("practice, prepare, sums unprinted", true, C::PrepareTest, false, 3, 0,
            S::AskToPrint, -1, 1, A::None);
        // N 1 is the smallest count that brings up the print prompt; the same command with N 0
        // leaves practice at once.
        row("practice, sit, sums unprinted", true, C::SitTest, false, 1, 0, S::AskToPrint, -1,
            2, A::None);
        row("practice, check, sums unprinted", true, C::CheckAScripts, false, 200, 0,
            S::AskToPrint, -1, 3, A::None);
        row("practice, sit before the first sum", true, C::SitTest, false, 0, 0,
            S::LeavePractice, -1, 0, A::SitTest);
        // With N 0 there is nothing to print, so flag2 has no say: 7 gives the same result as 0 in
        // the row above.
        row("practice, sit before the first sum, any flag2", true, C::SitTest, false, 0, 7,
            S::LeavePractice, -1, 0, A::SitTest);
        row("practice, prepare, report printed", true, C::PrepareTest, false, 4, 1,
            S::LeavePractice, -1, 0, A::PrepareTest);
        row("practice, check, report printed", true, C::CheckAScripts, false, 4, 1,
            S::LeavePractice, -1, 0, A::CheckAScripts);
        // From a test activity: the save prompt guards unsaved changes.
        row("test, prepare, unsaved", false, C::PrepareTest, true, 3, 0, S::AskToSave, 6, 0,
            A::None);
        row("test, sit, unsaved", false, C::SitTest, true, 3, 0, S::AskToSave, 7, 0, A::None);
        // The incoming flag2 of 4 is replaced by 8, the code for this command, rather than kept
        // until the prompt is answered.
        row("test, check, unsaved", false, C::CheckAScripts, true, 3, 4, S::AskToSave, 8, 0,
            A::None);
        row("test, prepare, saved", false, C::PrepareTest, false, 3, 0, S::NewPaper, -1, 0,
            A::PrepareTest);
        row("test, sit, saved", false, C::SitTest, false, 3, 4, S::NewPaper, -1, 0,
            A::SitTest);
        row("test, check, saved, N 0", false, C::CheckAScripts, false, 0, 0, S::NewPaper, -1,
            0, A::CheckAScripts);
        row("test, practice, unsaved", false, C::Practice, true, 5, 0, S::AskToSave, 5, 0,
            A::None);
        row("test, practice, saved", false, C::Practice, false, 5, 0, S::BackToPractice, -1, 0,
            A::None);
        // File commands.
        row("new, unsaved", false, C::FileNew, true, 2, 0, S::AskToSave, 1, 0, A::None);
        // The code 1 is recorded even when no prompt is needed, replacing the 3 that was there.
        row("new, saved", false, C::FileNew, false, 2, 3, S::NewPaper, 1, 0, A::None);
        row("open, unsaved", false, C::FileOpen, true, 2, 0, S::AskToSave, 2, 0, A::None);
        // An expected 0 differs from -1: flag2 goes in as 4 and must be actively cleared before
        // the dialog.
        row("open, saved", false, C::FileOpen, false, 2, 4, S::ShowOpenDialog, 0, 0, A::None);
        // A document from the file manager.
        row("document, test, unsaved", false, C::OpenDocument, true, 2, 0, S::AskToSave, 4, 0,
            A::None);
        row("document, test, saved", false, C::OpenDocument, false, 2, 0, S::OpenDocumentNow,
            4, 0, A::None);
        row("document, practice, results unprinted", true, C::OpenDocument, false, 3, 0,
            S::AskToPrint, -1, int(SwitchTarget::ReceivedDocument), A::None);
        // Only flag2 differs from the row above: 1 instead of 0 turns the prompt into opening at
        // once, and 4 is recorded.
        row("document, practice, report printed", true, C::OpenDocument, false, 3, 1,
            S::OpenDocumentNow, 4, 0, A::None);
        row("document, practice, no sums", true, C::OpenDocument, false, 0, 0,
            S::OpenDocumentNow, 4, 0, A::None);
    }
    void decide() {
        QFETCH(bool, practice);
        QFETCH(int, command);
        QFETCH(bool, changed);
        QFETCH(int, n);
        QFETCH(int, flag2);
        QFETCH(int, step);
        QFETCH(int, newFlag2);
        QFETCH(int, flag3);
        QFETCH(int, mode);
        SwitchSituation s;
        s.practiceShown = practice;
        s.textHasChanged = changed;
        s.N = n;
        s.flag2 = PendingAction(flag2);
        const SwitchDecision d = ActivitySwitch::Decide(SwitchCommand(command), s);
        QCOMPARE(int(d.step), step);
        // An absent flag2 is mapped to -1, a value that no row uses as a real code, so "unchanged"
        // and "set to 0" stay apart.
        QCOMPARE(d.flag2 ? int(*d.flag2) : -1, newFlag2); // -1: left as it was
        QCOMPARE(int(d.flag3), flag3);
        QCOMPARE(int(d.activity), mode);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestSwitchDecision)
#include "tst_switchdecision.moc"
