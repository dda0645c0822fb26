/*
 * Asks the candidate whether to hand up the script and carries out the button pressed. Module1's
 * flag2 links the steps: it picks the question when the window opens, tells the hand-up whether a
 * quit is waiting behind it, and goes back to None when the candidate cancels or a save falls
 * through. The saving itself is done by the test window.
 */
#include "testpaper/confirmhandup.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/testwindow.h"

namespace tq {

WindowLayout ConfirmHandUp::windowLayout() const {
    WindowLayout l;
    l.window = frame(QStringLiteral("TermoQuill Test")).hidden();
    const QString sys = QStringLiteral("System");
    l.controls = {
        ctl::StaticText("ConfHandUp", 57, 11, 352, 38).text(PlainQuestion()).font(sys, 12)
            .multiline().tab(3),
        ctl::StaticText("StaticText1", 57, 49, 304, 36)
            .text(QStringLiteral("After you hand up, you will not be able to make any changes "
                                 "to your answers.") +
                  Chr(13))
            .font(sys, 10).multiline().tab(2),
        ctl::PushButton("DontHandup", 57, 85, 122, 20).caption("Don't Hand Up").font(sys, 12)
            .defaultButton().tab(1),
        cancelButton(85),
        ctl::PushButton("HandupButton", 311, 85, 88, 20).caption("Hand Up").font(sys, 12)
            .tab(0),
    };
    using W = ConfirmHandUp;
    l.bindings = {
        {"HandupButton", "Action", &W::HandupButton_Action},
        {"DontHandup", "Action", &W::DontHandup_Action},
        {"CancelButton", "Action", &W::CancelButton_Action},
    };
    return l;
}

void ConfirmHandUp::Event_Open() {
    staticText("ConfHandUp")
        .SetText(module1().flag2 == PendingAction::Quit ? QuitQuestion() : PlainQuestion());
}

void ConfirmHandUp::HandupButton_Action() {
    Close();
    // flag2 is passed on and not cleared, so the test window learns whether to go on to the quit
    // after handing up.
    TestWindow::instance()->handUpAndSave(module1().flag2 == PendingAction::Quit);
}

void ConfirmHandUp::DontHandup_Action() {
    Module1& m = module1();
    // Read before the save, so the choice below rests on what was asked when the button was
    // pressed, whatever saving does to flag2.
    const bool quitting = m.flag2 == PendingAction::Quit;
    const SaveResult saved = TestWindow::instance()->saveFile(false);
    // The program ends only over a script that is safely on disk; a cancelled or failed
    // save leaves the candidate in the sitting with the script marked unsaved.
    if (quitting && saved == SaveResult::Saved) {
        m.switch_ = true;
        Quit();
        return;
    }
    // Without this a quit given up here would still be pending at the next hand-up question.
    if (saved != SaveResult::Saved)
        m.flag2 = PendingAction::None;
    Close();
}

void ConfirmHandUp::CancelButton_Action() {
    module1().flag2 = PendingAction::None;
    Close();
}

} // namespace tq
