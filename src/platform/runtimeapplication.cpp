/*
 * Overrides notify, through which Qt delivers events, to catch whatever a handler throws and
 * report that event as not handled.
 */
#include "platform/runtimeapplication.h"

#include "platform/unhandledexception.h"

namespace tq {

RuntimeApplication::RuntimeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool RuntimeApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
        return false;
    }
}

} // namespace tq
