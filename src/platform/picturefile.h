#pragma once

#include "platform/folderitem.h"

#include <QImage>

namespace tq {

// OpenAsPicture: the decoded picture in `file`, or a null
// image when the item is null, missing, not a plain file or not a picture.  The format is
// told by the file's content, not its name: the program's picture files keep names such
// as "Star.pict" or "Bomb" whatever their format.
QImage OpenAsPicture(const FolderItem& file);

} // namespace tq
