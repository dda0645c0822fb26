#pragma once

#include "platform/filedialogs.h"

namespace tq {

// Swaps scripted dialogs in for the Qt file dialogs for the lifetime of the guard.
class ScopedFileDialogs {
public:
    explicit ScopedFileDialogs(FileDialogs& dialogs) : m_previous(installedFileDialogs()) { installedFileDialogs() = &dialogs; }
    ~ScopedFileDialogs() { installedFileDialogs() = m_previous; }
    ScopedFileDialogs(const ScopedFileDialogs&) = delete;
    ScopedFileDialogs& operator=(const ScopedFileDialogs&) = delete;

private:
    FileDialogs* m_previous;
};

} // namespace tq
