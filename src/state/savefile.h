#pragma once

#include "state/activitymode.h"
#include "state/documentstatus.h"

#include <QString>
#include <functional>

namespace tq {

class FolderItem;
class Module1;

// What the test window supplies to a save.
struct SaveRequest {
    QString title;  // the window's title, which is the name proposed for the file
    bool saveAs = false;
    ActivityMode activity = ActivityMode::None;
    bool finalChecked = false; // "Final (No more changes)" is ticked
};

// What the window shows and the paper does not hold yet (a candidate's answer typed and
// not confirmed), for a save to take in.
struct PendingEntry {
    // Whether it can go in; when it cannot, the window shows the refusal.  Changes
    // nothing else.
    std::function<bool()> admissible;
    // Puts it into the paper; false when that was refused, the refusal shown by the
    // window.
    std::function<bool()> enter;
};

// Refused: what the window held could not be entered, and the save stopped before
// asking for a file.
enum class SaveResult { Saved, Cancelled, Failed, Refused };

struct SaveOutcome {
    SaveResult result = SaveResult::Failed;
    QString title;   // the window's title afterwards: the chosen file's name after a dialog
    QString message; // Failed: the alert for the window to show (lines joined by EndOfLine)
    bool saved() const { return result == SaveResult::Saved; }
};

// Writes the paper in memory as a test-paper document.  Asks for a file through the
// file dialogs in force when the paper has none yet, on Save As, and on the first save of
// a sitting (proposing the paper's name with the candidate's name in brackets); sets the
// status from the activity; writes atomically.
//
// Saved: Document, FileStatus and the title name the file just written; TextHasChanged
// false, UndMenuActive Nothing (the window then disables its Save button).
// `pending`: its admissibility is asked first, before a dialog is shown; it is entered
// only once the save goes ahead (a file chosen, or none to choose), right before the
// paper is written.  Refused (by either): the save stops there.
//
// Cancelled, Failed or Refused: nothing on disk changes, and the title, Document,
// FileStatus and TextHasChanged stay as they were (a write that fails after the pending
// entry went in leaves that entry in the paper, marked unsaved); SaveCancelled is true,
// flag2 is SaveCancelled and HandUpFlag is cleared, so that no caller carries on as if
// the paper had been saved (no quit, no new paper, no hand-up after a save that did not
// happen).
SaveOutcome SaveFile(Module1& m, const SaveRequest& request,
                     const PendingEntry& pending = {});

struct SaveNameProposal {
    bool showDialog = false;
    QString name; // the file name offered in the dialog
};
// Whether the save asks for a file, and the name it proposes.
SaveNameProposal ProposeSaveName(ActivityMode activity, const QString& title,
                                 const QString& candidateName, bool documentOpen, bool saveAs);
// The name of a candidate's answer script: the paper's name (without ".tqt"), the
// candidate's name in brackets, ".tqt"; made safe as one file name and kept within 255
// bytes by shortening the candidate's name.
QString AnswerScriptName(const QString& title, const QString& candidateName);
// A text made fit to be part of one file name: path separators become "-", control
// characters and direction overrides are dropped.
QString CleanFileNamePart(const QString& text);
// The status the document is saved with.
DocumentStatus StatusForSave(ActivityMode activity, bool handedUp, int dura, int elapsedTime,
                             bool finalChecked, const DocumentStatus& currentStatus);
// Whether `file` holds a test paper (being prepared, or final), which a sitting must not
// write an answer script over.
bool HoldsTestPaper(const FolderItem& file);

} // namespace tq
