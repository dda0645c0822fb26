/*
 * Gives each picture a function that asks one shared table of slots for it by fixed number. The
 * number is also the position of the file name in PictureFiles, so the two lists must stay in
 * step: a name inserted in the middle shifts every later picture. A slot is made at the first
 * request, and its file is read by the slot itself.
 */
#include "pictures/pictures.h"

#include "pictures/pictureslot.h"

#include <memory>

namespace tq {

namespace {

// One slot per picture, made on first use and kept for the run.
PictureSlot& slot(int index) {
    // Slots are held by pointer because a PictureSlot can be neither copied nor moved. Once made,
    // a slot is not replaced, so references to its picture hold until the program ends. The index
    // is unchecked and must lie between 0 and PictureCount - 1.
    static std::array<std::unique_ptr<PictureSlot>, PictureCount> kept;
    std::unique_ptr<PictureSlot>& s = kept[std::size_t(index)];
    if (!s)
        s = std::make_unique<PictureSlot>(QString::fromUtf8(PictureFiles[std::size_t(index)]));
    return *s;
}

} // namespace

// The file name comes from the table, not from the function: this one reads "Bomb", and star reads
// "Star.pict".
const QImage& bomb() { return slot(0).picture(); }
const QImage& Cup() { return slot(1).picture(); }
const QImage& star() { return slot(2).picture(); }
const QImage& Medal() { return slot(3).picture(); }
// The numbered names start at 1, so Incol1 is slot 4 and Incol6 is slot 3 + 6 = 9.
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
// Pos1a to Pos6a take slots 23 to 28, but the Neg run after them has only five, 29 to 33.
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
// The first of the run carries no number. From NExplode2 on, the slot is 44 plus the number: 46
// here, up to 58 for NExplode14.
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
// Slot 58 is the last, one less than PictureCount; another picture needs a larger count and a
// table entry too.
const QImage& NExplode14() { return slot(58).picture(); }

} // namespace tq
