/*
 * Builds the prompt's layout, binds its three buttons by name and carries out the answer. Each
 * handler closes the prompt before doing anything else. Printing is handed to the practice
 * window's own button, while giving up the results reads the waiting target from Module1 and goes
 * through ActivitySwitch. The target and the pending action live in the shared state module, so
 * they outlast the prompt.
 */
#include "testpaper/printbeforeswitch.h"

#include "platform/controls.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "testpaper/activityswitch.h"

namespace tq {

WindowLayout PrintBeforeSwitch::windowLayout() const {
    WindowLayout l;
    l.window = frame(QStringLiteral("TermoQuill"));
    const QString sys = QStringLiteral("System");
    l.controls = {
        ctl::PushButton("PrintButton", 311, 88, 88, 20).caption("Print").font(sys, 12)
            .defaultButton().tab(0),
        ctl::PushButton("DontPrintbutton", 57, 88, 88, 20).caption("Don't Print").font(sys, 12)
            .tab(1),
        ctl::StaticText("StaticText1", 57, 42, 255, 24)
            .text(QStringLiteral("If you don't print, the results will be lost.\r"))
            .font(sys, 10).multiline().tab(2),
        ctl::StaticText("QuitDialogText", 57, 14, 352, 38)
            .text(QStringLiteral("Do you want to print your results before switching?"))
            .font(sys, 12).multiline().tab(3),
        cancelButton(88),
    };
    using W = PrintBeforeSwitch;
    // The names must match those given to the controls above, "DontPrintbutton" with its small b
    // included.
    l.bindings = {
        {"PrintButton", "Action", &W::PrintButton_Action},
        {"DontPrintbutton", "Action", &W::DontPrintbutton_Action},
        {"CancelButton", "Action", &W::CancelButton_Action},
    };
    return l;
}

// Prints and stays in practice: once the report is printed the next choice switches.
void PrintBeforeSwitch::PrintButton_Action() {
    // The push goes through the practice window's button, so printing has one path; a hidden
    // button is not pushed.
    Close();
    PushButton& print = Window1::instance()->pushButton("PrintButton");
    if (print.Visible())
        print.Push();
}

void PrintBeforeSwitch::DontPrintbutton_Action() {
    Close();
    Module1& m = module1();
    const SwitchTarget chosen = m.Flag3;
    // Cleared once copied, so the target does not linger as a waiting switch after it has been
    // acted on.
    m.Flag3 = SwitchTarget::None;
    if (chosen == SwitchTarget::ReceivedDocument) {
        // A received document takes its own path: the practice window is restored and the pending
        // action dropped before the document is opened, and LeavePracticeFor is not reached.
        ActivitySwitch::RestoreWindow1();
        m.flag2 = PendingAction::None;
        ActivitySwitch::OpenReceivedDocument();
        // A refused document leaves the pupil in practice, the session given up ended.
        if (Window1::instance()->Visible()) {
            ActivitySwitch::ClearStore();
            m.N = 0;
        }
        return;
    }
    // The practice window reset, a blank paper, the chosen set-up, the test window shown.
    ActivitySwitch::LeavePracticeFor(chosen == SwitchTarget::PrepareTest ? ActivityMode::PrepareTest
                                     : chosen == SwitchTarget::SitTest   ? ActivityMode::SitTest
                                                                : ActivityMode::CheckAScripts);
}

void PrintBeforeSwitch::CancelButton_Action() { Close(); }

} // namespace tq
