/*
 * Builds the menu bar from constant tables: the constructor runs four builders, each handing a
 * title row and its entry rows to buildMenu, which makes the items and appends them. One bar lives
 * in a file-local holder that instance() fills, exists() tests and release() empties. The entry
 * names are the keys by which App's binding table and MenuPlan reach the items, so a renamed row
 * has to be renamed there too.
 */
#include "app/menu.h"

#include "platform/applemenuitem.h"
#include "platform/nilobjectexception.h"
#include "platform/quitmenuitem.h"

#include <memory>

namespace tq {

namespace {

using Entry = Menu::Entry;
using Title = Menu::Title;
using EntryClass = Menu::EntryClass;

// Shortcuts are Ctrl with the entry's letter, in the letter's own case.
// clang-format off
constexpr Title FileTitle{"FileMenu", "File", false};
// The captions of FileOpen and FilePrint are starting text only; MenuPlan::Plan swaps them to suit
// the activity.
constexpr Entry FileEntries[] = {
    {"FileNew", "New Test Paper", "", false},
    {"FileOpen", "Open Test Paper...", "", false},
    {"UntitledSeparator1", "-", nullptr, true},
    {"FileSave", "Save", "", false},
    {"FileSaveAs", "Save As...", "", false},
    {"UntitledSeparator2", "-", nullptr, true},
    {"FilePageSetup", "Page Setup...", "", false},
    {"FilePrint", "Print Results...", "Ctrl+P", false},
    {"FileQuit", "Quit", "Ctrl+Q", false, EntryClass::Quit},
};

constexpr Title EditTitle{"EditMenu", "&Edit", true};
// Cut, Copy and Paste have no row in App's binding table, unlike the other entries here that are
// not separators.
constexpr Entry EditEntries[] = {
    {"EditUndo", "Undo", "Ctrl+Z", false},
    {"UntitledSeparator3", "-", nullptr, true},
    {"EditAdd", "Add New Sum", "Ctrl+E", false},
    {"EditDelete", "Delete Last Sum", "Ctrl+L", false},
    {"UntitledSeparator4", "-", nullptr, true},
    {"EditCut", "Cu&t", "Ctrl+x", true},
    {"EditCopy", "&Copy", "Ctrl+c", true},
    {"EditPaste", "&Paste", "Ctrl+v", true},
};

constexpr Title ActivityTitle{"Activity", "Activity", false};
// Info is the one item here, separators aside, with autoEnable set; MenuPlan::Plan never names it,
// whereas it sets each of the others in at least one activity.
constexpr Entry ActivityEntries[] = {
    {"Info", "Info...", "Ctrl+I", true},
    {"UntitledMenu1", "-", nullptr, true},
    {"Practice", "Practice/Tutorial", "", false},
    {"Teach", "Teach Me (Tutorial)...", "Ctrl+T", false},
    {"UntitledMenu0", "-", nullptr, true},
    {"Help", "Help Me...", "Ctrl+H", false},
    {"Cont", "Continue (Next Sum)", "Ctrl+N", false},
    {"UntitledSeparator", "-", nullptr, true},
    {"SitTest", "Sit for Test", "", false},
    {"HandUpPaper", "Hand Up Paper (Completed)...", "", false},
    {"UntitledSeparator0", "-", nullptr, true},
    {"PrepareTest", "Prepare Test Paper", "", false},
    {"UpdatePart", "Update Particulars...", "", false},
    {"CheckAScripts", "Check Answer Scripts", "", false},
};

constexpr Title HelpTitle{"HelpMenu", "Help", true};
constexpr Entry HelpEntries[] = {
    {"ProgHelp", "TermoQuill Help...", "Ctrl+?", true},
    {"AboutTermoQuill", "About TermoQuill...", "", false, EntryClass::About},
};
// clang-format on

std::unique_ptr<Menu>& theMenu() {
    static std::unique_ptr<Menu> menu;
    return menu;
}

std::unique_ptr<MenuItem> makeEntry(EntryClass kind) {
    switch (kind) {
    case EntryClass::Quit:
        return std::make_unique<QuitMenuItem>();
    case EntryClass::About:
        return std::make_unique<AppleMenuItem>();
    case EntryClass::Item:
        break;
    }
    return std::make_unique<MenuItem>();
}

} // namespace

// Menus stand on the bar in the order of these calls, because buildMenu appends each title.
Menu::Menu() {
    setObjectName(QStringLiteral("Menu"));
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled4();
}

Menu& Menu::instance() {
    std::unique_ptr<Menu>& menu = theMenu();
    // The constructor is private, so std::make_unique could not call it. If building throws, the
    // holder stays empty and the next call starts afresh.
    if (!menu)
        menu.reset(new Menu());
    return *menu;
}

bool Menu::exists() {
    return theMenu() != nullptr;
}

// References obtained from instance() dangle after this; calling instance() again would build a
// new bar.
void Menu::release() {
    theMenu().reset();
}

void Menu::Untitled0() {
    buildMenu(FileTitle, FileEntries);
}
void Menu::Untitled2() {
    buildMenu(EditTitle, EditEntries);
}
void Menu::Untitled3() {
    buildMenu(ActivityTitle, ActivityEntries);
}
void Menu::Untitled4() {
    buildMenu(HelpTitle, HelpEntries);
}

void Menu::buildMenu(const Title& title, std::span<const Entry> entries) {
    auto titleItem = std::make_unique<MenuItem>();
    titleItem->SetName(QString::fromUtf8(title.name));
    titleItem->SetAutoEnable(title.autoEnable);
    titleItem->SetText(QString::fromUtf8(title.caption));
    titleItem->SetKeyboardShortcut(QString());
    // Ownership passes to the bar here, so the name must already be set: the loop below finds the
    // title again by that name.
    Append(std::move(titleItem));

    for (const Entry& e : entries) {
        std::unique_ptr<MenuItem> item = makeEntry(e.kind);
        item->SetName(QString::fromUtf8(e.name));
        item->SetAutoEnable(e.autoEnable);
        item->SetText(QString::fromUtf8(e.caption));
        if (e.shortcut)
            item->SetKeyboardShortcut(QString::fromUtf8(e.shortcut));
        MenuItem* menuTitle = Child(QString::fromUtf8(title.name));
        if (!menuTitle)
            throw NilObjectException("menu title missing while the menu bar is built");
        menuTitle->Append(std::move(item));
    }
}

} // namespace tq
