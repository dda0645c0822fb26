#pragma once

#include "platform/folderitem.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace tq {

// The application's open-document event.  Documents reach the program in two ways: the
// desktop sends a file-open event (a document opened from the file manager on systems
// that do so), or the file manager starts the program with the document on its command
// line (`termoquill %f`).  Both arrive here, the command line turned into file-open
// events that are delivered once the event loop runs, so the program has one road for
// "open this document".  A launch while the program runs hands its documents to the
// running program (SessionInstance), which posts them on the same road.
class OpenDocumentEvents : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const FolderItem&)>;

    // Watches `app` for file-open events and hands each file to `handler`.
    OpenDocumentEvents(QCoreApplication& app, Handler handler);
    ~OpenDocumentEvents() override;

    // The documents named on a command line: every argument after the program's own name
    // that is not an option ("-x", "--x"); after "--" every argument is a document.
    // Relative names are made absolute against the current folder.
    static QList<FolderItem> DocumentsFromArguments(const QStringList& arguments);
    // Posts one file-open event to `app` per document on its command line.
    static void PostCommandLineDocuments(QCoreApplication& app);
    static void PostCommandLineDocuments(QCoreApplication& app, const QStringList& arguments);
    // Posts one file-open event to `app` per document: the road of a document that a later
    // launch in the desktop session hands to this program.
    static void PostDocuments(QCoreApplication& app, const QList<FolderItem>& documents);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoreApplication& m_app;
    Handler m_handler;
};

} // namespace tq
