/*
 * Appends each alert to a shared log, so messages and beeps keep their order.
 */
#include "support/recordingalertsink.h"

namespace tq {

void RecordingAlertSink::msgBox(const QString& text) {
    messages.append(text);
    log.append(QStringLiteral("msg:") + text);
}

void RecordingAlertSink::beep() {
    ++beeps;
    log.append(QStringLiteral("beep"));
}

} // namespace tq
