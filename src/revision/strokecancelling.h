#pragma once

#include "lessons/pagebehaviour.h"

namespace tq {

// The cancelling strokes of the revision page on subtracting indices: once an example's
// quotient is written out as a fraction of single factors, its timer strikes out the
// common factors pair by pair, a numerator stroke and 300 ms later a denominator stroke,
// 1000 ms between pairs, and in a tick of its own shows the result and gives Continue
// back.  The progress is read from which strokes are visible; no counter keeps it.
class StrokeCancelling : public PageBehaviour {
public:
    explicit StrokeCancelling(PageWindow& page);

    static PageBehaviourKind kind();

    static constexpr int PairWait = 1000;
    static constexpr int StrokeWait = 300;

    struct Example;

private:
    void Timer1_Action();
    void Timer2_Action();
    void StartTimer1();
    void StartTimer2();

    void tick(const Example& example);
};

} // namespace tq
