#include "practice/indexreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"
#include "typeset/indextypesetter.h"
#include "typeset/printwidths.h"

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");
const QString Caret = QStringLiteral("^");

void baseFont(Graphics& g) {
    g.TextFont = Times;
    g.TextSize = 10;
    g.Italic = true;
}

void indexFont(Graphics& g) {
    g.TextSize = 8;
    g.Italic = false;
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

int IndexReportRow::questionWidth(Graphics& page, const QString& question) {
    page.TextFont = Times;
    page.TextSize = 10;
    page.Bold = false;
    page.Italic = false;
    return IndexTypesetter::setQuestion(page, question, questionLayout(0), TypesetMode::Measure);
}

void IndexReportRow::printAnswer(Graphics& g, const QString& text, int x, int y,
                                 LastRest last) {
    baseFont(g);
    const QString base = NthField(text, Caret, 1);
    g.DrawString(base, x, y, 0);
    int pen = ToInteger(g.StringWidth(base) + 1);
    QString rest;
    for (int k = 2; k <= 4; ++k) {
        const IndexTypesetter::IndexField f =
            IndexTypesetter::readField(NthField(text, Caret, k));
        const QString index = f.shown();
        if (k >= 3 && !rest.isEmpty())
            pen = ToInteger(pen + g.StringWidth(rest) + 1);
        indexFont(g);
        g.DrawString(index, x + pen, y - IndexRise, 0);
        if (!index.isEmpty())
            pen = ToInteger(pen + g.StringWidth(index) + 1);
        rest = f.rest;
        if (k == 4 && last == LastRest::Dropped)
            break;
        baseFont(g);
        g.DrawString(rest, x + pen, y, 0);
    }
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
    if (p.YAnsX < modelEnd || p.rightMargin() < modelEnd) {
        p.AnsShift = MovedX - p.AnsX;
        p.yRow = p.yRow + LineStep;
    }
    g.DrawString(equals, p.AnsX + p.AnsShift - EqualsBefore, p.yRow, 0);
    printAnswer(g, s.An1, p.modelX(), p.yRow, LastRest::Dropped);

    const int typed = PrintWidths::L8YrAnsLen(p.Canvas3, m, m.count);
    const QString label = QStringLiteral("Your ans: ");
    if (p.rightMargin() < p.YAnsX + g.StringWidth(label) + typed) {
        p.yRow = p.yRow + LineStep;
        p.YAnsShift = MovedX - p.YAnsX - p.AnsShift;
    }
    g.TextSize = 10;
    g.DrawString(label, p.typedX() - LabelBefore, p.yRow, 0);
    printAnswer(g, s.YA, p.typedX(), p.yRow, LastRest::Printed);

    g.TextFont = m.Fon;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(s.Tick, p.typedX() + MarkGap + typed, p.yRow, 0);

    g.TextFont = Times;
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 10;
    g.Italic = false;
}

} // namespace tq
