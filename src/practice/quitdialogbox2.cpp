/*
 * Shows the same quit question as QuitDialogBox, but staying merely closes it and leaves the
 * practice window's buttons alone.
 */
#include "practice/quitdialogbox2.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "practice/quitdialogbox.h"
#include "state/module1.h"

namespace tq {

WindowLayout QuitDialogBox2::windowLayout() const {
    WindowLayout l = QuitDialogBox::dialogLayout(31);
    l.bindings = {
        {"Quit1", "Action", &QuitDialogBox2::Quit1_Action},
        {"DonQuitButton", "Action", &QuitDialogBox2::DonQuitButton_Action},
    };
    return l;
}

void QuitDialogBox2::Event_Open() {
    const Module1& m = module1();
    // With no sums done, or the report already printed, the reminder about printing results would
    // make no sense.
    if (m.N == 0 || m.flag2 == PendingAction::ReportPrinted)
        staticText("StaticText1").SetVisible(false);
}

void QuitDialogBox2::Quit1_Action() {
    // Must come before Quit, as in QuitDialogBox.
    module1().switch_ = true;
    Quit(0);
}

void QuitDialogBox2::DonQuitButton_Action() { Close(); }

void QuitDialogBox2::Event_Paint(Graphics& g) { g.DrawCautionIcon(10, 10); }

} // namespace tq
