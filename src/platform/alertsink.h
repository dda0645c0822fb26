#pragma once

#include <QString>

namespace tq {

// Where MsgBox and Beep go.  The program shows a modal message box and sounds the
// system's beep; a test installs a recorder so that nothing blocks.  File, print and
// page-setup dialogs are meant to join this interface.
class AlertSink {
public:
    virtual ~AlertSink() = default;
    virtual void msgBox(const QString& text) = 0;
    virtual void beep() = 0;
};

// The sink in force (never null).
AlertSink& alertSink();
// The sink installed in place of the message box and the beep (not owned); null: none.
AlertSink*& installedAlertSink();

} // namespace tq
