#pragma once

#include "platform/filedialogs.h"

#include <QList>
#include <QString>

namespace tq {

// File dialogs that answer from a script and remember what they were asked.
class FakeFileDialogs final : public FileDialogs {
public:
    FolderItem saveAnswer; // null: the user cancels
    FolderItem openAnswer;
    int saveCalls = 0;
    int openCalls = 0;
    QString proposedName;
    FolderItem proposedFolder;
    FileType saveType;
    QList<FileType> openTypes;

    FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName,
                                 const FolderItem& startIn) override {
        ++saveCalls;
        saveType = type;
        proposedName = defaultName;
        proposedFolder = startIn;
        return saveAnswer;
    }
    FolderItem GetOpenFolderItem(const QList<FileType>& types) override {
        ++openCalls;
        openTypes = types;
        return openAnswer;
    }
};

} // namespace tq
