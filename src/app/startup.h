#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tq {

class App;
class OpenDocumentEvents;
class SessionInstance;

// The program's run from the moment the runtime is up (a QApplication exists) to its
// exit status, in this order:
//   initialisation  the signal of a write past the file-size limit ignored (the write
//                   fails and is reported, as on a full disk), the state module with its
//                   fixed bounds;
//   start-up        the document file type, the application object with its menu bar,
//                   the menu handlers bound in binding order, the practice window;
//   the event loop  until the application quits;
//   finalisation    the framework's objects (windows, application object), the menu bar,
//                   the state module, the document file type.
// An exception that escapes start-up or the event loop goes to the handler of unhandled
// exceptions; one from start-up skips the event loop; finalisation runs either way.
//
// Before all that, the program joins its desktop session (handedToRunningProgram): a
// launch while the session's program runs hands its documents to that program and ends,
// and never becomes a second program.
//
// Each step is told to `observer` as it is done, and so is each menu handler as it
// starts ("handler FileOpen_Action"); an observer that throws stands for a step that
// failed.  The program's own observer writes them to the debug log of the category
// "termoquill.startup", which is silent unless QT_LOGGING_RULES turns it on.
class Startup {
public:
    using EventLoop = std::function<int()>;

    using Observer = std::function<void(const QString& step)>;
    explicit Startup(Observer observer = logStep);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The whole run; `eventLoop` is QApplication::exec, after the documents named on the
    // command line have been handed on, unless a test gives a loop of its own.
    int run(const EventLoop& eventLoop = {});

    // One program per desktop session.  The exit status of a launch that ends here: 0
    // when the documents of `arguments` (none: the window is only raised) went to the
    // program already listening on `channel`; 1 when a program holds the channel but does
    // not answer, after NotAnsweringMessage is written to standard error and shown.
    // Nothing when this program runs: it listens on `channel` from now on, and the
    // documents of later launches arrive as the desktop's open requests do, after the
    // program's windows are brought to the front; or, with no private folder for the
    // channel, it runs on its own and says so on standard error (NoChannelMessage).
    std::optional<int> handedToRunningProgram(const QStringList& arguments, const QString& channel);
    static QString NotAnsweringMessage();
    static QString NoChannelMessage();

    // The steps of run(), for tests that look between them.
    void initialise();
    // The start-up steps under the framework's initialisation; false when a step threw.
    bool startUp();
    int runEventLoop(const EventLoop& eventLoop = {});
    void finalise();

    // The start-up steps themselves, in their order.
    void InitFileTypes();
    void NewAppInstance();
    void ApplicationAddMenuHandlers();
    void MakeDefaultView();

    // Writes `step` to the debug log of "termoquill.startup".
    static void logStep(const QString& step);

private:
    void note(const QString& step);

    Observer m_observer;
    std::unique_ptr<App> m_app;
    std::unique_ptr<OpenDocumentEvents> m_openDocuments;
    std::unique_ptr<SessionInstance> m_session;
    bool m_finalised = false;
};

} // namespace tq
