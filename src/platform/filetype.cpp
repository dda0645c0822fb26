#include "platform/filetype.h"

namespace tq {

QStringList FileType::extensionList() const {
    QStringList list;
    for (const QString& e : Extensions.split(u';', Qt::SkipEmptyParts)) {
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
    if (globs.isEmpty())
        globs << QStringLiteral("*");
    return Name + QStringLiteral(" (") + globs.join(u' ') + u')';
}

bool FileType::matches(const QString& fileName) const {
    for (const QString& e : extensionList())
        if (fileName.endsWith(u'.' + e, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace tq
