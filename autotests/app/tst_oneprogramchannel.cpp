#include "app/sessionfixture.h"
#include "app/startup.h"
#include "platform/handovermessage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <fcntl.h>
#include <linux/securebits.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/syscall.h>

using namespace tq;
using namespace oneprogram;

namespace {

uid_t otherUser() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// For as long as it lasts, the calling thread runs as another user, as far as a socket's
// other end can tell (its effective user), while it keeps root's capabilities so that it
// still reaches the test's private folder.  Only root can do so.
class ActingAsAnotherUser {
public:
    ActingAsAnotherUser() {
        if (::geteuid() != 0)
            return;
        m_bits = ::prctl(PR_GET_SECUREBITS);
        m_acting = m_bits >= 0 &&
                   ::prctl(PR_SET_SECUREBITS, m_bits | SECBIT_NO_SETUID_FIXUP) == 0 &&
                   ::syscall(SYS_setresuid, uid_t(-1), otherUser(), uid_t(-1)) == 0;
    }
    ~ActingAsAnotherUser() {
        if (m_acting)
            ::syscall(SYS_setresuid, uid_t(-1), uid_t(0), uid_t(-1));
        if (m_bits >= 0)
            ::prctl(PR_SET_SECUREBITS, m_bits);
    }
    ActingAsAnotherUser(const ActingAsAnotherUser&) = delete;
    ActingAsAnotherUser& operator=(const ActingAsAnotherUser&) = delete;

    bool acting() const { return m_acting; }

private:
    int m_bits = -1;
    bool m_acting = false;
};

bool isStopped(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) state ...": the state follows the name's closing parenthesis.
    const qsizetype at = line.lastIndexOf(") ");
    return at >= 0 && line.mid(at + 2, 1) == "T";
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QString digestName(const QString& channel) {
    return QStringLiteral("termoquill-") +
           QString::fromLatin1(
               QCryptographicHash::hash(channel.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

// There is never more than one program in a session, and the channel through which a
// launch reaches it touches only what is the user's own and the program's own.
class TestOneProgramChannel : public QObject, public SessionFixture {
    Q_OBJECT

private:
    QString paper() {
        return m_session.document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
    }

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // A launch while the session's program is stopped does not become a second program:
    // it says the program does not answer and ends with status 1, leaving the program's
    // socket as it was.  Once the program runs again, later launches reach it.
    void aStoppedProgramIsNotReplaced() {
        QProcess* firstProgram = m_session.launchFirst();
        QVERIFY(firstProgram);
        QProcess& first = *firstProgram;
        const QString socket = fileAt(m_session.socketPath());
        QVERIFY(!socket.isEmpty());
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        QVERIFY(QTest::qWaitFor([&] { return isStopped(first.processId()); }, ProcessWaitMs));

        QProcess& later = m_session.launch({paper()}, m_session.impatientEnvironment());
        QVERIFY(m_session.refused(later));
        QCOMPARE(fileAt(m_session.socketPath()), socket);

        QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
        QVERIFY(m_session.handOver({paper()}));
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
        QCOMPARE(fileAt(m_session.socketPath()), socket);
    }

    // A launch that reaches a program taking the connection but never answering tells the
    // user so, in the program's message box, and does not start.
    void aProgramThatDoesNotAnswerIsNotReplaced() {
        QLocalServer silent;
        QVERIFY(silent.listen(m_session.socketPath()));
        const QString socket = fileAt(m_session.socketPath());
        const QString document = paper();
        qputenv("TQ_INSTANCE_WAIT_MS", NoAnswerWaitMs);
        auto patient = qScopeGuard([] { qunsetenv("TQ_INSTANCE_WAIT_MS"); });
        Startup launch;
        const std::optional<int> status = launch.handedToRunningProgram(
            {QStringLiteral("termoquill"), document}, m_session.channel);
        QCOMPARE(status, std::optional<int>(1));
        QCOMPARE(m_alerts.messages, QStringList{Startup::NotAnsweringMessage()});
        QCOMPARE(fileAt(m_session.socketPath()), socket);
        // Its message did arrive, and was left unanswered.
        QVERIFY(silent.waitForNewConnection(ProcessWaitMs));
        QLocalSocket* connection = silent.nextPendingConnection();
        QVERIFY(connection);
        QVERIFY(QTest::qWaitFor([&] { return connection->bytesAvailable() > 0; }, ProcessWaitMs));
        QCOMPARE(HandOverMessage::Read(connection->readAll()).paths, QStringList{document});
    }

    // The launch decides under the lock: a launch that cannot have it, with nothing
    // listening, does not become a program; once the lock is free, the next one does.
    void aLaunchWithoutTheLockDoesNotStart() {
        const int held = ::open(QFile::encodeName(m_session.lockPath()).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        auto release = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX), 0);
        QProcess& launch = m_session.launch({paper()}, m_session.impatientEnvironment());
        QVERIFY(m_session.refused(launch));
        QVERIFY(!QFileInfo::exists(m_session.socketPath()));

        release.dismiss();
        ::close(held);
        QProcess* nextProgram = m_session.launchFirst();
        QVERIFY(nextProgram);
        QProcess& next = *nextProgram;
        QVERIFY2(next.state() == QProcess::Running, qPrintable(describe(next)));
    }

    // A program that quits removes its own socket, and only that: another program's
    // socket at the same name stays.
    void aProgramThatQuitsRemovesOnlyItsOwnSocket_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("its own socket: removed") << false;
        QTest::newRow("another program's socket since: left") << true;
    }
    void aProgramThatQuitsRemovesOnlyItsOwnSocket() {
        QFETCH(bool, replaced);
        m_session.startFirstProgram();
        std::optional<QLocalServer> other;
        if (replaced) {
            QVERIFY(QFile::remove(m_session.socketPath()));
            other.emplace();
            QVERIFY(other->listen(m_session.socketPath()));
        }
        const QString before = fileAt(m_session.socketPath());
        m_session.program->finalise();
        m_session.program.reset();
        QCOMPARE(fileAt(m_session.socketPath()), replaced ? before : QString());
        if (replaced) {
            QLocalSocket probe;
            probe.connectToServer(m_session.socketPath());
            QVERIFY(probe.waitForConnected(ProcessWaitMs));
        }
    }

    // Whatever the session's name, the program makes only names of its own, in the
    // runtime folder: a live socket of another program there (the message bus's "bus") is
    // left alone and gets nothing, and names of the folder itself or its parent are no
    // more than names.
    void namesAreTheProgramsOwn_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("name");
        QTest::newRow("another program's socket") << "bus"
                                                  << "termoquill-bus";
        QTest::newRow("the folder itself") << "." << digestName(".");
        QTest::newRow("its parent") << ".." << digestName("..");
        QTest::newRow("a path out of the folder") << "../../bus"
                                                  << "termoquill-.._.._bus";
        const QString longName(60, u'x');
        QTest::newRow("a long name") << longName << digestName(longName);
    }
    void namesAreTheProgramsOwn() {
        QFETCH(QString, channel);
        QFETCH(QString, name);
        // A runtime folder of its own inside the test's, so that its parent is seen too.
        const QString folder = m_session.runtime.filePath(QStringLiteral("names"));
        QVERIFY(QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner));
        auto removeFolder = qScopeGuard([folder] { QDir(folder).removeRecursively(); });
        QLocalServer bus;
        QVERIFY(bus.listen(QDir(folder).filePath(QStringLiteral("bus"))));
        const QString busFile = fileAt(QDir(folder).filePath(QStringLiteral("bus")));
        const QStringList parentBefore = entries(m_session.runtime.path());

        QProcessEnvironment environment = m_session.environment();
        environment.insert(QStringLiteral("TQ_INSTANCE_NAME"), channel);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        QProcess& first = m_session.launch({paper()}, environment);
        const QString socket = QDir(folder).filePath(name + QStringLiteral(".socket"));
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, ProcessWaitMs),
                 qPrintable(entries(folder).join(u' ') + describe(first)));
        QProcess& later = m_session.launch({paper()}, environment);
        QVERIFY(ended(later));
        QVERIFY2(later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0,
                 qPrintable(describe(later)));
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));

        QStringList expected{QStringLiteral("bus"), name + QStringLiteral(".lock"),
                             name + QStringLiteral(".socket")};
        expected.sort();
        QCOMPARE(entries(folder), expected);
        QCOMPARE(entries(m_session.runtime.path()), parentBefore);
        QCOMPARE(fileAt(QDir(folder).filePath(QStringLiteral("bus"))), busFile);
        QVERIFY(!bus.hasPendingConnections() && !bus.waitForNewConnection(0));
    }

    // With no runtime folder from the session, the channel's folder is "runtime-<user>"
    // in the temporary folder, which many users share: the program uses it only when it
    // is a real folder of this user's that no one else may enter (making it so when it is
    // not there yet).  Otherwise it runs on its own, says so, and reaches for nothing in
    // the shared folder.
    void aSharedTemporaryFolderIsUsedOnlyWhenPrivate_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("channel");
        QTest::newRow("not there yet: made, and used") << "none" << true;
        QTest::newRow("another user's") << "another user's" << false;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
    }
    void aSharedTemporaryFolderIsUsedOnlyWhenPrivate() {
        QFETCH(QString, situation);
        QFETCH(bool, channel);
        QTemporaryDir shared;
        QTemporaryDir elsewhere;
        QVERIFY(shared.isValid() && elsewhere.isValid());
        const passwd* me = ::getpwuid(::geteuid());
        QVERIFY(me);
        const QString runtime =
            shared.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(me->pw_name));
        const QByteArray runtimeName = QFile::encodeName(runtime);
        if (situation == "another user's") {
            if (::geteuid() != 0)
                QSKIP("Only root can make a folder of another user's.");
            QCOMPARE(::mkdir(runtimeName.constData(), 0700), 0);
            QCOMPARE(::chown(runtimeName.constData(), otherUser(), gid_t(-1)), 0);
        } else if (situation == "open") {
            QCOMPARE(::mkdir(runtimeName.constData(), 0700), 0);
            QCOMPARE(::chmod(runtimeName.constData(), 0755), 0);
        } else if (situation == "link") {
            QVERIFY(QFile::link(elsewhere.path(), runtime));
        }
        const QString own = QStringLiteral("termoquill-") + m_session.channel;
        // Listeners planted where a careless program would look: the shared folder itself,
        // under the name as given and the program's own, and in the folder at the name.
        std::vector<std::unique_ptr<QLocalServer>> planted;
        QStringList plantedAt{shared.filePath(m_session.channel),
                              shared.filePath(own + QStringLiteral(".socket"))};
        if (situation != "none")
            plantedAt << QDir(runtime).filePath(own + QStringLiteral(".socket"));
        for (const QString& at : plantedAt) {
            planted.push_back(std::make_unique<QLocalServer>());
            QVERIFY2(planted.back()->listen(at), qPrintable(at));
        }
        const QStringList sharedBefore = entries(shared.path());
        const QStringList runtimeBefore = entries(runtime);
        struct stat before {};
        const bool wasThere = ::lstat(runtimeName.constData(), &before) == 0;

        QProcessEnvironment environment = m_session.environment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), shared.path());
        QProcess& first = m_session.launch({paper()}, environment);
        if (channel) {
            const QString socket = QDir(runtime).filePath(own + QStringLiteral(".socket"));
            QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, ProcessWaitMs));
            QProcess& later = m_session.launch({}, environment);
            QVERIFY(ended(later));
            QVERIFY2(later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0,
                     qPrintable(describe(later)));
            struct stat made {};
            QCOMPARE(::lstat(runtimeName.constData(), &made), 0);
            QVERIFY(S_ISDIR(made.st_mode) && made.st_uid == ::geteuid());
            QCOMPARE(made.st_mode & 07777, mode_t(0700));
        } else {
            QVERIFY2(waitForOutput(first, Startup::NoChannelMessage()),
                     qPrintable(describe(first)));
            QCOMPARE(entries(runtime), runtimeBefore);
            struct stat after {};
            QCOMPARE(::lstat(runtimeName.constData(), &after), 0);
            QVERIFY(wasThere && after.st_ino == before.st_ino && after.st_mode == before.st_mode &&
                    after.st_uid == before.st_uid);
        }
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
        QStringList sharedNow = entries(shared.path());
        if (!wasThere)
            sharedNow.removeOne(QFileInfo(runtime).fileName());
        QCOMPARE(sharedNow, sharedBefore);
        for (auto& listener : planted)
            QVERIFY2(!listener->waitForNewConnection(0), qPrintable(listener->fullServerName()));
    }

    // A connection of another user is refused by the running program unanswered, even
    // with a well-formed message: nothing opens.
    void aLaunchOfAnotherUserIsRefused() {
        const QString decoy =
            m_session.document(QStringLiteral("decoy.tqt"), QStringLiteral("AScript"));
        startFirstProgram();
        int sender = -1;
        {
            ActingAsAnotherUser other;
            if (!other.acting())
                QSKIP("Only root can play another user here.");
            sender = connectTo(m_session.socketPath());
        }
        QVERIFY(sender >= 0);
        auto closeSender = qScopeGuard([sender] { ::close(sender); });
        QVERIFY(writeAll(sender, HandOverMessage::Encode({decoy})));
        QVERIFY(QTest::qWaitFor([&] { return closedByProgram(sender); }, ProcessWaitMs));
        QCOMPARE(receivedNow(sender), QByteArray());

        const QString document = paper();
        QVERIFY(m_session.handOver({document}));
        QVERIFY(QTest::qWaitFor([&] { return !m_opened.paths.isEmpty(); }, ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList{document});
    }

    // A launch that finds a listener of another user at the channel's name sends it
    // nothing, leaves it in place, and does not start: the channel is held by something
    // that is not this user's program, which does not answer.
    void aListenerOfAnotherUserGetsNothing() {
        int listener = -1;
        {
            ActingAsAnotherUser other;
            if (!other.acting())
                QSKIP("Only root can play another user here.");
            listener = listenAt(m_session.socketPath());
        }
        QVERIFY(listener >= 0);
        auto closeListener = qScopeGuard([listener] { ::close(listener); });
        const QString socket = fileAt(m_session.socketPath());

        QProcess& launch = m_session.launch({paper()}, m_session.impatientEnvironment());
        QVERIFY(m_session.refused(launch));
        QCOMPARE(fileAt(m_session.socketPath()), socket);
        // At most a connection that sent nothing, and is closed.
        int connection;
        while ((connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            QVERIFY(QTest::qWaitFor([&] { return closedByProgram(connection); }, ProcessWaitMs));
            QCOMPARE(receivedNow(connection), QByteArray());
            ::close(connection);
        }
    }
};

QTEST_MAIN(TestOneProgramChannel)
#include "tst_oneprogramchannel.moc"
