#pragma once

#include "state/paperstatus.h"
#include "state/undokind.h"

#include <QString>
#include <map>
#include <optional>

namespace tq {

class MenuBar;

// What the menu enabling reads of the windows and the state module, taken afresh for
// every pass.
struct MenuSnapshot {
    // The practice window and the buttons the rules read.
    bool practiceShown = false;
    bool practiceOKShown = false;
    bool practiceContinueShown = false;
    QString practiceHelpCaption;
    bool practiceHelpEnabled = false;
    // The test window and its activity labels.
    bool testShown = false;
    bool selectTopicShown = false;    // StaticText5: preparing
    bool candidateNameShown = false;  // NameSpField: hidden while checking scripts
    bool questionNumberShown = false; // StaticText13: sitting
    bool addEnabled = false;
    QString addCaption; // "Add New Sum" or "Add New Sums", for the Edit menu's item
    bool deleteEnabled = false;
    bool handUpEnabled = false;
    // The two-player window.
    bool twoPlayersShown = false;
    bool twoPlayersOK1Shown = false;
    bool twoPlayersOK2Shown = false;
    // Module1.
    int N = 0;
    bool textHasChanged = false;
    PaperStatus fileStatus = PaperStatus::Preparing;
    UndoKind undMenuActive = UndoKind::Nothing;
};

enum class MenuActivity { Practice, PrepareTest, CheckAScripts, SitTest, TwoPlayers, None };

// What one pass sets on an item; what it leaves alone stays unset.
struct ItemPlan {
    std::optional<bool> enabled;
    std::optional<bool> visible;
    std::optional<QString> caption;
    bool operator==(const ItemPlan&) const = default;
};

// The menu enabling as a pure function: the activity of a snapshot, and what a pass sets
// on each item (by item name) in it.  The pass starts from every item without automatic
// enabling disabled, so an item the plan leaves alone ends disabled with its last caption.
class MenuPlan {
public:
    static MenuActivity ActivityOf(const MenuSnapshot& s);
    static std::map<QString, ItemPlan> Plan(const MenuSnapshot& s);
    // Sets the plan on the bar's items.
    static void Apply(const std::map<QString, ItemPlan>& plan, MenuBar& bar);
};

} // namespace tq
