#pragma once

#include <QString>

namespace tq {

// A file or folder by path.  A default-constructed item has no path (isNull()): no file.
class FolderItem {
public:
    FolderItem() = default;
    explicit FolderItem(QString path) : m_path(std::move(path)) {}

    bool isNull() const { return m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    // The file's own name, without its folder.
    QString Name() const;
    bool Exists() const;
    bool Directory() const;
    // The item of that name inside this folder.  `name` is one path component: a name
    // holding a separator or ".." gives a null item rather than a path elsewhere.
    FolderItem Child(const QString& name) const;
    FolderItem Parent() const;
    // Makes the folder (and its parents) when it does not exist yet.
    bool CreateAsFolder() const;

    bool operator==(const FolderItem&) const = default;

private:
    QString m_path;
};

// The folder in which the program keeps its small settings files (XDG config place).
FolderItem PreferencesFolder();

} // namespace tq
