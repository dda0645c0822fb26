#pragma once

#include "platform/filetype.h"
#include "platform/folderitem.h"

#include <QList>
#include <QString>

namespace tq {

// The open and save file dialogs.  Code that needs a file asks the dialogs in force
// through GetSaveFolderItem and GetOpenFolderItem below; tests install a scripted
// stand-in, so no test ever waits for a person.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Asks for a file to save `type` under, proposing `defaultName` in the folder
    // `startIn` (the folder of the document being saved; when null or gone, the folder
    // last used).  The answer carries the type's extension; null when the user cancels.
    virtual FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName,
                                         const FolderItem& startIn) = 0;
    // Asks for a file to open among `types`; null when the user cancels.
    virtual FolderItem GetOpenFolderItem(const QList<FileType>& types) = 0;
};

// The dialogs in force (never null): the program's own Qt dialogs unless replaced.
FileDialogs& fileDialogs();
// The save and open dialogs of the dialogs in force, the program in a modal while they
// are open (ModalWatch).
FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName,
                             const FolderItem& startIn);
FolderItem GetOpenFolderItem(const QList<FileType>& types);
// The dialogs installed in place of the Qt dialogs (not owned); null: none.
FileDialogs*& installedFileDialogs();

} // namespace tq
