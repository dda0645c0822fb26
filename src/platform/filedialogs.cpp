#include "platform/filedialogs.h"

#include "platform/qtfiledialogs.h"

namespace tq {

namespace {

FileDialogs* g_current = nullptr;

FileDialogs& qtDialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace

FileDialogs& fileDialogs() { return g_current ? *g_current : qtDialogs(); }

ScopedFileDialogs::ScopedFileDialogs(FileDialogs& dialogs) : m_previous(g_current) {
    g_current = &dialogs;
}

ScopedFileDialogs::~ScopedFileDialogs() { g_current = m_previous; }

} // namespace tq
