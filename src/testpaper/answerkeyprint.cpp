#include "testpaper/answerkeyprint.h"

#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperpage.h"
#include "testpaper/paperprintform.h"
#include "testpaper/papersumrow.h"

namespace tq {

namespace {

constexpr int NumberX[] = {48, 214, 380};
constexpr int AnswerX[] = {76, 242, 408};
constexpr int FirstRowY = 76;
constexpr int FractionRowStep = 22;
constexpr int RowStep = 16;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void times(Graphics& g, int size) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
}

} // namespace

bool AnswerKeyPrint::Due(const Module1& m, const PaperPrintForm& form) {
    if (form.preparing && form.answerKeyTicked)
        return true;
    return same(m.FileStatus, QStringLiteral("AScript")) && m.PAnsKeyRec == 1;
}

void AnswerKeyPrint::Print(PaperPage& p, Module1& m, const PaperPrintForm& form) {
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
        const int s = PaperSumRow::SumAt(m, form, k);
        m.count = s;
        column = column % 3 + 1;
        const int topic = m.slot(s).Topic;
        if (topic == 2 || topic == 8 || topic == 10) {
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
                fraction = fraction || m.slot(PaperSumRow::SumAt(m, form, k - back)).Topic == 10;
            p.printY += fraction ? FractionRowStep : RowStep;
        }
    }
    if (n >= 1)
        p.footer();
}

void AnswerKeyPrint::answer(Graphics& g, Module1& m, int s, int x, int y) {
    SumSlot& sum = m.slot(s);
    switch (sum.Topic) {
    case 2:
        if (!sum.Ans10.contains(u'^'))
            g.DrawString(sum.Ans10, x, y);
        else
            indexRun(g, sum.Ans10, false, x, y);
        return;
    case 8:
        g.Italic = true;
        indexRun(g, sum.Ans10, true, x, y);
        return;
    case 10: {
        if (sum.Ans20 == QLatin1String("1") || Trim(sum.Ans10) == QLatin1String("0")) {
            sum.Ans10 = Trim(sum.Ans10);
            g.DrawString(sum.Ans10, x, y);
            return;
        }
        int signWidth = 0;
        if (!sum.tq1.isEmpty()) {
            g.DrawString(sum.tq1, x, y);
            signWidth = ToInteger(g.StringWidth(sum.tq1));
        }
        g.TextSize = 9;
        const int shift = ToInteger((g.StringWidth(sum.Ans10) - g.StringWidth(sum.Ans20)) / 2);
        g.Underline = true;
        g.DrawString(sum.Ans10, x + signWidth, y - 5);
        g.Underline = false;
        g.DrawString(sum.Ans20, x + signWidth + shift, y + 4);
        return;
    }
    default:
        return;
    }
}

// An answer cut at every "^": the text before the first one, then each index raised
// and what follows it.  Expressions are upright with a gap after a shown index;
// indices have italic letters, upright indices and no gap, and at most three letters,
// the last index taken whole.
void AnswerKeyPrint::indexRun(Graphics& g, const QString& text, bool indices, int x, int y) {
    const QStringList fields = text.split(u'^');
    times(g, 12);
    g.DrawString(fields[0], x, y);
    int runX = ToInteger(g.StringWidth(fields[0]) + 1);
    for (int f = 1; f < fields.size(); ++f) {
        if (indices && f >= 3) {
            if (f == 3) {
                const QString last = fields[f] == QLatin1String("1") ? QString() : fields[f];
                g.Italic = false;
                times(g, 10);
                g.DrawString(last, x + runX, y - 3);
            }
            break;
        }
        const int e = ToInteger(CDbl(fields[f]));
        QString index = Str(e);
        const QString rest = fields[f].mid(index.size());
        if (e == 0 || e == 1)
            index.clear();
        if (indices)
            g.Italic = false;
        times(g, 10);
        g.DrawString(index, x + runX, y - 3);
        if (indices)
            runX = ToInteger(runX + g.StringWidth(index));
        else if (!index.isEmpty())
            runX = ToInteger(runX + g.StringWidth(index) + 1);
        times(g, 12);
        if (indices)
            g.Italic = true;
        else
            g.Bold = false;
        g.DrawString(rest, x + runX, y);
        if (!rest.isEmpty())
            runX = ToInteger(runX + g.StringWidth(rest) + 1);
    }
    g.Italic = false;
    times(g, 12);
}

} // namespace tq
