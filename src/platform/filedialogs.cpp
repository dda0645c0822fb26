/*
 * Sends save and open requests to the installed dialogs, or to a Qt object built on first use when
 * none are installed. Each free function holds a ModalWatch scope until the answer is back.
 */
#include "platform/filedialogs.h"

#include "platform/modalwatch.h"
#include "platform/qtfiledialogs.h"

namespace tq {

namespace {

FileDialogs& qtDialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace

FileDialogs*& installedFileDialogs() {
    // Returned by reference, so dialogs are installed by assigning to the call's result and
    // removed by assigning null.
    static FileDialogs* installed = nullptr;
    return installed;
}

FileDialogs& fileDialogs() {
    FileDialogs* installed = installedFileDialogs();
    return installed ? *installed : qtDialogs();
}

FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName,
                             const FolderItem& startIn) {
    const ModalWatch::Scope open;
    return fileDialogs().GetSaveFolderItem(type, defaultName, startIn);
}

FolderItem GetOpenFolderItem(const QList<FileType>& types) {
    const ModalWatch::Scope open;
    return fileDialogs().GetOpenFolderItem(types);
}

} // namespace tq
