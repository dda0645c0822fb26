#include "platform/filedialogs.h"

#include "platform/qtfiledialogs.h"

namespace tq {

namespace {

FileDialogs& qtDialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace

FileDialogs*& installedFileDialogs() {
    static FileDialogs* installed = nullptr;
    return installed;
}

FileDialogs& fileDialogs() {
    FileDialogs* installed = installedFileDialogs();
    return installed ? *installed : qtDialogs();
}

} // namespace tq
