#pragma once

#include <QDate>
#include <QString>

namespace tq {

// Where the program reads the time.  One process-wide clock; tests install a fake.
class Clock {
public:
    virtual ~Clock() = default;
    // Sixtieths of a second since an arbitrary start, monotonic, never 0 once running.
    virtual qint64 ticks() = 0;
    virtual QDate today() = 0;
};

Clock& clock();

// The current clock's time, in sixtieths of a second.
qint64 Ticks();
// The date as the system writes it in short form.
QString ShortDate(const QDate& date);
QDate Today();

// A clock a test moves by hand.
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

class ScopedClock {
public:
    explicit ScopedClock(Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

} // namespace tq
