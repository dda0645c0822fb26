#pragma once

#include "platform/picturesupplier.h"

#include <QImage>

namespace tq {

// A picture a table names but that is only decoded when it is first shown or asked for:
// a window or well that is built and never drawn reads no file.  Setting a picture
// replaces the table's for good.
class LazyPicture {
public:
    void setSupplier(PictureSupplier supplier);
    void set(const QImage& picture);
    // The picture, taken from the supplier the first time.
    const QImage& get() const;

private:
    mutable PictureSupplier m_supplier;
    mutable QImage m_picture;
};

} // namespace tq
