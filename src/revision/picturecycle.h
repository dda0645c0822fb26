#pragma once

#include <QImage>
#include <initializer_list>
#include <vector>

namespace tq {

class Sprite;

// A fixed order of pictures through which a sprite steps, one picture a frame: a burst of
// explosion pictures, or a running total that counts up.  The sprite's own picture is its
// place in the cycle, told by identity with the loaders' pictures.
class PictureCycle {
public:
    using Loader = const QImage& (*)();
    PictureCycle(std::initializer_list<Loader> pictures) : m_pictures(pictures) {}

    QImage first() const { return m_pictures.front()(); }
    // The picture after the one `sprite` shows; the first one after the last, and after
    // any picture outside the cycle.
    QImage after(const Sprite& sprite) const;
    // Gives `sprite` that picture.
    void step(Sprite& sprite) const;

    // The 14 pictures a cancelled tile bursts through: NExplode, NExplode2 .. NExplode14.
    static const PictureCycle& explosion();

private:
    std::vector<Loader> m_pictures;
};

} // namespace tq
