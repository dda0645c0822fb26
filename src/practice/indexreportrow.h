#pragma once

#include <QString>

namespace tq {

class Graphics;
class Module1;
class ReportPage;

// The row of an index sum on the practice report: the question with its indices raised
// and smaller, then "= " and the model answer, "Your ans: " and the typed answer set the
// same way, and the tick or cross.  An answer part that does not fit moves to a further
// line, 18 lower, at x 70.
//
// Both answers are set by the raised-index typesetter in the very layouts their widths
// are measured in (IndexLayout::ReportModelAnswer and ReportTypedAnswer), so an index is
// printed with every digit typed, however many, and each answer is measured as it is
// printed.
class IndexReportRow {
public:
    // The row of sum m.count.
    static void print(ReportPage& page, Module1& m);

    // How wide the row prints the question of sum `slot`, measured on `page` (the printer
    // page's own metrics) in the very settings the row draws it in.  The report's "="
    // column never comes closer than EqualsGap to the widest of these.
    static int questionWidth(Graphics& page, const QString& question);

    static constexpr int QuestionX = 60;
    static constexpr int MovedX = 70;
    static constexpr int LineStep = 18;
    static constexpr int IndexRise = 2;
    static constexpr int EqualsBefore = 10;
    static constexpr int LabelBefore = 43;
    static constexpr int MarkGap = 10;
    // The least room between a question's last glyph and the "=" of the column: the
    // column moves right of the widest kept width only for a question it would otherwise
    // leave closer than this.
    static constexpr int EqualsGap = 2;
};

} // namespace tq
