#pragma once

#include "platform/control.h"

class QTimer;

namespace tq {

// A timer of a window.  Mode 0 is off, 1 fires once, 2 fires every Period milliseconds.
// The first Action comes one Period after Mode was set; a Period set inside Action is the
// wait until the next one.  It runs while its window is hidden and ends with it.  The
// Period is kept as the interval of the QTimer behind it, a child of the timer.
class Timer : public Control {
    Q_OBJECT

public:
    Timer(Window& window, const ControlSettings& settings);

    static constexpr int ModeOff = 0;
    static constexpr int ModeSingle = 1;
    static constexpr int ModeMultiple = 2;

    void SetMode(int mode);
    void SetPeriod(int milliseconds);

    bool supportsEvent(ControlEvent event) const override;
    void windowClosing() override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    friend class StateProbe; // the tests' reads
    void fire();
    void arm();

    QTimer* m_timer;
    int m_mode = ModeOff;
    bool m_inAction = false;
    bool m_closed = false;
};

} // namespace tq
