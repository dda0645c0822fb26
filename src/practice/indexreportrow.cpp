#include "practice/indexreportrow.h"

#include "platform/text.h"
#include "practice/reportpage.h"
#include "state/module1.h"
#include "typeset/indextypesetter.h"
#include "typeset/printwidths.h"

#include <climits>
#include <cmath>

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

bool holdsInteger(double v) {
    const double t = std::trunc(v);
    return t >= double(INT_MIN) && t <= double(INT_MAX);
}

// The number a field begins with, as it was typed: a sign and the digits after it.
QString typedNumber(const QString& field) {
    qsizetype end = 0;
    if (end < field.size() && (field[end] == u'-' || field[end] == u'+'))
        ++end;
    while (end < field.size() && field[end].isDigit() && field[end].unicode() < 128)
        ++end;
    return field.left(end);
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

IndexReportRow::Field IndexReportRow::readField(const QString& field) {
    Field f;
    const double value = CDbl(field);
    if (holdsInteger(value)) {
        const int n = ToInteger(value);
        const QString text = Str(n);
        f.rest = Mid(field, Len(text) + 1);
        if (n != 0 && n != 1)
            f.index = text;
    } else {
        // No whole number holds it: print the digits the pupil typed, not a number they
        // did not.
        f.index = typedNumber(field);
        f.rest = Mid(field, Len(f.index) + 1);
    }
    return f;
}

void IndexReportRow::printAnswer(Graphics& g, const QString& text, int x, int y,
                                 LastRest last) {
    baseFont(g);
    const QString base = NthField(text, Caret, 1);
    g.DrawString(base, x, y, 0);
    int pen = ToInteger(g.StringWidth(base) + 1);
    QString rest;
    for (int k = 2; k <= 4; ++k) {
        const Field f = readField(NthField(text, Caret, k));
        if (k >= 3 && !rest.isEmpty())
            pen = ToInteger(pen + g.StringWidth(rest) + 1);
        indexFont(g);
        g.DrawString(f.index, x + pen, y - IndexRise, 0);
        if (!f.index.isEmpty())
            pen = ToInteger(pen + g.StringWidth(f.index) + 1);
        rest = f.rest;
        if (k == 4 && last == LastRest::Dropped)
            break;
        baseFont(g);
        g.DrawString(rest, x + pen, y, 0);
    }
}

int IndexReportRow::typedWidth(ReportPage& p, Module1& m) {
    const QString& typed = m.slot(m.count).YA;
    bool oversized = false;
    for (int k = 2; k <= 4; ++k)
        oversized = oversized || !holdsInteger(CDbl(NthField(typed, Caret, k)));
    if (!oversized)
        return PrintWidths::L8YrAnsLen(p.Canvas3, m, m.count);

    // Measured as printed, with the typed digits in place of the number they overflow.
    Graphics& g = p.Canvas3;
    g.TextFont = Times;
    g.TextSize = 10;
    g.Italic = true;
    int pen = ToInteger(g.StringWidth(NthField(typed, Caret, 1)) + 1);
    QString rest;
    for (int k = 2; k <= 4; ++k) {
        if (k >= 3) {
            baseFont(g);
            if (!rest.isEmpty())
                pen = ToInteger(pen + g.StringWidth(rest) + 1);
        }
        const Field f = readField(NthField(typed, Caret, k));
        indexFont(g);
        rest = f.rest;
        if (!f.index.isEmpty())
            pen = ToInteger(pen + g.StringWidth(f.index) + 1);
    }
    baseFont(g);
    return ToInteger(pen + g.StringWidth(rest));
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

    const int typed = typedWidth(p, m);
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
