#pragma once

#include "generators/practicesums.h"
#include "state/topic.h"

#include <QString>
#include <optional>

namespace tq {

class Module1;

// How a request for the next sum turned out.
enum class NextSum {
    Drawn,    // slot N (raised by one) holds a new sum of the session
    AtCap,    // the session holds its cap of sums: nothing drawn, N unchanged
    NoNewSum, // the generators found no sum the session has not had: slot given back
};

// A practice session on the state module: the cap, the drawing of each next sum into the
// next slot, and the clock of the current sum.  The practice window and the two-player
// window both drive their sums through it; each window keeps only what its controls show.
class PracticeSession {
public:
    // The most sums one session holds: the store's last slot.
    static constexpr int MaxSums = 200;

    // The cap in force: Module1.MaxNo once a session has set it, never beyond the store.
    static int cap(const Module1& m);
    // Whether another sum may be started (slot N + 1 exists and is within the cap).
    static bool roomForAnother(const Module1& m);

    // Empties what an earlier session left behind: the sum count, the slots 1 to 200, the
    // help flags and counts, the score and its percentage, the total time, the last
    // lesson code and the printed-report flag.  The awards and bombs held, and the
    // answers counted towards the next of each, carry on.  Slot 0 (the test editor's undo
    // buffer) is left alone.
    static void startClean(Module1& m);

    explicit PracticeSession(Module1& m) : m_m(m) {}

    // A window's Start: the cap of the session set to MaxSums.  The sum count is never
    // reset here, so sums of an earlier window of the same run count on.
    void open();

    // Draws the next sum of `topic` into slot N + 1 with the window's `options`: refused
    // at the cap; Qn and the slot's topic code written; when no new sum turns up the slot
    // is emptied and N given back, so the session ends on its last real sum.  No topic
    // takes the slot and draws nothing.  The sum is drawn from `random`.
    NextSum next(std::optional<Topic> topic, const PracticeOptions& options, Random& random);

    // The clock of the current sum: started as the sum is shown, brought up to the
    // present (Module1.s1 and m) on each tick and when the answer is given.
    void startClock();
    void updateClock();
    // "m:ss" of the time on the clock.
    QString clockText() const;

private:
    Module1& m_m;
};

} // namespace tq
