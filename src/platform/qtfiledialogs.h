#pragma once

#include "platform/filedialogs.h"

namespace tq {

// The file dialogs of the desktop, opened over the active window.  They start in the
// folder last used (the user's documents folder the first time).
class QtFileDialogs final : public FileDialogs {
public:
    FolderItem GetSaveFolderItem(const FileType& type, const QString& defaultName) override;
    FolderItem GetOpenFolderItem(const QList<FileType>& types) override;

private:
    QString startFolder() const;
    QString m_lastFolder;
};

} // namespace tq
