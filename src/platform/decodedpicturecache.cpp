/*
 * Keeps the raw pixels of large pictures on disk, one file per source path, and reads them back.
 * store() writes a Header followed by the pixel block; load() describes the source file afresh and
 * accepts the kept copy only if size and time still match. Both get the file name from keptFile()
 * and the source's details from describeSource(), so the two sides must stay in step. A failure
 * shows only as a null image from load() or an early return from store().
 */
#include "platform/decodedpicturecache.h"

#include <QColorSpace>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace tq {

namespace {

constexpr quint32 Magic = 0x50445154; // "TQDP"
constexpr quint32 Version = 1;
constexpr int MaxSide = 16384;

// What the kept file starts with: which file it was decoded from, then the picture's shape.
struct Header {
    // The struct goes to disk as raw bytes, so the order and types of its fields are the file
    // format. Changing them calls for a new Version, or older kept files would be misread.
    quint32 magic = Magic;
    quint32 version = Version;
    qint64 sourceSize = 0;
    qint64 sourceChanged = 0; // ms since the epoch
    quint32 format = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 bytesPerLine = 0;
    qint32 dotsPerMeterX = 0;
    qint32 dotsPerMeterY = 0;
};

// Fills in only the two source fields and leaves the picture's shape to the caller; false when the
// path is missing or is a folder.
bool describeSource(const QString& path, Header& h) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    h.sourceSize = info.size();
    h.sourceChanged = info.lastModified().toMSecsSinceEpoch();
    return true;
}

bool worthKeeping(const QImage& p) {
    // Multiplied in 64 bits; 256 x 256 = 65536 pixels just reaches the minimum. The remaining
    // tests turn away whatever Header has no field for, or load() would refuse.
    return !p.isNull() && qint64(p.width()) * p.height() >= DecodedPictureCache::MinimumPixels &&
           p.width() <= MaxSide && p.height() <= MaxSide && p.colorCount() == 0 &&
           !p.colorSpace().isValid() && p.textKeys().isEmpty() && p.devicePixelRatio() == 1.0;
}

} // namespace

QString DecodedPictureCache::keptFile(const QString& path) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    // Hashing the absolute path gives a fixed-length name without separators, and a relative and
    // an absolute spelling of one path reach the same kept file.
    const QByteArray key = QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex();
    return folder + QStringLiteral("/pictures/") + QString::fromLatin1(key);
}

QImage DecodedPictureCache::load(const QString& path) {
    Header source;
    const QString kept = keptFile(path);
    if (kept.isEmpty() || !describeSource(path, source))
        return {};
    QFile f(kept);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    Header h;
    if (f.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h))
        return {};
    if (h.magic != Magic || h.version != Version || h.sourceSize != source.sourceSize ||
        h.sourceChanged != source.sourceChanged)
        return {};
    // These numbers come from disk, so they are checked before the cast to QImage::Format and
    // before memory is reserved for the picture.
    if (h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats ||
        h.width <= 0 || h.height <= 0 || h.width > MaxSide || h.height > MaxSide)
        return {};
    QImage picture(h.width, h.height, QImage::Format(h.format));
    // The pixels are read as one block, so the new image must have exactly the stride that was
    // written. Formats with a colour table are refused because the table is not kept.
    if (picture.isNull() || picture.colorCount() != 0 || picture.bytesPerLine() != h.bytesPerLine)
        return {};
    // 64-bit on purpose: 16384 x 16384 at 8 bytes a pixel is 2147483648, one more than an int
    // holds.
    const qint64 bytes = qint64(h.bytesPerLine) * h.height;
    if (f.size() != qint64(sizeof h) + bytes)
        return {};
    if (f.read(reinterpret_cast<char*>(picture.bits()), bytes) != bytes)
        return {};
    picture.setDotsPerMeterX(h.dotsPerMeterX);
    picture.setDotsPerMeterY(h.dotsPerMeterY);
    return picture;
}

void DecodedPictureCache::store(const QString& path, const QImage& picture) {
    Header h;
    const QString kept = keptFile(path);
    if (kept.isEmpty() || !worthKeeping(picture) || !describeSource(path, h))
        return;
    h.format = quint32(picture.format());
    h.width = picture.width();
    h.height = picture.height();
    h.bytesPerLine = int(picture.bytesPerLine());
    h.dotsPerMeterX = picture.dotsPerMeterX();
    h.dotsPerMeterY = picture.dotsPerMeterY();
    if (!QDir().mkpath(QFileInfo(kept).absolutePath()))
        return;
    // Written whole under another name and then moved in place: a run that stops half way
    // leaves no kept copy rather than a short one.
    QSaveFile f(kept);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(reinterpret_cast<const char*>(&h), sizeof h);
    // Whole scan lines are written, padding included, which is why bytesPerLine is part of the
    // header.
    f.write(reinterpret_cast<const char*>(picture.constBits()), qint64(h.bytesPerLine) * h.height);
    // QSaveFile remembers a failed write, and commit() then drops the temporary file, so the two
    // writes above need no checks of their own.
    f.commit();
}

} // namespace tq
