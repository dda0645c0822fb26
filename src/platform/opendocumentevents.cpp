#include "platform/opendocumentevents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileOpenEvent>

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
    for (const FolderItem& d : documents)
        QCoreApplication::postEvent(&app, new QFileOpenEvent(d.path()));
}

bool OpenDocumentEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_app && event->type() == QEvent::FileOpen) {
        const auto* open = static_cast<QFileOpenEvent*>(event);
        if (m_handler && !open->file().isEmpty())
            m_handler(FolderItem(open->file()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tq
