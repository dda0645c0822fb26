#pragma once

#include <QString>

namespace tq {

class Graphics;
class Module1;
struct SumSlot;

// One algebraic-fraction sum as a generator's core draws it, before anything is measured:
// the question's stored parts and display copies, the letters, the model answer and its
// accepted spellings, and the lesson page code.  The fields carry the names of the slot
// fields they are stored in.
struct FractionSum {
    QString Q;                  // the operator: "+", "–", "x" or "÷"
    QString Q1;                 // the question on one line, the repeat rule's key
    QString As1, As2, Cs1, Cs2; // the two stored fractions
    QString Af1, Af2, Cf1, Cf2; // the two fractions as shown, not yet padded
    QString Vr1, Vr2, Vr3;      // the letters of the sum
    QString Ans11, Ans22;       // the model answer's numerator and denominator
    QString tq1;                // a sign or a whole part before the model answer
    QString An1, An2, An3, An4, An5, An6, An7, An8; // accepted spellings, no blanks
    int code = 0;               // the lesson page Help Me opens

    // Accepted spellings An1..An8 by number (1..8).
    QString& An(int k);
    const QString& An(int k) const;
};

// How a stored fraction sum is padded for display: every numerator narrower than its
// denominator gains blank pairs, the question's in "Times" 14; the model answer's in the
// answer font.  A test paper also keeps its denominators' centring offsets (dist1, dist2)
// and a copy of the padded answer (Ans10, Ans20).
struct FractionPaddingStyle {
    QString answerFont;
    int answerSize = 12;
    bool testPaper = false;

    static FractionPaddingStyle Practice() { return {QStringLiteral("Helvetica"), 12, false}; }
    static FractionPaddingStyle TestPaper() { return {QStringLiteral("Times"), 14, true}; }
    // The test paper's kinds whose answers are two-term texts over factored or numeric
    // denominators keep the answer in the answer key's own font.
    static FractionPaddingStyle TestPaperHelveticaAnswer() {
        return {QStringLiteral("Helvetica"), 12, true};
    }
};

// Writes `sum` into `slot`: every fraction field, the display copies padded with blanks
// as `style` says, measured on `measurer` (left in the answer font, upright, not bold).
// Fields the sum leaves empty are emptied, so nothing of an earlier draw stays behind.
void StoreFractionSum(SumSlot& slot, const FractionSum& sum, Graphics& measurer,
                      const FractionPaddingStyle& style);

// The practice store: `sum` into slot Module1.N with practice padding, and its lesson page
// into Module1.w.
void StorePracticeFractionSum(Module1& m, const FractionSum& sum, Graphics& measurer);

// The test-paper store: `sum` into slot Module1.N with test-paper padding (the answer in
// the style's font); no scalar of Module1 is written.
void StoreTestPaperFractionSum(Module1& m, const FractionSum& sum, Graphics& measurer,
                               const FractionPaddingStyle& style = FractionPaddingStyle::TestPaper());

} // namespace tq
