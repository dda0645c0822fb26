// Documents handed to the running program while it has a dialog, prompt or message box
// open.  The program here is the test's own, started by the program's start-up; the
// documents come from real later launches of the program over the session's socket, and
// the dialogs are the tests' stand-ins, whose doings while "open" stand for the person's.
// Each dialog must end with what it was opened for, and the documents open afterwards by
// their usual road, one at a time.

#include "app/app.h"
#include "app/programsession.h"
#include "platform/alertsink.h"
#include "platform/controls.h"
#include "platform/filedialogs.h"
#include "platform/handovermessage.h"
#include "platform/windowregistry.h"
#include "practice/playedsession.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "support/controlprobe.h"
#include "support/fakeclock.h"
#include "support/recordingprintservice.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedfiledialogs.h"
#include "support/scopedprintservice.h"
#include "support/scopedrandomsource.h"
#include "support/seededrandomsource.h"
#include "testpaper/printbeforeswitch.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingmarker.h"
#include "testpaper/sittingpaper.h"
#include "testpaper/testwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace tq;
using namespace oneprogram;

namespace {

// What a person does while a dialog is open, done once: the dialog a prompt may open over
// it does not do it again.
using WhileOpen = std::function<void()>;

void runOnce(WhileOpen& whileOpen) {
    if (WhileOpen f = std::exchange(whileOpen, {}))
        f();
}

// File dialogs that answer from a script, after whatever is done while they are open.
class PersonAtFileDialogs final : public FileDialogs {
public:
    FolderItem saveAnswer;
    FolderItem openAnswer;
    int saveCalls = 0;
    WhileOpen whileOpen;

    FolderItem GetSaveFolderItem(const FileType&, const QString&, const FolderItem&) override {
        ++saveCalls;
        runOnce(whileOpen);
        return saveAnswer;
    }
    FolderItem GetOpenFolderItem(const QList<FileType>&) override {
        runOnce(whileOpen);
        return openAnswer;
    }
};

// Message boxes that count how many are open at once, each closed by OK after whatever is
// done while the first is open.
class PersonAtMessageBoxes final : public AlertSink {
public:
    QStringList messages;
    int open = 0;
    int mostOpen = 0;
    WhileOpen whileOpen;

    void msgBox(const QString& text) override {
        messages << text;
        mostOpen = std::max(mostOpen, ++open);
        runOnce(whileOpen);
        --open;
    }
    void beep() override {}
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool inActivity(ActivityMode mode) {
    return TestWindow::isLive() && TestWindow::instance()->Visible() &&
           TestWindow::instance()->activity() == mode;
}

bool askingToSave() {
    return windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible();
}

bool askingToPrint() {
    return windowIsLive<PrintBeforeSwitch>() && PrintBeforeSwitch::instance()->Visible();
}

// Lets everything the program has queued so far run: the documents a hand-over posted
// and the raise after them.
void settle() {
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
    QVERIFY(QTest::qWaitFor([&reached] { return reached; }, ProcessWaitMs));
}

// What the program shows at a moment: the paper in hand and the prompts on screen.
struct Seen {
    QString document;
    QString documentAsked; // the document a prompt would go on to open
    bool askingToSave = false;
    bool askingToPrint = false;
    QWidget* activeWindow = nullptr;
    bool looked = false; // false: the dialog never opened

    static Seen now() {
        const Module1& m = module1();
        return {m.Document.path(), m.Document2.path(),           ::askingToSave(),
                ::askingToPrint(), QApplication::activeWindow(), true};
    }
};

} // namespace

class TestHandOverWait : public QObject {
    Q_OBJECT

private:
    ProgramSession m_session;
    PersonAtFileDialogs m_dialogs;
    PersonAtMessageBoxes m_boxes;
    RecordingPrintService m_print;
    FakeClock m_clock;
    std::unique_ptr<ScopedFileDialogs> m_useDialogs;
    std::unique_ptr<ScopedAlertSink> m_useBoxes;
    std::unique_ptr<ScopedPrintService> m_usePrint;
    std::unique_ptr<ScopedClock> m_useClock;

    QString path(const QString& name) const { return m_session.documents.filePath(name); }

    // The session's program, started by the program's own start-up on a channel of its
    // own; its event loop is the test's waits.
    void startProgram() {
        m_session.next();
        m_session.startFirstProgram();
    }

    // A real later launch of the program in this test's session, with `arguments`; back
    // once it has ended, which it does with status 0 when the running program has answered.
    void launch(const QStringList& arguments) { QVERIFY(m_session.handOver(arguments)); }

    // A later launch while a dialog is open, and what the program shows once it has taken
    // the launch's documents in.
    Seen launchMeanwhile(const QStringList& arguments) {
        launch(arguments);
        settle();
        return Seen::now();
    }

    // Once the dialog has ended, the paper handed over meanwhile opens for sitting, and no
    // message box was shown.
    void handedPaperOpensForSitting(const QString& paper) {
        QVERIFY(QTest::qWaitFor([] { return inActivity(ActivityMode::SitTest); }, ProcessWaitMs));
        QCOMPARE(module1().Document.path(), paper);
        QCOMPARE(m_boxes.messages, QStringList());
    }

    // A launch's message sent straight over the socket: back once the program answered.
    void sendHandOver(const QStringList& paths) {
        QLocalSocket socket;
        socket.connectToServer(m_session.socketPath());
        QVERIFY(socket.waitForConnected(ProcessWaitMs));
        socket.write(HandOverMessage::Encode(paths));
        const QByteArray expected = HandOverMessage::Acknowledgement();
        QByteArray answer;
        QVERIFY(QTest::qWaitFor(
            [&] {
                answer += socket.read(expected.size() - answer.size());
                return answer.size() >= expected.size() ||
                       socket.state() == QLocalSocket::UnconnectedState;
            },
            ProcessWaitMs));
        QCOMPARE(answer, expected);
    }

    // Opens `file` as File > Open does, in the activity its status chooses.
    void openByDialog(const QString& file) {
        m_dialogs.openAnswer = FolderItem(file);
        App::instance().FileOpen_Action();
        m_dialogs.openAnswer = FolderItem();
        QCOMPARE(module1().Document.path(), file);
    }

    // The test window painted as it stands, as the person sees it before going to a menu:
    // painting lays the paper out, and the title and rows it lays out are what a save or a
    // print takes.
    static void painted(TestWindow* w) {
        QWidget* frame = w->surface()->window();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        frame->repaint();
        settle();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_session.begin());
        QStandardPaths::setTestModeEnabled(true);
        m_useDialogs = std::make_unique<ScopedFileDialogs>(m_dialogs);
        m_useBoxes = std::make_unique<ScopedAlertSink>(m_boxes);
        m_usePrint = std::make_unique<ScopedPrintService>(m_print);
        m_useClock = std::make_unique<ScopedClock>(m_clock);
    }
    void cleanupTestCase() {
        m_useClock.reset();
        m_usePrint.reset();
        m_useBoxes.reset();
        m_useDialogs.reset();
    }
    void init() {
        m_dialogs = PersonAtFileDialogs();
        m_boxes = PersonAtMessageBoxes();
        m_print = RecordingPrintService();
        m_clock.setTicks(6000 * 60);
    }
    void cleanup() { m_session.end(); }

    // Check Answer Scripts, a handed-up script open, File > Save As with a name given:
    // a ready paper handed over meanwhile (by a later launch, or by the desktop's own open
    // request) waits, the copy saved is the script's, and then the paper opens and is
    // set up for sitting.
    void saveAsOfAScriptEndsFirst_data() {
        QTest::addColumn<bool>("desktopRequest");
        QTest::newRow("a later launch") << false;
        QTest::newRow("the desktop's open request") << true;
    }
    void saveAsOfAScriptEndsFirst() {
        QFETCH(bool, desktopRequest);
        const QString script =
            m_session.document(QStringLiteral("script.tqt"), QStringLiteral("AScript"));
        const QString ready =
            m_session.document(QStringLiteral("ready.tqt"), QStringLiteral("ReadyTest"));
        QVERIFY(QDir(m_session.documents.path()).mkpath(QStringLiteral("alone")));
        QVERIFY(QDir(m_session.documents.path()).mkpath(QStringLiteral("handed")));
        QByteArray saved[2];
        Seen meanwhile;
        for (const bool handOver : {false, true}) {
            startProgram();
            App::instance().CheckAScripts_Action();
            openByDialog(script);
            QVERIFY(inActivity(ActivityMode::CheckAScripts));
            painted(TestWindow::instance());
            const QString copy = path(handOver ? QStringLiteral("handed/copy.tqt")
                                               : QStringLiteral("alone/copy.tqt"));
            m_dialogs.saveAnswer = FolderItem(copy);
            if (handOver)
                m_dialogs.whileOpen = [&] {
                    if (desktopRequest)
                        QCoreApplication::postEvent(qApp, new QFileOpenEvent(ready));
                    else
                        launch({ready});
                    settle();
                    meanwhile = Seen::now();
                };
            App::instance().FileSaveAs_Action();
            saved[handOver] = bytesOf(copy);
            if (!handOver)
                m_session.end();
        }
        QVERIFY(!saved[0].isEmpty());
        QVERIFY(saved[1] == saved[0]);
        QVERIFY(meanwhile.looked);
        QCOMPARE(meanwhile.document, script);
        QVERIFY(!meanwhile.askingToSave);
        handedPaperOpensForSitting(ready);
        QVERIFY(!askingToSave());
    }

    // A sitting with "145x" typed and File > Save: the candidate's first save asks for a
    // file, and another paper handed over meanwhile waits.  The script saved holds the
    // answer; then the sitting's clock counts on (a change of the script) and the paper
    // opens with the save prompt first, whose Don't Save leaves the script as saved and
    // whose Save writes it again into the same file, without a second dialog.
    void sittingSaveEndsFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Don't Save at the later prompt") << QStringLiteral("DontSavebutton");
        QTest::newRow("Save at the later prompt") << QStringLiteral("SaveButton");
    }
    void sittingSaveEndsFirst() {
        QFETCH(QString, answer);
        Module1 paper;
        sitting::makePaper(paper, 11);
        paper.Dura = 600;
        paper.RnQOrderRec = 0;
        const QString sat = path(QStringLiteral("Algebra.tqt"));
        QVERIFY(sitting::writePaper(paper, sat));
        const QString other =
            m_session.document(QStringLiteral("other.tqt"), QStringLiteral("ReadyTest"));
        QVERIFY(QDir(m_session.documents.path()).mkpath(QStringLiteral("alone")));
        QVERIFY(QDir(m_session.documents.path()).mkpath(QStringLiteral("handed")));
        const QString scriptName = QStringLiteral("Algebra(Ann Lee).tqt");
        QByteArray saved[2];
        Seen meanwhile;
        for (const bool handOver : {false, true}) {
            startProgram();
            App::instance().SitTest_Action();
            openByDialog(sat);
            TestWindow* w = TestWindow::instance();
            QVERIFY(inActivity(ActivityMode::SitTest));
            QTest::keyClicks(lineEditOf(w->textField("NameSpField")), QStringLiteral("Ann Lee"));
            w->pushButton("StartButton").Push();
            Module1& m = module1();
            QCOMPARE(m.slot(SittingMarker::ShownSum(m)).Topic, ExpressionsTopicCode);
            QLineEdit* box = lineEditOf(w->textField("Answer1"));
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("145x"));
            QVERIFY(m.TextHasChanged);
            painted(w);
            const QString script = path(
                (handOver ? QStringLiteral("handed/") : QStringLiteral("alone/")) + scriptName);
            m_dialogs.saveAnswer = FolderItem(script);
            m_dialogs.saveCalls = 0;
            if (handOver)
                m_dialogs.whileOpen = [&] {
                    meanwhile = launchMeanwhile({other});
                    // A prompt over the dialog is answered as the row answers the later one.
                    if (askingToSave())
                        QuitDialogBox3::instance()->pushButton(answer).Push();
                };
            App::instance().FileSave_Action();
            saved[handOver] = bytesOf(script);
            if (!handOver)
                m_session.end();
        }
        QVERIFY(!saved[0].isEmpty());
        QVERIFY(saved[1] == saved[0]);
        QVERIFY(meanwhile.looked);
        QCOMPARE(meanwhile.document, sat);
        QVERIFY(!meanwhile.askingToSave);
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(QStringLiteral("handed/")) + scriptName));
        QCOMPARE(back.slot(1).YA, QStringLiteral("145x"));
        QCOMPARE(back.FileStatus, PaperStatus::PartAScpt);
        QCOMPARE(m_dialogs.saveCalls, 1);

        // The clock ticks on before the paper comes: twenty seconds more are a change.
        Module1& m = module1();
        QVERIFY(!m.TextHasChanged);
        m_clock.advanceSeconds(20);
        TestWindow::instance()->Timer3_Action();
        QVERIFY(m.TextHasChanged);
        QVERIFY(QTest::qWaitFor(askingToSave, ProcessWaitMs));
        QCOMPARE(m.Document2.path(), other);
        QCOMPARE(m.Document.path(), path(QStringLiteral("handed/")) + scriptName);
        QuitDialogBox3::instance()->pushButton(answer).Push();
        QVERIFY(inActivity(ActivityMode::SitTest));
        QCOMPARE(m.Document.path(), other);
        QCOMPARE(m_dialogs.saveCalls, 1);
        const QByteArray after = bytesOf(path(QStringLiteral("handed/")) + scriptName);
        if (answer == QStringLiteral("DontSavebutton")) {
            QVERIFY(after == saved[0]);
        } else {
            QVERIFY(after != saved[0]);
            QVERIFY(sitting::readPaper(back, path(QStringLiteral("handed/")) + scriptName));
            QCOMPARE(back.slot(1).YA, QStringLiteral("145x"));
            QCOMPARE(back.FileStatus, PaperStatus::PartAScpt);
            QCOMPARE(back.NameSp, QStringLiteral("Ann Lee"));
        }
        QCOMPARE(m_boxes.messages, QStringList());
    }

    // Print Test Paper while preparing a paper with unsaved changes: a ready paper handed
    // over while the print dialog is open waits, the paper being prepared is printed as
    // it is without a hand-over, and then the save prompt comes, whose Don't Save opens
    // the handed-over paper for sitting.
    void printOfAPaperBeingPreparedEndsFirst() {
        const QString prepared = m_session.document(QStringLiteral("prepared.tqt"), QString());
        const QString ready =
            m_session.document(QStringLiteral("ready.tqt"), QStringLiteral("ReadyTest"));
        QString printed[2];
        Seen meanwhile;
        for (const bool handOver : {false, true}) {
            startProgram();
            App::instance().PrepareTest_Action();
            openByDialog(prepared);
            TestWindow* w = TestWindow::instance();
            QVERIFY(inActivity(ActivityMode::PrepareTest));
            QLineEdit* title = lineEditOf(w->textField("WSTField"));
            title->setFocus();
            QTest::keyClicks(title, QStringLiteral(" B"));
            QVERIFY(module1().TextHasChanged);
            painted(w);
            QCOMPARE(module1().WSTitle, w->textField("WSTField").Text());
            m_print = RecordingPrintService();
            if (handOver) {
                WhileOpen whileOpen = [&] {
                    meanwhile = launchMeanwhile({ready});
                    if (askingToSave())
                        QuitDialogBox3::instance()->pushButton("DontSavebutton").Push();
                };
                m_print.preparePage = [whileOpen](RecordingPrintPage&) mutable {
                    runOnce(whileOpen);
                };
            }
            SeededRandomSource stamps(7);
            const ScopedRandomSource useStamps(stamps);
            w->pushButton("PrintButton").Push();
            QVERIFY(m_print.lastPage);
            printed[handOver] = m_print.lastPage->dump();
            if (!handOver)
                m_session.end();
        }
        QVERIFY(printed[0].contains(QStringLiteral(" B\"")));
        QCOMPARE(printed[1], printed[0]);
        QVERIFY(meanwhile.looked);
        QCOMPARE(meanwhile.document, prepared);
        QVERIFY(!meanwhile.askingToSave);
        QVERIFY(QTest::qWaitFor(askingToSave, ProcessWaitMs));
        QCOMPARE(module1().Document2.path(), ready);
        QuitDialogBox3::instance()->pushButton("DontSavebutton").Push();
        QVERIFY(inActivity(ActivityMode::SitTest));
        QCOMPARE(module1().Document.path(), ready);
        QCOMPARE(m_boxes.messages, QStringList());
    }

    // The practice report printed: a paper handed over while its print dialog is open
    // waits, the report holds the pupil's sums, and then, the results printed, the paper
    // opens without the print prompt.
    void printOfThePracticeReportEndsFirst() {
        const QString ready =
            m_session.document(QStringLiteral("ready.tqt"), QStringLiteral("ReadyTest"));
        QString printed[2];
        Seen meanwhile;
        for (const bool handOver : {false, true}) {
            startProgram();
            Window1* practice = Window1::instance();
            QVERIFY(practice->Visible());
            practice->textField("NameField").SetText(QStringLiteral("Ann Lee"));
            playedsession::play(module1(), Topic::Expressions, 1, 5, 6);
            QCOMPARE(module1().N, 6);
            m_print = RecordingPrintService();
            if (handOver) {
                WhileOpen whileOpen = [&] {
                    meanwhile = launchMeanwhile({ready});
                    if (askingToPrint())
                        PrintBeforeSwitch::instance()->pushButton("DontPrintbutton").Push();
                };
                m_print.preparePage = [whileOpen](RecordingPrintPage&) mutable {
                    runOnce(whileOpen);
                };
            }
            App::instance().FilePrint_Action();
            QVERIFY(m_print.lastPage);
            printed[handOver] = m_print.lastPage->dump();
            if (!handOver)
                m_session.end();
        }
        QVERIFY(printed[0].contains(QStringLiteral("Ann Lee")));
        QCOMPARE(printed[1], printed[0]);
        QVERIFY(meanwhile.looked);
        QVERIFY(!meanwhile.askingToPrint);
        QCOMPARE(meanwhile.document, QString());
        handedPaperOpensForSitting(ready);
        QVERIFY(!askingToPrint());
    }

    // A launch while a dialog is open that is no window of the program's (the desktop's
    // own file dialog): no window of the program is lifted over it nor made the active
    // one.  A document it brings opens once the dialog has closed.
    void raiseLeavesTheOpenDialogInFront_data() {
        QTest::addColumn<bool>("withDocument");
        QTest::newRow("a launch with no document") << false;
        QTest::newRow("a launch with a paper") << true;
    }
    void raiseLeavesTheOpenDialogInFront() {
        QFETCH(bool, withDocument);
        const QString ready =
            m_session.document(QStringLiteral("ready.tqt"), QStringLiteral("ReadyTest"));
        startProgram();
        putAnotherProgramInFront();
        Seen meanwhile;
        m_dialogs.whileOpen = [&] {
            meanwhile = launchMeanwhile(withDocument ? QStringList{ready} : QStringList());
        };
        // File > Open in practice, given up.
        App::instance().FileOpen_Action();
        QVERIFY(meanwhile.looked);
        QCOMPARE(meanwhile.activeWindow, nullptr);
        QCOMPARE(meanwhile.document, QString());
        if (withDocument) {
            QVERIFY(
                QTest::qWaitFor([] { return inActivity(ActivityMode::SitTest); }, ProcessWaitMs));
            QCOMPARE(module1().Document.path(), ready);
        } else {
            settle();
            QVERIFY(!TestWindow::isLive());
        }
    }

    // One launch with two documents while preparing with unsaved changes: the first
    // brings up the save prompt and the second waits while it is open; Don't Save opens
    // the first, and then the second opens.
    void documentsOpenOneAtATime() {
        const QString ready =
            m_session.document(QStringLiteral("ready.tqt"), QStringLiteral("ReadyTest"));
        const QString script =
            m_session.document(QStringLiteral("script.tqt"), QStringLiteral("AScript"));
        startProgram();
        App::instance().PrepareTest_Action();
        module1().TextHasChanged = true;
        launch({ready, script});
        QVERIFY(QTest::qWaitFor(askingToSave, ProcessWaitMs));
        settle();
        QCOMPARE(module1().Document2.path(), ready);
        QuitDialogBox3::instance()->pushButton("DontSavebutton").Push();
        QCOMPARE(module1().Document.path(), ready);
        QVERIFY(inActivity(ActivityMode::SitTest));
        QVERIFY(
            QTest::qWaitFor([] { return inActivity(ActivityMode::CheckAScripts); }, ProcessWaitMs));
        QCOMPARE(module1().Document.path(), script);
        QCOMPARE(m_boxes.messages, QStringList());
    }

    // A hundred launches of a file that is not there while the refusal of the first is
    // on screen: each waits, and then each is refused with a box of its own, one box at a
    // time.
    void refusalsComeOneBoxAtATime() {
        startProgram();
        const QString missing = path(QStringLiteral("missing.tqt"));
        constexpr int Launches = 100;
        int boxesWhileTheFirstWasOpen = -1;
        m_boxes.whileOpen = [&] {
            for (int i = 0; i < Launches; ++i)
                sendHandOver({missing});
            settle();
            boxesWhileTheFirstWasOpen = int(m_boxes.messages.size());
        };
        sendHandOver({missing});
        QVERIFY(QTest::qWaitFor([&] { return m_boxes.messages.size() == 1 + Launches; },
                                ProcessWaitMs));
        QCOMPARE(boxesWhileTheFirstWasOpen, 1);
        QCOMPARE(m_boxes.mostOpen, 1);
        settle();
        QCOMPARE(m_boxes.messages.size(), 1 + Launches);
        QCOMPARE(m_boxes.messages.last(), m_boxes.messages.first());
        QVERIFY(Window1::instance()->Visible());
        QVERIFY(!inActivity(ActivityMode::PrepareTest));
    }
};

QTEST_MAIN(TestHandOverWait)
#include "tst_handoverwait.moc"
