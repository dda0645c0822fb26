#pragma once

#include <optional>

namespace tq {

// What one of the six award wells of the practice window shows.  `Incol` is the well's
// own blank picture (Incol1 to Incol6 by the well's place).
enum class WellPicture { Incol, Star, Medal, Cup, Bomb };

// One well to set: `well` is 1 to 6, from the left.
struct WellChange {
    int well = 0;
    WellPicture picture = WellPicture::Incol;

    bool operator==(const WellChange&) const = default;
};

// The award and bomb schedule of practice.  Awards fill the wells from the left, bombs
// follow them, and a bomb takes the place of the latest award.
class AwardWells {
public:
    static constexpr int WellCount = 6;

    // The award picture of well 1 to 6: stars, then medals, then the cup.
    static WellPicture awardPicture(int well);

    // Right (or wrong) answers needed for the next award (or bomb), by the awards (or
    // bombs) already held: awards 1 and 2 take NQ, 3 to 5 NQ + 8, the sixth and later
    // NQ + 15.
    static int answersPerStep(int nq, int held);

    // True when `count` answers complete a step of `perStep`.  A step of 0 or less (a
    // sum whose driver set no NQ) never completes: without it every answer would win.
    static bool stepDue(int count, int perStep);
};

} // namespace tq
