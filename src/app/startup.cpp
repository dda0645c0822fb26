#include "app/startup.h"

#include "app/app.h"
#include "app/menu.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/filesizesignal.h"
#include "platform/folderitem.h"
#include "platform/frontwindow.h"
#include "platform/nilobjectexception.h"
#include "platform/opendocumentevents.h"
#include "platform/sessioninstance.h"
#include "platform/unhandledexception.h"
#include "platform/windowregistry.h"
#include "practice/window1.h"
#include "state/filetypes.h"
#include "state/module1.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstdio>

namespace tq {

namespace {

Q_LOGGING_CATEGORY(startupLog, "termoquill.startup", QtInfoMsg)

} // namespace

Startup::Startup(Observer observer) : m_observer(std::move(observer)) {}

void Startup::logStep(const QString& step) { qCDebug(startupLog).noquote() << step; }

Startup::~Startup() {
    if (!m_finalised && (m_app || module1Exists() || Menu::exists()))
        finalise();
}

void Startup::note(const QString& step) {
    if (m_observer)
        m_observer(step);
}

int Startup::run(const EventLoop& eventLoop) {
    initialise();
    int status = 1;
    if (startUp())
        status = runEventLoop(eventLoop);
    finalise();
    return status;
}

std::optional<int> Startup::handedToRunningProgram(const QStringList& arguments,
                                                   const QString& channel) {
    QCoreApplication* qapp = QCoreApplication::instance();
    if (!qapp)
        return std::nullopt;
    m_session = std::make_unique<SessionInstance>(
        channel, [qapp](const QList<FolderItem>& documents) {
            OpenDocumentEvents::PostDocuments(*qapp, documents);
            // Once they are delivered, whatever they brought up (a prompt, the test
            // window) comes to the front; while a dialog holds them back, that dialog.
            QMetaObject::invokeMethod(qapp, &FrontWindow::Raise, Qt::QueuedConnection);
        });
    switch (m_session->Join(OpenDocumentEvents::DocumentsFromArguments(arguments))) {
    case SessionInstance::Role::First:
        return std::nullopt;
    case SessionInstance::Role::Alone:
        m_session.reset();
        std::fprintf(stderr, "%s\n", qPrintable(NoChannelMessage()));
        return std::nullopt;
    case SessionInstance::Role::HandedOver:
        m_session.reset();
        return 0;
    case SessionInstance::Role::Unanswered:
        m_session.reset();
        // Said where it was launched from as well as on screen: a launch from a script
        // or a terminal may have no one to read the box.
        std::fprintf(stderr, "%s\n", qPrintable(NotAnsweringMessage()));
        MsgBox(NotAnsweringMessage());
        return 1;
    }
    return std::nullopt;
}

QString Startup::NotAnsweringMessage() {
    return QStringLiteral("TermoQuill is already running but is not answering. Try again once "
                          "it answers, or close it first.");
}

QString Startup::NoChannelMessage() {
    return QStringLiteral("TermoQuill runs on its own: there is no runtime folder private to "
                          "this user for the channel by which later launches reach it, so "
                          "they will start programs of their own.");
}

void Startup::initialise() {
    m_finalised = false;
    FileSizeSignal::ignore();
    initialiseModule1();
    note(QStringLiteral("initialise Module1"));
}

bool Startup::startUp() {
    try {
        // The particulars file is kept in the preferences folder, and only while that
        // folder exists; a new account has none yet, and without this the particulars
        // the examiner saves would be dropped without a word.
        PreferencesFolder().CreateAsFolder();
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        MakeDefaultView();
        return true;
    } catch (...) {
        note(QStringLiteral("start-up failed"));
        RuntimeUnhandledException(std::current_exception());
        return false;
    }
}

void Startup::InitFileTypes() {
    FileTypes::Initialize();
    note(QStringLiteral("InitFileTypes"));
}

void Startup::NewAppInstance() {
    m_app = std::make_unique<App>();
    note(QStringLiteral("new App"));
    Menu& menu = Menu::instance();
    note(QStringLiteral("Menu"));
    m_app->SetMenuBar(&menu);
    note(QStringLiteral("App.MenuBar"));
    RuntimeRegisterAppObject(m_app.get());
    note(QStringLiteral("RuntimeRegisterAppObject"));
    if (QCoreApplication* qapp = QCoreApplication::instance())
        m_openDocuments = std::make_unique<OpenDocumentEvents>(
            *qapp, [](const FolderItem& item) { App::instance().Event_OpenDocument(item); });
}

void Startup::ApplicationAddMenuHandlers() {
    for (const App::MenuBinding& row : App::menuBindings()) {
        App& app = App::instance();
        app.AddMenuHandler(QString::fromUtf8(row.itemName), [this, &app, row] {
            note(QStringLiteral("handler ") + QString::fromUtf8(row.handlerName));
            return (app.*row.handler)();
        });
        note(QStringLiteral("AddMenuHandler ") + QString::fromUtf8(row.itemName));
    }
}

void Startup::MakeDefaultView() {
    Window1::instance();
    note(QStringLiteral("MakeDefaultView"));
}

int Startup::runEventLoop(const EventLoop& eventLoop) {
    note(QStringLiteral("event loop"));
    if (m_session)
        m_session->Ready();
    try {
        if (eventLoop)
            return eventLoop();
        // Documents named on the command line arrive as the desktop's open requests do,
        // once the loop runs.
        if (QCoreApplication* qapp = QCoreApplication::instance())
            OpenDocumentEvents::PostCommandLineDocuments(*qapp);
        return QCoreApplication::exec();
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
        return 1;
    }
}

void Startup::finalise() {
    // Later launches no longer reach this program.  Then the framework's own objects: the
    // windows that are still there, the document events and the application object.
    m_session.reset();
    WindowRegistry::discardAll();
    m_openDocuments.reset();
    RuntimeRegisterAppObject(nullptr);
    m_app.reset();
    note(QStringLiteral("release framework objects"));
    Menu::release();
    note(QStringLiteral("release Menu"));
    releaseModule1();
    note(QStringLiteral("release Module1"));
    FileTypes::release();
    note(QStringLiteral("release FileTypes"));
    m_finalised = true;
}

} // namespace tq
