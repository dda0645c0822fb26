#include "app/app.h"

#include "app/menu.h"
#include "help/aboutbox.h"
#include "help/mainhelp.h"
#include "platform/controls.h"
#include "platform/nilobjectexception.h"
#include "platform/printersetup.h"
#include "practice/window1.h"
#include "practice/window2.h"
#include "state/module1.h"
#include "testpaper/activityswitch.h"
#include "testpaper/papereditor.h"
#include "testpaper/partwindow.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/testwindow.h"

namespace tq {

App::App() {
    setObjectName(QStringLiteral("App"));
    Window1::setSavePrompt([] { QuitDialogBox3::instance()->Show(); });
}

App& App::instance() {
    App* app = qobject_cast<App*>(getAppObject());
    if (!app)
        throw NilObjectException("the application object is not registered");
    return *app;
}

MenuSnapshot App::menuSnapshot() {
    MenuSnapshot s;
    if (windowIsLive<Window1>()) {
        Window1* w = Window1::instance();
        s.practiceShown = w->Visible();
        s.practiceOKShown = w->pushButton("OKButton").Visible();
        s.practiceContinueShown = w->pushButton("ContinueButton").Visible();
        const PushButton& help = w->pushButton("HelpButton");
        s.practiceHelpCaption = help.Caption();
        s.practiceHelpEnabled = help.Enabled();
    }
    if (TestWindow::isLive()) {
        TestWindow* t = TestWindow::instance();
        s.testShown = t->Visible();
        s.selectTopicShown = t->staticText("StaticText5").Visible();
        s.candidateNameShown = t->textField("NameSpField").Visible();
        s.questionNumberShown = t->staticText("StaticText13").Visible();
        s.addEnabled = t->pushButton("AddButton").Enabled();
        s.addCaption = t->pushButton("AddButton").Caption();
        s.deleteEnabled = t->pushButton("DeleteButton").Enabled();
        s.handUpEnabled = t->pushButton("HandUp").Enabled();
    }
    // Looked at only while it is open: building it here would fix Player 1's name and
    // class before the practice window hands them over.
    if (windowIsLive<Window2>()) {
        Window2* w2 = Window2::instance();
        s.twoPlayersShown = w2->Visible();
        s.twoPlayersOK1Shown = w2->pushButton("OKButton1").Visible();
        s.twoPlayersOK2Shown = w2->pushButton("OKButton2").Visible();
    }
    const Module1& m = module1();
    s.N = m.N;
    s.textHasChanged = m.TextHasChanged;
    s.fileStatus = m.FileStatus.kind();
    s.undMenuActive = m.UndMenuActive;
    return s;
}

// Works out the activity and the items afresh on every pass, then sets them.
void App::Event_EnableMenuItems() {
    if (!MenuBar())
        return;
    MenuPlan::Apply(MenuPlan::Plan(menuSnapshot()), *MenuBar());
}

void App::Event_OpenDocument(const FolderItem& item) {
    module1().Document2 = item;
    ActivitySwitch::Choose(SwitchCommand::OpenDocument);
}

// Quitting is the quit item's own action; the handler only declines the command.
bool App::FileQuit_Action() {
    return false;
}

// The practice commands press the practice window's own buttons rather than repeat
// their code; pressing works while a button is hidden or disabled.
void App::pressWindow1Button(const QString& name) {
    Window1::instance()->pushButton(name).Push();
}

// In practice the practice report prints, even while its button is disabled, and the
// button is left disabled afterwards.  In a test activity the command prints what that
// activity prints: the paper while preparing, the answer script while sitting or
// checking.
bool App::FilePrint_Action() {
    switch (MenuPlan::ActivityOf(menuSnapshot())) {
    case MenuActivity::PrepareTest:
        TestWindow::instance()->pushButton(QStringLiteral("PrintButton")).Push();
        return false;
    case MenuActivity::SitTest:
    case MenuActivity::CheckAScripts:
        TestWindow::instance()->pushButton(QStringLiteral("PrintAScript")).Push();
        return false;
    case MenuActivity::Practice:
    case MenuActivity::TwoPlayers:
    case MenuActivity::None:
        break;
    }
    // Once a two-player sum has been drawn the two players' reports are the results.
    if (module1().Que != 0 && windowIsLive<Window2>()) {
        Window2* w2 = Window2::instance();
        w2->pushButton(QStringLiteral("PrintButton")).SetEnabled(true);
        w2->pushButton(QStringLiteral("PrintButton")).Push();
        if (windowIsLive<Window2>())
            Window2::instance()->pushButton(QStringLiteral("PrintButton")).SetEnabled(false);
        return false;
    }
    PushButton& print = Window1::instance()->pushButton(QStringLiteral("PrintButton"));
    print.SetEnabled(true);
    Window1::instance()->pushButton(QStringLiteral("PrintButton")).Push();
    Window1::instance()->pushButton(QStringLiteral("PrintButton")).SetEnabled(false);
    return false;
}

bool App::AboutTermoQuill_Action() {
    AboutBox::instance()->Show();
    return false;
}

// The dialog always opens on the defaults; only a confirmed setup replaces the kept one.
bool App::FilePageSetup_Action() {
    PrinterSetup setup;
    if (setup.PageSetupDialog())
        module1().PageSetup = setup.SetupString();
    return false;
}

bool App::Cont_Action() {
    pressWindow1Button(QStringLiteral("ContinueButton"));
    return false;
}

bool App::Help_Action() {
    pressWindow1Button(QStringLiteral("HelpButton"));
    return false;
}

bool App::Info_Action() {
    pressWindow1Button(QStringLiteral("InfoButton"));
    return false;
}

bool App::ProgHelp_Action() {
    MainHelp::instance()->Show();
    return false;
}

bool App::Teach_Action() {
    pressWindow1Button(QStringLiteral("HelpButton"));
    return false;
}

bool App::Practice_Action() {
    ActivitySwitch::Choose(SwitchCommand::Practice);
    return false;
}

bool App::SitTest_Action() {
    ActivitySwitch::Choose(SwitchCommand::SitTest);
    return false;
}

bool App::PrepareTest_Action() {
    ActivitySwitch::Choose(SwitchCommand::PrepareTest);
    return false;
}

bool App::HandUpPaper_Action() {
    // The menu item is offered only while the window offers the hand-up; a sitting with
    // nothing to hand up is not asked about it.
    if (TestWindow::isLive() && TestWindow::instance()->offersHandUp())
        ConfirmHandUp::instance()->Show();
    return false;
}

bool App::UpdatePart_Action() {
    PartWindow::instance()->Show();
    return false;
}

bool App::EditAdd_Action() {
    TestWindow::instance()->pushButton(QStringLiteral("AddButton")).Push();
    return false;
}

bool App::EditDelete_Action() {
    TestWindow::instance()->pushButton(QStringLiteral("DeleteButton")).Push();
    return false;
}

bool App::EditUndo_Action() {
    // Undo Typing of a sitting; the paper editor's undo kinds are its own.
    if (module1().UndMenuActive == UndoKind::Typing && TestWindow::isLive() &&
        TestWindow::instance()->activity() == ActivityMode::SitTest)
        TestWindow::instance()->UndoTyping();
    else if (TestWindow::isLive())
        TestWindow::instance()->editor().EditUndo();
    return false;
}

bool App::CheckAScripts_Action() {
    ActivitySwitch::Choose(SwitchCommand::CheckAScripts);
    return false;
}

bool App::FileNew_Action() {
    ActivitySwitch::Choose(SwitchCommand::FileNew);
    return false;
}

bool App::FileSave_Action() {
    ActivitySwitch::Save(false);
    return false;
}

bool App::FileSaveAs_Action() {
    ActivitySwitch::Save(true);
    return false;
}

bool App::FileOpen_Action() {
    ActivitySwitch::Choose(SwitchCommand::FileOpen);
    return false;
}

const std::array<App::MenuBinding, App::MenuBindingCount>& App::menuBindings() {
    static const std::array<MenuBinding, MenuBindingCount> table{{
        {"FileQuit", &App::FileQuit_Action, "FileQuit_Action"},
        {"FilePrint", &App::FilePrint_Action, "FilePrint_Action"},
        {"AboutTermoQuill", &App::AboutTermoQuill_Action, "AboutTermoQuill_Action"},
        {"FilePageSetup", &App::FilePageSetup_Action, "FilePageSetup_Action"},
        {"Cont", &App::Cont_Action, "Cont_Action"},
        {"Help", &App::Help_Action, "Help_Action"},
        {"Info", &App::Info_Action, "Info_Action"},
        {"ProgHelp", &App::ProgHelp_Action, "ProgHelp_Action"},
        {"Teach", &App::Teach_Action, "Teach_Action"},
        {"Practice", &App::Practice_Action, "Practice_Action"},
        {"SitTest", &App::SitTest_Action, "SitTest_Action"},
        {"PrepareTest", &App::PrepareTest_Action, "PrepareTest_Action"},
        {"HandUpPaper", &App::HandUpPaper_Action, "HandUpPaper_Action"},
        {"UpdatePart", &App::UpdatePart_Action, "UpdatePart_Action"},
        {"EditAdd", &App::EditAdd_Action, "EditAdd_Action"},
        {"EditDelete", &App::EditDelete_Action, "EditDelete_Action"},
        {"EditUndo", &App::EditUndo_Action, "EditUndo_Action"},
        {"CheckAScripts", &App::CheckAScripts_Action, "CheckAScripts_Action"},
        {"FileNew", &App::FileNew_Action, "FileNew_Action"},
        {"FileSave", &App::FileSave_Action, "FileSave_Action"},
        {"FileSaveAs", &App::FileSaveAs_Action, "FileSaveAs_Action"},
        {"FileOpen", &App::FileOpen_Action, "FileOpen_Action"},
    }};
    return table;
}

} // namespace tq
