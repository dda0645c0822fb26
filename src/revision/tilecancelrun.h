#pragma once

#include "platform/sprite.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace tq {

class SpriteSurface;

// The moving picture of a gain-and-loss example: a row of tiles rises one pixel a frame
// towards the tiles standing in the top row; where a cancelling tile meets a standing one
// the standing tiles go, the cancelling tiles jump 10 pixels and burst through the
// explosion pictures under a banner until they vanish at the top edge, and the rest rise
// on into the top row.  The roles name the page's own sprites; the stage counter is the
// page's too:
//   2  rising, no collision yet (set by the page before it runs the surface)
//   3  a collision came: bursting, banner shown
//   4  the lead tile reached the top: the run is over
class TileCancelRun {
public:
    using Loader = const QImage& (*)();

    struct Roles {
        std::vector<Sprite> standing;   // removed at the collision
        std::vector<Sprite> rising;     // all move up together
        std::vector<Sprite> cancelling; // the first one's arrival at the top clears them
        Sprite lead;                    // its arrival at the top ends the run
        Loader banner = nullptr;
        QPoint bannerAt{5, 30};
    };

    // How far a cancelling tile jumps when it meets a standing one.
    static constexpr int Lift = 10;

    // One frame: rise (or finish), then the burst while the stage is 3, then the clear.
    // The finish sets the stage to 4 and stops the surface; it returns true in that frame
    // only, when the page shows its result and gives its Continue button back.
    static bool frameStep(SpriteSurface& surface, const Roles& roles, int& stage,
                          Sprite& bannerSprite);
    // The collision, whichever two sprites met: stage 3, the standing tiles closed, the
    // cancelling tiles lifted and set alight.
    static void collisionStep(const Roles& roles, int& stage);
};

} // namespace tq
