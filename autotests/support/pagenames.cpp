/*
 * Lists the page files by looking in the folder afresh on each call.
 */
#include "support/pagenames.h"

#include "platform/resourcesfolder.h"

#include <QDir>

namespace tq {

QStringList pageNames() {
    const FolderItem resources = ResourcesFolder();
    if (resources.isNull())
        return {};
    const FolderItem folder = resources.Child(QStringLiteral("pages"));
    QStringList names;
    // Only plain files match, and chopped(5) takes off ".json": "cards.json" becomes "cards".
    for (const QString& f : QDir(folder.path()).entryList({QStringLiteral("*.json")}, QDir::Files,
                                                         QDir::Name))
        names << f.chopped(5);
    return names;
}

} // namespace tq
