/*
 * Asks the cache of decoded pictures first and reads the file only on a miss. The result is then
 * handed to the cache, even when the read failed and it is null.
 */
#include "platform/picturefile.h"

#include "platform/decodedpicturecache.h"

#include <QFileInfo>
#include <QImageReader>

namespace tq {

QImage OpenAsPicture(const FolderItem& file) {
    if (file.isNull())
        return {};
    const QFileInfo info(file.path());
    if (!info.isFile())
        return {};
    QImage picture = DecodedPictureCache::load(file.path());
    if (!picture.isNull())
        return picture;
    QImageReader reader(file.path());
    reader.setDecideFormatFromContent(true);
    picture = reader.read();
    DecodedPictureCache::store(file.path(), picture);
    return picture;
}

} // namespace tq
