#pragma once

#include "platform/resourcesfolder.h"

namespace tq {

// Puts `folder` in place of the search for the program's pictures until reset with a null
// item.  For a suite that keeps one folder from its first test to its last.
inline void SetResourcesFolderOverride(const FolderItem& folder) {
    resourcesFolderOverride() = folder;
}

// Puts a folder in place of the search for the lifetime of the guard.
class ScopedResourcesFolder {
public:
    explicit ScopedResourcesFolder(const FolderItem& folder)
        : m_previous(resourcesFolderOverride()) {
        resourcesFolderOverride() = folder;
    }
    ~ScopedResourcesFolder() { resourcesFolderOverride() = m_previous; }
    ScopedResourcesFolder(const ScopedResourcesFolder&) = delete;
    ScopedResourcesFolder& operator=(const ScopedResourcesFolder&) = delete;

private:
    FolderItem m_previous;
};

} // namespace tq
