#include "practice/expressionreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"
#include "typeset/gaptypesetter.h"

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");
const QString EqualsLead = QStringLiteral("= ");

// A gap's offset: the printed width of the text before it, plus one.
int offsetOf(Graphics& g, const QString& before) { return ToInteger(g.StringWidth(before) + 1); }

// The answers in "Times" 10 upright, their indices at 8: the model answer with its
// "= " from the model x, its indices 8 after it; the typed answer and its indices
// LabelWidth after the typed x.
GapLayout answerLayout(double textX, double indexX, const QString& lead) {
    GapLayout a;
    a.textX = textX;
    a.indexX = indexX;
    a.lead = lead;
    a.textFont = Font(Times, 10).withItalic(false);
    a.indexFont = SizeOnly(8);
    return a;
}

const GapLayout& modelLayout() {
    static const GapLayout a = answerLayout(0, ExpressionReportRow::EqualsWidth, EqualsLead);
    return a;
}

const GapLayout& typedLayout() {
    static const GapLayout a = answerLayout(ExpressionReportRow::LabelWidth,
                                            ExpressionReportRow::LabelWidth, QString());
    return a;
}

std::array<GapIndex, 2> modelGaps(const SumSlot& s) {
    return {GapIndex{s.sd1, s.APow1}, GapIndex{s.sd2, s.APow2}};
}

std::array<GapIndex, 2> typedGaps(const SumSlot& s) {
    return {GapIndex{s.yd1, s.YAPow1}, GapIndex{s.yd2, s.YAPow2}};
}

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
        const SumSlot& s = m.slot(i);
        const double answer =
            g.StringWidth(s.An1) +
            GapTypesetter::layOut(g, s.An1, modelGaps(s), modelLayout()).push;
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

    // Each answer as it prints, measured as it is drawn: its text, each index in its
    // gap or, when wider, pushing what follows it.
    const std::array<GapIndex, 2> model = modelGaps(s);
    const GapTypesetter::Setting modelSet = GapTypesetter::layOut(g, s.An1, model, modelLayout());
    const double modelEnd = p.AnsX + modelSet.width;
    if (p.YAnsX < modelEnd || p.rightMargin() < modelEnd) {
        p.AnsShift = MovedX - p.AnsX;
        p.yRow = p.yRow + LineStep;
    }
    GapTypesetter::drawText(g, modelSet, modelLayout(), p.modelX(), p.yRow);
    s.Ap1dp = modelSet.offsets[0];
    s.Ap2dp = modelSet.offsets[1];
    GapTypesetter::drawIndices(g, modelSet, model, modelLayout(), p.modelX(), p.yRow - IndexRise);

    g.TextSize = 10;
    const QString label = QStringLiteral("Your ans: ");
    const std::array<GapIndex, 2> typed = typedGaps(s);
    const GapTypesetter::Setting typedSet = GapTypesetter::layOut(g, s.YA, typed, typedLayout());
    // The column, not the shifted start: a typed answer after a moved model answer is
    // tested where it would have stood.
    if (p.rightMargin() < p.YAnsX + g.StringWidth(label + s.YA) + typedSet.push + MarkGap) {
        p.yRow = p.yRow + LineStep;
        p.YAnsShift = MovedX - p.YAnsX - p.AnsShift;
    }
    g.DrawString(label, p.typedX(), p.yRow, 0);
    GapTypesetter::drawText(g, typedSet, typedLayout(), p.typedX(), p.yRow);
    s.YAp1dp = typedSet.offsets[0];
    s.YAp2dp = typedSet.offsets[1];
    const int typedWidth = ToInteger(typedSet.width);

    g.TextFont = markFont;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(s.Tick, p.typedX() + MarkGap + typedWidth, p.yRow, 0);

    g.TextFont = Times;
    g.ForeColor = RGB(0, 0, 0);
    GapTypesetter::drawIndices(g, typedSet, typed, typedLayout(), p.typedX(),
                               p.yRow - IndexRise);
}

} // namespace tq
