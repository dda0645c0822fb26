/*
 * Turns file-open events into handler calls, one document at a time. The event filter appends the
 * file to m_waiting, and deliverWaiting takes from the front when no modal is open and no handler
 * is running. While documents wait, delivery is tried again after a dialog call ends, after a
 * window hides, and after a finished delivery.
 */
#include "platform/opendocumentevents.h"

#include "platform/modalwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QScopeGuard>
#include <QWidget>

namespace tq {

OpenDocumentEvents::OpenDocumentEvents(QCoreApplication& app, Handler handler)
    : QObject(&app), m_app(app), m_handler(std::move(handler)) {
    m_app.installEventFilter(this);
}

OpenDocumentEvents::~OpenDocumentEvents() { m_app.removeEventFilter(this); }

QList<FolderItem> OpenDocumentEvents::DocumentsFromArguments(const QStringList& arguments) {
    QList<FolderItem> documents;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.isEmpty())
            continue;
        if (!optionsEnded && a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && a.startsWith(u'-'))
            continue;
        documents << FolderItem(QDir::cleanPath(QDir::current().absoluteFilePath(a)));
    }
    return documents;
}

void OpenDocumentEvents::PostCommandLineDocuments(QCoreApplication& app) {
    PostCommandLineDocuments(app, QCoreApplication::arguments());
}

void OpenDocumentEvents::PostCommandLineDocuments(QCoreApplication& app,
                                                  const QStringList& arguments) {
    PostDocuments(app, DocumentsFromArguments(arguments));
}

void OpenDocumentEvents::PostDocuments(QCoreApplication& app,
                                       const QList<FolderItem>& documents) {
    // The event queue takes ownership of the events and keeps them in the order of the list.
    for (const FolderItem& d : documents)
        QCoreApplication::postEvent(&app, new QFileOpenEvent(d.path()));
}

bool OpenDocumentEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_app && event->type() == QEvent::FileOpen) {
        const auto* open = static_cast<QFileOpenEvent*>(event);
        if (!open->file().isEmpty()) {
            m_waiting << FolderItem(open->file());
            deliverWaiting();
        }
        return true;
    }
    if (m_waiting.isEmpty())
        return QObject::eventFilter(watched, event);
    if (watched == &m_app && event->type() == ModalWatch::EndedEventType()) {
        deliverWaiting();
    } else if (event->type() == QEvent::Hide && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        // A dialog or prompt is going: it has left the program's modals only once its
        // hiding is over, and the action that closed it runs on to its end first.
        postDelivery();
    }
    return QObject::eventFilter(watched, event);
}

void OpenDocumentEvents::postDelivery() {
    if (m_deliveryPosted)
        return;
    m_deliveryPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset first, so that deliverWaiting can post the delivery after this one.
            m_deliveryPosted = false;
            deliverWaiting();
        },
        Qt::QueuedConnection);
}

void OpenDocumentEvents::deliverWaiting() {
    if (m_delivering || m_waiting.isEmpty() || ModalWatch::Open())
        return;
    // Taken off the list before the handler runs, because a handler that runs an event loop can
    // let further documents in. Those are appended and wait, as m_delivering is set until the
    // handler returns or throws.
    const FolderItem next = m_waiting.takeFirst();
    {
        m_delivering = true;
        const auto delivered = qScopeGuard([this] { m_delivering = false; });
        if (m_handler)
            m_handler(next);
    }
    // The next one goes once this one's handling is over, if it left no prompt open.
    if (!m_waiting.isEmpty())
        postDelivery();
}

} // namespace tq
