#include "practice/infobox.h"
#include "support/controlprobe.h"
#include "support/recordingprintservice.h"
#include "app/app.h"
#include "app/menu.h"
#include "support/menuitems.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/menuenabling.h"
#include "support/recordingalertsink.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "support/scopedfiledialogs.h"
#include "support/scopedprintservice.h"
#include "platform/unhandledexception.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "practice/window1.h"
#include "state/fakefiledialogs.h"
#include "state/filetypes.h"
#include "state/module1.h"
#include "state/papersamples.h"
#include "state/savefile.h"
#include "state/testpaperdocument.h"
#include "testpaper/particularsfile.h"
#include "support/documentbytes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>

using namespace tq;

namespace {

// Whether the program's application object is the registered one.
bool appRegistered() { return qobject_cast<App*>(getAppObject()) != nullptr; }

// Whether the document file type is built.
bool fileTypeBuilt() { return FileTypes::pTermoQuillDocument() != nullptr; }

// Notes what exists at the moment the first window comes on screen.
class FirstShowWatcher : public QObject {
public:
    const QStringList* log = nullptr;
    bool seen = false;
    bool stateExisted = false;
    int stepsDone = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow()) {
                seen = true;
                stateExisted = module1Exists();
                stepsDone = log ? int(log->size()) : -1;
            }
        }
        return false;
    }
};

QStringList expectedStartUp() {
    QStringList steps{"initialise Module1", "InitFileTypes",          "new App", "Menu",
                      "App.MenuBar",        "RuntimeRegisterAppObject"};
    for (const App::MenuBinding& row : App::menuBindings())
        steps << QStringLiteral("AddMenuHandler ") + QString::fromUtf8(row.itemName);
    steps << "MakeDefaultView";
    return steps;
}

// What the category of the start-up log has been told, while a test listens.
QStringList startupLog;
void keepStartupLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "termoquill.startup")
        startupLog << message;
}

// Set in the child process of the file-size test: the folder it saves into.
constexpr char ChildFolderVariable[] = "TQ_FILE_SIZE_CHILD_FOLDER";

const QStringList Shutdown{"release framework objects", "release Menu", "release Module1",
                           "release FileTypes"};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private:
    RecordingAlertSink m_alerts;
    RecordingPrintService m_print; // the page-setup and print items must open no dialog
    std::unique_ptr<ScopedPrintService> m_usePrint;
    FakeFileDialogs m_dialogs; // nor the open and save items (both dialogs cancel)
    std::unique_ptr<ScopedFileDialogs> m_useDialogs;
    QList<int> m_loopEnds;
    QStringList m_unhandled;
    std::unique_ptr<Startup> m_program;
    QStringList m_handlers;

    void startProgram() {
        const QString handler = QStringLiteral("handler ");
        m_program = std::make_unique<Startup>([this, handler](const QString& step) {
            if (step.startsWith(handler))
                m_handlers << step.mid(handler.size());
        });
        m_program->initialise();
        QVERIFY(m_program->startUp());
        m_handlers.clear();
    }

    // The child's side of saveBeyondTheFileSizeLimit: a fresh process (the signal's
    // default action, which ends the process, in force) initialised as the program is,
    // then a save of a paper larger than the process may write.
    void saveUnderALowFileSizeLimit(const QString& folder) {
        std::signal(SIGXFSZ, SIG_DFL);
        m_program = std::make_unique<Startup>();
        m_program->initialise();
        Module1& m = module1();
        samples::smallPaper(m);
        const std::optional<QByteArray> bytes = documentBytes(TestPaperDocument::FromPaper(m));
        QVERIFY(bytes && bytes->size() > 200);
        const QString file = QDir(folder).filePath(QStringLiteral("Paper.tqt"));
        const QByteArray old("the paper as it was");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        m.Document = FolderItem(file);
        m.TextHasChanged = true;
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        limit.rlim_cur = rlim_t(bytes->size() / 2);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const SaveOutcome out =
            SaveFile(m, {QStringLiteral("Paper.tqt"), false, ActivityMode::PrepareTest, false});
        setrlimit(RLIMIT_FSIZE, &unlimited);
        QCOMPARE(out.result, SaveResult::Failed);
        QVERIFY2(out.message.contains(QStringLiteral("could not be saved")),
                 qPrintable(out.message));
        QVERIFY(m.TextHasChanged);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        setAlertSink(&m_alerts);
        m_usePrint = std::make_unique<ScopedPrintService>(m_print);
        m_useDialogs = std::make_unique<ScopedFileDialogs>(m_dialogs);
        LoopEndHook::set([this](int code) { m_loopEnds << code; });
        unhandledExceptionHandler() = [this](std::exception_ptr e) {
            m_unhandled << QString::fromUtf8(describeException(e));
        };
    }
    void cleanupTestCase() {
        unhandledExceptionHandler() = nullptr;
        setAlertSink(nullptr);
        m_usePrint.reset();
        m_useDialogs.reset();
    }
    void init() {
        m_loopEnds.clear();
        m_unhandled.clear();
        m_handlers.clear();
    }
    void cleanup() {
        if (m_program)
            m_program->finalise();
        m_program.reset();
        QVERIFY(!module1Exists());
        QVERIFY(!Menu::exists());
        QVERIFY(!appRegistered());
    }

    // The whole run: the state module first, then the file type, the application object
    // with its menu bar, the 22 bindings in order and the practice window, then the event
    // loop, then the release in its order.  The state exists before any window shows.
    void runsInOrder() {
        QStringList log;
        FirstShowWatcher watcher;
        watcher.log = &log;
        qApp->installEventFilter(&watcher);
        bool loopSawEverything = false;
        Startup program([&log](const QString& step) { log << step; });
        const int status = program.run([&] {
            loopSawEverything = module1Exists() && fileTypeBuilt() && appRegistered() &&
                                Menu::exists() && App::instance().MenuBar() == &Menu::instance() &&
                                windowIsLive<Window1>() && Window1::instance()->Visible();
            return 7;
        });
        qApp->removeEventFilter(&watcher);
        QCOMPARE(status, 7);
        QVERIFY(loopSawEverything);
        QCOMPARE(log, expectedStartUp() + QStringList{"event loop"} + Shutdown);
        QVERIFY(watcher.seen);
        QVERIFY(watcher.stateExisted);
        // The practice window came on screen during the default-view step, after the
        // bindings: nothing of the program ran before the state module existed.
        QCOMPARE(watcher.stepsDone, int(expectedStartUp().size()) - 1);
        QVERIFY(!module1Exists());
        QVERIFY(!fileTypeBuilt());
        QVERIFY(!appRegistered());
        QVERIFY(!Menu::exists());
        QVERIFY(!windowIsLive<Window1>());
    }

    // The program's own run tells its steps, and each menu handler as it starts, to the
    // debug log of its category, which is silent unless the logging rules turn it on.
    void theProgramLogsItsStepsAndHandlers() {
        startupLog.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("termoquill.startup.debug=true"));
        const QtMessageHandler old = qInstallMessageHandler(&keepStartupLog);
        m_program = std::make_unique<Startup>();
        m_program->initialise();
        QVERIFY(m_program->startUp());
        MenuItem* help = Menu::instance().FindItem("ProgHelp");
        QVERIFY(help);
        help->SetEnabled(true);
        help->action()->trigger();
        m_program->finalise();
        qInstallMessageHandler(old);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(startupLog, expectedStartUp() + QStringList{"handler ProgHelp_Action"} + Shutdown);
        // Off by default.
        startupLog.clear();
        const QtMessageHandler before = qInstallMessageHandler(&keepStartupLog);
        Startup::logStep(QStringLiteral("a step"));
        qInstallMessageHandler(before);
        QCOMPARE(startupLog, QStringList());
    }

    // A step that fails leaves the later steps and the event loop undone, goes to the
    // handler of unhandled exceptions, and the release still runs.
    void failedStepSkipsTheRest_data() {
        QTest::addColumn<QString>("failingStep");
        QTest::newRow("file type") << "InitFileTypes";
        QTest::newRow("menu bar") << "Menu";
        QTest::newRow("a binding") << "AddMenuHandler Teach";
        QTest::newRow("default view") << "MakeDefaultView";
    }
    void failedStepSkipsTheRest() {
        QFETCH(QString, failingStep);
        QStringList log;
        bool loopRan = false;
        Startup program([&](const QString& step) {
            log << step;
            if (step == failingStep)
                throw std::runtime_error("step failed");
        });
        const int status = program.run([&] {
            loopRan = true;
            return 0;
        });
        QCOMPARE(status, 1);
        QVERIFY(!loopRan);
        QCOMPARE(m_unhandled, QStringList{"step failed"});
        const int at = int(log.indexOf(failingStep));
        QVERIFY(at >= 0);
        QCOMPARE(log.mid(0, at + 1), expectedStartUp().mid(0, at + 1));
        QCOMPARE(log.mid(at + 1), QStringList{"start-up failed"} + Shutdown);
        QVERIFY(!module1Exists());
        QVERIFY(!Menu::exists());
        QVERIFY(!appRegistered());
        QVERIFY(!fileTypeBuilt());
    }

    // An exception out of the event loop goes to the handler, and the release follows.
    void failureInTheEventLoopStillReleases() {
        QStringList log;
        Startup program([&log](const QString& step) { log << step; });
        const int status = program.run([]() -> int { throw std::runtime_error("loop failed"); });
        QCOMPARE(status, 1);
        QCOMPARE(m_unhandled, QStringList{"loop failed"});
        QCOMPARE(log.mid(log.size() - 4), Shutdown);
    }

    // A save that runs into the process's file-size limit (as under "ulimit -f") fails
    // with the message of a failed write, the file untouched, and the program lives on.
    // Tried in a child process: this test program run again for this function alone.
    void saveBeyondTheFileSizeLimit() {
        const QByteArray childFolder = qgetenv(ChildFolderVariable);
        if (!childFolder.isEmpty()) {
            saveUnderALowFileSizeLimit(QString::fromLocal8Bit(childFolder));
            return;
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildFolderVariable), folder.path());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("saveBeyondTheFileSizeLimit")});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        // Ended by the signal, the child does not exit normally.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestStartup::saveBeyondTheFileSizeLimit()"),
                 output.constData());
    }

    // A new account has no preferences folder yet: start-up makes it, so that the
    // particulars the examiner saves are kept rather than dropped without a word.
    void startUpMakesThePreferencesFolder() {
        QDir(PreferencesFolder().path()).removeRecursively();
        QVERIFY(!PreferencesFolder().Exists());
        startProgram();
        QVERIFY(PreferencesFolder().Exists());
        const ParticularsFile::Particulars p{QStringLiteral("Hill School"),
                                             QStringLiteral("Do all."), 1, 0, 1};
        QCOMPARE(ParticularsFile::Save(p), ParticularsFile::Status::Written);
        ParticularsFile::Particulars read;
        QCOMPARE(ParticularsFile::Load(&read), ParticularsFile::Status::Read);
        QCOMPARE(read, p);
        QDir(PreferencesFolder().path()).removeRecursively();
    }

    // Choosing a bound item calls exactly the handler of its row; Cut, Copy and Paste call
    // none of the program's.
    void choosingAnItemCallsItsHandler_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("handler");
        for (const App::MenuBinding& row : App::menuBindings())
            QTest::newRow(row.itemName) << row.itemName << row.handlerName;
        QTest::newRow("EditCut") << "EditCut"
                                 << "";
        QTest::newRow("EditCopy") << "EditCopy"
                                  << "";
        QTest::newRow("EditPaste") << "EditPaste"
                                   << "";
    }
    void choosingAnItemCallsItsHandler() {
        QFETCH(QString, item);
        QFETCH(QString, handler);
        startProgram();
        module1().switch_ = true; // a quit asks no question
        MenuItem* entry = Menu::instance().FindItem(item);
        QVERIFY(entry);
        entry->SetEnabled(true);
        entry->action()->trigger();
        const QStringList expected = handler.isEmpty() ? QStringList() : QStringList{handler};
        QCOMPARE(m_handlers, expected);
        // Only the quit item ends the program, by its own action.
        QCOMPARE(m_loopEnds, item == "FileQuit" ? QList<int>{0} : QList<int>());
    }

    // Every row of the binding table names a menu item of the bar, and each item is bound
    // once; the separators, titles, Cut, Copy and Paste get no handler.
    void bindingTableMatchesTheBar() {
        startProgram();
        QSet<QString> bound;
        for (const App::MenuBinding& row : App::menuBindings()) {
            QVERIFY2(Menu::instance().FindItem(QString::fromUtf8(row.itemName)), row.itemName);
            bound.insert(QString::fromUtf8(row.itemName));
            QVERIFY(App::instance().hasMenuHandler(QString::fromUtf8(row.itemName)));
        }
        QCOMPARE(bound.size(), App::MenuBindingCount);
        for (MenuItem* e : Menu::instance().entries())
            if (!bound.contains(e->Name()))
                QVERIFY2(!App::instance().hasMenuHandler(e->Name()), qPrintable(e->Name()));
    }

    // The practice window shows the application's one bar.
    void practiceWindowShowsTheBar() {
        startProgram();
        QMenuBar* bar = Window1::instance()->surface()->window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bar->actions()[i], menuTitles(Menu::instance())[std::size_t(i)]->action());
    }

    // A shortcut runs the enabling pass before it is matched: Ctrl+Q (enabled by every
    // pass) chooses Quit, while Ctrl+P, enabled by hand but disabled by the pass, does
    // nothing.
    void shortcutsAreMatchedAfterTheEnablingPass() {
        startProgram();
        module1().switch_ = true;
        QWidget* frame = Window1::instance()->surface()->window();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        FilePrint().SetEnabled(true);
        QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!FilePrint().action()->isEnabled());
        QCOMPARE(m_handlers, QStringList());
        // Items with automatic enabling and a handler answer their shortcuts.
        QTest::keyClick(frame, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(m_handlers, QStringList{"Info_Action"});
        // Info pressed the practice window's Info button, which opened the Info window.
        QVERIFY(windowIsLive<InfoBox>());
        InfoBox::instance()->Close();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_Question, Qt::ControlModifier);
        QCOMPARE(m_handlers, (QStringList{"Info_Action", "ProgHelp_Action"}));
        m_handlers.clear();
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_handlers, QStringList{"FileQuit_Action"});
        QCOMPARE(m_loopEnds, QList<int>{0});
    }

    // Cut, Copy and Paste work on the focused text field, without any handler of ours.
    void editItemsActOnTheFocusedField() {
        startProgram();
        QWidget* frame = Window1::instance()->surface()->window();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto* field = new QLineEdit(Window1::instance()->surface());
        field->show();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        field->setText(QStringLiteral("x^2"));
        field->selectAll();
        EnableMenuItems();
        QVERIFY(EditCopy().action()->isEnabled());
        QVERIFY(EditCut().action()->isEnabled());
        EditCopy().action()->trigger();
        field->deselect();
        field->setCursorPosition(3);
        EnableMenuItems();
        QVERIFY(!EditCopy().action()->isEnabled());
        QVERIFY(!EditCut().action()->isEnabled());
        QVERIFY(Menu::instance().FindItem("EditPaste")->action()->isEnabled());
        Menu::instance().FindItem("EditPaste")->action()->trigger();
        QCOMPARE(field->text(), QStringLiteral("x^2x^2"));
        QCOMPARE(m_handlers, QStringList());
        delete field;
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
