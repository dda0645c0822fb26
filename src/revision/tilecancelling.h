#pragma once

#include "lessons/pagebehaviour.h"
#include "platform/sprite.h"
#include "revision/tilecancelrun.h"

#include <array>

namespace tq {

class SpriteSurface;

// The page of gains and losses that cancel (+4a - 6a, -2a + 5a + b): each example's
// Continue lays out the terms as tiles on a still picture, then runs the moving picture
// in which the tiles that meet cancel in a burst, then writes the answer and shows the
// explanation a group at a time.  The page keeps no step counter: each press reads where
// its example stands from the stage, the answer's text and what is visible.
class TileCancelling : public PageBehaviour {
public:
    explicit TileCancelling(PageWindow& page);

    static PageBehaviourKind kind();

    struct Example;

private:
    friend class StateProbe; // the tests' reads

    void PushButton1_Action();
    void PushButton2_Action();
    void SpriteSurface1_Open();
    void SpriteSurface2_Open();
    void SpriteSurface3_Open();
    void SpriteSurface4_Open();
    void SpriteSurface1_NextFrame();
    void SpriteSurface2_NextFrame();
    void SpriteSurface3_NextFrame();
    void SpriteSurface4_NextFrame();
    void SpriteSurface2_Collision(const Sprite& first, const Sprite& second);
    void SpriteSurface4_Collision(const Sprite& first, const Sprite& second);

    void press(const Example& example);
    void layStill(const Example& example);
    void layMoving(const Example& example);
    void stillFrame(const Example& example);
    void movingFrame(const Example& example);
    TileCancelRun::Roles roles(const Example& example) const;
    void setWhiteBackdrop(const QString& surface);

    std::array<Sprite, 7> PSprite; // gain tiles, from index 1
    std::array<Sprite, 7> NSprite; // loss tiles, from index 1
    Sprite BSprite;                // the banner of the burst
    int z = 0;                     // 0 none, 1 still, 2 rising, 3 bursting, 4 over
};

} // namespace tq
