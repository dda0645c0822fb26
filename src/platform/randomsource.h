#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace tq {

// Where random numbers come from.  The running program draws from one source seeded
// from the platform afresh each run; tests hand a scripted or seeded one to the code they
// drive, so that a worked example can be replayed draw for draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included.
    virtual int inRange(int low, int high) = 0;
    // A number in [0, 1).
    virtual double rnd() = 0;
};

// The program's source: the one a window or driver hands down when it starts a draw
// (never null).  Seeded from the platform unless a test has swapped another in.
RandomSource& randomSource();
// The source installed in place of the platform's (not owned); null: none.
RandomSource*& installedRandomSource();

// Draws from the source it is given: `Random r(source); r.InRange(1, 6)` and `r.Rnd()`.
// It holds the source by reference; the source must outlive it.
class Random {
public:
    explicit Random(RandomSource& source) : m_source(&source) {}
    // A whole number from low to high, both included.
    int InRange(int low, int high) { return m_source->inRange(low, high); }
    // A number in [0, 1).
    double Rnd() { return m_source->rnd(); }

private:
    RandomSource* m_source;
};

} // namespace tq
