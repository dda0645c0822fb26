/*
 * Connects to a listening local socket, sends one message and waits for the fixed acknowledgement.
 * The socket is non-blocking, so Send tries each transfer first and falls back on readyBy, which
 * polls until the socket is ready or the deadline passes. Connect must have returned Connected
 * before Send is called. The socket stays open, after a failed Connect too, until the destructor
 * closes it.
 */
#include "platform/handoversender.h"

#include "platform/handovermessage.h"
#include "platform/socketpeer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tq {

namespace {

// Waits until `socket` is ready for `events` or the deadline passes; false when it passed.
bool readyBy(int socket, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd watched{socket, events, 0};
        const qint64 left = deadline.remainingTime();
        // A deadline that never passes has -1 left, which poll takes as no limit. Longer waits go
        // in slices that fit an int: 150000 ms is waited as 60000, 60000 and 30000.
        const int ready = ::poll(&watched, 1, int(std::min<qint64>(left, 60000)));
        // An error or a hang-up also counts as ready; the caller's next send or recv finds out
        // which it is.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready == 0 && deadline.hasExpired())
            return false;
    }
}

} // namespace

HandOverSender::~HandOverSender() {
    if (m_socket >= 0)
        ::close(m_socket);
}

HandOverSender::Reach HandOverSender::Connect(const QString& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    // A name as long as sun_path is refused too, since the zeroed address must keep a final NUL
    // after it.
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return Reach::Unusable;
    std::copy(name.begin(), name.end(), address.sun_path);
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0)
        return Reach::Unusable;
    int connected;
    do
        connected = ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        // Refused: a socket file that nobody listens on, or a file of another kind.
        return errno == ECONNREFUSED || errno == ENOENT ? Reach::NoListener : Reach::Unusable;
    }
    // The documents go only to a program of this user.
    return SocketPeer::IsThisUser(m_socket) ? Reach::Connected : Reach::Unusable;
}

// Blocks the calling thread. The deadline is looked at only when a transfer would block, so an
// answer that has already arrived is still read after it has passed.
HandOverSender::Reply HandOverSender::Send(const QByteArray& message,
                                           const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < message.size()) {
        // Part of the message may be taken, so the next round goes on from `sent`. Without
        // MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by default ends
        // the process.
        const ssize_t n = ::send(m_socket, message.constData() + sent,
                                 size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!readyBy(m_socket, POLLOUT, deadline))
                return Reply::NoAnswer;
        } else if (errno != EINTR)
            return Reply::HungUp;
    }
    const QByteArray expected = HandOverMessage::Acknowledgement();
    QByteArray answer(expected.size(), '\0');
    qsizetype received = 0;
    while (received < answer.size()) {
        const ssize_t n =
            ::recv(m_socket, answer.data() + received, size_t(answer.size() - received), 0);
        // The answer may come in pieces; a close after two of its four bytes still counts as
        // HungUp.
        if (n > 0)
            received += n;
        else if (n == 0)
            return Reply::HungUp;
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!readyBy(m_socket, POLLIN, deadline))
                return Reply::NoAnswer;
        } else if (errno != EINTR)
            return Reply::HungUp;
    }
    return answer == expected ? Reply::Answered : Reply::NoAnswer;
}

} // namespace tq
