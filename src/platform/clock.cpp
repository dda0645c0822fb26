/*
 * Answers from the installed clock when there is one, else from a system clock made on first use.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QLocale>

namespace tq {

namespace {

class SystemClock final : public Clock {
public:
    // Ticks count from here: after 500 ms, ticks() gives 1 + 500 * 60 / 1000 = 31.
    SystemClock() { m_timer.start(); }
    // Starts at 1 so that "0 ticks" can keep meaning "not started".
    qint64 ticks() override { return 1 + m_timer.elapsed() * 60 / 1000; }
    QDate today() override { return QDate::currentDate(); }

private:
    QElapsedTimer m_timer;
};

SystemClock& systemClock() {
    static SystemClock c;
    return c;
}

} // namespace

// Returned by reference, so that assigning to the call installs a clock and assigning null removes
// it.
Clock*& installedClock() {
    static Clock* installed = nullptr;
    return installed;
}

Clock& clock() {
    Clock* installed = installedClock();
    return installed ? *installed : systemClock();
}

qint64 Ticks() { return clock().ticks(); }
QDate Today() { return clock().today(); }

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

} // namespace tq
