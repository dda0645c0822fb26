#include "app/app.h"
#include "app/sessionfixture.h"
#include "app/startup.h"
#include "platform/controls.h"
#include "platform/handovermessage.h"
#include "platform/windowregistry.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>

using namespace tq;
using namespace oneprogram;

// How the test's own launcher ends its side after writing its bytes.
enum class HangUp {
    KeepOpen,    // it waits, reading: the program's reading of the bytes decides
    Close,       // it closes before the answer can come
    ShutReading, // it stops reading before the answer can come, and stays connected
};
Q_DECLARE_METATYPE(HangUp)

// A later launch hands its documents to the program already running in the session, and
// the running program takes only what a launch of this program would send.
class TestOneProgram : public QObject, public SessionFixture {
    Q_OBJECT

private:
    static bool inActivity(ActivityMode mode) {
        return TestWindow::isLive() && TestWindow::instance()->Visible() &&
               TestWindow::instance()->activity() == mode;
    }

    static bool asking() {
        return windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible();
    }

    // The next launch's document reaches the program, alone.
    void onlyTheNextLaunchOpens() {
        const QString paper =
            m_session.document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        QVERIFY(m_session.handOver({paper}));
        QVERIFY(QTest::qWaitFor([] { return inActivity(ActivityMode::SitTest); }, ProcessWaitMs));
        QCOMPARE(m_opened.paths, QStringList{paper});
        QCOMPARE(module1().Document.path(), paper);
        QCOMPARE(m_alerts.messages, QStringList());
    }

private slots:
    void initTestCase() {
        beginSuite();
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                 m_session.runtime.path());
    }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }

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
            App::instance().Event_OpenDocument(
                FolderItem(m_session.document("sitting.tqt", "ReadyTest")));
            QVERIFY(inActivity(ActivityMode::SitTest));
            m.TextHasChanged = true;
        }
        const QString before = m.Document.path();
        const QString handed = m_session.document(QStringLiteral("paperA(Cand1).tqt"), status);

        // Named as the file manager names it, relative to the launch's folder.
        QVERIFY(m_session.handOver({QStringLiteral("paperA(Cand1).tqt")}));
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
        putAnotherProgramInFront();
        QVERIFY(m_session.handOver({}));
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
            QVERIFY(leaveDeadSocket(m_session.socketPath()));
        } else {
            QFile f(m_session.socketPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("left over");
        }
        startFirstProgram();
        onlyTheNextLaunchOpens();
    }

    // What the program takes from a connection is a whole, well-formed message of this
    // user's launch, and only once its answer is on the way: garbage, a message too long,
    // cut short or followed by more, and a launcher that hangs up before the answer open
    // nothing; the running program still takes the next launch's document.  The
    // connections that send a bad message stay open, waiting for an answer, so that the
    // program's reading of the bytes decides, not the hang-up.
    void badMessagesOpenNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HangUp>("hangUp");
        const QByteArray decoy =
            HandOverMessage::Encode({m_session.documents.filePath(QStringLiteral("decoy.tqt"))});
        const QByteArray header = decoy.left(9);
        QTest::newRow("garbage") << QByteArray("\x00\x01garbage\xff", 10) << HangUp::KeepOpen;
        QTest::newRow("path longer than the limit")
            << header + QByteArray::fromHex("00002000") + QByteArray(8192, '/') << HangUp::KeepOpen;
        QTest::newRow("more than one message holds") << decoy + decoy << HangUp::KeepOpen;
        QTest::newRow("a message, then one byte more") << decoy + "x" << HangUp::KeepOpen;
        QTest::newRow("relative path")
            << header + QByteArray::fromHex("00000009") + "decoy.tqt" << HangUp::KeepOpen;
        QTest::newRow("cut short, left open") << decoy.chopped(1) << HangUp::KeepOpen;
        QTest::newRow("a mark and no more, left open") << QByteArray("TQHO") << HangUp::KeepOpen;
        QTest::newRow("cut short, then closed") << decoy.chopped(1) << HangUp::Close;
        // The launcher gives up before the answer, and says the program did not answer.
        QTest::newRow("whole message, closed before the answer") << decoy << HangUp::Close;
        QTest::newRow("whole message, reading stopped before the answer")
            << decoy << HangUp::ShutReading;
    }
    void badMessagesOpenNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(HangUp, hangUp);
        m_session.document(QStringLiteral("decoy.tqt"), QStringLiteral("AScript"));
        startFirstProgram();
        const int sender = connectTo(m_session.socketPath());
        QVERIFY(sender >= 0);
        auto closeSender = qScopeGuard([sender] { ::close(sender); });
        QVERIFY(writeAll(sender, bytes));
        if (hangUp == HangUp::Close) {
            closeSender.dismiss();
            ::close(sender);
        } else {
            if (hangUp == HangUp::ShutReading)
                QCOMPARE(::shutdown(sender, SHUT_RD), 0);
            // The program is done with the connection: it closes it, unanswered.
            QVERIFY(QTest::qWaitFor([&] { return closedByProgram(sender); }, ProcessWaitMs));
            QCOMPARE(receivedNow(sender), QByteArray());
        }
        onlyTheNextLaunchOpens();
    }

    // Both launches real programs: the second hands its document over and ends with status
    // 0, and the first runs on, alone in the session.
    void twoRealPrograms() {
        QProcess* firstProgram = m_session.launchFirst();
        QVERIFY(firstProgram);
        QProcess& first = *firstProgram;
        const QString paper =
            m_session.document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        QVERIFY(m_session.handOver({paper}));
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
        // Only the first answers, again and again.
        QVERIFY(m_session.handOver({}));
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
    }

    // Two launches at once end with exactly one program: the other hands over to it and
    // ends with status 0.
    void twoLaunchesAtOnce() {
        const QString paper =
            m_session.document(QStringLiteral("paper.tqt"), QStringLiteral("ReadyTest"));
        QProcess& a = m_session.launch({paper});
        QProcess& b = m_session.launch({paper});
        QVERIFY(QTest::qWaitFor(
            [&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
            ProcessWaitMs));
        QProcess& gone = a.state() == QProcess::NotRunning ? a : b;
        QProcess& stays = &gone == &a ? b : a;
        QVERIFY2(gone.exitStatus() == QProcess::NormalExit && gone.exitCode() == 0,
                 qPrintable(describe(gone)));
        QVERIFY2(stays.state() == QProcess::Running, qPrintable(describe(stays)));
        QVERIFY(m_session.handOver({paper}));
        QVERIFY2(stays.state() == QProcess::Running, qPrintable(describe(stays)));
    }

    // A document that is a named pipe, handed to a real running program, is refused as a
    // file that cannot be read, and the program goes on answering later launches.
    void aNamedPipeIsRefusedAndTheProgramAnswersOn() {
        QProcess* firstProgram = m_session.launchFirst();
        QVERIFY(firstProgram);
        QProcess& first = *firstProgram;
        const QString pipe = m_session.documents.filePath(QStringLiteral("pipe.tqt"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(m_session.handOver({pipe}));
        QVERIFY(m_session.handOver({}));
        // Its alert, written where a program that no one sees writes its alerts.
        QVERIFY2(waitForOutput(first, UnreadableMessage(QStringLiteral("pipe.tqt"))),
                 qPrintable(describe(first)));
        QVERIFY2(first.state() == QProcess::Running, qPrintable(describe(first)));
    }
};

QTEST_MAIN(TestOneProgram)
#include "tst_oneprogram.moc"
