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
//
// A document that arrives while the program is in a modal (ModalWatch: a dialog, a prompt
// or a message box open) waits until that has closed: the dialog was opened for the paper
// in hand, and whatever it ends with (a save, a print) must still find that paper.  The
// documents waiting then go to the handler in the order they came, one at a time: the
// next waits while the prompt or message box that the one before brought up is open.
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
    // Hands the first document waiting to the handler, unless the program is in a modal
    // or still handing over the one before.
    void deliverWaiting();
    // deliverWaiting once control is back in the event loop.
    void postDelivery();

    QCoreApplication& m_app;
    Handler m_handler;
    QList<FolderItem> m_waiting;
    bool m_delivering = false;
    bool m_deliveryPosted = false;
};

} // namespace tq
