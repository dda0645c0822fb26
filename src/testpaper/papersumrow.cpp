/*
 * Prints one sum's row from the question's baseline downwards. Draw typesets the question by
 * topic, asks answerPlaces whether the answer fits on the leader's dots, then draws answer, mark
 * and leader while moving the caller's printY down. The drawing and measuring helpers share the
 * font settings of one Graphics and leave them changed, so upright is called again between steps.
 * Each answer helper returns the x where its text ends, which is where the mark follows.
 */
#include "testpaper/papersumrow.h"

#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"
#include "testpaper/paperrowlayout.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

#include <algorithm>

namespace tq {

namespace {

constexpr int NumberX = PaperRowLayout::NumberX;
constexpr int SimplifyX = PaperRowLayout::SimplifyX;
constexpr int QuestionX = PaperRowLayout::QuestionX;

const QColor Black(0, 0, 0);
const QColor Red(220, 0, 0);

// Leaves Bold and the colour alone; Draw and answerPlaces clear Bold themselves.
void upright(Graphics& g, int size) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
    g.Italic = false;
    g.Underline = false;
}

} // namespace

// A 0 in the first slot's QOrder means that no order is stored, and the position itself is the
// sum. With QOrder 3, 1, 2 in use, position 1 prints sum 3. While scripts are checked displayOrder
// decides; otherwise RvtQOrderRec 1 keeps the examiner's order.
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

// With QHeight1 40, QHeight2 10 and DisplaySp 2 the depth is 40 + 20 - 18 = 42, so a question on
// baseline 100 has its leader on 142.
int PaperSumRow::SumDepth(const Module1& m, int s) {
    const SumSlot& sum = m.slot(s);
    return sum.QHeight1 + sum.QHeight2 * m.DisplaySp - 18;
}

void PaperSumRow::Draw(Graphics& g, Module1& m, int position, int s, int& printY,
                       int rightEndX) {
    upright(g, 12);
    g.Bold = false;
    g.ForeColor = Black;
    // Set before the topic check, so count moves to this sum even when nothing is drawn for it.
    m.count = s;
    const SumSlot& sum = m.slot(s);
    const std::optional<Topic> topic = topicOfCode(sum.Topic);
    if (!topic)
        return;
    const int y = printY;
    const auto head = [&] {
        g.DrawString(CStr(position) + QStringLiteral(". "), NumberX, y);
        g.DrawString(QStringLiteral("Simplify "), SimplifyX, y);
    };

    if (*topic == Topic::Expressions) {
        head();
        expressionQuestion(g, sum, y);
    } else if (isIndicesTopic(*topic)) {
        head();
        indicesQuestion(g, sum, y);
    } else {
        // Measured in size 9, in which the fractions are drawn below. Half the difference in width
        // centres a denominator: 12 over 6 shifts it by 3, and one wider than its numerator gets a
        // negative shift and starts to its left.
        g.TextSize = 9;
        const int w1 = ToInteger(g.StringWidth(sum.Af1));
        const int c1 = ToInteger((w1 - g.StringWidth(sum.Af2)) / 2);
        const int c2 = ToInteger((g.StringWidth(sum.Cf1) - g.StringWidth(sum.Cf2)) / 2);
        g.TextSize = 12;
        head();
        // The sans face keeps a times sign from reading as the letter x.
        if (TextEq(sum.Q, QStringLiteral("x"))) {
            g.TextFont = QStringLiteral("Geneva");
            g.TextSize = 10;
        }
        g.DrawString(QStringLiteral("  ") + sum.Q, QuestionX + w1, y);
        // Measured while the operator's face is still set. The four blanks are the two drawn
        // before the operator and two more after it.
        const int x2 = ToInteger(w1 + g.StringWidth(sum.Q + QStringLiteral("    ")));
        upright(g, 9);
        // The underline of each numerator serves as the fraction bar, so it is off again before
        // the denominators.
        g.Underline = true;
        g.DrawString(sum.Af1, QuestionX, y - 5);
        g.DrawString(sum.Cf1, QuestionX + x2, y - 5);
        g.Underline = false;
        g.DrawString(sum.Af2, QuestionX + c1, y + 4);
        g.DrawString(sum.Cf2, QuestionX + x2 + c2, y + 4);
        g.TextSize = 12;
    }

    // The answer starts where the leader's dots start, so that it and its mark end well
    // before the marks label at the leader's end, whatever the paper's width.
    const QString glyph = markGlyph(m, sum);
    const PaperRowLayout::AnswerPlaces places = answerPlaces(g, m, s, rightEndX);
    // Leaves the mark's font set on a script, hence the upright after each use.
    const auto mark = [&](int end, int baseline) {
        if (m.FileStatus != PaperStatus::AScript)
            return;
        g.TextFont = m.Fon;
        g.TextSize = 12;
        g.ForeColor = Red;
        g.DrawString(glyph, end + PaperAnswerLines::MarkGap, baseline);
        g.ForeColor = Black;
    };
    upright(g, 12);
    g.ForeColor = Black;
    if (places.moved.isEmpty())
        mark(answerLine(g, *topic, PaperAnswerLines::Line{sum.YA}, places.answerX, y), y);

    upright(g, 12);
    printY += SumDepth(m, s);
    g.DrawString(places.leader, places.leaderX, printY);

    // An answer too long for the dots: on lines of its own below the leader.
    int end = 0;
    // Only the end of the last line is kept, since the mark follows the whole answer.
    for (const PaperAnswerLines::Line& line : places.moved) {
        printY += PaperAnswerLines::LineStep;
        end = answerLine(g, *topic, line, QuestionX, printY);
        upright(g, 12);
    }
    if (!places.moved.isEmpty()) {
        mark(end, printY);
        upright(g, 12);
    }
}

// Takes the moved lines from the same answerPlaces as Draw, so for a known topic the measured and
// drawn heights agree.
int PaperSumRow::RowDepth(Graphics& g, const Module1& m, int s, int rightEndX) {
    return SumDepth(m, s) + answerPlaces(g, m, s, rightEndX).drop();
}

QString PaperSumRow::markGlyph(const Module1& m, const SumSlot& sum) {
    if (m.FileStatus != PaperStatus::AScript)
        return QString();
    return TextEq(sum.Tick, QStringLiteral("Tick"))    ? m.Tik
           : TextEq(sum.Tick, QStringLiteral("Cross")) ? m.Cros
                                                       : QString();
}

// The glyph measured here is the one Draw prints, so an answer that fits on the dots still fits
// with its mark. A slot of no known topic gets empty places and no moved lines.
PaperRowLayout::AnswerPlaces PaperSumRow::answerPlaces(Graphics& g, const Module1& m, int s,
                                                      int rightEndX) {
    const SumSlot& sum = m.slot(s);
    const std::optional<Topic> topic = topicOfCode(sum.Topic);
    if (!topic)
        return {};
    upright(g, 12);
    g.Bold = false;
    const int markRoom = PaperAnswerLines::markRoom(g, m.Fon, markGlyph(m, sum));
    return PaperRowLayout::place(g, *topic, sum.YA, sum.MarksIndi, markRoom, rightEndX);
}

// Plain lines bypass the typesetters. Expression answers share the power setting with the indices
// topics.
int PaperSumRow::answerLine(Graphics& g, Topic topic, const PaperAnswerLines::Line& line,
                            int x, int y) {
    if (line.plain) {
        g.DrawString(line.text, x, y);
        return ToInteger(x + g.StringWidth(line.text));
    }
    return topic == Topic::Fractions ? fractionAnswer(g, line.text, x, y)
                                     : powerAnswer(g, line.text, x, y);
}

void PaperSumRow::expressionQuestion(Graphics& g, const SumSlot& sum, int y) {
    g.Italic = true;
    g.DrawString(sum.Q1, QuestionX, y);
    // All four offsets are widths of italic size 12 text and must be taken before the type
    // changes. An sdist1 30 wide puts the first power at 126 + 31 = 157.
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
    // The layout takes the top of a row, whose text baseline on screen is 16 lower: baseline 100
    // gives top 84.
    IndexTypesetter::setQuestion(g, sum.Q1, IndexLayout::PaperQuestion(0, y - 16),
                                 TypesetMode::Draw);
    upright(g, 12);
}

int PaperSumRow::powerAnswer(Graphics& g, const QString& answer, int x, int y) {
    // Here the screen's answer baseline is 18 below the row top, so baseline 100 gives 82. The pen
    // returned is a distance from x.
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
    // The fields are lead, numerator and denominator: 2/3/4 is two and three quarters.
    const QString lead = NthField(answer, slash, 1);
    const FractionLayout layout = FractionLayout::PaperAnswer(x, y - 20);
    layout.start.applyTo(g);
    const FractionPlacement f =
        FractionTypesetter::setFraction(g, lead, NthField(answer, slash, 2),
                                        NthField(answer, slash, 3), layout, TypesetMode::Draw);
    g.TextSize = 9;
    // The lead is measured in size 9 too, so this sum can fall short of the stack. With x 300,
    // lead 6 and numerator 10 it gives 316; a stackEnd of 20 then wins with 320.
    const int end = ToInteger(x + g.StringWidth(lead) + g.StringWidth(f.numerator));
    g.TextSize = 12;
    // Past the wider of numerator and denominator.
    return std::max(end, x + f.stackEnd());
}

} // namespace tq
