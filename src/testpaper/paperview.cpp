#include "testpaper/paperview.h"

#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/scrollbar.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintout.h"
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
        r += m.slot(s).QHeight1 + m.slot(s).QHeight2 * m.DisplaySp + 10;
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

void PaperView::drawAnswer(Graphics& g, const Module1& m, int sum, int ansPos, int rowTop) {
    const SumSlot& s = m.slot(sum);
    const QString& answer = s.YA;
    int end = 0;
    if (s.Topic == FractionsTopicCode) {
        const FractionLayout layout = FractionLayout::PaperAnswer(ansPos, rowTop);
        layout.start.applyTo(g);
        if (InStr(answer, QStringLiteral("/")) == 0) {
            put(g, answer, ansPos, rowTop + 17);
            end = ToInteger(ansPos + g.StringWidth(answer));
        } else {
            const QString bar = QStringLiteral("/");
            const QString lead = NthField(answer, bar, 1);
            const FractionPlacement f = FractionTypesetter::setFraction(
                g, lead, NthField(answer, bar, 2), NthField(answer, bar, 3), layout,
                TypesetMode::Draw);
            g.TextSize = 9;
            end = ToInteger(ansPos + g.StringWidth(lead) + g.StringWidth(f.numerator));
            g.TextSize = 12;
        }
    } else if (s.Topic == ExpressionsTopicCode || s.Topic == IndicesTopicCode) {
        end = ansPos + IndexTypesetter::setTerm(g, answer, IndexLayout::PaperAnswer(ansPos, rowTop),
                                                TypesetMode::Draw);
        if (InStr(answer, QStringLiteral("^")) == 0)
            end = ToInteger(ansPos + g.StringWidth(answer));
    }
    if (m.FileStatus != PaperStatus::AScript)
        return;
    QString fon = m.Fon, tik = m.Tik, cros = m.Cros;
    if (tik.isEmpty() || cros.isEmpty()) {
        const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
        fon = glyphs.font;
        tik = glyphs.tick;
        cros = glyphs.cross;
    }
    QString glyph;
    if (TextEq(s.Tick, QStringLiteral("Tick")))
        glyph = tik;
    else if (TextEq(s.Tick, QStringLiteral("Cross")))
        glyph = cros;
    g.TextFont = fon;
    g.TextSize = 12;
    g.ForeColor = RGB(220, 0, 0);
    put(g, glyph, end + 5, rowTop + 18);
    g.ForeColor = RGB(0, 0, 0);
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
        const int topic = slot.Topic;
        row.set = topic == ExpressionsTopicCode || topic == IndicesTopicCode ||
                  topic == FractionsTopicCode;
        if (topic == IndicesTopicCode && slot.A1d == 0)
            row.questionWidth = PrintWidths::paperQuestion(g, slot.Q1);
        if (topic == ExpressionsTopicCode) {
            // Each power stands after the part of the question that comes before it.
            font(g, Times, 12, true);
            row.power1X = 126 + ToInteger(g.StringWidth(slot.sdist1) + 1);
            row.power2X = 126 + ToInteger(g.StringWidth(slot.sdist2) + 1);
        } else if (topic == FractionsTopicCode) {
            // The operator after the first numerator, the second fraction after the
            // operator, each denominator centred under its numerator.
            font(g, Times, 9);
            const int wa = ToInteger(g.StringWidth(slot.Af1));
            row.firstDenX =
                126 + ToInteger((g.StringWidth(slot.Af1) - g.StringWidth(slot.Af2)) / 2);
            const int oc = ToInteger((g.StringWidth(slot.Cf1) - g.StringWidth(slot.Cf2)) / 2);
            operatorFont(g, slot.Q);
            row.operatorX = 126 + wa;
            const int xc = ToInteger(wa + g.StringWidth(slot.Q + QStringLiteral("    ")));
            row.secondX = 126 + xc;
            row.secondDenX = 126 + xc + oc;
        }
        if (row.set) {
            // The leader ends at x 550; the candidate's answer starts above its dots.
            font(g, Times, 12);
            const QString dots(topic == ExpressionsTopicCode ? 27 : 40, u'.');
            const QString tail = dots + QStringLiteral("  ") + slot.MarksIndi;
            row.answerX = ToInteger(550 - g.StringWidth(tail));
            row.leader = QStringLiteral("Ans: ") + tail;
            row.leaderX = ToInteger(550 - g.StringWidth(row.leader));
            row.leaderY = y + slot.QHeight1 + 2;
            y = row.leaderY;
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
        font(g, Times, 12);
        if (row.set) {
            put(g, Str(row.position) + QStringLiteral(". "), 48, y + 16);
            put(g, QStringLiteral("Simplify "), 76, y + 16);
        }
        if (slot.Topic == ExpressionsTopicCode) {
            // The question in italic, its powers raised and smaller, its times signs
            // in the sans face so they do not read as the letter x.
            font(g, Times, 12, true);
            put(g, slot.Q1, 126, y + 16);
            g.TextSize = 10;
            g.Italic = false;
            put(g, slot.QPow1, row.power1X, y + 14);
            put(g, slot.QPow2, row.power2X, y + 14);
            g.TextFont = Geneva;
            put(g, slot.xsign1, 126 + slot.dist1, y + 16);
            put(g, slot.xsign2, 126 + slot.dist2, y + 16);
        } else if (slot.Topic == IndicesTopicCode) {
            IndexTypesetter::setQuestion(g, slot.Q1, IndexLayout::PaperQuestion(0, y),
                                         TypesetMode::Draw);
        } else if (slot.Topic == FractionsTopicCode) {
            // Two small stacked fractions, the numerators underlined to make the bars.
            operatorFont(g, slot.Q);
            put(g, QStringLiteral("  ") + slot.Q, row.operatorX, y + 16);
            font(g, Times, 9);
            g.Underline = true;
            put(g, slot.Af1, 126, y + 10);
            put(g, slot.Cf1, row.secondX, y + 10);
            g.Underline = false;
            put(g, slot.Af2, row.firstDenX, y + 20);
            put(g, slot.Cf2, row.secondDenX, y + 20);
        }
        if (row.set) {
            font(g, Times, 12);
            drawAnswer(g, m, row.sum, row.answerX, y);
            font(g, Times, 12);
            put(g, row.leader, row.leaderX, row.leaderY);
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
