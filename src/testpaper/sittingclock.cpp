/*
 * Splits elapsed seconds with integer division: 3725 gives 1 hour 2 minutes.
 */
#include "testpaper/sittingclock.h"

namespace tq {

ElapsedShown SittingClock::shown(int elapsedSeconds) {
    const int totalMinutes = elapsedSeconds / 60;
    const int hours = elapsedSeconds / 3600;
    return {hours, totalMinutes - hours * 60};
}

} // namespace tq
