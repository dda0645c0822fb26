#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// A kind of document as the open and save dialogs offer it.  MacType and MacCreator are
// kept for documents that travel to and from other systems; on Linux the document is
// known by its MIME type and its extension.
class FileType {
public:
    QString Name;
    QString Extensions; // without dots, several separated by ";"
    QString MacType;
    QString MacCreator;
    QString MimeType;

    QStringList extensionList() const;
    // The first extension with its dot (".tqt"), "" when there is none.
    QString primarySuffix() const;
    // "Name (*.ext1 *.ext2)", the filter text of a file dialog.
    QString dialogFilter() const;
};

} // namespace tq
