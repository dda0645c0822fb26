/*
 * Gives tests typed access to menu items by name. Each accessor hands its name and expected class
 * to itemNamed, which goes from the application object to its menu bar and searches there on every
 * call. Nothing is cached, so a call made after the bar has changed sees the new bar.
 */
#include "support/menuitems.h"

#include "platform/applicationobject.h"
#include "platform/menubar.h"
#include "platform/nilobjectexception.h"

namespace tq {

namespace {

// T is part of the lookup: an item of the right name but the wrong class fails the cast and is
// reported as missing. If "FileQuit" were a plain MenuItem, FileQuit() would throw "no menu item
// FileQuit".
template <class T> T& itemNamed(const char* name) {
    const ApplicationObject* app = getAppObject();
    MenuBar* bar = app ? app->MenuBar() : nullptr;
    // A missing application object and a missing bar end in the same exception, so start-up order
    // mistakes show up here and not as a null dereference.
    if (!bar)
        throw NilObjectException("the application has no menu bar");
    T* item = qobject_cast<T*>(bar->FindItem(QString::fromUtf8(name)));
    if (!item)
        throw NilObjectException(std::string("no menu item ") + name);
    return *item;
}

} // namespace

// clang-format off
MenuItem& FileNew() { return itemNamed<MenuItem>("FileNew"); }
MenuItem& FileOpen() { return itemNamed<MenuItem>("FileOpen"); }
MenuItem& FileSave() { return itemNamed<MenuItem>("FileSave"); }
MenuItem& FileSaveAs() { return itemNamed<MenuItem>("FileSaveAs"); }
MenuItem& FilePageSetup() { return itemNamed<MenuItem>("FilePageSetup"); }
MenuItem& FilePrint() { return itemNamed<MenuItem>("FilePrint"); }
QuitMenuItem& FileQuit() { return itemNamed<QuitMenuItem>("FileQuit"); }
MenuItem& EditMenu() { return itemNamed<MenuItem>("EditMenu"); }
MenuItem& EditUndo() { return itemNamed<MenuItem>("EditUndo"); }
MenuItem& EditAdd() { return itemNamed<MenuItem>("EditAdd"); }
MenuItem& EditDelete() { return itemNamed<MenuItem>("EditDelete"); }
MenuItem& EditCut() { return itemNamed<MenuItem>("EditCut"); }
MenuItem& EditCopy() { return itemNamed<MenuItem>("EditCopy"); }
MenuItem& Practice() { return itemNamed<MenuItem>("Practice"); }
MenuItem& Teach() { return itemNamed<MenuItem>("Teach"); }
MenuItem& Help() { return itemNamed<MenuItem>("Help"); }
MenuItem& Cont() { return itemNamed<MenuItem>("Cont"); }
MenuItem& SitTest() { return itemNamed<MenuItem>("SitTest"); }
MenuItem& HandUpPaper() { return itemNamed<MenuItem>("HandUpPaper"); }
MenuItem& PrepareTest() { return itemNamed<MenuItem>("PrepareTest"); }
MenuItem& UpdatePart() { return itemNamed<MenuItem>("UpdatePart"); }
MenuItem& CheckAScripts() { return itemNamed<MenuItem>("CheckAScripts"); }
AppleMenuItem& AboutTermoQuill() { return itemNamed<AppleMenuItem>("AboutTermoQuill"); }
// clang-format on

} // namespace tq
