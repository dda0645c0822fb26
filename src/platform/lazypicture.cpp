#include "platform/lazypicture.h"

namespace tq {

void LazyPicture::setSupplier(PictureSupplier supplier) {
    m_supplier = std::move(supplier);
    m_picture = QImage();
}

void LazyPicture::set(const QImage& picture) {
    m_supplier = nullptr;
    m_picture = picture;
}

const QImage& LazyPicture::get() const {
    if (m_supplier) {
        // Taken out first: a supplier that throws is not asked again at every paint.
        const PictureSupplier supplier = std::exchange(m_supplier, nullptr);
        m_picture = supplier();
    }
    return m_picture;
}

} // namespace tq
