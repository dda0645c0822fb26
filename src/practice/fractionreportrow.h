#pragma once

#include <QString>

namespace tq {

class Module1;
class ReportPage;

// The row of a fraction sum on the practice report: the question as two stacked
// fractions (each numerator underlined, the underline being the bar) with the operator
// between them, then "= " and the model answer (a plain number, or a stacked fraction
// with its sign), "Your ans: " and the typed answer with its fraction stacked, and the
// tick or cross.  An answer part that does not fit moves to a further line, 18 lower,
// at x 70.  Numerators are widened with blanks to span their denominators as they are
// set; the sum itself is left as it is.
class FractionReportRow {
public:
    // The row of sum m.count.
    static void print(ReportPage& page, Module1& m);

    static constexpr int QuestionX = 60;
    static constexpr int MovedX = 70;
    static constexpr int LineStep = 18;
    static constexpr int NumeratorRise = 4;  // numerator baseline above the row's
    static constexpr int DenominatorDrop = 4;
    static constexpr int EqualsBefore = 10;  // "= " starts this far left of the answer
    static constexpr int LabelBefore = 43;   // "Your ans: " likewise
    static constexpr int MarkGap = 10;
};

} // namespace tq
