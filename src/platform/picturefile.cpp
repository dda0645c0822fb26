#include "platform/picturefile.h"

#include <QFileInfo>
#include <QImageReader>

namespace tq {

namespace {
int g_reads = 0;
}

QImage OpenAsPicture(const FolderItem& file) {
    if (file.isNull())
        return {};
    const QFileInfo info(file.path());
    if (!info.isFile())
        return {};
    ++g_reads;
    QImageReader reader(file.path());
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

int PictureFileReads() {
    return g_reads;
}

} // namespace tq
