#pragma once

#include "platform/alertsink.h"

#include <QStringList>

namespace tq {

// Keeps every alert instead of showing it: the message texts in order, and a log that
// interleaves messages and beeps ("msg:<text>", "beep").
class RecordingAlertSink final : public AlertSink {
public:
    void msgBox(const QString& text) override;
    void beep() override;

    QStringList messages;
    int beeps = 0;
    QStringList log;
};

} // namespace tq
