/*
 * Last stop for escaped exceptions: an installed handler takes over entirely, otherwise the error
 * is printed, shown in a message box and the event loop told to end.
 */
#include "platform/unhandledexception.h"

#include "platform/alertsink.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <stdexcept>

namespace tq {

namespace {
bool g_reporting = false;
} // namespace

UnhandledExceptionHandler& unhandledExceptionHandler() {
    static UnhandledExceptionHandler handler;
    return handler;
}

const char* describeException(std::exception_ptr error) {
    try {
        // Rethrowing is how the type inside an exception_ptr is reached; null or a type outside
        // std::exception gives the fixed text.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

void RuntimeUnhandledException(std::exception_ptr error) {
    if (const UnhandledExceptionHandler& h = unhandledExceptionHandler()) {
        h(error);
        return;
    }
    const char* what = describeException(error);
    std::fprintf(stderr, "termoquill: unhandled error: %s\n", what);
    // A failure while telling the user about the last one is not told again.
    if (!g_reporting) {
        g_reporting = true;
        try {
            // Anything thrown by the message box is swallowed, so that the flag is reset and the
            // exit below is still reached.
            alertSink().msgBox(QStringLiteral("TermoQuill has met an error it cannot recover "
                                              "from and must close.\n\n") +
                               QString::fromLocal8Bit(what));
        } catch (...) {
        }
        g_reporting = false;
    }
    if (QCoreApplication::instance())
        QCoreApplication::exit(1);
}

} // namespace tq
