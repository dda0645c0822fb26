/*
 * Reads and changes the state that copies of a handle share. Access goes through data(), which
 * throws for an empty handle. Setters request no repaint: the surface picks up the new values when
 * it draws its next frame.
 */
#include "platform/sprite.h"

#include "platform/nilobjectexception.h"
#include "platform/spritesurface.h"

#include <cstdlib>

namespace tq {

Sprite::Data& Sprite::data() const {
    if (!m_data)
        throw NilObjectException("a Sprite that holds no sprite was used");
    return *m_data;
}

QImage Sprite::Image() const {
    return data().image;
}

void Sprite::SetImage(const QImage& picture) {
    Data& d = data();
    d.image = SpriteSurface::pictureOrStandIn(d.surface, picture);
}

int Sprite::X() const {
    return data().x;
}
void Sprite::SetX(int x) {
    data().x = x;
}
int Sprite::Y() const {
    return data().y;
}
void Sprite::SetY(int y) {
    data().y = y;
}
int Sprite::Group() const {
    return data().group;
}
void Sprite::SetGroup(int group) {
    data().group = group;
}

void Sprite::Close() {
    data().closed = true;
}

bool Sprite::isClosed() const {
    return data().closed;
}

bool Sprite::Shows(const QImage& picture) const {
    const QImage& own = data().image;
    // Copies of a QImage keep one cache key until one of them is modified, so equal pixels loaded
    // separately do not match.
    return !picture.isNull() && !own.isNull() && own.cacheKey() == picture.cacheKey();
}

QRect Sprite::bounds() const {
    const Data& d = data();
    return QRect(d.x, d.y, d.image.width(), d.image.height());
}

bool Sprite::groupsCollide(int first, int second) {
    if (first == 0 || second == 0)
        return false;
    if (first > 0 && second > 0)
        return false;
    // Groups 2 and -2 meet, as do -2 and -2; 1 and -2 do not.
    return std::abs(first) == std::abs(second);
}

} // namespace tq
