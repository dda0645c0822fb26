#pragma once

// What the suites of one program per desktop session share: a desktop session of the
// test's own (runtime folder, home, documents), the program run in it, and the test's own
// ends of local sockets.

#include "app/startup.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "state/module1.h"
#include "state/papersamples.h"
#include "state/testpaperdocument.h"
#include "testpaper/sittingmarker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace oneprogram {

// Long enough for a program to start under the sanitizers on a busy machine; a wait, not
// a measure of speed.
constexpr int ProcessWaitMs = 120000;
// How long a launch waits on a program that cannot answer, in the cases where no answer
// is to come: only how soon the launch gives up, never whether it does.
constexpr char NoAnswerWaitMs[] = "2000";

// Records every document that reaches the program's open-document road, and lets it on.
class OpenRequests : public QObject {
public:
    QStringList paths;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FileOpen)
            paths << static_cast<QFileOpenEvent*>(event)->file();
        return false;
    }
};

inline bool ended(QProcess& p) {
    return QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, ProcessWaitMs);
}

// All that a launched program has written so far, on either output.
inline QString outputOf(QProcess& p) {
    const QByteArray output = p.property("tqOutput").toByteArray() + p.readAll();
    p.setProperty("tqOutput", output);
    return QString::fromLocal8Bit(output);
}

inline bool waitForOutput(QProcess& p, const QString& text) {
    return QTest::qWaitFor([&] { return outputOf(p).contains(text); }, ProcessWaitMs);
}

inline QString describe(QProcess& p) {
    return QStringLiteral("exit %1, status %2, output: %3")
        .arg(p.exitCode())
        .arg(int(p.exitStatus()))
        .arg(outputOf(p));
}

// Which file stands at `path` (device and inode), without following a link; empty when
// there is none.
inline QString fileAt(const QString& path) {
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(s.st_dev)).arg(quint64(s.st_ino));
}

inline bool fillAddress(sockaddr_un& address, const QString& path) {
    address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    return true;
}

// The test's own end of a connection to `path`; -1 when it cannot connect.
inline int connectTo(const QString& path) {
    sockaddr_un address;
    if (!fillAddress(address, path))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A socket listening at `path`, as a program of the test's making; -1 when it cannot.
inline int listenAt(const QString& path) {
    sockaddr_un address;
    if (!fillAddress(address, path))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(fd, 16) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A socket file that no program listens on any more, as a program that crashed leaves it.
inline bool leaveDeadSocket(const QString& path) {
    const int fd = listenAt(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return QFileInfo::exists(path);
}

// The program at the other end has closed the connection.
inline bool closedByProgram(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLHUP) != 0;
}

// What has arrived on `fd`, without waiting.
inline QByteArray receivedNow(int fd) {
    QByteArray all;
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
        all.append(buffer, n);
    return all;
}

inline bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0 && errno != EINTR)
            return false;
        sent += std::max<ssize_t>(n, 0);
    }
    return true;
}

// Another program's window made the active one: none of this program's is.
inline void putAnotherProgramInFront() {
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, ProcessWaitMs));
}

// The session.  The first program runs here, by the program's own start-up, so that a
// test sees its windows and alerts; later launches are real processes of the program.
class ProgramSession {
public:
    // The user's runtime folder and home, the test's own: no launch here can reach a
    // program that a person is running.
    QTemporaryDir runtime;
    QTemporaryDir home;
    QTemporaryDir documents;
    QString channel;
    std::unique_ptr<tq::Startup> program;

    // Called once: the session's folders stand in for the user's from now on.
    bool begin() {
        if (!runtime.isValid() || !home.isValid() || !documents.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        return true;
    }

    // Each test a channel of its own.
    void next() { channel = QStringLiteral("tq-test-%1").arg(++m_channels); }

    QString socketPath() const {
        return QDir(runtime.path()).filePath(QStringLiteral("termoquill-%1.socket").arg(channel));
    }
    QString lockPath() const {
        return QDir(runtime.path()).filePath(QStringLiteral("termoquill-%1.lock").arg(channel));
    }

    // The environment of a launch in this session.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TQ_INSTANCE_NAME"), channel);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(".config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(".local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(".cache"));
        environment.remove(QStringLiteral("TQ_INSTANCE_WAIT_MS"));
        return environment;
    }
    // ... of one that waits only briefly on a program that cannot answer.
    QProcessEnvironment impatientEnvironment() const {
        QProcessEnvironment e = environment();
        e.insert(QStringLiteral("TQ_INSTANCE_WAIT_MS"), QString::fromLatin1(NoAnswerWaitMs));
        return e;
    }

    // A real launch of the program.
    QProcess& launch(const QStringList& arguments) { return launch(arguments, environment()); }
    QProcess& launch(const QStringList& arguments, const QProcessEnvironment& environment) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setWorkingDirectory(documents.path());
        // A program left running by a test that failed ends with the test program.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process->start(QStringLiteral(TQ_PROGRAM), arguments);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // A real first program, running and answering later launches; null when it does not.
    QProcess* launchFirst() {
        QProcess& first = launch({});
        if (!first.waitForStarted(ProcessWaitMs) ||
            !QTest::qWaitFor([&] { return QFileInfo::exists(socketPath()); }, ProcessWaitMs)) {
            qWarning("%s", qPrintable(describe(first)));
            return nullptr;
        }
        return handOver({}) ? &first : nullptr;
    }

    // A launch that hands `arguments` over and ends with status 0, as it should.
    bool handOver(const QStringList& arguments) {
        QProcess& later = launch(arguments);
        if (ended(later) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0)
            return true;
        qWarning("The launch did not hand over: %s", qPrintable(describe(later)));
        return false;
    }

    // A launch that is refused, as it should be, because a program holds the channel
    // without answering: it says so and ends with status 1.
    bool refused(QProcess& launch) {
        if (ended(launch) && launch.exitStatus() == QProcess::NormalExit &&
            launch.exitCode() == 1 && outputOf(launch).contains(tq::Startup::NotAnsweringMessage()))
            return true;
        qWarning("The launch was not refused: %s", qPrintable(describe(launch)));
        return false;
    }

    // The session's first program, run here by the program's own start-up; its event
    // loop is the test's own waits.
    void startFirstProgram() {
        program = std::make_unique<tq::Startup>();
        QVERIFY(!program->handedToRunningProgram({QStringLiteral("termoquill")}, channel));
        program->initialise();
        QVERIFY(program->startUp());
        // From here on the loop runs: later launches are answered.
        program->runEventLoop([] { return 0; });
    }

    // Ends the program run here and every launch.
    void end() {
        if (program)
            program->finalise();
        program.reset();
        for (auto& p : m_processes) {
            if (p->state() != QProcess::NotRunning)
                ::kill(pid_t(p->processId()), SIGCONT);
            p->kill();
            p->waitForFinished();
        }
        m_processes.clear();
    }

    // A document with the given status, written to disk.
    QString document(const QString& name, const QString& status) {
        tq::Module1 paper;
        tq::samples::smallPaper(paper);
        // Its score as its marks give it, so that a script opens without a word.
        tq::SittingMarker::recheckScore(paper, paper.MxMarks);
        tq::TestPaperDocument doc = tq::TestPaperDocument::FromPaper(paper);
        doc.FileStatus = tq::TestPaperDocument::StatusFromText(status);
        const QString path = documents.filePath(name);
        tq::BinaryStream out = tq::BinaryStream::CreateBinaryFile(tq::FolderItem(path));
        doc.Write(out);
        out.Close();
        return path;
    }

private:
    int m_channels = 0;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace oneprogram
