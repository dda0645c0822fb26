/*
 * Runs through the candidate folders and returns the first that is there. existingFolder turns an
 * empty path or a missing folder into a null item, so each step is a null check; an override is
 * returned without that check.
 */
#include "platform/resourcesfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace tq {

namespace {

FolderItem existingFolder(const QString& path) {
    if (path.isEmpty())
        return {};
    // Removes the ".." from the text of the path: /opt/t/bin/../share becomes /opt/t/share.
    FolderItem item(QDir::cleanPath(path));
    return item.Directory() ? item : FolderItem();
}

} // namespace

FolderItem& resourcesFolderOverride() {
    static FolderItem folder;
    return folder;
}

FolderItem ResourcesFolder() {
    if (!resourcesFolderOverride().isNull())
        return resourcesFolderOverride();
    // applicationDirPath() needs the application object; without one it returns an empty string.
    if (QCoreApplication::instance()) {
        const FolderItem besideProgram =
            existingFolder(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/termoquill/resources"));
        if (!besideProgram.isNull())
            return besideProgram;
    }
    if (FolderItem installed = existingFolder(QStringLiteral(TQ_INSTALLED_RESOURCES_DIR));
        !installed.isNull())
        return installed;
    return existingFolder(QStringLiteral(TQ_SOURCE_RESOURCES_DIR));
}

} // namespace tq
