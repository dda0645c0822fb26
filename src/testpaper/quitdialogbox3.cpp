#include "testpaper/quitdialogbox3.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "state/module1.h"
#include "testpaper/activityswitch.h"
#include "testpaper/testwindow.h"

namespace tq {

namespace {

// The actions the prompt goes on to once the paper is saved or dropped; with any other
// (nothing pending, a quit) the program ends.
bool resumable(PendingAction action) {
    switch (action) {
    case PendingAction::NewPaper:
    case PendingAction::Open:
    case PendingAction::OpenReceived:
    case PendingAction::BackToPractice:
    case PendingAction::PrepareTest:
    case PendingAction::SitTest:
    case PendingAction::CheckAScripts:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowLayout QuitDialogBox3::windowLayout() const {
    WindowLayout l;
    l.window = frame(QStringLiteral("TermoQuill Test")).hidden();
    const QString sys = QStringLiteral("System");
    l.controls = {
        ctl::StaticText("QuitDialogText", 57, 11, 352, 38).font(sys, 12).multiline().tab(2),
        ctl::StaticText("StaticText1", 57, 49, 255, 24)
            .text(QStringLiteral("If you don't save, the changes will be lost."))
            .font(sys, 10).multiline().tab(3),
        ctl::PushButton("DontSavebutton", 57, 85, 88, 20).caption("Don't Save").font(sys, 12)
            .tab(0),
        cancelButton(85),
        ctl::PushButton("SaveButton", 311, 85, 88, 20).caption("Save").font(sys, 12)
            .defaultButton().tab(1),
    };
    using W = QuitDialogBox3;
    l.bindings = {
        {"DontSavebutton", "Action", &W::DontSavebutton_Action},
        {"SaveButton", "Action", &W::SaveButton_Action},
        {"CancelButton", "Action", &W::CancelButton_Action},
    };
    return l;
}

QString QuitDialogBox3::QuestionFor(PendingAction pendingAction) {
    switch (pendingAction) {
    case PendingAction::NewPaper:
        return QStringLiteral(
            "Do you want to save changes to your test paper before starting a new one?");
    case PendingAction::Open:
    case PendingAction::OpenReceived:
        return QStringLiteral(
            "Do you want to save changes to your test paper before opening another?");
    default:
        return QStringLiteral("Do you want to save changes to your test paper?");
    }
}

void QuitDialogBox3::Event_Open() {
    staticText("QuitDialogText").SetText(QuestionFor(module1().flag2));
}

void QuitDialogBox3::SaveButton_Action() {
    Hide();
    Module1& m = module1();
    TestWindow::instance()->saveFile(false);
    // A save that did not happen (its dialog cancelled, or the write failed) is no save:
    // the pending action is dropped and the paper stays marked as changed.
    if (m.flag2 == PendingAction::SaveCancelled) {
        Close();
        m.flag2 = PendingAction::None;
        return;
    }
    // Saved: the paper is unchanged now, and the prompt goes on as "Don't Save" does.
    DontSavebutton_Action();
}

void QuitDialogBox3::DontSavebutton_Action() {
    Module1& m = module1();
    const PendingAction pending = m.flag2;
    if (resumable(pending)) {
        Close();
        ActivitySwitch::CarryOutPending(pending);
        return;
    }
    m.TextHasChanged = false;
    m.switch_ = true;
    Quit();
}

void QuitDialogBox3::CancelButton_Action() {
    module1().TextHasChanged = true;
    Close();
}

} // namespace tq
