#pragma once

#include "platform/clock.h"

namespace tq {

// Swaps a clock in for the system's for the lifetime of the guard.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c) : m_previous(installedClock()) { installedClock() = &c; }
    ~ScopedClock() { installedClock() = m_previous; }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

} // namespace tq
