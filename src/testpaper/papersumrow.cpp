#include "testpaper/papersumrow.h"

#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"

namespace tq {

namespace {

constexpr int NumberX = 48;
constexpr int SimplifyX = 76;
constexpr int QuestionX = 126;
constexpr int TickGap = 5;
constexpr int LeaderEndX = 550;
constexpr int MostPadding = 200;

const QColor Black(0, 0, 0);
const QColor Red(220, 0, 0);

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void upright(Graphics& g, int size) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
    g.Italic = false;
    g.Underline = false;
}

// The index a raised piece begins with and what follows it: "2b" gives "2" and "b";
// an index of 0 or 1 is not shown.
void splitIndex(const QString& piece, QString& index, QString& rest) {
    const int v = ToInteger(CDbl(piece));
    index = Str(v);
    rest = piece.mid(index.size());
    if (v == 0 || v == 1)
        index.clear();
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
                       int printableWidth) {
    upright(g, 12);
    g.Bold = false;
    g.ForeColor = Black;
    m.ColPosition = 0;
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
        if (same(sum.Q, QStringLiteral("x"))) {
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
    const int answerX = ToInteger(printableWidth - g.StringWidth(dots + sum.MarksIndi) - 8);
    g.ForeColor = Black;
    const int answerEnd = topic == 10 ? fractionAnswer(g, sum.YA, answerX, y)
                                      : powerAnswer(g, sum.YA, answerX, y);

    if (same(m.FileStatus, QStringLiteral("AScript"))) {
        const QString glyph = same(sum.Tick, QStringLiteral("Tick"))    ? m.Tik
                              : same(sum.Tick, QStringLiteral("Cross")) ? m.Cros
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
    g.DrawString(leader, ToInteger(LeaderEndX - g.StringWidth(leader)), printY);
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

void PaperSumRow::indicesQuestion(Graphics& g, const SumSlot& sum, int y) {
    const QString blank = QStringLiteral(" ");
    QString terms[3] = {NthField(sum.Q1, blank, 1), NthField(sum.Q1, blank, 3),
                        NthField(sum.Q1, blank, 5)};
    QString ops[2] = {NthField(sum.Q1, blank, 2), NthField(sum.Q1, blank, 4)};
    for (QString& op : ops)
        if (!op.isEmpty())
            op = blank + op + blank;
    const int count = !ops[0].isEmpty() && !ops[1].isEmpty() ? 3 : !ops[0].isEmpty() ? 2 : 1;

    int offset = 0;
    for (int j = 0; j < count; ++j) {
        upright(g, 12);
        const QString op = j == 0 ? QString() : ops[j - 1];
        if (op == QLatin1String(" x ")) {
            g.TextFont = QStringLiteral("Geneva");
            g.TextSize = 10;
        }
        g.DrawString(op, QuestionX + offset, y);
        offset = ToInteger(offset + g.StringWidth(op) + 1);

        const QStringList pieces = terms[j].split(u'^');
        upright(g, 12);
        g.Italic = true;
        g.DrawString(pieces[0], QuestionX + offset, y);
        offset = ToInteger(offset + g.StringWidth(pieces[0]) + 1);
        for (int k = 1; k < pieces.size() && k <= 3; ++k) {
            QString index, rest;
            splitIndex(pieces[k], index, rest);
            upright(g, 10);
            g.DrawString(index, QuestionX + offset, y - 3);
            offset = ToInteger(offset + g.StringWidth(index));
            upright(g, 12);
            g.Italic = true;
            g.DrawString(rest, QuestionX + offset, y);
            if (!rest.isEmpty())
                offset = ToInteger(offset + g.StringWidth(rest) + 1);
        }
        if (pieces.size() > 4) {
            upright(g, 10);
            g.DrawString(pieces[4], QuestionX + offset, y - 3);
            offset = ToInteger(offset + g.StringWidth(pieces[4]));
        }
    }
    upright(g, 12);
}

int PaperSumRow::powerAnswer(Graphics& g, const QString& answer, int x, int y) {
    if (!answer.contains(u'^')) {
        g.DrawString(answer, x, y);
        return ToInteger(x + g.StringWidth(answer));
    }
    const QStringList pieces = answer.split(u'^');
    int offset = 0;
    g.DrawString(pieces[0], x + offset, y);
    offset = ToInteger(offset + g.StringWidth(pieces[0]) + 1);
    for (int k = 1; k < pieces.size(); ++k) {
        QString index, rest;
        splitIndex(pieces[k], index, rest);
        g.TextSize = 10;
        g.DrawString(index, x + offset, y - 3);
        if (!index.isEmpty())
            offset = ToInteger(offset + g.StringWidth(index) + 1);
        g.TextSize = 12;
        g.Bold = false;
        g.DrawString(rest, x + offset, y);
        if (!rest.isEmpty())
            offset = ToInteger(offset + g.StringWidth(rest) + 1);
    }
    return x + offset;
}

int PaperSumRow::fractionAnswer(Graphics& g, const QString& answer, int x, int y) {
    if (!answer.contains(u'/')) {
        g.DrawString(answer, x, y);
        return ToInteger(x + g.StringWidth(answer));
    }
    const QString slash = QStringLiteral("/");
    const QString p = NthField(answer, slash, 1);
    QString num = NthField(answer, slash, 2);
    const QString den = NthField(answer, slash, 3);
    int offset = 0;
    if (!p.isEmpty()) {
        g.DrawString(p, x, y - 3);
        offset = ToInteger(g.StringWidth(p) + 2);
    }
    int wn = ToInteger(g.StringWidth(num));
    const int wd = ToInteger(g.StringWidth(den));
    if (num.size() < den.size()) {
        for (int pad = 0; wn < wd && pad < MostPadding; ++pad) {
            num = QStringLiteral(" ") + num + QStringLiteral(" ");
            wn = ToInteger(g.StringWidth(num));
        }
    }
    const int o = wd < wn ? (wn - wd) / 2 : 0;
    g.TextSize = 9;
    g.Underline = true;
    g.DrawString(num, x + offset, y - 9);
    g.Underline = false;
    g.DrawString(den, x + o + offset, y + 1);
    const int end = ToInteger(x + g.StringWidth(p) + g.StringWidth(num));
    g.TextSize = 12;
    return end;
}

} // namespace tq
