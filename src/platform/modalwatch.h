#pragma once

#include <QEvent>

namespace tq {

// Whether the program is in a modal: one of its modal windows is on screen (a message
// box, a file, print or page-setup dialog, a prompt shown modal), or one of the platform's
// dialog entry points (MsgBox, the file dialogs, the print and page-setup dialogs) is in
// the call to its dialog.  Each entry point holds a Scope around that call, so that a
// dialog the desktop draws itself, which is no window of the program's, and the stand-in
// a test installs count too.
class ModalWatch {
public:
    // Held by an entry point for as long as its dialog is open.  When the last one held
    // ends, an event of type EndedEventType() is posted to the application.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The program is in a modal.
    static bool Open();
    // An entry point is in the call to its dialog (which may be no window of the
    // program's own).
    static bool DialogCalled();
    // The type of the event posted to the application once no entry point is in the call
    // to its dialog any more.
    static QEvent::Type EndedEventType();
};

} // namespace tq
