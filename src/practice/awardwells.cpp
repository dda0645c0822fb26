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
    return perStep > 0 && count % perStep == 0;
}

std::array<WellPicture, AwardWells::WellCount> AwardWells::layout(int nAwards, int nBombs) {
    std::array<WellPicture, WellCount> wells;
    wells.fill(WellPicture::Incol);
    int well = 1;
    for (; well <= WellCount && well <= nAwards; ++well)
        wells[std::size_t(well - 1)] = awardPicture(well);
    for (int b = 0; well <= WellCount && b < nBombs; ++b, ++well)
        wells[std::size_t(well - 1)] = WellPicture::Bomb;
    return wells;
}

} // namespace tq
