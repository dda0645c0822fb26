#pragma once

// The number of pages of a PDF file, counted from its page objects; -1 when the file
// cannot be read or is no PDF.

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace tq::testing {

inline int pdfPages(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF"))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(data).count(page));
}

} // namespace tq::testing
