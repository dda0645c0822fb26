#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace tq {

// Where every random number of the program comes from.  The program uses one
// process-wide source, seeded afresh each run; tests swap in a scripted one so that a
// worked example can be replayed draw for draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included.
    virtual int inRange(int low, int high) = 0;
    // A number in [0, 1).
    virtual double rnd() = 0;
};

// The source in force (never null).
RandomSource& randomSource();

// Swaps a source in for the lifetime of the guard.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* m_previous;
};

// Draws from the current source: `Random r; r.InRange(1, 6)` and `Rnd()`.
class Random {
public:
    int InRange(int low, int high) { return randomSource().inRange(low, high); }
};
double Rnd();

} // namespace tq
