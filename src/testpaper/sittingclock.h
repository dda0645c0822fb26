#pragma once

#include <QString>

namespace tq {

struct ElapsedShown {
    int hours = 0;
    int minutes = 0;
    bool operator==(const ElapsedShown&) const = default;
};

// The rules of the test clock: what it shows, and the three bounds a paper's duration
// sets.  A duration of 0 is no limit.
class SittingClock {
public:
    // Whole hours and the whole minutes after them; seconds are never shown.
    static ElapsedShown shown(int elapsedSeconds);
    // Answering stops 30 seconds after the duration.
    static bool timeUp(int dura, int elapsed) { return dura > 0 && elapsed >= dura + 30; }
    // From the duration on, "Hand Up Paper" hands up without asking.
    static bool handUpAtOnce(int dura, int elapsed) { return dura != 0 && elapsed >= dura; }
    static QString TimeUpMessage() {
        return QStringLiteral("Time's up. Please click 'Hand Up Paper'");
    }
};

} // namespace tq
