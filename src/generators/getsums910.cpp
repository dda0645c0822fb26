#include "generators/getsums910.h"

#include "generators/fractionsum.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
#include "generators/norepeatdraw.h"
#include "platform/randomsource.h"
#include "state/module1.h"

namespace tq {

namespace {

using Core = FractionSum (*)(Random&);

// One kind of the test paper: its core and the font its answer is padded in.  The kinds
// whose answers are two-term texts over factored denominators pad the answer in
// "Helvetica" 12, the others in "Times" 14 like the question.
struct TestPaperKind {
    Core core;
    bool helveticaAnswer;
};

constexpr TestPaperKind kKinds[] = {
    {&DrawLevel1Sum1, false}, {&DrawLevel1Sum2, false}, {&DrawLevel1Sum3, true},
    {&DrawLevel2Sum1, false}, {&DrawLevel2Sum2, false}, {&DrawLevel2Sum3, true},
    {&DrawLevel2Sum4, false}, {&DrawLevel2Sum5, true},
};

// Draws one sum of kind `kind` (1 to 8) from `r` into slot N, emptied first.
void DrawTestPaperKind(Module1& m, Graphics& measurer, Random& r, int kind) {
    const TestPaperKind& k = kKinds[kind - 1];
    ClearTestPaperFractionFields(m.slot(m.N));
    StoreTestPaperFractionSum(m, k.core(r), measurer,
                              k.helveticaAnswer ? FractionPaddingStyle::TestPaperHelveticaAnswer()
                                                : FractionPaddingStyle::TestPaper());
}

} // namespace

void ClearTestPaperFractionFields(SumSlot& s) {
    for (QString* field : {&s.Q, &s.Q1, &s.tq1, &s.As1, &s.As2, &s.Cs1, &s.Cs2, &s.Af1, &s.Af2,
                           &s.Cf1, &s.Cf2, &s.Vr1, &s.Vr2, &s.Vr3, &s.Ans11, &s.Ans22, &s.Ans10,
                           &s.Ans20})
        field->clear();
    for (int k = 1; k <= 8; ++k)
        s.An(k).clear();
    s.dist1 = 0;
    s.dist2 = 0;
}

void L910Level1Sums1(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 1);
}

void L910Level1Sums2(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 2);
}

void L910Level1Sums3(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 3);
}

void L910Level2Sums1(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 4);
}

void L910Level2Sums2(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 5);
}

void L910Level2Sums3(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 6);
}

void L910Level2Sums4(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 7);
}

void L910Level2Sums5(Module1& m, Graphics& measurer, Random& r) {
    DrawTestPaperKind(m, measurer, r, 8);
}


bool GetSums910(Module1& m, Graphics& measurer, Random& r, int maxDraws) {
    m.Flag = 0;
    if (m.N < 1 || m.N > Module1::MaxSlot)
        return false;
    // Each draw chooses the kind afresh, so a repeated question may give way to a sum of
    // another kind of the same level.
    using Store = void (*)(Module1&, Graphics&, Random&);
    static constexpr Store kinds[] = {&L910Level1Sums1, &L910Level1Sums2, &L910Level1Sums3,
                                      &L910Level2Sums1, &L910Level2Sums2, &L910Level2Sums3,
                                      &L910Level2Sums4, &L910Level2Sums5};
    const auto drawOnce = [&] { kinds[FractionKindDraw(m.Level, r) - 1](m, measurer, r); };
    // The paper's questions are compared whatever their topic: an index sum keeps its
    // question in Q1 too.  Bounded, so that a paper whose sums have run out is told so
    // instead of hanging the editor.
    const bool fresh = drawUntilNew(m, drawOnce, maxDraws, RejectedPieces::MarkersAndPowers,
                                    &SumSlot::Q1);
    m.Flag = 0;
    if (!fresh)
        ClearTestPaperFractionFields(m.slot(m.N));
    return fresh;
}

} // namespace tq
