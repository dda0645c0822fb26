#pragma once

#include "state/activitymode.h"
#include "state/paperstatus.h"

#include <QString>
#include <functional>
#include <optional>

namespace tq {

class FolderItem;
class Module1;

// What the test window supplies to an open.
struct OpenRequest {
    // The window's activity when the open starts.
    ActivityMode activity = ActivityMode::None;
    // Sets the window up for an activity (preparing, sitting, checking).  A document
    // opened from the file manager chooses the activity by its status, and the window is
    // switched before the paper is loaded, so that the document's values are the ones
    // that stay.  May be empty.
    std::function<void(ActivityMode)> switchActivity;
};

enum class OpenRefusal { None, Unreadable, NotADocument, NewerVersion, Status, Damaged };

struct OpenOutcome {
    OpenRefusal refusal = OpenRefusal::None;
    QString message;  // a refusal's alert, lines joined by EndOfLine
    QString detail;   // what was wrong with a damaged file, for the log
    ActivityMode activity = ActivityMode::None; // the activity the paper was loaded for
    QString title;    // loaded: the window's new title, the file's name
    bool loaded() const { return refusal == OpenRefusal::None; }
};

// Opens the document named by Document2 and, unless it is refused, replaces the paper in
// memory by it.  The document is read whole and checked before anything changes: a file
// that cannot be read, is not one of ours, comes from a newer version, does not fit the
// activity (unless it comes from the file manager, flag2 OpenReceived) or is damaged is refused
// with its message, and the paper in memory, Document and FileStatus stay exactly as they
// were.  On a load: slots from the old N down to 0 are cleared and refilled, Document :=
// Document2, TextHasChanged := false, HandUpFlag := false (an earlier candidate's hand-up
// ends with that candidate's paper), and in PrepareTest a paper of one sum takes that
// sum's marks as its total.  A paper not yet sat (TestPaperDocument::IsPaperStatus)
// loads with no candidate's question order, whatever its file stores there.  TQVerNo is
// 500 afterwards, whatever the outcome.
//
// The window's own share (its fields, buttons, clock and scroll bar) follows from the
// outcome and is the window's to do.
OpenOutcome OpenTheFile(Module1& m, const OpenRequest& request);

// The refusal of a status by an activity (the alert's text), or nothing when it loads.
std::optional<QString> StatusRefusal(ActivityMode activity, PaperStatus status);
// The activity a document opened from the file manager chooses by its status; None for
// a status outside the four, which leaves the window as it is.
ActivityMode ActivityForStatus(PaperStatus status);

QString NotADocumentMessage();
QString NewerVersionMessage();
QString DamagedMessage();
QString UnreadableMessage(const QString& fileName);

// The document chosen in the open dialog (filtered to test-paper documents) goes into
// Document2; false when the dialog is cancelled.
bool ChooseDocumentToOpen(Module1& m);

} // namespace tq
