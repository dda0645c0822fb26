#pragma once

namespace tq {

// What the save-changes prompt carries out once the paper is saved or dropped
// (Module1::flag2).  A command that finds unsaved changes records itself here, shows the
// prompt and returns; the prompt's buttons read it back.
//
// In practice the same field says instead whether the session's report has been printed:
// ReportPrinted once a print job went through, None until then.
enum class PendingAction {
    None = 0,           // nothing waits: Save and Don't Save end the program
    NewPaper = 1,       // File > "New Test Paper"
    ReportPrinted = 1,  // practice only: the session's report went to the printer
    Open = 2,           // File > "Open Test Paper..." / "Open Answer Script..."
    Quit = 3,           // the test window's quit buttons
    OpenReceived = 4,   // a document handed over by the file manager
    BackToPractice = 5, // Activity > "Practice/Tutorial"; the test window then closes
                        // without ending the program
    PrepareTest = 6,    // Activity > "Prepare Test Paper"
    SitTest = 7,        // Activity > "Sit for Test"
    CheckAScripts = 8,  // Activity > "Check Answer Scripts"
    SaveCancelled = 9,  // the last save did not happen: whatever waited is dropped
};

} // namespace tq
