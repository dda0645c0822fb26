/*
 * Makes paths that are not regular files and runs reading code against them under a watchdog. The
 * constructor creates the thing and keeps any descriptor it needs, a pipe's writer or a bound
 * socket, until the destructor closes it. endsUnaided runs the read on the calling thread while a
 * second thread waits to free it from a pipe. Both threads may close the writer, which is why its
 * descriptor is atomic.
 */
#include "support/nonregularfile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tq {

QList<std::pair<NonRegularFile::Kind, const char*>> NonRegularFile::kinds() {
    return {{Kind::Pipe, "named pipe"},
            {Kind::SilentPipe, "named pipe with a silent writer"},
            {Kind::Folder, "folder"},
            {Kind::Socket, "socket"},
            {Kind::NullDevice, "link to /dev/null"},
            {Kind::ZeroDevice, "link to /dev/zero"}};
}

// Failure does not throw: m_why gets the reason and ok() turns false, so a test has to check ok()
// before using the path.
NonRegularFile::NonRegularFile(Kind kind, const QString& path) : m_kind(kind), m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    // Reads errno, so it has to be called straight after the system call that failed.
    auto failed = [this](const char* what) {
        m_why = QString::fromUtf8(what) + QStringLiteral(": ") + qt_error_string(errno);
    };
    switch (kind) {
    case Kind::Pipe:
    case Kind::SilentPipe:
        if (::mkfifo(name.constData(), 0600) != 0) {
            failed("mkfifo");
            return;
        }
        // Open for reading and writing, the writer's end opens without waiting for a
        // reader; it writes nothing.
        if (kind == Kind::SilentPipe) {
            m_writer = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            if (m_writer < 0) {
                failed("open the writer");
                return;
            }
        }
        break;
    case Kind::Folder:
        if (!QDir().mkdir(path))
            m_why = QStringLiteral("mkdir failed");
        break;
    case Kind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An equal length is refused too, which leaves room for the closing zero: with a sun_path
        // of 108 bytes the longest name is 107.
        if (name.size() >= qsizetype(sizeof address.sun_path)) {
            m_why = QStringLiteral("the socket's path is too long");
            break;
        }
        std::memcpy(address.sun_path, name.constData(), name.size());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0) {
            failed("socket");
            return;
        }
        if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            failed("bind");
            return;
        }
        break;
    }
    case Kind::NullDevice:
    case Kind::ZeroDevice:
        if (!QFile::link(kind == Kind::NullDevice ? QStringLiteral("/dev/null")
                                                  : QStringLiteral("/dev/zero"),
                         path))
            m_why = QStringLiteral("the link could not be made");
        break;
    }
}

// Closes descriptors only; the path stays on disk for whoever owns the folder to remove.
NonRegularFile::~NonRegularFile() {
    closeWriter();
    if (m_socket >= 0)
        ::close(m_socket);
}

void NonRegularFile::closeWriter() {
    // The exchange hands the descriptor to one caller only, so a second call finds -1 and cannot
    // close a number that has since been reused.
    const int fd = m_writer.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

// `read` must return normally: an exception would destroy the watchdog while it is still joinable,
// which terminates the program. Once a silent writer has been closed here it stays closed for
// later calls.
bool NonRegularFile::endsUnaided(const std::function<void()>& read,
                                 std::chrono::milliseconds patience) {
    const bool pipe = m_kind == Kind::Pipe || m_kind == Kind::SilentPipe;
    const QByteArray name = QFile::encodeName(m_path);
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool freed = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // For kinds other than pipes the watchdog leaves at once, so nothing limits the read and
        // the result is true. For pipes, the predicate also catches a read that ended before this
        // wait began.
        if (!pipe || ended.wait_for(lock, patience, [&done] { return done; }))
            return;
        freed = true;
        closeWriter();
        // Until the read ends, a writer that comes and goes: an open waiting for a writer
        // goes ahead, and a read finds the pipe at its end.
        while (!ended.wait_for(lock, std::chrono::milliseconds(20), [&done] { return done; })) {
            // With O_NONBLOCK this open fails at once when nobody has the pipe open for reading,
            // where a plain open would block the watchdog and then the join.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    });
    read();
    {
        // Setting done under the mutex keeps the change from falling between the watchdog's check
        // and its sleep, where the notification would be lost.
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
    // The join comes first, so freed can be read here without the lock.
    return !freed;
}

} // namespace tq
