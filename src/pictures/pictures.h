#pragma once

#include <QImage>
#include <array>

namespace tq {

// The program's pictures, one loader each, named after its picture.  A loader reads its
// picture from its own file in the resources folder the first time it finds the file and
// returns that same picture (the same object) at every later call without touching a file
// again; while the file is missing it returns a null image and tries again next time.
// Callers may compare a returned picture by address (or QImage::cacheKey) with a loader's
// result to tell which picture a sprite shows.

// Award pictures and the award wells' empty pictures.
const QImage& bomb();
const QImage& Cup();
const QImage& star();
const QImage& Medal();
const QImage& Incol1();
const QImage& Incol2();
const QImage& Incol3();
const QImage& Incol4();
const QImage& Incol5();
const QImage& Incol6();

// The practice window's backdrop, the program's icon and the type-of-sums selector.
const QImage& TQBack4();
const QImage& TQIcon();
const QImage& TQSelectType();

// Revision pages: the sprite surfaces' backdrop, the counting dog, the tiles (gain, loss,
// counted), the running totals, the labels of joining tiles, the banners and the 14
// pictures of a tile bursting.
const QImage& white();
const QImage& Dog();
const QImage& APositive();
const QImage& ANegative();
const QImage& BPositive();
const QImage& BNegative();
const QImage& APositive2();
const QImage& ANegative2();
const QImage& BPositive2();
const QImage& BNegative2();
const QImage& Pos1a();
const QImage& Pos2a();
const QImage& Pos3a();
const QImage& Pos4a();
const QImage& Pos5a();
const QImage& Pos6a();
const QImage& Neg1a();
const QImage& Neg2a();
const QImage& Neg3a();
const QImage& Neg4a();
const QImage& Neg5a();
const QImage& Pos4a1b();
const QImage& Pos4a2b();
const QImage& Neg5a1b();
const QImage& Neg5a2b();
const QImage& Pa();
const QImage& P2a();
const QImage& P2b();
const QImage& N2a();
const QImage& N2b();
const QImage& Banner();
const QImage& Banner2();
const QImage& NExplode();
const QImage& NExplode2();
const QImage& NExplode3();
const QImage& NExplode4();
const QImage& NExplode5();
const QImage& NExplode6();
const QImage& NExplode7();
const QImage& NExplode8();
const QImage& NExplode9();
const QImage& NExplode10();
const QImage& NExplode11();
const QImage& NExplode12();
const QImage& NExplode13();
const QImage& NExplode14();

// The file of every picture in the resources folder, in the order of the loaders above.
constexpr int PictureCount = 59;
// clang-format off
inline constexpr std::array<const char*, PictureCount> PictureFiles{{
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
}};
// clang-format on

} // namespace tq
