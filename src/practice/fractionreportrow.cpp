#include "practice/fractionreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/printwidths.h"

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");
const QString Bar = QStringLiteral("/");

// Widens `numerator` with a blank each side while its whole width is below the
// denominator's, in the page's settings.
QString widened(Graphics& g, const QString& numerator, const QString& denominator) {
    int wNum = ToInteger(g.StringWidth(numerator));
    return FractionTypesetter::padNumerator(g, numerator, wNum,
                                            ToInteger(g.StringWidth(denominator)));
}

// A stacked fraction on the row at x, with an optional lead on the baseline before it.
FractionLayout rowFraction(FractionLayout layout, int x, int yRow) {
    layout.originX = x;
    layout.leadY = yRow;
    layout.numY = yRow - FractionReportRow::NumeratorRise;
    layout.denY = yRow + FractionReportRow::DenominatorDrop;
    return layout;
}

} // namespace

void FractionReportRow::print(ReportPage& p, Module1& m) {
    Graphics& g = p.PageG;
    // The sum as this row sets it: numerators widened to span their denominators, on a
    // copy, so that printing leaves the session's sums as they are.
    SumSlot s = m.slot(m.count);

    g.TextFont = Times;
    g.TextSize = 8;
    g.Bold = false;
    g.Italic = false;

    s.Af1 = widened(g, s.Af1, s.Af2);
    s.Cf1 = widened(g, s.Cf1, s.Cf2);
    const int firstOffset = ToInteger((g.StringWidth(s.Af1) - g.StringWidth(s.Af2)) / 2);
    const int secondOffset = ToInteger((g.StringWidth(s.Cf1) - g.StringWidth(s.Cf2)) / 2);
    const double firstWidth = g.StringWidth(s.Af1);

    g.TextSize = 8;
    if (TextEq(s.Q, QStringLiteral("x")))
        g.TextFont = QStringLiteral("Geneva");
    g.DrawString(QStringLiteral("  ") + s.Q, ToInteger(QuestionX + firstWidth), p.yRow, 0);
    // Where the second fraction starts, after the first and the operator.
    const double secondX = firstWidth + g.StringWidth(s.Q + QStringLiteral("    "));

    g.TextFont = Times;
    g.TextSize = 8;
    g.Underline = true;
    g.DrawString(s.Af1, QuestionX, p.yRow - NumeratorRise, 0);
    g.DrawString(s.Cf1, ToInteger(QuestionX + secondX), p.yRow - NumeratorRise, 0);
    g.Underline = false;
    g.DrawString(s.Af2, QuestionX + firstOffset, p.yRow + DenominatorDrop, 0);
    g.DrawString(s.Cf2, ToInteger(QuestionX + secondX + secondOffset), p.yRow + DenominatorDrop, 0);

    s.Ans11 = widened(g, s.Ans11, s.Ans22);
    const int modelWidth = PrintWidths::fractionModelAnswer(p.Canvas2, s);
    g.TextSize = 10;

    const double modelEnd = p.AnsX + g.StringWidth(QStringLiteral("= ")) + modelWidth;
    if (p.YAnsX < modelEnd || p.rightMargin() < modelEnd) {
        p.AnsShift = MovedX - p.AnsX;
        p.yRow = p.yRow + LineStep;
    }
    g.DrawString(QStringLiteral("= "), p.modelX() - EqualsBefore, p.yRow, 0);

    if (s.Ans22 == QStringLiteral("1") || Trim(s.Ans11) == QStringLiteral("0")) {
        s.Ans11 = Trim(s.Ans11);
        g.DrawString(s.Ans11, p.modelX(), p.yRow, 0);
    } else {
        FractionTypesetter::setFraction(
            g, s.tq1, s.Ans11, s.Ans22,
            rowFraction(FractionLayout::ReportModelAnswer(), p.modelX(), p.yRow),
            TypesetMode::Draw);
    }

    const int typedWidth = PrintWidths::CalYrAnsLen(p.Canvas3, m, m.count);
    const QString label = QStringLiteral("Your ans: ");
    // Measured in whatever size the model answer left (10 or 8), and against the column
    // rather than the shifted start.
    if (p.rightMargin() < p.YAnsX + g.StringWidth(label) + typedWidth) {
        p.yRow = p.yRow + LineStep;
        p.YAnsShift = MovedX - p.YAnsX - p.AnsShift;
    }
    g.TextSize = 10;
    g.DrawString(label, p.typedX() - LabelBefore, p.yRow, 0);

    if (InStr(s.YA, Bar) == 0) {
        g.DrawString(s.YA, p.typedX(), p.yRow, 0);
    } else {
        // The printed form of a typed fraction: a lead one unit before the stack.
        FractionLayout typed = FractionLayout::ReportTypedAnswer();
        typed.gapAfterMinus = 1;
        typed.gapAfterLead = 1;
        FractionTypesetter::setFraction(g, NthField(s.YA, Bar, 1), NthField(s.YA, Bar, 2),
                                        NthField(s.YA, Bar, 3),
                                        rowFraction(typed, p.typedX(), p.yRow),
                                        TypesetMode::Draw);
    }

    g.TextFont = m.Fon;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(s.Tick, p.typedX() + typedWidth + MarkGap, p.yRow, 0);

    g.TextFont = Times;
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 8;
}

} // namespace tq
