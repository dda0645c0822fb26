/*
 * Moves the page's sprites through a cancelling run: frameStep advances the rise, and
 * collisionStep sets the shared stage to 3, which makes later frames play the burst.
 */
#include "revision/tilecancelrun.h"

#include "platform/spritesurface.h"
#include "revision/picturecycle.h"

namespace tq {

bool TileCancelRun::frameStep(SpriteSurface& surface, const Roles& roles, int& stage,
                              Sprite& bannerSprite) {
    bool finished = false;
    // The lead's Y is read before the move, so a lead at 1 reaches 0 in this frame and finishes in
    // the next.
    if (roles.lead.Y() > 0) {
        for (Sprite tile : roles.rising)
            tile.SetY(tile.Y() - 1);
    } else if (roles.lead.Y() == 0) {
        stage = 4;
        surface.Stop();
        finished = true;
    }

    // The finish above has already set stage 4, so its frame skips the burst.
    if (stage == 3) {
        // Storing the new banner releases the old one, which leaves the surface with it.
        bannerSprite = surface.NewSprite(roles.banner(), roles.bannerAt.x(), roles.bannerAt.y());
        for (Sprite tile : roles.cancelling)
            PictureCycle::explosion().step(tile);
    }

    if (roles.cancelling.front().Y() == 0) {
        for (Sprite tile : roles.cancelling)
            tile.Close();
    }
    return finished;
}

void TileCancelRun::collisionStep(const Roles& roles, int& stage) {
    stage = 3;
    for (Sprite tile : roles.standing)
        tile.Close();
    // With Lift at 10, a tile at 30 jumps to 20.
    for (Sprite tile : roles.cancelling)
        tile.SetY(tile.Y() - Lift);
    for (Sprite tile : roles.cancelling)
        tile.SetImage(PictureCycle::explosion().first());
}

} // namespace tq
