#pragma once

#include <QByteArray>
#include <QImage>

// Qt reads GIF files but does not write them, and the sprite pictures ship as GIFs, so
// this writes one: a single frame, a palette of at most 255 colours taken from the image,
// and one transparent colour for the pixels that are more than half transparent.  The
// data is LZW-coded without compression (a clear code every 252 literals keeps every code
// 9 bits wide), which any decoder reads and which keeps the writer short; the pictures
// are small.
QByteArray gifFileBytes(const QImage& image);
