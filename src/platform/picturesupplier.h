#pragma once

#include <QImage>
#include <functional>

namespace tq {

// Where a table takes a picture from: one of the program's picture loaders.  Called when
// the window is built; a null image means "no picture".
using PictureSupplier = std::function<QImage()>;

} // namespace tq
