#pragma once

#include <stdexcept>

namespace tq {

// What the framework raises for a control or window that is not there (a name that is not
// found, a control of another kind than asked for).  It ends in the application's handler
// of unhandled exceptions unless a caller catches it.
class NilObjectException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tq
