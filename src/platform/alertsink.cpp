#include "platform/alertsink.h"

#include "platform/qtalertsink.h"

namespace tq {

namespace {

AlertSink*& current() {
    static AlertSink* sink = nullptr;
    return sink;
}

} // namespace

AlertSink& alertSink() {
    static QtAlertSink real;
    AlertSink* sink = current();
    return sink ? *sink : real;
}

void setAlertSink(AlertSink* sink) {
    current() = sink;
}

ScopedAlertSink::ScopedAlertSink(AlertSink& sink) : m_previous(current()) {
    current() = &sink;
}

ScopedAlertSink::~ScopedAlertSink() {
    current() = m_previous;
}

} // namespace tq
