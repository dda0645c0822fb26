#include "app/app.h"

#include "app/menuitems.h"
#include "help/aboutbox.h"
#include "help/mainhelp.h"
#include "platform/controls.h"
#include "platform/printersetup.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "platform/nilobjectexception.h"

namespace tq {

App::App() {
    setObjectName(QStringLiteral("App"));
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

void App::Event_EnableMenuItems() {
    // Page setup, quitting and the about box are offered in every activity.  Which other
    // items each activity enables, and their captions, come with the activities.
    FilePageSetup().SetEnabled(true);
    FileQuit().SetEnabled(true);
    AboutTermoQuill().SetEnabled(true);
}

void App::Event_OpenDocument(const FolderItem& item) {
    // Opening a paper from the desktop belongs to the test activities, which come later;
    // until then a document handed to the program is left unopened.
    Q_UNUSED(item);
}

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

// Prints even while the print button is disabled, and leaves it disabled afterwards.
// The two-player window takes the command once a player there has pressed Continue;
// until that window exists the practice report is the one to print.
bool App::_FilePrint_Action() {
    noteHandler("_FilePrint_Action");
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
    return false;
}

bool App::_SitTest_Action() {
    noteHandler("_SitTest_Action");
    return false;
}

bool App::_PrepareTest_Action() {
    noteHandler("_PrepareTest_Action");
    return false;
}

bool App::_HandUpPaper_Action() {
    noteHandler("_HandUpPaper_Action");
    return false;
}

bool App::_UpdatePart_Action() {
    noteHandler("_UpdatePart_Action");
    return false;
}

bool App::_EditAdd_Action() {
    noteHandler("_EditAdd_Action");
    return false;
}

bool App::_EditDelete_Action() {
    noteHandler("_EditDelete_Action");
    return false;
}

bool App::_EditUndo_Action() {
    noteHandler("_EditUndo_Action");
    return false;
}

bool App::_CheckAScripts_Action() {
    noteHandler("_CheckAScripts_Action");
    return false;
}

bool App::_FileNew_Action() {
    noteHandler("_FileNew_Action");
    return false;
}

bool App::_FileSave_Action() {
    noteHandler("_FileSave_Action");
    return false;
}

bool App::_FileSaveAs_Action() {
    noteHandler("_FileSaveAs_Action");
    return false;
}

bool App::_FileOpen_Action() {
    noteHandler("_FileOpen_Action");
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
