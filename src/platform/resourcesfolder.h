#pragma once

#include "platform/folderitem.h"

namespace tq {

// The folder that holds the program's pictures: the first that exists of
// <program folder>/../share/termoquill/resources (an installed or unpacked copy), the
// installed data folder, and the source tree's resources folder (a build-tree run).
// A null item when none exists.  Asked afresh at each call, so that a folder that
// appears while the program runs is found.
FolderItem ResourcesFolder();

// The folder put in place of the search above; a null item: none, the search decides.
FolderItem& resourcesFolderOverride();

} // namespace tq
