#pragma once

#include "app/menuplan.h"
#include "platform/applicationobject.h"

#include <array>

namespace tq {

// The program's application object.  Start-up creates the one instance, gives it the menu
// bar and binds the menu handlers below to their items by name; after that the App
// accessor (App::instance) reaches it from anywhere.
class App : public ApplicationObject {
    Q_OBJECT

public:
    App();

    // The registered application object; NilObjectException while there is none (before
    // start-up registers it, after shutdown).
    static App& instance();

    void Event_EnableMenuItems() override;
    void Event_OpenDocument(const FolderItem& item) override;

    // What the menu enabling reads, taken now.  A window that does not exist is not
    // shown; taking the snapshot builds none.
    static MenuSnapshot menuSnapshot();

    // The menu handlers, in binding order.  Each returns false: none takes the command
    // away from the item's own action (the quit item quits by itself).
    bool FileQuit_Action();
    bool FilePrint_Action();
    bool AboutTermoQuill_Action();
    bool FilePageSetup_Action();
    bool Cont_Action();
    bool Help_Action();
    bool Info_Action();
    bool ProgHelp_Action();
    bool Teach_Action();
    bool Practice_Action();
    bool SitTest_Action();
    bool PrepareTest_Action();
    bool HandUpPaper_Action();
    bool UpdatePart_Action();
    bool EditAdd_Action();
    bool EditDelete_Action();
    bool EditUndo_Action();
    bool CheckAScripts_Action();
    bool FileNew_Action();
    bool FileSave_Action();
    bool FileSaveAs_Action();
    bool FileOpen_Action();

    // One row of the binding table: the item's name and its handler.
    struct MenuBinding {
        const char* itemName;
        bool (App::*handler)();
        const char* handlerName;
    };
    static constexpr int MenuBindingCount = 22;
    static const std::array<MenuBinding, MenuBindingCount>& menuBindings();

private:
    static void pressWindow1Button(const QString& name);
};

} // namespace tq
