#include "platform/sessioninstance.h"

#include "platform/handoverlistener.h"
#include "platform/handovermessage.h"
#include "platform/handoversender.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tq {

namespace {

// Every name the program makes in the channel's folder begins so.
constexpr char OwnPrefix[] = "termoquill-";
// A socket path must fit in the few bytes the system keeps for it: a longer session name
// is shortened to a digest.
constexpr qsizetype LongestReadableName = 40;
constexpr size_t SocketPathBytes = sizeof(sockaddr_un{}.sun_path);
// A program that quits removes its socket under the lock, if it gets it by then.
constexpr int ClosingLockWaitMs = 2000;
constexpr std::chrono::milliseconds LockRetry{20};

int waitMs(int usual) {
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("TQ_INSTANCE_WAIT_MS", &given);
    return given && ms > 0 ? ms : usual;
}

// A real folder (not a link to one) of this user, that no one else may enter or change.
bool isPrivateFolder(const QString& path) {
    struct stat folder {};
    return ::lstat(QFile::encodeName(path).constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == ::geteuid() && (folder.st_mode & 07777) == 0700;
}

QString userName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
}

// The session's runtime folder, else "runtime-<user>" in the temporary folder (made here
// when there is none yet), so long as it is private; else none.
QString channelFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("runtime-") + userName());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

QString safeName(const QString& raw) {
    QString name = raw;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (name.size() > LongestReadableName || name.count(u'.') == name.size())
        name = QString::fromLatin1(
            QCryptographicHash::hash(raw.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QLatin1String(OwnPrefix) + name;
}

} // namespace

SessionInstance::SessionInstance(const QString& channel, Delivery deliver)
    : m_channel(safeName(channel)), m_listener(std::make_unique<HandOverListener>(
                                        [deliver = std::move(deliver)](const QStringList& paths) {
                                            QList<FolderItem> documents;
                                            for (const QString& p : paths)
                                                documents << FolderItem(p);
                                            if (deliver)
                                                deliver(documents);
                                        })) {}

SessionInstance::~SessionInstance() {
    // Under the lock, so that a launch that takes the channel over at this moment keeps
    // the socket it makes.
    if (m_listening)
        m_listener->Close(m_lock >= 0 || lock(ClosingLockWaitMs));
    unlock();
}

QString SessionInstance::ChannelForThisSession() {
    const QString given = qEnvironmentVariable("TQ_INSTANCE_NAME");
    if (!given.isEmpty())
        return given;
    QString session = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (session.isEmpty())
        session = qEnvironmentVariable("DISPLAY");
    if (session.isEmpty())
        session = QStringLiteral("session-") + qEnvironmentVariable("XDG_SESSION_ID");
    return session;
}

SessionInstance::Role SessionInstance::Join(const QList<FolderItem>& documents) {
    const QString folder = channelFolder();
    if (folder.isEmpty())
        return Role::Alone;
    m_socketPath = QDir(folder).filePath(m_channel + QStringLiteral(".socket"));
    m_lockPath = QDir(folder).filePath(m_channel + QStringLiteral(".lock"));
    if (size_t(QFile::encodeName(m_socketPath).size()) >= SocketPathBytes)
        return Role::Alone;
    QStringList paths;
    for (const FolderItem& d : documents)
        paths << d.path();
    const QByteArray message = HandOverMessage::Encode(paths);
    // A program that hangs up unanswered may have been quitting: one more look.
    for (int look = 0; look < 2; ++look) {
        const bool locked = lock(waitMs(LockWaitMs));
        HandOverSender sender;
        const HandOverSender::Reach reach = sender.Connect(m_socketPath);
        if (reach == HandOverSender::Reach::NoListener && locked) {
            if (takeOver())
                return Role::First;
            unlock();
            return Role::Alone;
        }
        unlock();
        if (reach != HandOverSender::Reach::Connected)
            return Role::Unanswered;
        switch (sender.Send(message, QDeadlineTimer(waitMs(AnswerWaitMs)))) {
        case HandOverSender::Reply::Answered:
            return Role::HandedOver;
        case HandOverSender::Reply::NoAnswer:
            return Role::Unanswered;
        case HandOverSender::Reply::HungUp:
            break;
        }
    }
    return Role::Unanswered;
}

void SessionInstance::Ready() {
    unlock();
}

bool SessionInstance::lock(int waitMs) {
    if (m_lockPath.isEmpty())
        return false;
    if (m_lock < 0)
        m_lock = ::open(QFile::encodeName(m_lockPath).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0)
        return false;
    // Held by an open descriptor: a holder that is gone holds it no more.
    const QDeadlineTimer deadline(waitMs);
    while (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
            unlock();
            return false;
        }
        std::this_thread::sleep_for(LockRetry);
    }
    return true;
}

void SessionInstance::unlock() {
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

bool SessionInstance::takeOver() {
    // Nothing listens at the name: what is left there is the socket of a program that is
    // gone, or a file of another kind.
    ::unlink(QFile::encodeName(m_socketPath).constData());
    m_listening = m_listener->Listen(m_socketPath);
    return m_listening;
}

} // namespace tq
