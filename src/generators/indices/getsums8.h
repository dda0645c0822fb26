#pragma once

#include "generators/indices/getsumsindices.h"

namespace tq {

class Module1;
class Random;
struct SumSlot;

// The test paper's index sums.  Each named generator draws one sum of its kind from `r`,
// with the same core as the practice sum of that kind, and stores the question into slot Module1.N's Q and the model answer, in its one canonical
// spelling, into the slot's Ans10; no lesson page and no award base are written.  The
// generators whose signs follow the topic read Module1.NveIndices; the two
// negative-index kinds always draw their signs.  Every question and answer field of the
// slot is emptied first, so no accepted form of an earlier sum stays behind.
void L8Case1SumsT(Module1& m, Random& r);
void L8Case2SumsT(Module1& m, Random& r);
void L8Case3SumsT(Module1& m, Random& r);
void L8Case4SumsT(Module1& m, Random& r);
void L8Case5SumsT(Module1& m, Random& r);
void L8Case6SumsT(Module1& m, Random& r);
// Writes a divisor's outer power of 1 as the power sign alone, (m^9)^, so the question
// ends in ")^"; the practice window writes it as the closed bracket alone.
void L8Case3NegSumsT(Module1& m, Random& r);
void L8Case6NegSumsT(Module1& m, Random& r);

// Empties the question and every answer field an index sum of a test paper could leave:
// Q, Q1, Ans10, Ans20 and the accepted forms An1 to An8.  The caller's fields (topic,
// heights, marks, order) stay.
void ClearTestPaperIndexFields(SumSlot& slot);

// Adds one index sum to the test paper in slot Module1.N (1 to 200): the generator chosen
// by Module1.Level (level 3: a kind drawn from 1 to 25, the negative-index kinds only
// when Module1.NveIndices is 1), drawn again, kind and all, while its question equals the
// question of any earlier sum of the paper (slots 1 to N - 1, whatever their topic); then
// Q1 is set to the question.  Returns true with Module1.Flag 0.  Returns false, with Flag
// 0 and slot N's index fields empty, for a level other than 1 to 3, a slot outside 1 to
// 200, or when `maxDraws` draws found no new question.
bool GetSums8(Module1& m, Random& r, int maxDraws = kMaxIndexDraws);

} // namespace tq
