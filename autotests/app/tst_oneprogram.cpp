#include "app/app.h"
#include "app/startup.h"
#include "platform/binarystream.h"
#include "platform/controls.h"
#include "platform/handovermessage.h"
#include "platform/windowregistry.h"
#include "practice/window1.h"
#include "state/fakefiledialogs.h"
#include "state/module1.h"
#include "state/papersamples.h"
#include "state/testpaperdocument.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "support/scopedfiledialogs.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingmarker.h"
#include "testpaper/testwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tq;

namespace {

// Long enough for a program to start under the sanitizers on a busy machine; a wait, not
// a measure of speed.
constexpr int ProcessWaitMs = 120000;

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

bool ended(QProcess& p) {
    return QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, ProcessWaitMs);
}

QString describe(QProcess& p) {
    return QStringLiteral("exit %1, status %2, output: %3")
        .arg(p.exitCode())
        .arg(int(p.exitStatus()))
        .arg(QString::fromLocal8Bit(p.readAll()));
}

// A socket file that no program listens on any more, as a program that crashed leaves it.
bool leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof(address.sun_path)) {
        ::close(fd);
        return false;
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

class TestOneProgram : public QObject {
    Q_OBJECT

private:
    // The user's runtime folder and home, the test's own: no launch here can reach a
    // program that a person is running.
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QTemporaryDir m_documents;
    QString m_channel;
    int m_channels = 0;
    RecordingAlertSink m_alerts;
    FakeFileDialogs m_dialogs;
    std::unique_ptr<ScopedFileDialogs> m_useDialogs;
    std::unique_ptr<Startup> m_program;
    OpenRequests m_opened;
    std::vector<std::unique_ptr<QProcess>> m_processes;

    QString socketPath() const { return QDir(m_runtime.path()).filePath(m_channel); }

    // A real launch of the program, in this test's session.
    QProcess& launch(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TQ_INSTANCE_NAME"), m_channel);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(".config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(".local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(".cache"));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setWorkingDirectory(m_documents.path());
        // A program left running by a test that failed ends with the test program.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process->start(QStringLiteral(TQ_PROGRAM), arguments);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // The first program of the session, run here by the program's own start-up so that
    // the test sees its windows; its event loop is the test's own waits.
    void startFirstProgram() {
        m_program = std::make_unique<Startup>();
        QVERIFY(!m_program->handedToRunningProgram({QStringLiteral("termoquill")}, m_channel));
        m_program->initialise();
        QVERIFY(m_program->startUp());
        // From here on the loop runs: later launches are answered.
        m_program->runEventLoop([] { return 0; });
        qApp->installEventFilter(&m_opened);
    }

    // A launch that hands `arguments` over: it ends at once with status 0.
    void handOver(const QStringList& arguments) {
        QProcess& second = launch(arguments);
        QVERIFY(ended(second));
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
                 qPrintable(describe(second)));
    }

    // A document with the given status, written to disk.
    QString document(const QString& name, const QString& status) {
        Module1 paper;
        samples::smallPaper(paper);
        // Its score as its marks give it, so that a script opens without a word.
        SittingMarker::recheckScore(paper, paper.MxMarks);
        TestPaperDocument doc = TestPaperDocument::FromPaper(paper);
        doc.FileStatus = TestPaperDocument::StatusFromText(status);
        const QString path = m_documents.filePath(name);
        BinaryStream out = BinaryStream::CreateBinaryFile(FolderItem(path));
        doc.Write(out);
        out.Close();
        return path;
    }

    static bool inActivity(ActivityMode mode) {
        return TestWindow::isLive() && TestWindow::instance()->Visible() &&
               TestWindow::instance()->activity() == mode;
    }

    static bool asking() {
        return windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_runtime.isValid() && m_home.isValid() && m_documents.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                 m_runtime.path());
        setAlertSink(&m_alerts);
        m_useDialogs = std::make_unique<ScopedFileDialogs>(m_dialogs);
    }
    void cleanupTestCase() {
        setAlertSink(nullptr);
        m_useDialogs.reset();
    }
    void init() {
        m_channel = QStringLiteral("tq-test-%1").arg(++m_channels);
        m_alerts.messages.clear();
        m_opened.paths.clear();
    }
    void cleanup() {
        qApp->removeEventFilter(&m_opened);
        if (m_program)
            m_program->finalise();
        m_program.reset();
        for (auto& p : m_processes) {
            p->kill();
            p->waitForFinished();
        }
        m_processes.clear();
    }

    // A later launch with a document hands it to the running program and ends with status
    // 0.  The running program treats it as a document opened from the file manager: with
    // unsaved changes it asks to save first, otherwise the document opens in the activity
    // its status chooses.
    void aLaterLaunchHandsItsDocumentOver_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("activity");
        QTest::newRow("practice, a paper to sit")
            << "practice"
            << "ReadyTest" << false << int(ActivityMode::SitTest);
        QTest::newRow("practice, a handed-up script")
            << "practice"
            << "AScript" << false << int(ActivityMode::CheckAScripts);
        QTest::newRow("practice, a paper being prepared")
            << "practice"
            << "" << false << int(ActivityMode::PrepareTest);
        QTest::newRow("preparing, unsaved changes, a paper to sit")
            << "preparing"
            << "ReadyTest" << true << int(ActivityMode::SitTest);
        QTest::newRow("sitting, unsaved changes, a partly answered script")
            << "sitting"
            << "PartAScpt" << true << int(ActivityMode::SitTest);
    }
    void aLaterLaunchHandsItsDocumentOver() {
        QFETCH(QString, situation);
        QFETCH(QString, status);
        QFETCH(bool, asks);
        QFETCH(int, activity);
        startFirstProgram();
        Module1& m = module1();
        if (situation == "preparing") {
            App::instance().PrepareTest_Action();
            m.TextHasChanged = true;
        } else if (situation == "sitting") {
            App::instance().SitTest_Action();
            App::instance().Event_OpenDocument(FolderItem(document("sitting.tqt", "ReadyTest")));
            QVERIFY(inActivity(ActivityMode::SitTest));
            m.TextHasChanged = true;
        }
        const QString before = m.Document.path();
        const QString handed = document(QStringLiteral("paperA(Cand1).tqt"), status);

        // Named as the file manager names it, relative to the launch's folder.
        handOver({QStringLiteral("paperA(Cand1).tqt")});
        QVERIFY(QTest::qWaitFor([&] { return m_opened.paths.size() == 1; }, ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList{handed});
        QCOMPARE(asking(), asks);
        if (asks) {
            QCOMPARE(QuitDialogBox3::instance()->staticText("QuitDialogText").Text(),
                     QStringLiteral(
                         "Do you want to save changes to your test paper before opening another?"));
            // Nothing is read before the answer.
            QCOMPARE(m.Document.path(), before);
            QuitDialogBox3::instance()->pushButton("DontSavebutton").Push();
        }
        QVERIFY(inActivity(ActivityMode(activity)));
        QCOMPARE(m.Document.path(), handed);
        QCOMPARE(m.N, 3);
        QCOMPARE(m_alerts.messages, QStringList());
    }

    // A launch with no document brings the running program's window to the front and
    // opens nothing.
    void aLaunchWithoutADocumentRaisesTheWindow() {
        startFirstProgram();
        QWidget* practice = Window1::instance()->surface()->window();
        // Another program is in front: none of this one's windows is active.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.hide();
        QVERIFY(
            QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, ProcessWaitMs));
        handOver({});
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == practice; },
                                ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList());
        QVERIFY(!TestWindow::isLive());
    }

    // The socket of a program that crashed, or a file of another kind at its name, does
    // not stop the next start, and that program is reached by later launches.
    void somethingLeftAtTheNameIsReplaced_data() {
        QTest::addColumn<bool>("socket");
        QTest::newRow("socket of a crashed program") << true;
        QTest::newRow("plain file") << false;
    }
    void somethingLeftAtTheNameIsReplaced() {
        QFETCH(bool, socket);
        if (socket) {
            QVERIFY(leaveDeadSocket(socketPath()));
        } else {
            QFile f(socketPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("left over");
        }
        startFirstProgram();
        const QString paper = document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        handOver({paper});
        QVERIFY(QTest::qWaitFor([] { return inActivity(ActivityMode::SitTest); }, ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList{paper});
    }

    // A message that is garbage, too long or cut short is refused: nothing opens, and the
    // running program still takes the next launch's document.
    void badMessagesOpenNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("keepOpen");
        const QByteArray decoy =
            HandOverMessage::Encode({m_documents.filePath(QStringLiteral("decoy.tqt"))});
        QByteArray tooLong =
            decoy.left(9) + QByteArray::fromHex("00002000") + QByteArray(8192, '/');
        QTest::newRow("garbage") << QByteArray("\x00\x01garbage\xff", 10) << false;
        QTest::newRow("path longer than the limit") << tooLong << false;
        QTest::newRow("more than one message holds") << decoy + decoy << false;
        QTest::newRow("relative path")
            << decoy.left(9) + QByteArray::fromHex("00000009") + "decoy.tqt" << false;
        QTest::newRow("cut short, then closed") << decoy.chopped(1) << false;
        QTest::newRow("cut short, left open") << decoy.chopped(1) << true;
        QTest::newRow("a mark and no more, left open") << QByteArray("TQHO") << true;
    }
    void badMessagesOpenNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, keepOpen);
        document(QStringLiteral("decoy.tqt"), QStringLiteral("AScript"));
        startFirstProgram();
        QLocalSocket sender;
        sender.connectToServer(socketPath());
        QVERIFY(sender.waitForConnected(ProcessWaitMs));
        sender.write(bytes);
        QVERIFY(sender.waitForBytesWritten(ProcessWaitMs));
        if (keepOpen) {
            // The program stops waiting for the rest, and closes the connection unanswered.
            QVERIFY(QTest::qWaitFor(
                [&] { return sender.state() == QLocalSocket::UnconnectedState; }, ProcessWaitMs));
        } else {
            sender.disconnectFromServer();
        }
        QCOMPARE(sender.readAll(), QByteArray());

        const QString paper = document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        handOver({paper});
        QVERIFY(QTest::qWaitFor([] { return inActivity(ActivityMode::SitTest); }, ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList{paper});
        QCOMPARE(module1().Document.path(), paper);
        QCOMPARE(m_alerts.messages, QStringList());
    }

    // Both launches real programs: the second hands its document over and ends with
    // status 0, and the first runs on, alone in the session.
    void twoRealPrograms() {
        QProcess& first = launch({});
        QVERIFY(first.waitForStarted(ProcessWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(socketPath()); }, ProcessWaitMs));
        const QString paper = document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        handOver({paper});
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
        // Only the first answers, again and again.
        handOver({});
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
    }

    // Two launches at once end with exactly one program: the other hands over to it and
    // ends with status 0.
    void twoLaunchesAtOnce() {
        const QString paper = document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        QProcess& a = launch({paper});
        QProcess& b = launch({paper});
        QVERIFY(QTest::qWaitFor(
            [&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
            ProcessWaitMs));
        QProcess& gone = a.state() == QProcess::NotRunning ? a : b;
        QProcess& stays = &gone == &a ? b : a;
        QVERIFY2(gone.exitStatus() == QProcess::NormalExit && gone.exitCode() == 0,
                 qPrintable(describe(gone)));
        QVERIFY2(stays.state() == QProcess::Running, qPrintable(describe(stays)));
        handOver({paper});
        QVERIFY2(stays.state() == QProcess::Running, qPrintable(describe(stays)));
    }

    // A program that takes the connection but never answers is given up on: the launch
    // starts as the session's program, and later launches reach it.
    void aProgramThatDoesNotAnswerIsReplaced() {
        QLocalServer silent;
        QVERIFY(silent.listen(socketPath()));
        const QString paper = document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        QProcess& launcher = launch({paper});
        // Its message arrives and is left unanswered.
        QVERIFY(silent.waitForNewConnection(ProcessWaitMs));
        QLocalSocket* connection = silent.nextPendingConnection();
        QVERIFY(connection);
        QVERIFY(QTest::qWaitFor([&] { return connection->bytesAvailable() > 0; }, ProcessWaitMs));
        handOver({paper});
        QVERIFY2(launcher.state() == QProcess::Running, qPrintable(describe(launcher)));
        // The launcher that gave up took over the name.
        launcher.kill();
        launcher.waitForFinished();
        silent.close();
    }
};

QTEST_MAIN(TestOneProgram)
#include "tst_oneprogram.moc"
