#pragma once

#include "platform/alertsink.h"

namespace tq {

// Installs `sink` (not owned) in place of the message box and the beep; nullptr restores
// them.  For a suite that keeps one sink from its first test to its last.
inline void setAlertSink(AlertSink* sink) { installedAlertSink() = sink; }

// Swaps a sink in for the message box and the beep for the lifetime of the guard.
class ScopedAlertSink {
public:
    explicit ScopedAlertSink(AlertSink& sink) : m_previous(installedAlertSink()) { installedAlertSink() = &sink; }
    ~ScopedAlertSink() { installedAlertSink() = m_previous; }
    ScopedAlertSink(const ScopedAlertSink&) = delete;
    ScopedAlertSink& operator=(const ScopedAlertSink&) = delete;

private:
    AlertSink* m_previous;
};

} // namespace tq
