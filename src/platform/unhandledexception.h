#pragma once

#include <exception>
#include <functional>

namespace tq {

// The framework's handler of unhandled exceptions: what escapes a handler, an event or a
// start-up step ends here.  By default it tells the user what went wrong (the alert sink's
// message box, and the error output) and ends the event loop with status 1, since the
// program's state can no longer be trusted.
void RuntimeUnhandledException(std::exception_ptr error);

// The handler put in place of the default (tests record instead); empty: the default.
using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;
UnhandledExceptionHandler& unhandledExceptionHandler();

// The text the default handler shows for `error`.
const char* describeException(std::exception_ptr error);

} // namespace tq
