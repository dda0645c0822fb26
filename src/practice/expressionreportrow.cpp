#include "practice/expressionreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");

// A gap's offset: the printed width of the text before it, plus one.
int offsetOf(Graphics& g, const QString& before) { return ToInteger(g.StringWidth(before) + 1); }

} // namespace

void ExpressionReportRow::columns(ReportPage& p, const Module1& m) {
    Graphics& g = p.PageG;
    g.TextFont = Times;
    g.TextSize = 10;
    p.AnsX = 0;
    p.YAnsX = 0;
    for (int i = 1; i <= m.N; ++i) {
        const double question = g.StringWidth(m.slot(i).Q1);
        if (p.AnsX < question)
            p.AnsX = ToInteger(question);
        const double answer = g.StringWidth(m.slot(i).An1);
        if (p.YAnsX < answer)
            p.YAnsX = ToInteger(answer);
    }
    p.AnsX = p.AnsX + 70;
    p.YAnsX = p.AnsX + p.YAnsX + 30;
}

void ExpressionReportRow::print(ReportPage& p, SumSlot& s, const QString& markFont) {
    Graphics& g = p.PageG;

    g.TextSize = 10;
    g.Italic = true;
    g.DrawString(s.Q1, QuestionX, p.yRow, 0);
    s.dp1 = offsetOf(g, s.tq1);
    s.dp2 = offsetOf(g, s.tq2);
    s.Qp1dp = offsetOf(g, s.sdist1);
    s.Qp2dp = offsetOf(g, s.sdist2);

    g.Italic = false;
    g.TextFont = QStringLiteral("Geneva");
    g.TextSize = 8;
    g.DrawString(s.xsign1, QuestionX + s.dp1, p.yRow, 0);
    g.DrawString(s.xsign2, QuestionX + s.dp2, p.yRow, 0);

    g.TextFont = Times;
    g.TextSize = 8;
    g.Italic = true;
    g.DrawString(s.QPow1, QuestionX + s.Qp1dp, p.yRow - IndexRise, 0);
    g.DrawString(s.QPow2, QuestionX + s.Qp2dp, p.yRow - IndexRise, 0);

    g.TextFont = Times;
    g.TextSize = 10;
    g.Italic = false;
    const QString model = QStringLiteral("= ") + s.An1;
    const double modelEnd = p.AnsX + g.StringWidth(model);
    if (p.YAnsX < modelEnd || p.rightMargin() < modelEnd) {
        p.AnsShift = MovedX - p.AnsX;
        p.yRow = p.yRow + LineStep;
    }
    g.DrawString(model, p.modelX(), p.yRow, 0);
    s.Ap1dp = offsetOf(g, s.sd1);
    s.Ap2dp = offsetOf(g, s.sd2);
    g.TextSize = 8;
    g.DrawString(s.APow1, p.modelX() + EqualsWidth + s.Ap1dp, p.yRow - IndexRise, 0);
    g.DrawString(s.APow2, p.modelX() + EqualsWidth + s.Ap2dp, p.yRow - IndexRise, 0);

    g.TextSize = 10;
    const QString label = QStringLiteral("Your ans: ");
    // The column, not the shifted start: a typed answer after a moved model answer is
    // tested where it would have stood.
    if (p.rightMargin() < p.YAnsX + g.StringWidth(label + s.YA) + MarkGap) {
        p.yRow = p.yRow + LineStep;
        p.YAnsShift = MovedX - p.YAnsX - p.AnsShift;
    }
    g.DrawString(label, p.typedX(), p.yRow, 0);
    g.DrawString(s.YA, p.typedX() + LabelWidth, p.yRow, 0);
    s.YAp1dp = offsetOf(g, s.yd1);
    s.YAp2dp = offsetOf(g, s.yd2);
    const int typedWidth = ToInteger(g.StringWidth(s.YA));

    g.TextFont = markFont;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(s.Tick, p.typedX() + MarkGap + typedWidth, p.yRow, 0);

    g.TextFont = Times;
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 8;
    g.DrawString(s.YAPow1, p.typedX() + LabelWidth + s.YAp1dp, p.yRow - IndexRise, 0);
    g.DrawString(s.YAPow2, p.typedX() + LabelWidth + s.YAp2dp, p.yRow - IndexRise, 0);
}

} // namespace tq
