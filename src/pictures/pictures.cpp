#include "pictures/pictures.h"

#include "pictures/pictureslot.h"

#include <memory>

namespace tq {

namespace {

// clang-format off
constexpr const char* FileNames[PictureCount] = {
    "Bomb",
    "Cup",
    "Star.pict",
    "Medal.pict",
    "Incol1",
    "Incol2",
    "Incol3",
    "Incol4",
    "Incol5",
    "Incol6",
    "TQ Back4",
    "TQ Icon.jpg",
    "TQ Select Type.jpg",
    "white.gif",
    "Dog.gif",
    "APositive.gif",
    "ANegative.gif",
    "BPositive.gif",
    "BNegative.gif",
    "APositive2.gif",
    "ANegative2.gif",
    "BPositive2.gif",
    "BNegative2.gif",
    "Pos1a.gif",
    "Pos2a.gif",
    "Pos3a.gif",
    "Pos4a.gif",
    "Pos5a.gif",
    "Pos6a.gif",
    "Neg1a.gif",
    "Neg2a.gif",
    "Neg3a.gif",
    "Neg4a.gif",
    "Neg5a.gif",
    "Pos4a1b.gif",
    "Pos4a2b.gif",
    "Neg5a1b.gif",
    "Neg5a2b.gif",
    "Pa.gif",
    "P2a.gif",
    "P2b.gif",
    "N2a.gif",
    "N2b.gif",
    "Banner.gif",
    "Banner2.gif",
    "NExplode.gif",
    "NExplode2.gif",
    "NExplode3.gif",
    "NExplode4.gif",
    "NExplode5.gif",
    "NExplode6.gif",
    "NExplode7.gif",
    "NExplode8.gif",
    "NExplode9.gif",
    "NExplode10.gif",
    "NExplode11.gif",
    "NExplode12.gif",
    "NExplode13.gif",
    "NExplode14.gif",
};

// One slot per picture, made on first use and kept for the run.
PictureSlot& slot(int index) {
    static std::array<std::unique_ptr<PictureSlot>, PictureCount> kept;
    std::unique_ptr<PictureSlot>& s = kept[std::size_t(index)];
    if (!s)
        s = std::make_unique<PictureSlot>(QString::fromUtf8(FileNames[index]));
    return *s;
}

} // namespace

const QImage& bomb() { return slot(0).picture(); }
const QImage& Cup() { return slot(1).picture(); }
const QImage& star() { return slot(2).picture(); }
const QImage& Medal() { return slot(3).picture(); }
const QImage& Incol1() { return slot(4).picture(); }
const QImage& Incol2() { return slot(5).picture(); }
const QImage& Incol3() { return slot(6).picture(); }
const QImage& Incol4() { return slot(7).picture(); }
const QImage& Incol5() { return slot(8).picture(); }
const QImage& Incol6() { return slot(9).picture(); }
const QImage& TQBack4() { return slot(10).picture(); }
const QImage& TQIcon() { return slot(11).picture(); }
const QImage& TQSelectType() { return slot(12).picture(); }
const QImage& white() { return slot(13).picture(); }
const QImage& Dog() { return slot(14).picture(); }
const QImage& APositive() { return slot(15).picture(); }
const QImage& ANegative() { return slot(16).picture(); }
const QImage& BPositive() { return slot(17).picture(); }
const QImage& BNegative() { return slot(18).picture(); }
const QImage& APositive2() { return slot(19).picture(); }
const QImage& ANegative2() { return slot(20).picture(); }
const QImage& BPositive2() { return slot(21).picture(); }
const QImage& BNegative2() { return slot(22).picture(); }
const QImage& Pos1a() { return slot(23).picture(); }
const QImage& Pos2a() { return slot(24).picture(); }
const QImage& Pos3a() { return slot(25).picture(); }
const QImage& Pos4a() { return slot(26).picture(); }
const QImage& Pos5a() { return slot(27).picture(); }
const QImage& Pos6a() { return slot(28).picture(); }
const QImage& Neg1a() { return slot(29).picture(); }
const QImage& Neg2a() { return slot(30).picture(); }
const QImage& Neg3a() { return slot(31).picture(); }
const QImage& Neg4a() { return slot(32).picture(); }
const QImage& Neg5a() { return slot(33).picture(); }
const QImage& Pos4a1b() { return slot(34).picture(); }
const QImage& Pos4a2b() { return slot(35).picture(); }
const QImage& Neg5a1b() { return slot(36).picture(); }
const QImage& Neg5a2b() { return slot(37).picture(); }
const QImage& Pa() { return slot(38).picture(); }
const QImage& P2a() { return slot(39).picture(); }
const QImage& P2b() { return slot(40).picture(); }
const QImage& N2a() { return slot(41).picture(); }
const QImage& N2b() { return slot(42).picture(); }
const QImage& Banner() { return slot(43).picture(); }
const QImage& Banner2() { return slot(44).picture(); }
const QImage& NExplode() { return slot(45).picture(); }
const QImage& NExplode2() { return slot(46).picture(); }
const QImage& NExplode3() { return slot(47).picture(); }
const QImage& NExplode4() { return slot(48).picture(); }
const QImage& NExplode5() { return slot(49).picture(); }
const QImage& NExplode6() { return slot(50).picture(); }
const QImage& NExplode7() { return slot(51).picture(); }
const QImage& NExplode8() { return slot(52).picture(); }
const QImage& NExplode9() { return slot(53).picture(); }
const QImage& NExplode10() { return slot(54).picture(); }
const QImage& NExplode11() { return slot(55).picture(); }
const QImage& NExplode12() { return slot(56).picture(); }
const QImage& NExplode13() { return slot(57).picture(); }
const QImage& NExplode14() { return slot(58).picture(); }

const std::array<PictureEntry, PictureCount>& pictureTable() {
    static const std::array<PictureEntry, PictureCount> table{{
        {"bomb", FileNames[0], &bomb},
        {"Cup", FileNames[1], &Cup},
        {"star", FileNames[2], &star},
        {"Medal", FileNames[3], &Medal},
        {"Incol1", FileNames[4], &Incol1},
        {"Incol2", FileNames[5], &Incol2},
        {"Incol3", FileNames[6], &Incol3},
        {"Incol4", FileNames[7], &Incol4},
        {"Incol5", FileNames[8], &Incol5},
        {"Incol6", FileNames[9], &Incol6},
        {"TQBack4", FileNames[10], &TQBack4},
        {"TQIcon", FileNames[11], &TQIcon},
        {"TQSelectType", FileNames[12], &TQSelectType},
        {"white", FileNames[13], &white},
        {"Dog", FileNames[14], &Dog},
        {"APositive", FileNames[15], &APositive},
        {"ANegative", FileNames[16], &ANegative},
        {"BPositive", FileNames[17], &BPositive},
        {"BNegative", FileNames[18], &BNegative},
        {"APositive2", FileNames[19], &APositive2},
        {"ANegative2", FileNames[20], &ANegative2},
        {"BPositive2", FileNames[21], &BPositive2},
        {"BNegative2", FileNames[22], &BNegative2},
        {"Pos1a", FileNames[23], &Pos1a},
        {"Pos2a", FileNames[24], &Pos2a},
        {"Pos3a", FileNames[25], &Pos3a},
        {"Pos4a", FileNames[26], &Pos4a},
        {"Pos5a", FileNames[27], &Pos5a},
        {"Pos6a", FileNames[28], &Pos6a},
        {"Neg1a", FileNames[29], &Neg1a},
        {"Neg2a", FileNames[30], &Neg2a},
        {"Neg3a", FileNames[31], &Neg3a},
        {"Neg4a", FileNames[32], &Neg4a},
        {"Neg5a", FileNames[33], &Neg5a},
        {"Pos4a1b", FileNames[34], &Pos4a1b},
        {"Pos4a2b", FileNames[35], &Pos4a2b},
        {"Neg5a1b", FileNames[36], &Neg5a1b},
        {"Neg5a2b", FileNames[37], &Neg5a2b},
        {"Pa", FileNames[38], &Pa},
        {"P2a", FileNames[39], &P2a},
        {"P2b", FileNames[40], &P2b},
        {"N2a", FileNames[41], &N2a},
        {"N2b", FileNames[42], &N2b},
        {"Banner", FileNames[43], &Banner},
        {"Banner2", FileNames[44], &Banner2},
        {"NExplode", FileNames[45], &NExplode},
        {"NExplode2", FileNames[46], &NExplode2},
        {"NExplode3", FileNames[47], &NExplode3},
        {"NExplode4", FileNames[48], &NExplode4},
        {"NExplode5", FileNames[49], &NExplode5},
        {"NExplode6", FileNames[50], &NExplode6},
        {"NExplode7", FileNames[51], &NExplode7},
        {"NExplode8", FileNames[52], &NExplode8},
        {"NExplode9", FileNames[53], &NExplode9},
        {"NExplode10", FileNames[54], &NExplode10},
        {"NExplode11", FileNames[55], &NExplode11},
        {"NExplode12", FileNames[56], &NExplode12},
        {"NExplode13", FileNames[57], &NExplode13},
        {"NExplode14", FileNames[58], &NExplode14},
    }};
    // clang-format on
    return table;
}

} // namespace tq
