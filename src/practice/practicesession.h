#pragma once

namespace tq {

class Module1;

// The bounds and the fresh start of a practice session on the state module.
class PracticeSession {
public:
    // The most sums one session holds: the store's last slot.
    static constexpr int MaxSums = 200;

    // The cap in force: Module1.MaxNo once a session has set it, never beyond the store.
    static int cap(const Module1& m);
    // Whether another sum may be started (slot N + 1 exists and is within the cap).
    static bool roomForAnother(const Module1& m);

    // Empties what an earlier session left behind: the sum count, the slots 1 to 200, the
    // help flags and counts, the score and its percentage, the awards and bombs, the
    // total time, the last lesson code and the printed-report flag.  Slot 0 (the test
    // editor's undo buffer) is left alone.
    static void startClean(Module1& m);
};

} // namespace tq
