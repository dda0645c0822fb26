#include "testpaper/paperview.h"

#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/scrollbar.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintout.h"
#include "testpaper/paperrowlayout.h"
#include "testpaper/sittingmarker.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"
#include "typeset/printwidths.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

const QString Times = QStringLiteral("Times");
const QString Helvetica = QStringLiteral("Helvetica");
const QString Geneva = QStringLiteral("Geneva");

void put(Graphics& g, const QString& text, double x, double y, double wrap = 0) {
    if (!text.isEmpty())
        g.DrawString(text, x, y, wrap);
}

void font(Graphics& g, const QString& name, int size, bool italic = false) {
    g.TextFont = name;
    g.TextSize = size;
    g.Italic = italic;
    g.Bold = false;
    g.Underline = false;
}

QString paperRule() { return QString(125, u'-'); }

// The face of a fraction sum's operator: a times sign in the sans face, so that it does
// not read as the letter x; any other in the question's own.
void operatorFont(Graphics& g, const QString& op) {
    if (TextEq(op, QStringLiteral("x")))
        font(g, Geneva, 10);
    else
        font(g, Times, 12);
}

} // namespace

QString PaperView::sumCountNote(int n) {
    if (n == 1)
        return QStringLiteral("This paper consists of 1 sum.");
    if (n > 1)
        return QStringLiteral("This paper consists of %1 sums.").arg(n);
    return QString();
}

QString PaperView::durationText(int dura, const QString& hours, const QString& minutes) {
    const QString head = QStringLiteral("Duration: ");
    if (dura == 0)
        return head;
    if (dura < 3600)
        return head + minutes + QStringLiteral(" minutes");
    if (dura % 3600 == 0)
        return head + hours + QStringLiteral(" h ");
    return head + hours + QStringLiteral(" h ") + minutes + QStringLiteral(" min.");
}

void PaperView::drawFrame(Graphics& g, double w, double h) {
    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, w, h);
    g.ForeColor = RGB(0, 0, 0);
    g.DrawLine(1, 0, w, 0);
    g.DrawLine(w - 1, 0, w - 1, h);
    g.DrawLine(1, 0, 1, h);
    g.DrawLine(1, h - 1, w - 1, h - 1);
}

bool PaperView::drawQuestionOrder(Module1& m, ActivityMode activity, Random& random) {
    if (activity != ActivityMode::SitTest || m.RnQOrderRec != 1 || m.slot(1).QOrder != 0 ||
        m.N < 1)
        return false;
    QSet<int> used;
    for (int i = 1; i <= m.N; ++i) {
        int pick = random.InRange(1, m.N);
        while (used.contains(pick))
            pick = random.InRange(1, m.N);
        used.insert(pick);
        m.slot(i).QOrder = pick;
    }
    m.TextHasChanged = true;
    return true;
}

int PaperView::displayedSum(const Module1& m, ActivityMode activity, int displayListIndex,
                            int position) {
    if (activity == ActivityMode::PrepareTest || m.RnQOrderRec == 0)
        return position;
    if (activity == ActivityMode::CheckAScripts && displayListIndex == 1)
        return position;
    // A script whose order was never drawn (the first position holds 0, as the printout
    // and the answer key read it) is shown in its own order rather than as rows of no
    // sum.
    if (m.slot(1).QOrder == 0)
        return position;
    const int s = m.slot(position).QOrder;
    return s >= 1 && s <= m.N ? s : position;
}

double PaperView::heightTo(Graphics& g, const Module1& m, double viewWidth, int rows) {
    font(g, Times, 12);
    double r = g.StringHeight(m.Instructions, viewWidth - 52) + 120;
    for (int s = 1; s <= rows && s <= m.N; ++s)
        r += m.slot(s).QHeight1 + m.slot(s).QHeight2 * m.DisplaySp + 10 + answerDrop(g, m, s);
    return r;
}

PaperView::ScrollRange PaperView::scrollRange(double paperHeight, double aveHeight,
                                              int viewHeight) {
    ScrollRange r;
    if (aveHeight <= 0)
        return r;
    // The value v puts the paper's top at RestingTop - v x aveHeight: its foot is FootRoom
    // above the view's edge from this value on.
    const double beyond = paperHeight + RestingTop + FootRoom - viewHeight;
    r.maximum = std::max(0, int(std::ceil(beyond / aveHeight)));
    // The value that ActivateScrollBar and the sitting give a paper taller than the view
    // stays within the range, so the bar shows where the paper is.
    if (paperHeight > viewHeight)
        r.maximum = std::max(r.maximum, int((paperHeight - viewHeight) / aveHeight + 1));
    r.pageStep = std::max(1, int((viewHeight - RestingTop - FootRoom) / aveHeight));
    return r;
}

void PaperView::fitScrollBar(ScrollBar& bar, double paperHeight, double aveHeight,
                             int viewHeight) {
    const ScrollRange r = scrollRange(paperHeight, aveHeight, viewHeight);
    bar.SetPageStep(r.pageStep);
    bar.SetMaximum(r.maximum);
}

int PaperView::answerLine(Graphics& g, Topic topic, const PaperAnswerLines::Line& line,
                          int x, int rowTop) {
    const QString& answer = line.text;
    int end = x;
    if (line.plain) {
        font(g, Times, 12);
        put(g, answer, x, rowTop + 18);
        end = ToInteger(x + g.StringWidth(answer));
    } else if (topic == Topic::Fractions) {
        const FractionLayout layout = FractionLayout::PaperAnswer(x, rowTop);
        layout.start.applyTo(g);
        if (InStr(answer, QStringLiteral("/")) == 0) {
            put(g, answer, x, rowTop + 17);
            end = ToInteger(x + g.StringWidth(answer));
        } else {
            const QString bar = QStringLiteral("/");
            const QString lead = NthField(answer, bar, 1);
            const FractionPlacement f = FractionTypesetter::setFraction(
                g, lead, NthField(answer, bar, 2), NthField(answer, bar, 3), layout,
                TypesetMode::Draw);
            g.TextSize = 9;
            end = ToInteger(x + g.StringWidth(lead) + g.StringWidth(f.numerator));
            // The mark follows the lead and numerator as measured small; where that would
            // put it on the stack itself (a long lead, a wider denominator), it follows
            // the stack.
            const double stackEnd =
                x + f.stackX +
                std::max(g.StringWidth(f.numerator),
                         f.offset + g.StringWidth(NthField(answer, bar, 3)));
            if (end + PaperAnswerLines::MarkGap < stackEnd + 1)
                end = ToInteger(stackEnd + 0.999);
            g.TextSize = 12;
        }
    } else {
        end = x + IndexTypesetter::setTerm(g, answer, IndexLayout::PaperAnswer(x, rowTop),
                                           TypesetMode::Draw);
        if (InStr(answer, QStringLiteral("^")) == 0)
            end = ToInteger(x + g.StringWidth(answer));
    }
    return end;
}

QString PaperView::markGlyph(const Module1& m, int sum, QString* markFont) {
    QString fon = m.Fon, tik = m.Tik, cros = m.Cros;
    if (tik.isEmpty() || cros.isEmpty()) {
        const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
        fon = glyphs.font;
        tik = glyphs.tick;
        cros = glyphs.cross;
    }
    *markFont = fon;
    const SumSlot& s = m.slot(sum);
    if (TextEq(s.Tick, QStringLiteral("Tick")))
        return tik;
    if (TextEq(s.Tick, QStringLiteral("Cross")))
        return cros;
    return QString();
}

void PaperView::drawMark(Graphics& g, const Module1& m, int sum, int end, int baseline) {
    if (m.FileStatus != PaperStatus::AScript)
        return;
    QString fon;
    const QString glyph = markGlyph(m, sum, &fon);
    g.TextFont = fon;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    put(g, glyph, end + PaperAnswerLines::MarkGap, baseline);
    g.ForeColor = RGB(0, 0, 0);
}

void PaperView::drawAnswer(Graphics& g, const Module1& m, int sum, int ansPos, int rowTop) {
    const SumSlot& s = m.slot(sum);
    const std::optional<Topic> topic = topicOfCode(s.Topic);
    const int end = topic ? answerLine(g, *topic, PaperAnswerLines::Line{s.YA}, ansPos, rowTop)
                          : ansPos;
    drawMark(g, m, sum, end, rowTop + 18);
}

PaperRowLayout::AnswerPlaces PaperView::answerPlaces(Graphics& g, const Module1& m, int sum) {
    const SumSlot& s = m.slot(sum);
    const std::optional<Topic> topic = topicOfCode(s.Topic);
    if (!topic)
        return {};
    font(g, Times, 12);
    QString fon;
    const QString glyph = m.FileStatus == PaperStatus::AScript
                              ? markGlyph(m, sum, &fon)
                              : QString();
    const int markRoom = PaperAnswerLines::markRoom(g, fon, glyph);
    return PaperRowLayout::place(g, *topic, s.YA, s.MarksIndi, markRoom, LeaderEnd);
}

int PaperView::answerDrop(Graphics& g, const Module1& m, int sum) {
    // Measured without changing the settings the caller draws or measures in.
    const QString face = g.TextFont;
    const int size = g.TextSize;
    const bool italic = g.Italic, bold = g.Bold, underline = g.Underline;
    const int drop = answerPlaces(g, m, sum).drop();
    g.TextFont = face;
    g.TextSize = size;
    g.Italic = italic;
    g.Bold = bold;
    g.Underline = underline;
    return drop;
}

PaperViewLayout PaperView::layOut(Graphics& g, const Module1& m, const PaperViewInput& in) {
    PaperViewLayout l;
    l.width = in.width;
    l.height = in.height;
    l.title = Trim(in.title);
    l.name = Trim(in.name);
    l.klass = Trim(in.klass);
    l.date = Trim(in.date);
    l.maxMarks = CDbl(in.maxMarks);

    // The Add controls follow the cap on the number of sums in every activity.
    if (m.N >= Module1::MaxSlot)
        l.controls.addEnabled = false;
    else if (in.typeChosen)
        l.controls.addEnabled = true;

    const bool preparing = in.activity == ActivityMode::PrepareTest;
    l.paper = preparing || m.N > 0;
    if (!l.paper)
        return l;

    // The marks: the label beside the paper gives the plain total, the header and the
    // score the total the paper is out of; the examiner is told of sums with no marks.
    int unmarked = 0, firstUnmarked = 0;
    double plainTotal = 0;
    for (int s = 1; s <= m.N; ++s)
        plainTotal += m.slot(s).Marks;
    l.totalMarks = SittingMarker::totalMarks(m, l.maxMarks, &unmarked, &firstUnmarked);
    if (preparing) {
        if (unmarked == 1)
            l.controls.alertText = QStringLiteral("Note: No marks allocated to Question Number ") +
                                   Str(firstUnmarked) + QStringLiteral(".");
        else if (unmarked >= 2)
            l.controls.alertText =
                QStringLiteral("Note: ") + Str(unmarked) +
                QStringLiteral(" sums have no marks allocated, starting with No. ") +
                Str(firstUnmarked) + QStringLiteral(".");
        else
            l.controls.alertText = QString();
    }
    l.controls.maxMarksText = plainTotal > 0 ? QStringLiteral("Total ") + Str(plainTotal) +
                                                   QStringLiteral(" Marks")
                                             : QString();

    // The header from the scroll offset; the rows begin below the instructions, which
    // are wrapped to the view.
    l.top = m.yDocFirstLine;
    l.duration = durationText(m.Dura, in.durationHr, in.durationMin);
    l.score = PaperPrintout::ScoreText(m, l.totalMarks);
    l.countNote = sumCountNote(m.N);
    l.wrapWidth = in.width - 52;
    font(g, Times, 12);
    l.firstRowTop = ToInteger(l.top + g.StringHeight(m.Instructions, l.wrapWidth) + 120);

    // The rows in the display order, each as high as its question block and the rule
    // below it.
    int y = l.firstRowTop;
    for (int i = 1; i <= m.N; ++i) {
        PaperViewRow row;
        row.position = i;
        row.sum = displayedSum(m, in.activity, in.displayListIndex, i);
        row.top = y;
        const SumSlot& slot = m.slot(row.sum);
        row.topic = topicOfCode(slot.Topic);
        const int x = PaperRowLayout::QuestionX;
        if (row.topic && isIndicesTopic(*row.topic) && slot.A1d == 0)
            row.questionWidth = PrintWidths::paperQuestion(g, slot.Q1);
        if (row.topic == Topic::Expressions) {
            // Each power stands after the part of the question that comes before it.
            font(g, Times, 12, true);
            row.power1X = x + ToInteger(g.StringWidth(slot.sdist1) + 1);
            row.power2X = x + ToInteger(g.StringWidth(slot.sdist2) + 1);
        } else if (row.topic == Topic::Fractions) {
            // The operator after the first numerator, the second fraction after the
            // operator, each denominator centred under its numerator.
            font(g, Times, 9);
            const int wa = ToInteger(g.StringWidth(slot.Af1));
            row.firstDenX =
                x + ToInteger((g.StringWidth(slot.Af1) - g.StringWidth(slot.Af2)) / 2);
            const int oc = ToInteger((g.StringWidth(slot.Cf1) - g.StringWidth(slot.Cf2)) / 2);
            operatorFont(g, slot.Q);
            row.operatorX = x + wa;
            const int xc = ToInteger(wa + g.StringWidth(slot.Q + QStringLiteral("    ")));
            row.secondX = x + xc;
            row.secondDenX = x + xc + oc;
        }
        if (row.topic) {
            // The leader ends at x 550; the candidate's answer starts above its dots, or
            // goes on lines of its own below the leader when it does not fit there.
            row.answer = answerPlaces(g, m, row.sum);
            row.leaderY = y + slot.QHeight1 + 2;
            y = row.leaderY + row.answer.drop();
        }
        y += 8;
        row.ruleY = y;
        l.rows << row;
    }
    l.bottom = y;
    return l;
}

void PaperView::paint(Graphics& g, const Module1& m, const PaperViewLayout& l) {
    drawFrame(g, l.width, l.height);
    if (!l.paper)
        return;

    // The header: school and title, the duration and the marks on the right, the red
    // score of a marked script above them, the particulars, then the count of sums and
    // the instructions wrapped to the view.
    const int y0 = l.top;
    font(g, Helvetica, 12);
    put(g, m.School, 48, y0);
    put(g, l.title, 48, y0 + 20);
    font(g, Times, 12);
    put(g, l.duration, 430, y0 + 36);
    if (l.totalMarks > 0)
        put(g, QStringLiteral("Maximum ") + Str(l.totalMarks) + QStringLiteral(" Marks"), 430,
            y0 + 20);
    if (!l.score.isEmpty()) {
        font(g, Helvetica, 14);
        g.ForeColor = RGB(220, 0, 0);
        put(g, l.score, 400, y0 + 5);
        g.ForeColor = RGB(0, 0, 0);
    }
    font(g, Times, 12);
    put(g, QStringLiteral("Name: ") + l.name, 48, y0 + 52);
    put(g, QStringLiteral("Class: ") + l.klass, 300, y0 + 52);
    put(g, QStringLiteral("Date: ") + l.date, 430, y0 + 52);
    put(g, paperRule(), 48, y0 + 68);
    put(g, l.countNote, 48, y0 + 80, l.wrapWidth);
    put(g, QStringLiteral("Instructions"), 48, y0 + 96, l.wrapWidth);
    put(g, m.Instructions, 48, y0 + 112, l.wrapWidth);

    for (const PaperViewRow& row : l.rows) {
        const SumSlot& slot = m.slot(row.sum);
        const int y = row.top;
        const int x = PaperRowLayout::QuestionX;
        font(g, Times, 12);
        if (row.topic) {
            put(g, Str(row.position) + QStringLiteral(". "), PaperRowLayout::NumberX, y + 16);
            put(g, QStringLiteral("Simplify "), PaperRowLayout::SimplifyX, y + 16);
        }
        if (row.topic == Topic::Expressions) {
            // The question in italic, its powers raised and smaller, its times signs
            // in the sans face so they do not read as the letter x.
            font(g, Times, 12, true);
            put(g, slot.Q1, x, y + 16);
            g.TextSize = 10;
            g.Italic = false;
            put(g, slot.QPow1, row.power1X, y + 14);
            put(g, slot.QPow2, row.power2X, y + 14);
            g.TextFont = Geneva;
            put(g, slot.xsign1, x + slot.dist1, y + 16);
            put(g, slot.xsign2, x + slot.dist2, y + 16);
        } else if (row.topic == Topic::Fractions) {
            // Two small stacked fractions, the numerators underlined to make the bars.
            operatorFont(g, slot.Q);
            put(g, QStringLiteral("  ") + slot.Q, row.operatorX, y + 16);
            font(g, Times, 9);
            g.Underline = true;
            put(g, slot.Af1, x, y + 10);
            put(g, slot.Cf1, row.secondX, y + 10);
            g.Underline = false;
            put(g, slot.Af2, row.firstDenX, y + 20);
            put(g, slot.Cf2, row.secondDenX, y + 20);
        } else if (row.topic) {
            IndexTypesetter::setQuestion(g, slot.Q1, IndexLayout::PaperQuestion(0, y),
                                         TypesetMode::Draw);
        }
        if (row.topic) {
            const PaperRowLayout::AnswerPlaces& answer = row.answer;
            font(g, Times, 12);
            if (answer.moved.isEmpty())
                drawAnswer(g, m, row.sum, answer.answerX, y);
            font(g, Times, 12);
            put(g, answer.leader, answer.leaderX, row.leaderY);
            int top = row.leaderY, end = 0;
            for (const PaperAnswerLines::Line& line : answer.moved) {
                end = answerLine(g, *row.topic, line, x, top);
                top += PaperAnswerLines::LineStep;
            }
            if (!answer.moved.isEmpty())
                drawMark(g, m, row.sum, end, top - PaperAnswerLines::LineStep + 18);
        }
        font(g, Times, 12);
        put(g, paperRule(), 48, row.ruleY);
    }
}

void PaperView::keep(Module1& m, const PaperViewLayout& l) {
    m.WSTitle = l.title;
    m.NameSp = l.name;
    m.ClassSp = l.klass;
    m.DateSp = l.date;
    m.MxMarks = l.maxMarks;
    m.TotalMarks = l.totalMarks;
    for (const PaperViewRow& row : l.rows) {
        if (row.questionWidth != 0)
            m.slot(row.sum).A1d = row.questionWidth;
    }
    if (l.paper)
        m.yDocLastLine = l.bottom;
}

} // namespace tq
