#pragma once

#include "platform/filedialogs.h"

namespace tq {

// The file dialogs of the desktop, opened over the active window.  A save starts in the
// folder it is given; otherwise, and every open, in the folder last used (the user's
// documents folder the first time, or the home folder when there is none).
class QtFileDialogs final : public FileDialogs {
public:
    FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName,
                                 const FolderItem& startIn) override;
    FolderItem GetOpenFolderItem(const QList<FileType>& types) override;

private:
    QString startFolder(const FolderItem& preferred = {}) const;
    QString m_lastFolder;
};

} // namespace tq
