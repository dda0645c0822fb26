/*
 * Parses the extension text once, in extensionList(), and derives the default suffix and the
 * dialog filter from that list.
 */
#include "platform/filetype.h"

namespace tq {

QStringList FileType::extensionList() const {
    QStringList list;
    for (const QString& e : Extensions.split(u';', Qt::SkipEmptyParts)) {
        // Blanks, empty parts and one leading dot are dropped: " tqt; .txt;;" gives "tqt" and
        // "txt".
        const QString t = e.trimmed();
        if (!t.isEmpty())
            list << (t.startsWith(u'.') ? t.mid(1) : t);
    }
    return list;
}

QString FileType::primarySuffix() const {
    const QStringList list = extensionList();
    return list.isEmpty() ? QString() : u'.' + list.first();
}

QString FileType::dialogFilter() const {
    QStringList globs;
    for (const QString& e : extensionList())
        globs << QStringLiteral("*.") + e;
    // Without extensions the filter becomes "Name (*)", which matches every file.
    if (globs.isEmpty())
        globs << QStringLiteral("*");
    return Name + QStringLiteral(" (") + globs.join(u' ') + u')';
}

} // namespace tq
