#pragma once

#include "platform/alertsink.h"

namespace tq {

// The real alerts: a modal message box over the active window, and the system beep.  On a
// platform that shows nothing to anyone the text goes to standard error instead.
class QtAlertSink final : public AlertSink {
public:
    void msgBox(const QString& text) override;
    void beep() override;
};

} // namespace tq
