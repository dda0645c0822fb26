#include "testpaper/papersumrow.h"

#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

#include <algorithm>

namespace tq {

namespace {

constexpr int NumberX = 48;
constexpr int SimplifyX = 76;
constexpr int QuestionX = 126;
constexpr int TickGap = 5;

const QColor Black(0, 0, 0);
const QColor Red(220, 0, 0);

void upright(Graphics& g, int size) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
    g.Italic = false;
    g.Underline = false;
}

} // namespace

QString PaperSumRow::Dots(int topic) {
    return topic == 2 ? QStringLiteral("...........................  ")
                      : QStringLiteral("........................................  ");
}

int PaperSumRow::SumAt(const Module1& m, const PaperPrintForm& form, int position) {
    const int stored = m.slot(1).QOrder;
    const bool candidates = form.checkingScripts
                                ? form.displayOrder == 0 && stored != 0
                                : stored != 0 && m.RvtQOrderRec != 1;
    if (!candidates)
        return position;
    const int s = m.slot(position).QOrder;
    // A damaged order never sends the printer outside the paper.
    return s >= 1 && s <= Module1::MaxSlot ? s : position;
}

int PaperSumRow::SumDepth(const Module1& m, int s) {
    const SumSlot& sum = m.slot(s);
    return sum.QHeight1 + sum.QHeight2 * m.DisplaySp - 18;
}

void PaperSumRow::Draw(Graphics& g, Module1& m, int position, int s, int& printY,
                       int rightEndX) {
    upright(g, 12);
    g.Bold = false;
    g.ForeColor = Black;
    m.count = s;
    const SumSlot& sum = m.slot(s);
    const int topic = sum.Topic;
    if (topic != 2 && topic != 8 && topic != 10)
        return;
    const int y = printY;
    const auto head = [&] {
        g.DrawString(CStr(position) + QStringLiteral(". "), NumberX, y);
        g.DrawString(QStringLiteral("Simplify "), SimplifyX, y);
    };

    if (topic == 2) {
        head();
        expressionQuestion(g, sum, y);
    } else if (topic == 8) {
        head();
        indicesQuestion(g, sum, y);
    } else {
        g.TextSize = 9;
        const int w1 = ToInteger(g.StringWidth(sum.Af1));
        const int c1 = ToInteger((w1 - g.StringWidth(sum.Af2)) / 2);
        const int c2 = ToInteger((g.StringWidth(sum.Cf1) - g.StringWidth(sum.Cf2)) / 2);
        g.TextSize = 12;
        head();
        if (TextEq(sum.Q, QStringLiteral("x"))) {
            g.TextFont = QStringLiteral("Geneva");
            g.TextSize = 10;
        }
        g.DrawString(QStringLiteral("  ") + sum.Q, QuestionX + w1, y);
        const int x2 = ToInteger(w1 + g.StringWidth(sum.Q + QStringLiteral("    ")));
        upright(g, 9);
        g.Underline = true;
        g.DrawString(sum.Af1, QuestionX, y - 5);
        g.DrawString(sum.Cf1, QuestionX + x2, y - 5);
        g.Underline = false;
        g.DrawString(sum.Af2, QuestionX + c1, y + 4);
        g.DrawString(sum.Cf2, QuestionX + x2 + c2, y + 4);
        g.TextSize = 12;
    }

    upright(g, 12);
    g.Bold = false;
    const QString dots = Dots(topic);
    // The answer starts where the leader's dots start, so that it and its mark end well
    // before the marks label at the leader's end, whatever the paper's width.
    const int answerX = ToInteger(rightEndX - g.StringWidth(dots + sum.MarksIndi));
    g.ForeColor = Black;
    const int answerEnd = topic == 10 ? fractionAnswer(g, sum.YA, answerX, y)
                                      : powerAnswer(g, sum.YA, answerX, y);

    if (m.FileStatus == PaperStatus::AScript) {
        const QString glyph = TextEq(sum.Tick, QStringLiteral("Tick"))    ? m.Tik
                              : TextEq(sum.Tick, QStringLiteral("Cross")) ? m.Cros
                                                                        : QString();
        g.TextFont = m.Fon;
        g.TextSize = 12;
        g.ForeColor = Red;
        g.DrawString(glyph, answerEnd + TickGap, y);
        g.ForeColor = Black;
    }

    upright(g, 12);
    printY += SumDepth(m, s);
    const QString leader = QStringLiteral("Ans: ") + dots + sum.MarksIndi;
    g.DrawString(leader, ToInteger(rightEndX - g.StringWidth(leader)), printY);
}

void PaperSumRow::expressionQuestion(Graphics& g, const SumSlot& sum, int y) {
    g.Italic = true;
    g.DrawString(sum.Q1, QuestionX, y);
    const int a = ToInteger(g.StringWidth(sum.sdist1) + 1);
    const int b = ToInteger(g.StringWidth(sum.sdist2) + 1);
    const int c = ToInteger(g.StringWidth(sum.tq1));
    const int d = ToInteger(g.StringWidth(sum.tq2));
    g.TextSize = 10;
    g.Italic = false;
    g.DrawString(sum.QPow1, QuestionX + a, y - 2);
    g.DrawString(sum.QPow2, QuestionX + b, y - 2);
    g.TextFont = QStringLiteral("Geneva");
    g.DrawString(sum.xsign1, QuestionX + c, y);
    g.DrawString(sum.xsign2, QuestionX + d, y);
    upright(g, 12);
}

// The same setting as the paper on screen, its baselines moved onto the print line.
void PaperSumRow::indicesQuestion(Graphics& g, const SumSlot& sum, int y) {
    IndexTypesetter::setQuestion(g, sum.Q1, IndexLayout::PaperQuestion(0, y - 16),
                                 TypesetMode::Draw);
    upright(g, 12);
}

int PaperSumRow::powerAnswer(Graphics& g, const QString& answer, int x, int y) {
    const int pen = IndexTypesetter::setTerm(g, answer, IndexLayout::PaperAnswer(x, y - 18),
                                             TypesetMode::Draw);
    // A term with no index is drawn as one text: it ends where that text ends.
    if (!answer.contains(u'^'))
        return std::max(x + pen, ToInteger(x + g.StringWidth(answer)));
    return x + pen;
}

int PaperSumRow::fractionAnswer(Graphics& g, const QString& answer, int x, int y) {
    if (!answer.contains(u'/')) {
        g.DrawString(answer, x, y);
        return ToInteger(x + g.StringWidth(answer));
    }
    const QString slash = QStringLiteral("/");
    const QString lead = NthField(answer, slash, 1);
    const FractionLayout layout = FractionLayout::PaperAnswer(x, y - 20);
    layout.start.applyTo(g);
    const FractionPlacement f =
        FractionTypesetter::setFraction(g, lead, NthField(answer, slash, 2),
                                        NthField(answer, slash, 3), layout, TypesetMode::Draw);
    g.TextSize = 9;
    const int end = ToInteger(x + g.StringWidth(lead) + g.StringWidth(f.numerator));
    g.TextSize = 12;
    // Past the wider of numerator and denominator.
    return std::max(end, x + f.stackEnd());
}

} // namespace tq
