/*
 * Decides how the menus should look from a snapshot of the windows and the paper, then puts that
 * on the bar. ActivityOf reduces the snapshot to one activity, Plan turns it into a map from item
 * name to the settings to change, and Apply writes that map to the menu items. Plan reads nothing
 * but its argument, so equal snapshots give equal plans. An item or setting missing from the plan
 * is left by Apply as it stands.
 */
#include "app/menuplan.h"

#include "platform/menubar.h"
#include "platform/menuitem.h"
#include "platform/nilobjectexception.h"

namespace tq {

// The order of the tests decides when several windows are visible: a shown practice window wins
// over everything else. A test window showing the candidate name but neither the topic text nor
// the question number matches no test activity and falls through to TwoPlayers or None.
MenuActivity MenuPlan::ActivityOf(const MenuSnapshot& s) {
    if (s.practiceShown)
        return MenuActivity::Practice;
    if (s.testShown && s.selectTopicShown)
        return MenuActivity::PrepareTest;
    if (s.testShown && !s.candidateNameShown)
        return MenuActivity::CheckAScripts;
    if (s.testShown && s.questionNumberShown)
        return MenuActivity::SitTest;
    if (s.twoPlayersShown)
        return MenuActivity::TwoPlayers;
    return MenuActivity::None;
}

std::map<QString, ItemPlan> MenuPlan::Plan(const MenuSnapshot& s) {
    std::map<QString, ItemPlan> plan;
    // These helpers each write one field of the item's entry, creating the entry if needed, so a
    // caption and an enabled setting can come in either order and a caption alone leaves enabled
    // unset.
    const auto on = [&plan](const char* item, bool enabled = true) {
        plan[QString::fromUtf8(item)].enabled = enabled;
    };
    const auto off = [&on](const char* item) { on(item, false); };
    const auto caption = [&plan](const char* item, const char* text) {
        plan[QString::fromUtf8(item)].caption = QString::fromUtf8(text);
    };
    // In every test activity: back to practice offered, the practice commands not.
    const auto testActivity = [&plan, &on, &off] {
        on("Practice");
        ItemPlan& teach = plan[QStringLiteral("Teach")];
        teach.enabled = false;
        teach.visible = false;
        off("Help");
        off("Cont");
    };

    // Offered in every activity.
    on("FilePageSetup");
    on("FileQuit");
    on("AboutTermoQuill");

    const MenuActivity activity = ActivityOf(s);
    switch (activity) {
    case MenuActivity::Practice:
        for (const char* item : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "EditMenu"})
            off(item);
        // The results print once the session has a sum and no answer is awaited.
        if (s.N != 0 && !s.practiceOKShown && !s.twoPlayersOK1Shown && !s.twoPlayersOK2Shown) {
            on("FilePrint");
            caption("FilePrint", "Print results...");
        }
        // One button serves both commands and its exact caption tells which, so Teach and Help are
        // never both turned on in one pass; any other caption turns on neither.
        if (s.practiceHelpCaption == QStringLiteral("Teach Me") && s.practiceHelpEnabled) {
            on("Teach");
            plan[QStringLiteral("Teach")].visible = true;
        }
        if (s.practiceHelpCaption == QStringLiteral("Help Me") && s.practiceHelpEnabled)
            on("Help");
        if (s.practiceContinueShown)
            on("Cont");
        on("SitTest");
        on("PrepareTest");
        on("CheckAScripts");
        break;
    case MenuActivity::PrepareTest:
        on("FileNew");
        on("FileOpen");
        caption("FileOpen", "Open Test Paper...");
        // Save and Print while preparing.
        caption("FilePrint", "Print Test Paper...");
        // With N = 3 and changes, Save and Print go on; with N = 0 both go off; with N = 3 and no
        // changes only Print is turned on and FileSave gets no entry.
        if (s.N > 0 && s.textHasChanged) {
            on("FileSave");
            on("FilePrint");
        } else if (s.N <= 0) {
            off("FileSave");
            off("FilePrint");
        } else {
            on("FilePrint");
        }
        on("FileSaveAs", s.N > 0);
        if (s.addEnabled)
            on("EditAdd");
        // The item repeats the wording of the window's Add button; an empty caption keeps the
        // item's present text.
        if (!s.addCaption.isEmpty())
            plan[QStringLiteral("EditAdd")].caption = s.addCaption;
        if (s.deleteEnabled)
            on("EditDelete");
        on("EditCut");
        on("EditCopy");
        testActivity();
        on("SitTest");
        off("HandUpPaper");
        off("PrepareTest");
        on("UpdatePart");
        on("CheckAScripts");
        break;
    case MenuActivity::CheckAScripts:
        off("FileNew");
        on("FileOpen");
        caption("FileOpen", "Open Answer Script...");
        off("FileSave");
        on("FileSaveAs", s.N > 0);
        caption("FilePrint", "Print Answer Script...");
        on("FilePrint", s.N > 0);
        off("EditCut");
        off("EditCopy");
        testActivity();
        on("SitTest");
        off("HandUpPaper");
        on("PrepareTest");
        off("UpdatePart");
        break;
    case MenuActivity::SitTest:
        off("FileNew");
        on("FileOpen");
        caption("FileOpen", "Open Test Paper...");
        on("FileSave", s.N > 0 && s.textHasChanged);
        off("FileSaveAs");
        caption("FilePrint", "Print Answer Script...");
        // Printing needs the file status to be AScript: with N = 5 and another status this item is
        // off, while changed text still turns FileSave on.
        on("FilePrint", s.N > 0 && s.fileStatus == PaperStatus::AScript);
        testActivity();
        off("SitTest");
        on("HandUpPaper", s.N > 0 && s.handUpEnabled);
        on("PrepareTest");
        off("UpdatePart");
        on("CheckAScripts");
        break;
    case MenuActivity::TwoPlayers:
        for (const char* item : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "SitTest",
                                 "PrepareTest", "UpdatePart", "CheckAScripts"})
            off(item);
        break;
    case MenuActivity::None:
        on("Practice");
        break;
    }

    // The undo item, in every activity.
    ItemPlan& undo = plan[QStringLiteral("EditUndo")];
    switch (s.undMenuActive) {
    case UndoKind::Delete:
        undo = {true, std::nullopt, QStringLiteral("Undo Delete")};
        break;
    case UndoKind::Add:
        undo = {true, std::nullopt, QStringLiteral("Undo Add")};
        break;
    case UndoKind::Typing:
        undo = {true, std::nullopt, QStringLiteral("Undo Typing")};
        break;
    default:
        // Any other undo kind disables the item, and the caption is reset too so that no earlier
        // undo wording remains.
        undo = {false, std::nullopt, QStringLiteral("Can't Undo")};
        break;
    }
    return plan;
}

void MenuPlan::Apply(const std::map<QString, ItemPlan>& plan, MenuBar& bar) {
    // An unknown name throws part-way, when entries earlier in the map's name order have already
    // been set. Menu titles are looked up the same way, as Plan's EditMenu entry needs.
    for (const auto& [name, item] : plan) {
        MenuItem* entry = bar.FindItem(name);
        if (!entry)
            throw NilObjectException("menu item missing: " + name.toStdString());
        if (item.caption)
            entry->SetText(*item.caption);
        if (item.visible)
            entry->SetVisible(*item.visible);
        if (item.enabled)
            entry->SetEnabled(*item.enabled);
    }
}

} // namespace tq
