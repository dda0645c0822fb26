/*
 * Treats a path as plain text and asks the file system anew on each query, so answers follow
 * changes on disk. A null item yields false or another null item, which lets calls be chained
 * without checks between.
 */
#include "platform/folderitem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tq {

QString FolderItem::Name() const { return QFileInfo(m_path).fileName(); }

bool FolderItem::Exists() const { return !isNull() && QFileInfo::exists(m_path); }

bool FolderItem::Directory() const { return !isNull() && QFileInfo(m_path).isDir(); }

FolderItem FolderItem::Child(const QString& name) const {
    // The backslash is refused too, although Linux allows it in names.
    if (isNull() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return {};
    return FolderItem(QDir(m_path).filePath(name));
}

FolderItem FolderItem::Parent() const {
    if (isNull())
        return {};
    return FolderItem(QFileInfo(m_path).absolutePath());
}

// mkpath() also reports success when the folder already exists.
bool FolderItem::CreateAsFolder() const { return !isNull() && QDir().mkpath(m_path); }

FolderItem PreferencesFolder() {
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

} // namespace tq
