#pragma once

// What the three expression generators share: where a sum is written, the number-range
// ladders, the signed coefficient draw and the spelling of terms and answers.  The
// practice generators and the test-paper generators are built from the same pieces; what
// differs between them (where the answers go, which ranges and kinds are drawn) is passed
// in by the caller.

#include <QString>

#include <span>

namespace tq {

class Module1;
class Random;

// The two families of expression sums: the practice window's and the test paper's.
// They are the same sums but for a few spellings and one coin, which the kinds look up
// here.
enum class ExprSumStyle { Practice, TestPaper };

// The working values of one expression sum while its kind is drawn and written: the
// drawn doubles, their rounded and signed whole numbers, the term texts and the answer's
// coefficients and pieces.  They live only as long as one draw.
struct ExpressionWork {
    double e = 0.0, f = 0.0, g = 0.0, j = 0.0, k = 0.0;
    double h = 0.0; // the latest coin
    double d = 0.0; // the band or kind draw, and a coin of some kinds
    double b2 = 0.0;
    int e1 = 0, f1 = 0, g1 = 0, j1 = 0, k1 = 0;
    int d1 = 0; // the kind or band
    int b = 0, c = 0, x = 0, x1 = 0;
    QString es, fs, gs, js, ks;
    int A = 0, A1 = 0;
    QString A2, A0;
};

// One expression sum as a core draws it: the question as written (before the driver's
// respacing), its two accepted answers and the lesson page.  A code of 0 leaves the lesson
// page as it was (the test paper's three-x-term kind).
struct ExpressionSum {
    QString question;
    QString answer1;
    QString answer2;
    int code = 0;
    ExprSumStyle style = ExprSumStyle::Practice;
    ExpressionWork work; // the numbers and texts it was drawn from


    bool testPaper() const { return style == ExprSumStyle::TestPaper; }
};

// The practice store: the question into slot Module1.N's Q, the answers into
// Module1.Ans1/Ans2 (practice keeps the current sum's answers there) and the lesson page
// into Module1.w.
void StorePracticeExpressionSum(Module1& m, const ExpressionSum& sum);
// The test-paper store: the question into slot N's Q, the answers with the sum, into the
// slot's Ans10/Ans20, and the lesson page into Module1.w.
void StoreTestPaperExpressionSum(Module1& m, const ExpressionSum& sum);

// One draw, r.Rnd() × span + base: a double that rounds to a whole number from base to
// base + span.
struct DrawSpan {
    int span = 0;
    int base = 0;

    double draw(Random& r) const;
};

// A rung applies when the sum number and the running percentage both exceed its
// thresholds (strictly).
struct LadderRung {
    int sumsAbove = 0;
    double scoreAbove = 0.0;
    DrawSpan e, f;
};

// The number ranges of a practice level, widening with the sum number and the score.
struct PracticeLadder {
    DrawSpan easyE, easyF;
    std::span<const LadderRung> rungs; // tried in order, the first that applies wins
    DrawSpan startE, startF;           // when no rung applies

    struct Choice {
        DrawSpan e, f;
    };
    Choice select(bool easy, int N, double score1) const;
};

// Rounds `raw`, then a fresh coin kept in `coin` makes it negative when below 0.5.
int signedCoefficientDraw(Random& r, double raw, double& coin);

// A coin: one fresh r.Rnd() draw kept in `coin`; true when it falls below 0.5.
bool coinBelowHalf(Random& r, double& coin);
// The same coin read the other way: true when it lands above 0.5.
bool coinAboveHalf(Random& r, double& coin);

// A fresh draw rounded to the nearest whole number, for the numbers that live only as
// whole numbers.
int roundDraw(Random& r, int span, int base);
// `raw` rounded to the nearest whole number (halves away from zero), as an int.
int roundToInt(double raw);

// The coefficient as the program writes whole numbers, then the letter part: 7y, -12x^2.
QString termText(int coefficient, const QString& letters);
// A negative term that does not stand first is written in round brackets.
QString bracketedNegative(int coefficient, const QString& text);

// An answer term that can stand on either side of another: "+x", "", "-x", "+5x", "-5x".
QString signedAnswerPiece(int coefficient, const QString& letters);
// A bare number as an answer term: "", "+7", "-7" (1 is "+1").
QString signedAnswerNumber(int value);
// A one-term answer: "0", "x", "-x", "5x", "-5x".
QString singleAnswerTerm(int coefficient, const QString& letters);

// Both answers of a two-term result whose terms are already spelled as pieces: "0" when
// both are empty, otherwise the two pieces in both orders.
void writeTwoTermAnswers(ExpressionSum& target, const QString& first,
                         const QString& second);

// Nudges a pair that stands side by side so that it shares fewer small factors: both
// even -> x + 1; then the first of the chain divisors that divides both raises y (by 2
// for 3 and 5, by 1 for 7 and 11).  Each test looks once, on the values as they stand.
enum class NudgeChain { Full, WithoutEleven, ThreeOnly };
void factorNudge(int& x, int& y, NudgeChain chain = NudgeChain::Full);
bool bothDivisibleBy(int x, int y, int n);

} // namespace tq
