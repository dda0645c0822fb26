#include "revision/picturecycle.h"

#include "pictures/pictures.h"
#include "platform/sprite.h"

namespace tq {

QImage PictureCycle::after(const Sprite& sprite) const {
    // The last picture needs no test: after it, as after a stranger, comes the first.
    for (std::size_t i = 0; i + 1 < m_pictures.size(); ++i) {
        if (sprite.Shows(m_pictures[i]()))
            return m_pictures[i + 1]();
    }
    return first();
}

void PictureCycle::step(Sprite& sprite) const {
    sprite.SetImage(after(sprite));
}

const PictureCycle& PictureCycle::explosion() {
    static const PictureCycle cycle{
        &NExplode,   &NExplode2,  &NExplode3,  &NExplode4,  &NExplode5,
        &NExplode6,  &NExplode7,  &NExplode8,  &NExplode9,  &NExplode10,
        &NExplode11, &NExplode12, &NExplode13, &NExplode14,
    };
    return cycle;
}

} // namespace tq
