/*
 * Draws the letters and numbers of a fraction sum, reduces them and writes them as question,
 * display and answer text into a FractionSum. All reducing goes through ReduceByTrialDivision,
 * whose callers differ in the start they give it. The question writers read Q, so the operator
 * must be in place before CopyStoredFractions or ArrangeQuestion runs.
 */
#include "generators/fractionsumframe.h"

#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"

#include <cstdlib>
#include <utility>

namespace tq::fractionframe {

namespace {

bool IsSkippedLetter(int code) { return code == 'e' || code == 'l' || code == 'o'; }

// The test for 0 comes first because a remainder by 0 is undefined.
bool Divides(int divisor, int value) { return divisor != 0 && value % divisor == 0; }

} // namespace

int DrawLetterCode(Random& r) {
    int code = r.InRange(97, 122);
    // One step is enough, as no two skipped letters are neighbours.
    if (IsSkippedLetter(code))
        ++code;
    return code;
}

LetterTriple DrawLetterTriple(Random& r) {
    LetterTriple t;
    t.l1 = DrawLetterCode(r);
    if (t.l1 < 121) {
        t.l2 = t.l1 + 1;
        t.l3 = t.l1 + 2;
        // A skipped second letter moves the third along with it: k would give l and m, and becomes
        // k, m, n.
        if (IsSkippedLetter(t.l2)) {
            t.l2 = t.l1 + 2;
            t.l3 = t.l1 + 3;
        }
    } else {
        t.l1 = 'x';
        t.l2 = 'y';
        t.l3 = 'z';
    }
    if (IsSkippedLetter(t.l3))
        ++t.l3;
    return t;
}

QString DrawSumLetter(FractionSum& s, Random& r) {
    s.Vr1 = Chr(DrawLetterCode(r));
    return s.Vr1;
}

bool DrawOperator(FractionSum& s, Random& r, const QString& first, const QString& second) {
    const bool chosen = r.InRange(1, 2) == 1;
    s.Q = chosen ? first : second;
    return chosen;
}

void DrawProperFraction(Random& r, int& num, int& den, bool denominatorFirst) {
    if (denominatorFirst) {
        den = r.InRange(2, 12);
        num = r.InRange(1, 12);
    } else {
        num = r.InRange(1, 12);
        den = r.InRange(2, 12);
    }
    // Draws of 12 over 2 become 2/12, and 7 over 7 becomes 7/8; the result need not be in lowest
    // terms.
    if (den < num)
        std::swap(num, den);
    if (num == den)
        ++den;
}

TermsAndNumber DrawTermsAndNumber(Random& r, int numberMax, int constantMax) {
    TermsAndNumber t;
    t.coefficient = r.InRange(1, 12);
    t.number = r.InRange(2, numberMax);
    t.constant = r.InRange(1, constantMax);
    if (t.constant == t.coefficient && t.coefficient == t.number)
        ++t.constant;
    return t;
}

void ReduceTwoTermFraction(Random& r, int& coefficient, int& constant, int& number) {
    // The number must not be 0 here. 6x + 4 over 2 would cancel to a whole expression, so it
    // becomes 6x + 5 over 2.
    if (coefficient % number == 0 && constant % number == 0)
        ++constant;
    int least = coefficient < constant ? coefficient : constant;
    if (number < least)
        least = number;
    ReduceByTrialDivision({&coefficient, &constant, &number}, least);
    // The sign comes last: a negative constant would be the smallest of the three, and a start
    // below 2 ends the division at once.
    if (r.InRange(0, 1) == 0)
        constant = -constant;
}

int ReduceByTrialDivision(std::initializer_list<int*> group, int start) {
    int taken = 1;
    // Each divisor is tried once. 12 and 18 from 12 lose 6 and become 2 and 3, but a start below
    // the greatest common divisor can leave a factor: 8 and 8 from 2 become 4 and 4.
    for (int t = start; t >= 2; --t) {
        bool all = true;
        for (const int* v : group) {
            if (!Divides(t, *v)) {
                all = false;
                break;
            }
        }
        if (!all)
            continue;
        for (int* v : group)
            *v /= t;
        taken *= t;
    }
    return taken;
}

void CancelByTrialDivision(int& pn, int& pd) {
    // Sizes are compared so that -6 and 9 start at 6 and become -2 and 3. A 0 in the pair gives a
    // start of 0 and leaves both unchanged.
    const int n = std::abs(pn) < std::abs(pd) ? std::abs(pn) : std::abs(pd);
    ReduceByTrialDivision({&pn, &pd}, n);
}

QString TermText(int coefficient, const QString& letters) {
    if (letters.isEmpty())
        return Str(coefficient);
    if (coefficient == 1)
        return letters;
    return Str(coefficient) + letters;
}

QString TwoTermText(int coefficient, const QString& letter, int constant) {
    QString t = TermText(coefficient, letter);
    t += constant < 0 ? QStringLiteral(" - ") + Str(-constant) : QStringLiteral(" + ") + Str(constant);
    return t;
}

QString NoBlanks(const QString& s) { return ReplaceAll(s, QStringLiteral(" "), QString()); }

QString Respaced(const QString& s) {
    return ReplaceAll(s, QStringLiteral("-"), QStringLiteral(" - "));
}

void PadToWidth(QString& top, const QString& bottom, Graphics& measurer) {
    double topWidth = measurer.StringWidth(top);
    const int bottomWidth = ToInteger(measurer.StringWidth(bottom));
    while (ToInteger(topWidth) < bottomWidth) {
        const QString wider = QStringLiteral(" ") + top + QStringLiteral(" ");
        const double widerWidth = measurer.StringWidth(wider);
        // The negated test also ends the loop when a width is not a number.
        if (!(widerWidth > topWidth))
            break;
        top = wider;
        topWidth = widerWidth;
    }
}

void CopyStoredFractions(FractionSum& s) {
    s.Af1 = s.As1;
    s.Af2 = s.As2;
    s.Cf1 = s.Cs1;
    s.Cf2 = s.Cs2;
    s.Q1 = s.As1 + QStringLiteral("/") + s.As2 + s.Q + s.Cs1 + QStringLiteral("/") + s.Cs2;
}

void WriteFirstAnswer(FractionSum& s) {
    const QString slash = QStringLiteral("/");
    // Over 1, tq1 is not used. In a fraction it gets a slash of its own: "-", "3" and "4" give
    // "-/3/4".
    if (s.Ans22 == QStringLiteral("1"))
        s.An1 = s.Ans11;
    else if (s.Ans11 == QStringLiteral("0"))
        s.An1 = QStringLiteral("0");
    else if (!s.tq1.isEmpty())
        s.An1 = s.tq1 + slash + s.Ans11 + slash + s.Ans22;
    else
        s.An1 = s.Ans11 + slash + s.Ans22;
    s.An1 = NoBlanks(s.An1);
}

void ArrangeQuestion(FractionSum& s, Random& r) {
    const int order = r.InRange(0, 1);
    // Any operator but kTimes is handled as a division. Both orders keep the answer: stored 2/3
    // and 4/5 are shown as 2/3 divided by 5/4 or as 4/5 divided by 3/2, each 8/15.
    if (s.Q == kTimes) {
        if (order == 0) {
            s.Af1 = s.As1;
            s.Af2 = s.As2;
            s.Cf1 = s.Cs1;
            s.Cf2 = s.Cs2;
        } else {
            s.Af1 = s.Cs1;
            s.Af2 = s.Cs2;
            s.Cf1 = s.As1;
            s.Cf2 = s.As2;
        }
    } else if (order == 0) {
        s.Af1 = s.As1;
        s.Af2 = s.As2;
        s.Cf1 = s.Cs2;
        s.Cf2 = s.Cs1;
    } else {
        s.Af1 = s.Cs1;
        s.Af2 = s.Cs2;
        s.Cf1 = s.As2;
        s.Cf2 = s.As1;
    }
    s.Q1 = s.Af1 + QStringLiteral("/") + s.Af2 + s.Q + s.Cf1 + QStringLiteral("/") + s.Cf2;
}

} // namespace tq::fractionframe
