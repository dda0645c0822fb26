#include "platform/sessioninstance.h"

#include "platform/handoverlistener.h"
#include "platform/handovermessage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tq {

namespace {

// A socket path must fit in the few bytes the system keeps for it: a longer session name
// is shortened to a digest.
constexpr qsizetype LongestReadableName = 40;

QString runtimeFolder() {
    // The user's own runtime folder; Qt makes a private one when the session gives none.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString readableName(const QString& raw) {
    QString name = raw;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (name.size() > LongestReadableName)
        name = QString::fromLatin1(
            QCryptographicHash::hash(raw.toUtf8(), QCryptographicHash::Sha1).toHex());
    return name;
}

} // namespace

SessionInstance::SessionInstance(const QString& channel, Delivery deliver)
    : m_socketPath(QDir(runtimeFolder()).filePath(readableName(channel))),
      m_lock(std::make_unique<QLockFile>(m_socketPath + QStringLiteral(".lock"))),
      m_listener(std::make_unique<HandOverListener>(
          [deliver = std::move(deliver)](const QStringList& paths) {
              QList<FolderItem> documents;
              for (const QString& p : paths)
                  documents << FolderItem(p);
              if (deliver)
                  deliver(documents);
          })) {
    // The lock is held from the decision until the program's event loop runs, which may
    // take long on a busy machine: only a holder that is gone makes it stale, not its age.
    m_lock->setStaleLockTime(0);
}

SessionInstance::~SessionInstance() = default;

QString SessionInstance::ChannelForThisSession() {
    const QString given = qEnvironmentVariable("TQ_INSTANCE_NAME");
    if (!given.isEmpty())
        return given;
    QString session = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (session.isEmpty())
        session = qEnvironmentVariable("DISPLAY");
    if (session.isEmpty())
        session = QStringLiteral("session-") + qEnvironmentVariable("XDG_SESSION_ID");
    return QStringLiteral("termoquill-") + session;
}

SessionInstance::Role SessionInstance::Join(const QList<FolderItem>& documents) {
    // A lock left by a program that crashed is taken over at once (its process is gone).
    m_lock->tryLock(LockTimeoutMs);
    if (handOver(documents)) {
        m_lock->unlock();
        return Role::HandedOver;
    }
    listen();
    return Role::First;
}

void SessionInstance::Ready() {
    m_lock->unlock();
}

bool SessionInstance::handOver(const QList<FolderItem>& documents) const {
    QStringList paths;
    for (const FolderItem& d : documents)
        paths << d.path();
    const QByteArray message = HandOverMessage::Encode(paths);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(ConnectTimeoutMs))
        return false;
    const QByteArray expected = HandOverMessage::Acknowledgement();
    QByteArray answer;
    while (answer.size() < expected.size() && socket.waitForReadyRead(AnswerTimeoutMs))
        answer += socket.read(expected.size() - answer.size());
    answer += socket.read(expected.size() - answer.size());
    socket.abort();
    return answer == expected;
}

void SessionInstance::listen() {
    // What may be left at the name is the socket of a program that is gone, or of one
    // that did not answer: the channel is taken over.
    QLocalServer::removeServer(m_socketPath);
    m_listener->Listen(m_socketPath);
}

} // namespace tq
