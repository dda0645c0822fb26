#include "platform/handoverlistener.h"

#include "platform/handovermessage.h"
#include "platform/socketpeer.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tq {

// One launcher's connection, from its acceptance until it is answered or closed.
class HandOverListener::Connection : public QObject {
public:
    Connection(int socket, QObject* parent)
        : QObject(parent), socket(socket),
          readable(new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this)),
          timeout(new QTimer(this)) {
        timeout->setSingleShot(true);
    }
    ~Connection() override { finish(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Nothing more is read or written.
    void finish() {
        readable->setEnabled(false);
        timeout->stop();
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }

    int socket;
    QSocketNotifier* const readable;
    QTimer* const timeout;
    QByteArray received;
};

HandOverListener::HandOverListener(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

HandOverListener::~HandOverListener() {
    Close(false);
}

bool HandOverListener::Listen(const QString& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    if (m_socket >= 0 || name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    // The file is the user's alone, as the folder it stands in is.
    ::fchmod(socket, 0600);
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return false;
    }
    // The file this listener made, told apart from any later one at the same name.
    struct stat made {};
    if (::lstat(name.constData(), &made) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        ::unlink(name.constData());
        return false;
    }
    m_socketPath = socketPath;
    m_socket = socket;
    m_device = quint64(made.st_dev);
    m_inode = quint64(made.st_ino);
    m_incoming = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &HandOverListener::accept);
    return true;
}

void HandOverListener::Close(bool removeSocketFile) {
    if (m_socket < 0)
        return;
    m_incoming->setEnabled(false);
    ::close(m_socket);
    m_socket = -1;
    const QByteArray name = QFile::encodeName(m_socketPath);
    struct stat now {};
    if (removeSocketFile && ::lstat(name.constData(), &now) == 0 &&
        quint64(now.st_dev) == m_device && quint64(now.st_ino) == m_inode)
        ::unlink(name.constData());
}

void HandOverListener::accept() {
    for (;;) {
        const int socket = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Only a launch of this user hands documents over.
        if (!SocketPeer::IsThisUser(socket)) {
            ::close(socket);
            continue;
        }
        auto* connection = new Connection(socket, this);
        connect(connection->readable, &QSocketNotifier::activated, this,
                [this, connection] { readFrom(connection, false); });
        // A launcher that stops short is not waited for.
        connect(connection->timeout, &QTimer::timeout, this,
                [this, connection] { readFrom(connection, true); });
        connection->timeout->start(ReadTimeoutMs);
        readFrom(connection, false);
    }
}

void HandOverListener::readFrom(Connection* connection, bool lastChance) {
    if (connection->socket < 0)
        return;
    QByteArray& received = connection->received;
    bool ended = false;
    char buffer[16384];
    while (!ended && received.size() <= HandOverMessage::MaxMessageBytes) {
        const qsizetype room = HandOverMessage::MaxMessageBytes + 1 - received.size();
        const ssize_t n = ::recv(connection->socket, buffer,
                                 size_t(std::min<qsizetype>(qsizetype(sizeof buffer), room)), 0);
        if (n > 0)
            received.append(buffer, n);
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else if (n == 0 || errno != EINTR)
            ended = true;
    }
    const HandOverMessage::Reading reading = HandOverMessage::Read(received);
    if (reading.state == HandOverMessage::State::Incomplete && !ended && !lastChance &&
        received.size() <= HandOverMessage::MaxMessageBytes)
        return;
    // Delivered only once the answer is on its way to the launcher: one that has hung up
    // or stopped reading (it gave up waiting, and said that the program does not answer)
    // must not have its documents opened behind its back.
    const QByteArray answer = HandOverMessage::Acknowledgement();
    const bool answered = reading.state == HandOverMessage::State::Complete &&
                          ::send(connection->socket, answer.constData(), size_t(answer.size()),
                                 MSG_NOSIGNAL) == answer.size();
    connection->finish();
    connection->deleteLater();
    if (answered && m_handler)
        m_handler(reading.paths);
}

} // namespace tq
