/*
 * Picks award pictures and step sizes by fixed thresholds, keeping no state.
 */
#include "practice/awardwells.h"

namespace tq {

WellPicture AwardWells::awardPicture(int well) {
    if (well <= 2)
        return WellPicture::Star;
    if (well <= 5)
        return WellPicture::Medal;
    return WellPicture::Cup;
}

int AwardWells::answersPerStep(int nq, int held) {
    if (held < 2)
        return nq;
    if (held <= 4)
        return nq + 8;
    return nq + 15;
}

bool AwardWells::stepDue(int count, int perStep) {
    // The left test runs first, so a zero step never reaches the division.
    return perStep > 0 && count % perStep == 0;
}

} // namespace tq
