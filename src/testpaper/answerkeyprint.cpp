#include "testpaper/answerkeyprint.h"

#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "state/topic.h"
#include "testpaper/paperpage.h"
#include "testpaper/paperprintform.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

namespace tq {

namespace {

constexpr int NumberX[] = {48, 214, 380};
constexpr int AnswerX[] = {76, 242, 408};
constexpr int FirstRowY = 76;
constexpr int FractionRowStep = 22;
constexpr int RowStep = 16;

// The sum answered at key position k: the candidate's order when the paper stores one
// and does not ask for its own order back, otherwise the examiner's.  The order chosen
// on screen for the script plays no part.  A damaged order never leaves the paper.
int keySum(const Module1& m, int k) {
    if (m.slot(1).QOrder == 0 || m.RvtQOrderRec == 1)
        return k;
    const int s = m.slot(k).QOrder;
    return s >= 1 && s <= Module1::MaxSlot ? s : k;
}

void times(Graphics& g, int size) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
}

} // namespace

bool AnswerKeyPrint::Due(const Module1& m, const PaperPrintForm& form) {
    if (form.preparing && form.answerKeyTicked)
        return true;
    return m.FileStatus == PaperStatus::AScript && m.PAnsKeyRec == 1;
}

void AnswerKeyPrint::Print(PaperPage& p, Module1& m) {
    Graphics& g = p.g;
    if (!p.startSection())
        return;
    const QString title = m.WSTitle + QStringLiteral(" - Answers");
    g.DrawString(QStringLiteral("Name: ") + m.NameSp, PaperPage::LeftX, PaperPage::TopLineY);
    g.DrawString(QStringLiteral("Class: ") + m.ClassSp, 300, PaperPage::TopLineY);
    g.DrawString(title, PaperPage::LeftX, PaperPage::TopLineY + 16, p.wrapWidth);
    p.pageNumberAt(PaperPage::TopLineY + 16);
    p.rule(PaperPage::TopLineY + 24, PaperPage::PaperRule);
    p.printY = FirstRowY;

    const int n = m.N;
    int column = 0;
    for (int k = 1; k <= n; ++k) {
        if (p.printableHeight - p.printY < PaperPage::FootRoom
            && p.pageBreak(false, title, PaperPage::ShortRule, PaperPage::ShortRule)
                   == PaperPage::Break::End)
            return;
        const int s = keySum(m, k);
        m.count = s;
        column = column % 3 + 1;
        if (topicOfCode(m.slot(s).Topic)) {
            g.Italic = false;
            g.Bold = false;
            g.ForeColor = QColor(0, 0, 0);
            times(g, 12);
            g.DrawString(CStr(k) + QStringLiteral(". "), NumberX[column - 1], p.printY);
            answer(g, m, s, AnswerX[column - 1], p.printY);
        }
        if (column == 3) {
            bool fraction = false;
            for (int back = 0; back < 3; ++back)
                fraction = fraction ||
                           topicOfCode(m.slot(keySum(m, k - back)).Topic) == Topic::Fractions;
            p.printY += fraction ? FractionRowStep : RowStep;
        }
    }
    if (n >= 1)
        p.footer();
}

void AnswerKeyPrint::answer(Graphics& g, Module1& m, int s, int x, int y) {
    SumSlot& sum = m.slot(s);
    const std::optional<Topic> topic = topicOfCode(sum.Topic);
    if (!topic)
        return;
    switch (*topic) {
    case Topic::Expressions:
        // Set as the candidate's answer on the paper, on the key's own line.
        IndexTypesetter::setTerm(g, sum.Ans10, IndexLayout::PaperAnswer(x, y - 18),
                                 TypesetMode::Draw);
        return;
    case Topic::IndicesPositive:
    case Topic::IndicesNegative:
        indexRun(g, sum.Ans10, x, y);
        return;
    case Topic::Fractions:
        if (FractionTypesetter::isWholeAnswer(sum.Ans10, sum.Ans20)) {
            sum.Ans10 = Trim(sum.Ans10);
            g.DrawString(sum.Ans10, x, y);
            return;
        }
        // The sign on the line, the fraction after it, small, its numerator underlined
        // as the bar.
        FractionTypesetter::setFraction(g, sum.tq1, sum.Ans10, sum.Ans20,
                                        FractionLayout::KeyAnswer(x, y), TypesetMode::Draw);
        return;
    }
}

// An index answer cut at every "^": the coefficient and first letter, then each index
// raised and the letter after it; letters italic, indices upright with no gap, at most
// three letters, the last index taken whole.
void AnswerKeyPrint::indexRun(Graphics& g, const QString& text, int x, int y) {
    const QStringList fields = text.split(u'^');
    times(g, 12);
    g.Italic = true;
    g.DrawString(fields[0], x, y);
    int runX = ToInteger(g.StringWidth(fields[0]) + 1);
    for (int f = 1; f < fields.size() && f <= 3; ++f) {
        g.Italic = false;
        times(g, 10);
        if (f == 3) {
            g.DrawString(fields[f] == QLatin1String("1") ? QString() : fields[f], x + runX, y - 3);
            break;
        }
        const IndexTypesetter::IndexField field = IndexTypesetter::readField(fields[f]);
        const QString index = field.shown();
        const QString& rest = field.rest;
        g.DrawString(index, x + runX, y - 3);
        runX = ToInteger(runX + g.StringWidth(index));
        times(g, 12);
        g.Italic = true;
        g.DrawString(rest, x + runX, y);
        if (!rest.isEmpty())
            runX = ToInteger(runX + g.StringWidth(rest) + 1);
    }
    g.Italic = false;
    times(g, 12);
}

} // namespace tq
