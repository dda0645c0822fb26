#include "app/app.h"

#include "app/menu.h"
#include "app/menuitems.h"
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

bool App::exists() {
    return qobject_cast<App*>(getAppObject()) != nullptr;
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
    s.fileStatus = m.FileStatus;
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

void App::PrepareTests() { TestWindow::instance()->PrepareTests(); }
void App::SitForTest() { TestWindow::instance()->SitForTest(); }
void App::CkAnsScripts() { TestWindow::instance()->CkAnsScripts(); }

void App::noteHandler(const char* handlerName) const {
    if (m_observer)
        m_observer(handlerName);
}

// Quitting is the quit item's own action; the handler only declines the command.
bool App::_FileQuit_Action() {
    noteHandler("_FileQuit_Action");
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
bool App::_FilePrint_Action() {
    noteHandler("_FilePrint_Action");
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

bool App::_AboutTermoQuill_Action() {
    noteHandler("_AboutTermoQuill_Action");
    AboutBox::instance()->Show();
    return false;
}

// The dialog always opens on the defaults; only a confirmed setup replaces the kept one.
bool App::_FilePageSetup_Action() {
    noteHandler("_FilePageSetup_Action");
    PrinterSetup setup;
    if (setup.PageSetupDialog())
        module1().PageSetup = setup.SetupString();
    return false;
}

bool App::_Cont_Action() {
    noteHandler("_Cont_Action");
    pressWindow1Button(QStringLiteral("ContinueButton"));
    return false;
}

bool App::_Help_Action() {
    noteHandler("_Help_Action");
    pressWindow1Button(QStringLiteral("HelpButton"));
    return false;
}

bool App::_Info_Action() {
    noteHandler("_Info_Action");
    pressWindow1Button(QStringLiteral("InfoButton"));
    return false;
}

bool App::_ProgHelp_Action() {
    noteHandler("_ProgHelp_Action");
    MainHelp::instance()->Show();
    return false;
}

bool App::_Teach_Action() {
    noteHandler("_Teach_Action");
    pressWindow1Button(QStringLiteral("HelpButton"));
    return false;
}

bool App::_Practice_Action() {
    noteHandler("_Practice_Action");
    ActivitySwitch::Choose(SwitchCommand::Practice);
    return false;
}

bool App::_SitTest_Action() {
    noteHandler("_SitTest_Action");
    ActivitySwitch::Choose(SwitchCommand::SitTest);
    return false;
}

bool App::_PrepareTest_Action() {
    noteHandler("_PrepareTest_Action");
    ActivitySwitch::Choose(SwitchCommand::PrepareTest);
    return false;
}

bool App::_HandUpPaper_Action() {
    noteHandler("_HandUpPaper_Action");
    ConfirmHandUp::instance()->Show();
    return false;
}

bool App::_UpdatePart_Action() {
    noteHandler("_UpdatePart_Action");
    PartWindow::instance()->Show();
    return false;
}

bool App::_EditAdd_Action() {
    noteHandler("_EditAdd_Action");
    TestWindow::instance()->pushButton(QStringLiteral("AddButton")).Push();
    return false;
}

bool App::_EditDelete_Action() {
    noteHandler("_EditDelete_Action");
    TestWindow::instance()->pushButton(QStringLiteral("DeleteButton")).Push();
    return false;
}

bool App::_EditUndo_Action() {
    noteHandler("_EditUndo_Action");
    // Undo Typing of a sitting; the paper editor's undo kinds are its own.
    if (module1().UndMenuActive == UndoKind::Typing && TestWindow::isLive() &&
        TestWindow::instance()->activity() == ActivityMode::SitTest)
        TestWindow::instance()->UndoTyping();
    else if (TestWindow::isLive())
        TestWindow::instance()->editor().EditUndo();
    return false;
}

bool App::_CheckAScripts_Action() {
    noteHandler("_CheckAScripts_Action");
    ActivitySwitch::Choose(SwitchCommand::CheckAScripts);
    return false;
}

bool App::_FileNew_Action() {
    noteHandler("_FileNew_Action");
    ActivitySwitch::Choose(SwitchCommand::FileNew);
    return false;
}

bool App::_FileSave_Action() {
    noteHandler("_FileSave_Action");
    ActivitySwitch::Save(false);
    return false;
}

bool App::_FileSaveAs_Action() {
    noteHandler("_FileSaveAs_Action");
    ActivitySwitch::Save(true);
    return false;
}

bool App::_FileOpen_Action() {
    noteHandler("_FileOpen_Action");
    ActivitySwitch::Choose(SwitchCommand::FileOpen);
    return false;
}

const std::array<App::MenuBinding, App::MenuBindingCount>& App::menuBindings() {
    static const std::array<MenuBinding, MenuBindingCount> table{{
        {"FileQuit", &App::_FileQuit_Action, "_FileQuit_Action"},
        {"FilePrint", &App::_FilePrint_Action, "_FilePrint_Action"},
        {"AboutTermoQuill", &App::_AboutTermoQuill_Action, "_AboutTermoQuill_Action"},
        {"FilePageSetup", &App::_FilePageSetup_Action, "_FilePageSetup_Action"},
        {"Cont", &App::_Cont_Action, "_Cont_Action"},
        {"Help", &App::_Help_Action, "_Help_Action"},
        {"Info", &App::_Info_Action, "_Info_Action"},
        {"ProgHelp", &App::_ProgHelp_Action, "_ProgHelp_Action"},
        {"Teach", &App::_Teach_Action, "_Teach_Action"},
        {"Practice", &App::_Practice_Action, "_Practice_Action"},
        {"SitTest", &App::_SitTest_Action, "_SitTest_Action"},
        {"PrepareTest", &App::_PrepareTest_Action, "_PrepareTest_Action"},
        {"HandUpPaper", &App::_HandUpPaper_Action, "_HandUpPaper_Action"},
        {"UpdatePart", &App::_UpdatePart_Action, "_UpdatePart_Action"},
        {"EditAdd", &App::_EditAdd_Action, "_EditAdd_Action"},
        {"EditDelete", &App::_EditDelete_Action, "_EditDelete_Action"},
        {"EditUndo", &App::_EditUndo_Action, "_EditUndo_Action"},
        {"CheckAScripts", &App::_CheckAScripts_Action, "_CheckAScripts_Action"},
        {"FileNew", &App::_FileNew_Action, "_FileNew_Action"},
        {"FileSave", &App::_FileSave_Action, "_FileSave_Action"},
        {"FileSaveAs", &App::_FileSaveAs_Action, "_FileSaveAs_Action"},
        {"FileOpen", &App::_FileOpen_Action, "_FileOpen_Action"},
    }};
    return table;
}

} // namespace tq
