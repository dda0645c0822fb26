#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <utility>

namespace tq {

// A path that names something other than a regular file, made in a folder for a test, and
// a guard for the code that reads it.  Were that code to wait for a named pipe's writer,
// the guard ends the wait (after `patience` it opens the pipe for writing and closes it
// again, and closes the silent writer), so that the read sees the pipe's end and the
// test goes on to fail rather than hang.
class NonRegularFile {
public:
    enum class Kind {
        Pipe,       // a named pipe nobody has open
        SilentPipe, // a named pipe held open for writing, nothing written
        Folder,
        Socket,     // a bound local socket
        NullDevice, // a link to /dev/null: no bytes at all
        ZeroDevice, // a link to /dev/zero: zeros without end
    };
    // Every kind, with a name for a test row.
    static QList<std::pair<Kind, const char*>> kinds();

    NonRegularFile(Kind kind, const QString& path);
    ~NonRegularFile();
    NonRegularFile(const NonRegularFile&) = delete;
    NonRegularFile& operator=(const NonRegularFile&) = delete;

    // False when the thing could not be made (the reason in why()).
    bool ok() const { return m_why.isEmpty(); }
    const QString& why() const { return m_why; }
    const QString& path() const { return m_path; }

    // Runs `read`; false when it had to be freed from a wait on the pipe.
    bool endsUnaided(const std::function<void()>& read,
                     std::chrono::milliseconds patience = std::chrono::seconds(5));

private:
    void closeWriter();

    Kind m_kind;
    QString m_path;
    QString m_why;
    int m_socket = -1;
    std::atomic<int> m_writer{-1};
};

} // namespace tq
