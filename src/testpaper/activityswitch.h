#pragma once

#include "state/activitymode.h"
#include "state/pendingaction.h"
#include "state/switchtarget.h"

#include <optional>

namespace tq {

// The commands that leave one activity for another, or replace the paper in hand.
enum class SwitchCommand {
    Practice,      // Activity > "Practice/Tutorial"
    PrepareTest,   // Activity > "Prepare Test Paper"
    SitTest,       // Activity > "Sit for Test"
    CheckAScripts, // Activity > "Check Answer Scripts"
    FileNew,       // File > "New Test Paper"
    FileOpen,      // File > "Open Test Paper..." / "Open Answer Script..."
    OpenDocument,  // a document handed to the program by the file manager
};

// What the switch reads before it decides.
struct SwitchSituation {
    bool practiceShown = false; // the practice window is the work window
    bool textHasChanged = false;
    int N = 0;
    PendingAction flag2 = PendingAction::None; // in practice: ReportPrinted or None
};

enum class SwitchStep {
    AskToPrint,      // PrintBeforeSwitch, the activity waiting in Flag3
    AskToSave,       // QuitDialogBox3, the action waiting in flag2
    LeavePractice,   // practice window reset, blank paper, set-up, test window shown
    NewPaper,        // blank paper, then the activity's set-up (if any)
    BackToPractice,  // the paper dropped, the test window closed, practice shown
    ShowOpenDialog,  // a document chosen and read
    OpenDocumentNow, // the document from the file manager read
};

struct SwitchDecision {
    SwitchStep step = SwitchStep::NewPaper;
    std::optional<PendingAction> flag2; // written to flag2 before the step; none leaves it
    SwitchTarget flag3 = SwitchTarget::None; // AskToPrint: written to Flag3
    ActivityMode activity = ActivityMode::None; // the set-up the step ends with
    bool operator==(const SwitchDecision&) const = default;
};

// The switchboard between practice and the three test activities.  A command is first
// decided from a snapshot (no window touched), then carried out; a command that must
// ask first records what was asked for, shows its prompt and returns, and the prompt's
// buttons carry the action out through the same steps.
class ActivitySwitch {
public:
    static SwitchDecision Decide(SwitchCommand command, const SwitchSituation& situation);
    static void Choose(SwitchCommand command);
    static SwitchSituation currentSituation();

    // The steps, also run by the prompts.
    static void LeavePracticeFor(ActivityMode mode);
    static void NewPaperFor(ActivityMode mode);
    static void BackToPractice();
    static void OpenFromDialog();
    static void OpenReceivedDocument();
    // QuitDialogBox3's pending actions: a new paper, an open, a received document, back
    // to practice, or one of the three activities; false for any other (the caller then
    // quits).
    static bool CarryOutPending(PendingAction action);

    // Starts a blank paper in the test window, set up for preparing.
    static void StartNewTestPp();
    // Puts the practice window back into its look before a session.
    static void RestoreWindow1();
    // Empties the store from slot N down to slot 0 and ends what referred to it.
    static void ClearStore();
    // Saves the paper with File > Save (saveAs false) or File > Save As.
    static void Save(bool saveAs);

private:
    static bool practiceShown();
};

} // namespace tq
