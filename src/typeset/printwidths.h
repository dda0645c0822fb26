#pragma once

#include "platform/graphics.h"
#include "state/module1.h"

namespace tq {

// Widths, in whole pixels, of answers as the practice report prints them and of index
// questions as kept with their sums, measured without drawing.  Each routine sets what
// it measures with on `surface` and leaves it so; pass the canvas whose metrics the page
// shares (any Graphics measures alike here, since every surface measures through the
// same fonts).
class PrintWidths {
public:
    // ---- by slot or text ----
    // The model answer of a fraction sum: a whole answer (denominator exactly "1", or a
    // numerator that trims to "0") is its numerator at "Times" 10, with a negative
    // answer's minus, and the trimmed numerator is stored back; otherwise the sign and
    // its gap at 10, then the wider of numerator and denominator at 8.
    static int fractionModelAnswer(Graphics& surface, SumSlot& slot);
    // The pupil's answer to a fraction sum, as typed ("lead/numerator/denominator").
    static int fractionTypedAnswer(Graphics& surface, const QString& typed);
    // The model answer of an index sum (coefficient, then letter "^" index ...), with the
    // allowance after its last index.
    static int indexModelAnswer(Graphics& surface, const QString& modelAnswer);
    // The pupil's answer to an index sum.
    static int indexTypedAnswer(Graphics& surface, const QString& typed);
    // The width of an index question kept with its sum (A1d): the practice report's is
    // stored in slot.A1d and returned; the test paper's is returned for the paper view
    // to keep, and is saved with the paper.
    static int practiceQuestion(Graphics& surface, SumSlot& slot);
    static int paperQuestion(Graphics& surface, const QString& question);

    // ---- by sum number, as the report calls them ----
    // `sum` is the slot measured; each returns the width it measured.
    static int CalYrAnsLen(Graphics& canvas3, const Module1& m, int sum);
    static int L8StdAnsLen(Graphics& canvas2, const Module1& m, int sum);
    static int L8YrAnsLen(Graphics& canvas3, const Module1& m, int sum);
};

} // namespace tq
