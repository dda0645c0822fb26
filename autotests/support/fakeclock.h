#pragma once

#include "platform/clock.h"

#include <QDate>

namespace tq {

// A clock a test moves by hand: it starts at tick 1 on 15 January 2026.
class FakeClock final : public Clock {
public:
    qint64 ticks() override { return m_ticks; }
    QDate today() override { return m_today; }
    void setTicks(qint64 t) { m_ticks = t; }
    void advanceSeconds(double s) { m_ticks += qint64(s * 60.0); }
    void setToday(const QDate& d) { m_today = d; }

private:
    qint64 m_ticks = 1;
    QDate m_today{2026, 1, 15};
};

} // namespace tq
