#pragma once

#include "generators/getsumsafractions.h"

namespace tq {

class Graphics;
class Module1;
class Random;
struct SumSlot;

// The test paper's fraction sums.  Each named generator draws one sum of its kind from
// `r`, with the same core as the practice sum of that kind, and stores it into slot
// Module1.N the test paper's way: the display copies padded in
// "Times" 14 on `measurer`, the centring offsets dist1 and dist2, the padded answer
// copied into Ans10 and Ans20, and no scalar of Module1 written (no lesson page, no award
// base).  Every fraction field of the slot is emptied first, so a field the kind does not
// write holds nothing of an earlier sum.

void L910Level1Sums1(Module1& m, Graphics& measurer, Random& r); // a/2 + 3a/4, 1/2a – 3/4a
void L910Level1Sums2(Module1& m, Graphics& measurer, Random& r); // two-term numerators
void L910Level1Sums3(Module1& m, Graphics& measurer, Random& r); // two-term denominators
void L910Level2Sums1(Module1& m, Graphics& measurer, Random& r); // products of simple fractions
void L910Level2Sums2(Module1& m, Graphics& measurer, Random& r); // quotients of simple fractions
void L910Level2Sums3(Module1& m, Graphics& measurer, Random& r); // a two-term factor that cancels
void L910Level2Sums4(Module1& m, Graphics& measurer, Random& r); // factors of opposite sign
void L910Level2Sums5(Module1& m, Graphics& measurer, Random& r); // factorised two-term parts

// Empties every field a fraction sum of a test paper writes: question, display copies,
// offsets, letters, model answer and every accepted form.  The caller's fields (topic,
// heights, marks, order) stay.
void ClearTestPaperFractionFields(SumSlot& slot);

// Adds one fraction sum to the test paper in slot Module1.N (1 to 200): the kind chosen
// by Module1.Level as the practice driver chooses it (level 1: the three adding kinds,
// level 2: the five multiplying and dividing kinds, any other level all eight weighted),
// drawn again, kind and all, while its one-line question Q1 repeats that of any earlier
// sum of the paper (slots 1 to N - 1, whatever their topic).  Returns true with
// Module1.Flag 0.  Returns false, with Flag 0 and the slot's fraction fields empty, when
// `maxDraws` draws found no new question or N is outside 1 to 200.
bool GetSums910(Module1& m, Graphics& measurer, Random& r, int maxDraws = kMaxFractionDraws);

} // namespace tq
