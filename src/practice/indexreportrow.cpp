/*
 * Sets one index sum on the report page, updating the row position and column shifts held in
 * ReportPage as it goes. Each answer is measured on a canvas of its own first, and only then is
 * its line settled and the answer drawn on PageG. The order matters: the model answer may lower
 * yRow and set AnsShift, and the typed answer and the mark are placed after that.
 */
#include "practice/indexreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"
#include "typeset/indextypesetter.h"
#include "typeset/printwidths.h"

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");

// An answer's layout, as measured for its width, set on the page from x on the row's
// line.  The measuring canvases' renderer setting stays theirs.
IndexLayout placed(IndexLayout answer, int x, int yRow) {
    answer.originX = x;
    answer.baseY = yRow;
    answer.indexY = yRow - IndexReportRow::IndexRise;
    answer.start.oldRenderer.reset();
    return answer;
}

IndexLayout questionLayout(int yRow) {
    IndexLayout q;
    q.originX = IndexReportRow::QuestionX;
    q.baseY = yRow;
    q.indexY = yRow - IndexReportRow::IndexRise;
    q.operatorFont = Font(Times, 10).withItalic(false);
    q.timesSignFont = Font(QStringLiteral("Geneva"), 8);
    q.termFont = Font(Times, 10).withItalic();
    q.indexFont = SizeOnly(8).withItalic(false);
    q.operatorGap = 1;
    q.baseGap = 1;
    q.indexGap = 0;
    q.termGap = 0;
    q.groups = IndexGroups::Three;
    q.end = IndexTermEnd::LastIndexAsWritten;
    return q;
}

} // namespace

// Uses the same font settings and layout as print(), so the two must change together. Row 0 will
// do because only the width is returned.
int IndexReportRow::questionWidth(Graphics& page, const QString& question) {
    page.TextFont = Times;
    page.TextSize = 10;
    page.Bold = false;
    page.Italic = false;
    return IndexTypesetter::setQuestion(page, question, questionLayout(0), TypesetMode::Measure);
}

void IndexReportRow::print(ReportPage& p, Module1& m) {
    Graphics& g = p.PageG;
    const SumSlot& s = m.slot(m.count);

    g.TextFont = Times;
    g.TextSize = 10;
    g.Bold = false;
    g.Italic = false;
    IndexTypesetter::setQuestion(g, s.Q1, questionLayout(p.yRow), TypesetMode::Draw);

    const int modelWidth = PrintWidths::L8StdAnsLen(p.Canvas2, m, m.count);
    const QString equals = QStringLiteral("= ");
    const double modelEnd = p.AnsX + g.StringWidth(equals) + modelWidth;
    // With AnsX 300, YAnsX 400, "= " 8 wide and an answer of 100, the end is 408, past 400, so
    // AnsShift becomes 70 - 300 = -230.
    if (p.YAnsX < modelEnd || p.rightMargin() < modelEnd) {
        p.AnsShift = MovedX - p.AnsX;
        p.yRow = p.yRow + LineStep;
    }
    g.DrawString(equals, p.AnsX + p.AnsShift - EqualsBefore, p.yRow, 0);
    IndexTypesetter::setTerm(g, s.An1, placed(IndexLayout::ReportModelAnswer(), p.modelX(), p.yRow),
                             TypesetMode::Draw);

    const int typed = PrintWidths::L8YrAnsLen(p.Canvas3, m, m.count);
    const QString label = QStringLiteral("Your ans: ");
    if (p.rightMargin() < p.YAnsX + g.StringWidth(label) + typed) {
        p.yRow = p.yRow + LineStep;
        // AnsShift is taken off so that the shifts add up to x 70: with YAnsX 400 and AnsShift
        // -230 this gives -100, and 400 - 230 - 100 = 70.
        p.YAnsShift = MovedX - p.YAnsX - p.AnsShift;
    }
    g.TextSize = 10;
    g.DrawString(label, p.typedX() - LabelBefore, p.yRow, 0);
    IndexTypesetter::setTerm(g, s.YA, placed(IndexLayout::ReportTypedAnswer(), p.typedX(), p.yRow),
                             TypesetMode::Draw);

    g.TextFont = m.Fon;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(s.Tick, p.typedX() + MarkGap + typed, p.yRow, 0);

    // Without this the mark's red and size 12 would stay set on the shared page graphics.
    g.TextFont = Times;
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 10;
    g.Italic = false;
}

} // namespace tq
