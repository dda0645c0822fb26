#pragma once

#include "app/menuplan.h"
#include "platform/applicationobject.h"

#include <array>
#include <functional>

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
    static bool exists();

    void Event_EnableMenuItems() override;
    void Event_OpenDocument(const FolderItem& item) override;

    // The test window's set-up for preparing a paper, sitting a test and checking
    // answer scripts (built hidden when it does not exist yet).
    void PrepareTests();
    void SitForTest();
    void CkAnsScripts();

    // What the menu enabling reads, taken now.  A window that does not exist is not
    // shown; taking the snapshot builds none.
    static MenuSnapshot menuSnapshot();

    // The menu handlers, in binding order.  Each returns false: none takes the command
    // away from the item's own action (the quit item quits by itself).
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _AboutTermoQuill_Action();
    bool _FilePageSetup_Action();
    bool _Cont_Action();
    bool _Help_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();
    bool _Teach_Action();
    bool _Practice_Action();
    bool _SitTest_Action();
    bool _PrepareTest_Action();
    bool _HandUpPaper_Action();
    bool _UpdatePart_Action();
    bool _EditAdd_Action();
    bool _EditDelete_Action();
    bool _EditUndo_Action();
    bool _CheckAScripts_Action();
    bool _FileNew_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileOpen_Action();

    // One row of the binding table: the item's name and its handler.
    struct MenuBinding {
        const char* itemName;
        bool (App::*handler)();
        const char* handlerName;
    };
    static constexpr int MenuBindingCount = 22;
    static const std::array<MenuBinding, MenuBindingCount>& menuBindings();

    // Told the name of each handler as it starts (tests).
    using HandlerObserver = std::function<void(const char* handlerName)>;
    void setHandlerObserver(HandlerObserver observer) { m_observer = std::move(observer); }

private:
    void noteHandler(const char* handlerName) const;
    static void pressWindow1Button(const QString& name);

    HandlerObserver m_observer;
};

} // namespace tq
