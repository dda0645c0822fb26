#pragma once

#include "lessons/pagebehaviour.h"
#include "platform/sprite.h"

#include <array>

namespace tq {

// The page of gains and losses that add up (+4a + 2a, -3a - 2a, +3a + 2b + a,
// -3a - 2b - 2a): each example's Continue first runs the join, in which the tiles of the
// later terms rise with their label into the row of the first, then the count, in which a
// dog walks along the row and a running total counts each tile it reaches (like terms
// first, then a second dog for the unlike ones), then writes the answer and shows the
// explanation a group at a time.  Each press reads where its example stands from the
// stage, the answer's text and what is visible; the button reads "Wait" while a run goes.
class TileCounting : public PageBehaviour {
public:
    explicit TileCounting(PageWindow& page);

    static PageBehaviourKind kind();

    struct Example;

private:
    friend class StateProbe; // the tests' reads

    void SpriteSurface1_Open();
    void SpriteSurface2_Open();
    void SpriteSurface3_Open();
    void SpriteSurface4_Open();
    void SpriteSurface1_NextFrame();
    void SpriteSurface2_NextFrame();
    void SpriteSurface3_NextFrame();
    void SpriteSurface4_NextFrame();
    void PushButton1_MouseEnter();
    void PushButton2_MouseEnter();
    void PushButton3_MouseEnter();
    void PushButton4_MouseEnter();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();

    void open(const Example& example);
    void dim(const Example& example);
    void press(const Example& example);
    void frame(const Example& example);
    // The next join's tiles and label, as the press or the frame that begins it makes them.
    void layJoin(const Example& example, std::size_t join);
    // One frame of the join run and of a count run; true when the run ends in it.
    bool joinFrame(const Example& example);
    bool countFrame(const Example& example);
    Sprite& tile(const Example& example, int index);

    std::array<Sprite, 7> PSprite; // the tiles of Examples 1 to 3, from index 1
    std::array<Sprite, 8> NSprite; // the tiles of Example 4, from index 1
    Sprite HSprite;                // the dog
    std::array<Sprite, 3> DSprite; // element 1: the running total
    Sprite NoSprite;               // the label that rides with the joining tiles
    int z = 0;                     // the stage of the example under way
};

} // namespace tq
