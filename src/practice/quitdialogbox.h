#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

namespace tq {

// "Are you sure you want to Quit?" from the practice window's Quit button while the
// session report has not been printed.  Don't Quit puts the practice window's buttons
// back.
class QuitDialogBox : public Window {
    Q_OBJECT

public:
    QuitDialogBox() = default;
    static QuitDialogBox* instance() { return windowInstance<QuitDialogBox>(); }

    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(Graphics& g) override;

    // The dialogs' rows, shared with QuitDialogBox2: they differ only in the top of the
    // print reminder.
    static WindowLayout dialogLayout(int reminderTop);

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
