#pragma once

#include "lessons/pagebehaviour.h"
#include "platform/sprite.h"

namespace tq {

// The counting hop of the revision pages on adding and multiplying indices: a dog hops
// 30 pixels a frame along the strip under an example's row of factors while the index of
// the result counts the hops in red; when the count reaches the number of factors the
// strip stops, the result "=  a" shows with the count as its index, the index takes the
// size of the page's other indices and Continue is given back.  Each page has two strips
// (one per example), which differ only in their row of the hop table.
class CountingHop : public PageBehaviour {
public:
    explicit CountingHop(PageWindow& page);

    static PageBehaviourKind kind();

    // One strip's values.  A run has (hopLimit - 1) hop frames and then one stop frame.
    struct Strip {
        const char* surface;
        int startX;
        int hopLimit;
        const char* indexText;
        const char* resultText;
        const char* alsoShown; // "" for nothing
    };

    // The frame interval of every run, in ticks of the program's clock.
    static constexpr int RunFrameSpeed = 40;
    static constexpr int Hop = 30;
    static constexpr int CountedSize = 14;

private:
    friend class StateProbe; // the tests' reads

    void SpriteSurface1_Open();
    void SpriteSurface2_Open();
    void SpriteSurface1_NextFrame();
    void SpriteSurface2_NextFrame();
    void StartExample1();
    void StartExample2();
    void EndReveal();

    const Strip& strip(int example) const;
    void start(int example);
    void frame(int example);

    Sprite HSprite;  // the hopper of the run last started
    int z = 0;       // 2 while a run may hop; 0 when built and after the last step
    int Counter = 0; // the count the next hop frame shows
};

} // namespace tq
