/*
 * Chooses where alerts go at each call: the installed sink if there is one, otherwise a Qt one.
 */
#include "platform/alertsink.h"

#include "platform/qtalertsink.h"

namespace tq {

AlertSink*& installedAlertSink() {
    static AlertSink* sink = nullptr;
    return sink;
}

AlertSink& alertSink() {
    static QtAlertSink real;
    AlertSink* sink = installedAlertSink();
    return sink ? *sink : real;
}

} // namespace tq
