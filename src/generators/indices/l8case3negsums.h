#pragma once

#include "generators/indices/indexsumrules.h"

namespace tq {

class Module1;
class Random;

// Level 3 of "Indices (with Negative)" only: a product of two or three bracketed powers
// or a quotient of two, with negative inner and outer indices
// (2(3y^3)^3 x (z^-6)^4 x 112(2y^9)^-4, 15(5f^5)^-2 ÷ 3(5f^8)^-1).  Lesson code 313 for a
// product of two, 314 for a product of three, 315 for a quotient.
//
// How a divisor's outer power of 1 is written: the practice window shows the bracket
// closed with nothing after it, (m^9); a test paper writes the power sign with no index
// after it, (m^9)^, so that such a question ends in ")^".  Every reader of a question
// sets an empty index as nothing.
enum class OuterPowerOne { Omitted, SignOnly };
IndexSum DrawL8Case3NegSum(Random& r, OuterPowerOne powerOne = OuterPowerOne::Omitted);

// The practice generator: draws from `r`, reads Module1.N, writes slot N's Q and An1
// and Module1.w.
void L8Case3NegSums(Module1& m, Random& r);

} // namespace tq
