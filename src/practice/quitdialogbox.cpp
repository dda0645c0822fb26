/*
 * Asks for confirmation before the program quits and, when the pupil stays, puts the practice
 * window's buttons back. The layout is built in a static method so that QuitDialogBox2 can use the
 * same rows with its own handlers.
 */
#include "practice/quitdialogbox.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "practice/window1.h"
#include "state/module1.h"

namespace tq {

WindowLayout QuitDialogBox::dialogLayout(int reminderTop) {
    WindowLayout l;
    l.window.title(QStringLiteral("TermoQuill"))
        .frame(FrameKind::MovableModal)
        .size(300, 84)
        .closeButton(false)
        .resizable(false)
        .placement(3)
        .hidden();
    const QString sys = QStringLiteral("System");
    // The names are used elsewhere: the bindings look for Quit1 and DonQuitButton, and
    // QuitDialogBox2 hides StaticText1.
    l.controls = {
        ctl::PushButton("Quit1", 201, 55, 78, 20).caption("Quit").font(sys, 12).tab(0),
        ctl::PushButton("DonQuitButton", 41, 55, 88, 20).caption("Don't Quit").font(sys, 12)
            .cancelButton().tab(1),
        ctl::StaticText("QuitDialogText", 46, 3, 209, 37)
            .text(QStringLiteral("Are you sure you want to Quit?\r"))
            .font(sys, 12).tab(2),
        ctl::StaticText("StaticText1", 46, reminderTop, 255, 24)
            .text(QStringLiteral("Don't quit if you want your results printed.\r"))
            .font(sys, 10).multiline().tab(3),
    };
    return l;
}

WindowLayout QuitDialogBox::windowLayout() const {
    WindowLayout l = dialogLayout(32);
    l.bindings = {
        {"Quit1", "Action", &QuitDialogBox::Quit1_Action},
        {"DonQuitButton", "Action", &QuitDialogBox::DonQuitButton_Action},
    };
    return l;
}

void QuitDialogBox::Quit1_Action() {
    // Set before Quit, so code that runs during the shutdown already sees it.
    module1().switch_ = true;
    Quit(0);
}

void QuitDialogBox::DonQuitButton_Action() {
    Close();
    Module1& m = module1();
    Window1* w = Window1::instance();
    w->pushButton("PrintButton").SetVisible(true);
    w->pushButton("QuitButton").SetVisible(true);
    // The same rule as in PracticeReport::Print: with N at MaxNo, say 200 of 200, or the report
    // printed, there is nothing to continue.
    const bool continueHidden = m.N == m.MaxNo || m.flag2 == PendingAction::ReportPrinted;
    w->pushButton("ContinueButton").SetVisible(!continueHidden);
}

// The icon stands left of the texts, which start at x 46.
void QuitDialogBox::Event_Paint(Graphics& g) { g.DrawCautionIcon(10, 10); }

} // namespace tq
