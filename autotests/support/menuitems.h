#pragma once

#include "platform/applemenuitem.h"
#include "platform/menuitem.h"
#include "platform/quitmenuitem.h"

namespace tq {

// The menu items the tests address, each found by its name across the whole bar of the
// application object.  Valid once start-up has given the application its menu bar;
// before that, or for an item that is missing, they throw NilObjectException.
MenuItem& FileNew();
MenuItem& FileOpen();
MenuItem& FileSave();
MenuItem& FileSaveAs();
MenuItem& FilePageSetup();
MenuItem& FilePrint();
QuitMenuItem& FileQuit();
// The Edit menu's title itself.
MenuItem& EditMenu();
MenuItem& EditUndo();
MenuItem& EditAdd();
MenuItem& EditDelete();
MenuItem& EditCut();
MenuItem& EditCopy();
MenuItem& Practice();
MenuItem& Teach();
// The Activity menu's "Help Me..." (the Help menu's title is "HelpMenu").
MenuItem& Help();
MenuItem& Cont();
MenuItem& SitTest();
MenuItem& HandUpPaper();
MenuItem& PrepareTest();
MenuItem& UpdatePart();
MenuItem& CheckAScripts();
AppleMenuItem& AboutTermoQuill();

} // namespace tq
