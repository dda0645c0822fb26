#pragma once

#include "generators/fractionsum.h"

#include <QString>

#include <initializer_list>

namespace tq {

class Graphics;
class Random;

// The pieces every fraction-sum generator shares: the letter draw, trial-division
// reduction, the spelling helpers, the display arrangement and the padding of the stacked
// display copies.  Generators call these in the order their own steps give, so that a
// scripted random source replays a sum draw for draw.
namespace fractionframe {

// The en dash that stands for "minus" between the two fractions of a question.
inline const QString kMinusOperator = QStringLiteral("\u2013");
inline const QString kTimes = QStringLiteral("x");
inline const QString kDivide = QStringLiteral("\u00f7");

// One letter code from 97 to 122 with e, l and o moved on to f, m and p: those three
// letters are too easily misread in an answer.
int DrawLetterCode(Random& r);

// Three consecutive letter codes for the sums that use up to three letters, skipping
// e, l and o; a first letter of y or z gives x, y, z.
struct LetterTriple {
    int l1 = 0, l2 = 0, l3 = 0;
};
LetterTriple DrawLetterTriple(Random& r);

// The sum's one letter, drawn and kept in Vr1.
QString DrawSumLetter(FractionSum& s, Random& r);

// One draw, 1 or 2, puts `first` or `second` in Q; true when it chose `first`.
bool DrawOperator(FractionSum& s, Random& r, const QString& first, const QString& second);

// A proper fraction from a numerator draw 1 to 12 and a denominator draw 2 to 12, the
// denominator drawn first when `denominatorFirst`: the smaller goes on top, and a pair
// that came out equal becomes n over n + 1.
void DrawProperFraction(Random& r, int& num, int& den, bool denominatorFirst = false);

// The numbers of a two-term expression coefficient·x + constant and of the number that
// stands with it, drawn in this order: the coefficient 1 to 12, the number 2 to
// `numberMax`, the constant 1 to `constantMax`.  A constant equal to both others moves on
// by one.
struct TermsAndNumber {
    int coefficient = 0;
    int number = 0;
    int constant = 0;
};
TermsAndNumber DrawTermsAndNumber(Random& r, int numberMax, int constantMax);

// A fraction of a two-term expression coefficient·x + constant and a number, either way
// up, all three positive: a number that divides both terms moves the constant on by one,
// the three are put in lowest terms, and then a draw of 0 (from 0 to 1) makes the constant
// negative.
void ReduceTwoTermFraction(Random& r, int& coefficient, int& constant, int& number);

// Trial division: a divisor runs from `start` down to 2; whenever it divides every number
// of the group exactly, each is replaced by its quotient.  Started at or above the
// greatest common divisor this leaves the group in lowest terms.  Returns the product of
// the divisors taken out.
int ReduceByTrialDivision(std::initializer_list<int*> group, int start);

// The product frame's cancelling of a pair: starts at the smaller size (the second on a
// tie) and divides both by their greatest common divisor, signs kept.
void CancelByTrialDivision(int& pn, int& pd);

// A term: coefficient followed by letters, the coefficient 1 left out before letters and
// kept when there are none.
QString TermText(int coefficient, const QString& letters);

// A two-term text "[p]x + q" or "[p]x - q" with one blank either side of the sign.
QString TwoTermText(int coefficient, const QString& letter, int constant);

// Every blank removed: accepted answers are compared with a typed answer that has none.
QString NoBlanks(const QString& s);

// "-" between two blanks, as display texts write a minus between terms.
QString Respaced(const QString& s);

// Pads `top` with one blank on each side at a time while it measures narrower than
// `bottom` in the measurer's current font (widths truncated to whole pixels).  Stops if a
// pass gains no width at all, which would otherwise never end.
void PadToWidth(QString& top, const QString& bottom, Graphics& measurer);

// The stored fractions shown as they stand: Af1/Af2 and Cf1/Cf2 copied from As1/As2 and
// Cs1/Cs2 (before any padding), and Q1 written from them.
void CopyStoredFractions(FractionSum& s);

// The first accepted answer of the product frame from tq1, Ans11 and Ans22, with no
// blanks: Ans11 alone over 1, "0" for a zero numerator, else the fraction with tq1 (a sign
// or a whole part) in front.
void WriteFirstAnswer(FractionSum& s);

// The product frame's display arrangement: an order draw chooses which stored fraction is
// shown first, and for a division the fraction shown second is the other stored one turned
// over.  Writes Af1, Af2, Cf1, Cf2 and Q1 (before any padding).
void ArrangeQuestion(FractionSum& s, Random& r);

} // namespace fractionframe
} // namespace tq
