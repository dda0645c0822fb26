#pragma once

#include <QImage>
#include <QString>

namespace tq {

// Large pictures kept decoded in the user's cache folder, so that a picture file is
// decoded once and not again at every start: reading the kept pixels costs a small part
// of decoding a compressed file.  A kept copy belongs to one file by its path, size and
// time of change; any other file, or a kept copy that is damaged, cut short or unreadable,
// is never used (the file is decoded as before).  Nothing here fails loudly: without a
// usable cache folder pictures are simply decoded every time.
class DecodedPictureCache {
public:
    // The kept pixels of the picture file at `path`, or a null image.
    static QImage load(const QString& path);
    // Keeps `picture`, decoded from `path`, when it is worth keeping (large, with no
    // colour table, colour space or texts that the kept copy would not carry).
    static void store(const QString& path, const QImage& picture);
    // The file the kept copy of `path` lives in; empty without a cache folder.
    static QString keptFile(const QString& path);

    // Smaller pictures decode about as fast as their kept copy reads.
    static constexpr qint64 MinimumPixels = 64 * 1024;
};

} // namespace tq
