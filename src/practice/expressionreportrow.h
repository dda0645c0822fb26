#pragma once

#include <QString>

namespace tq {

class Module1;
class ReportPage;
struct SumSlot;

// The row of an expression sum on a printed report: the question in italics with its
// multiplication signs and raised indices put into the gaps of its display text, then
// "= " and the model answer, "Your ans: " and the typed answer, each with raised indices,
// and the tick or cross.  An answer's index wider than the gap its display text leaves
// for it pushes what follows it on the row right (GapTypesetter), and the answer is
// measured as it prints.  An answer that would run into the next column or past the
// right margin moves to a further line, 14 lower, at x 70.  The printed offsets of the
// gaps are stored in the slot.
class ExpressionReportRow {
public:
    static void print(ReportPage& page, SumSlot& slot, const QString& markFont);

    // The answer columns of a report of expression rows, from the widest question and
    // the widest model answer (as printed) of slots 1 to m.N in "Times" 10: the model
    // answers 70 right of the questions, the typed answers 30 right of the model answers.
    static void columns(ReportPage& page, const Module1& m);

    static constexpr int QuestionX = 60;
    static constexpr int MovedX = 70;
    static constexpr int LineStep = 14;
    static constexpr int IndexRise = 2;
    static constexpr int EqualsWidth = 8;     // "= " before the model answer, not measured
    static constexpr int LabelWidth = 41;     // "Your ans: "
    static constexpr int MarkGap = 50;
};

} // namespace tq
