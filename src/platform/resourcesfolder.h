#pragma once

#include "platform/folderitem.h"

namespace tq {

// The folder that holds the program's pictures: the first that exists of
// <program folder>/../share/termoquill/resources (an installed or unpacked copy), the
// installed data folder, and the source tree's resources folder (a build-tree run).
// A nil item when none exists.  Asked afresh at each call, so that a folder that
// appears while the program runs is found.
FolderItem ResourcesFolder();

// Puts `folder` in place of the search above until reset with a nil item (tests).
void SetResourcesFolderOverride(const FolderItem& folder);

// Swaps an override in for the lifetime of the guard.
class ScopedResourcesFolder {
public:
    explicit ScopedResourcesFolder(const FolderItem& folder);
    ~ScopedResourcesFolder();
    ScopedResourcesFolder(const ScopedResourcesFolder&) = delete;
    ScopedResourcesFolder& operator=(const ScopedResourcesFolder&) = delete;

private:
    FolderItem m_previous;
};

} // namespace tq
