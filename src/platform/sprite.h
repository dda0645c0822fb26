#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <memory>

namespace tq {

class SpriteSurface;

// A picture that moves on a sprite surface, made by SpriteSurface::NewSprite.  A Sprite is
// a handle: copies refer to the same sprite, and a default-made Sprite refers to none, so
// that any use of it throws NilObjectException.
//
// The surface shows a sprite while some handle still refers to it and it is not closed:
// releasing the last handle, or Close, takes it off the surface at the next frame drawn.
// Closing a closed sprite again has no effect.  Positions are pixels of the surface, x to
// the right and y downwards from its top-left corner.
//
// Group decides what a sprite collides with: group 0 (a new sprite's) with nothing; a
// sprite in a negative group -n with the sprites of groups n and -n (so group -1 meets
// groups 1 and -1, and two sprites of group 1 pass each other).
class Sprite {
public:
    Sprite() = default;

    QImage Image() const;
    // A picture that could not be loaded (a null image) is replaced by the surface's
    // stand-in picture, and the fault is reported once for the page.
    void SetImage(const QImage& picture);
    int X() const;
    void SetX(int x);
    int Y() const;
    void SetY(int y);
    int Group() const;
    void SetGroup(int group);
    void Close();

    bool isClosed() const;
    // Whether the sprite shows that very picture: the same picture object as a loader
    // returns, not merely an equal one.  A null picture is shown by no sprite.
    bool Shows(const QImage& picture) const;
    // Where the sprite lies on its surface: its position and its picture's size.
    QRect bounds() const;

    static bool groupsCollide(int first, int second);

private:
    friend class SpriteSurface;
    friend class StateProbe; // the tests' reads

    struct Data {
        QImage image;
        int x = 0;
        int y = 0;
        int group = 0;
        bool closed = false;
        QPointer<SpriteSurface> surface;
    };

    explicit Sprite(std::shared_ptr<Data> data) : m_data(std::move(data)) {}
    Data& data() const;

    std::shared_ptr<Data> m_data;
};

} // namespace tq
