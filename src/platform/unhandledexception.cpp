#include "platform/unhandledexception.h"

#include "platform/alertsink.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <stdexcept>

namespace tq {

namespace {
UnhandledExceptionHandler& handlerSlot() {
    static UnhandledExceptionHandler handler;
    return handler;
}
bool g_reporting = false;
} // namespace

const char* describeException(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

void RuntimeUnhandledException(std::exception_ptr error) {
    if (const UnhandledExceptionHandler& h = handlerSlot()) {
        h(error);
        return;
    }
    const char* what = describeException(error);
    std::fprintf(stderr, "termoquill: unhandled error: %s\n", what);
    // A failure while telling the user about the last one is not told again.
    if (!g_reporting) {
        g_reporting = true;
        try {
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

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    handlerSlot() = std::move(handler);
}

} // namespace tq
