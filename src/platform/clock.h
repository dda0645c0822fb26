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

// The clock installed in place of the system's (not owned); null: none.
Clock*& installedClock();

} // namespace tq
