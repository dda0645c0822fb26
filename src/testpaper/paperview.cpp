#include "testpaper/paperview.h"

#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintout.h"
#include "testpaper/sittingmarker.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

#include <QSet>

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

bool PaperView::drawQuestionOrder(Module1& m, ActivityMode activity) {
    if (activity != ActivityMode::SitTest || m.RnQOrderRec != 1 || m.slot(1).QOrder != 0 ||
        m.N < 1)
        return false;
    Random r(randomSource());
    QSet<int> used;
    for (int i = 1; i <= m.N; ++i) {
        int pick = r.InRange(1, m.N);
        while (used.contains(pick))
            pick = r.InRange(1, m.N);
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
    // A script whose order was never drawn is shown in its own order rather than as
    // rows of no sum.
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
    if (!TextEq(m.FileStatus, QStringLiteral("AScript")))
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

PaperViewOutput PaperView::paint(Graphics& g, Module1& m, const PaperViewInput& in) {
    PaperViewOutput out;
    // 1. The particulars as the fields show them.
    m.WSTitle = Trim(in.title);
    m.NameSp = Trim(in.name);
    m.ClassSp = Trim(in.klass);
    m.DateSp = Trim(in.date);
    m.MxMarks = CDbl(in.maxMarks);
    m.TotalMarks = 0;

    // 2. White, framed.
    const double w = in.width;
    const double h = in.height;
    drawFrame(g, w, h);

    const bool preparing = in.activity == ActivityMode::PrepareTest;
    if (preparing || m.N > 0) {
        // 4, 5. Notes and marks.
        int unmarked = 0, firstUnmarked = 0;
        double plainTotal = 0;
        for (int s = 1; s <= m.N; ++s)
            plainTotal += m.slot(s).Marks;
        m.TotalMarks = SittingMarker::totalMarks(m, m.MxMarks, &unmarked, &firstUnmarked);
        if (preparing) {
            if (unmarked == 1)
                out.alertText = QStringLiteral("Note: No marks allocated to Question Number ") +
                                Str(firstUnmarked) + QStringLiteral(".");
            else if (unmarked >= 2)
                out.alertText = QStringLiteral("Note: ") + Str(unmarked) +
                                QStringLiteral(" sums have no marks allocated, starting with No. ") +
                                Str(firstUnmarked) + QStringLiteral(".");
            else
                out.alertText = QString();
        }
        out.maxMarksText = plainTotal > 0 ? QStringLiteral("Total ") + Str(plainTotal) +
                                                QStringLiteral(" Marks")
                                          : QString();

        // 6. The header.
        const int y0 = m.yDocFirstLine;
        m.yDocLastLine = y0;
        const double wrap = w - 52;
        font(g, Helvetica, 12);
        put(g, m.School, 48, y0);
        put(g, m.WSTitle, 48, y0 + 20);
        font(g, Times, 12);
        put(g, durationText(m.Dura, in.durationHr, in.durationMin), 430, y0 + 36);
        if (m.TotalMarks > 0)
            put(g, QStringLiteral("Maximum ") + Str(m.TotalMarks) + QStringLiteral(" Marks"), 430,
                y0 + 20);
        const QString score = PaperPrintout::ScoreText(m); // empty but on a marked script
        if (!score.isEmpty()) {
            font(g, Helvetica, 14);
            g.ForeColor = RGB(220, 0, 0);
            put(g, score, 400, y0 + 5);
            g.ForeColor = RGB(0, 0, 0);
        }
        font(g, Times, 12);
        put(g, QStringLiteral("Name: ") + m.NameSp, 48, y0 + 52);
        put(g, QStringLiteral("Class: ") + m.ClassSp, 300, y0 + 52);
        put(g, QStringLiteral("Date: ") + m.DateSp, 430, y0 + 52);
        put(g, paperRule(), 48, y0 + 68);
        put(g, sumCountNote(m.N), 48, y0 + 80, wrap);
        put(g, QStringLiteral("Instructions"), 48, y0 + 96, wrap);
        put(g, m.Instructions, 48, y0 + 112, wrap);
        m.yDocLastLine = ToInteger(y0 + g.StringHeight(m.Instructions, wrap) + 120);
        m.ColNum = 0;

        // 7. The candidate's order, once.
        drawQuestionOrder(m, in.activity);

        // 9. The rows.
        for (int i = 1; i <= m.N; ++i) {
            const int s = displayedSum(m, in.activity, in.displayListIndex, i);
            const SumSlot& slot = m.slot(s);
            const int y = m.yDocLastLine;
            font(g, Times, 12);
            m.ColPosition = 0;
            const int topic = slot.Topic;
            const bool known = topic == ExpressionsTopicCode || topic == IndicesTopicCode ||
                               topic == FractionsTopicCode;
            if (known) {
                put(g, Str(i) + QStringLiteral(". "), 48, y + 16);
                put(g, QStringLiteral("Simplify "), 76, y + 16);
            }
            if (topic == ExpressionsTopicCode) {
                font(g, Times, 12, true);
                const int w1 = ToInteger(g.StringWidth(slot.sdist1) + 1);
                const int w2 = ToInteger(g.StringWidth(slot.sdist2) + 1);
                put(g, slot.Q1, 126, y + 16);
                g.TextSize = 10;
                g.Italic = false;
                put(g, slot.QPow1, 126 + w1, y + 14);
                put(g, slot.QPow2, 126 + w2, y + 14);
                g.TextFont = Geneva;
                put(g, slot.xsign1, 126 + slot.dist1, y + 16);
                put(g, slot.xsign2, 126 + slot.dist2, y + 16);
            } else if (topic == IndicesTopicCode) {
                IndexTypesetter::setQuestion(g, slot.Q1, IndexLayout::PaperQuestion(0, y),
                                             TypesetMode::Draw);
            } else if (topic == FractionsTopicCode) {
                font(g, Times, 9);
                const int wa = ToInteger(g.StringWidth(slot.Af1));
                const int oa = ToInteger((g.StringWidth(slot.Af1) - g.StringWidth(slot.Af2)) / 2);
                const int oc = ToInteger((g.StringWidth(slot.Cf1) - g.StringWidth(slot.Cf2)) / 2);
                if (TextEq(slot.Q, QStringLiteral("x")))
                    font(g, Geneva, 10);
                else
                    font(g, Times, 12);
                put(g, QStringLiteral("  ") + slot.Q, 126 + wa, y + 16);
                const int xc = ToInteger(wa + g.StringWidth(slot.Q + QStringLiteral("    ")));
                font(g, Times, 9);
                g.Underline = true;
                put(g, slot.Af1, 126, y + 10);
                put(g, slot.Cf1, 126 + xc, y + 10);
                g.Underline = false;
                put(g, slot.Af2, 126 + oa, y + 20);
                put(g, slot.Cf2, 126 + xc + oc, y + 20);
            }
            if (known) {
                font(g, Times, 12);
                const QString dots(topic == ExpressionsTopicCode ? 27 : 40, u'.');
                const QString tail = dots + QStringLiteral("  ") + slot.MarksIndi;
                const int ansPos = ToInteger(550 - g.StringWidth(tail));
                drawAnswer(g, m, s, ansPos, y);
                font(g, Times, 12);
                m.yDocLastLine = y + slot.QHeight1 + 2;
                const QString leader = QStringLiteral("Ans: ") + tail;
                put(g, leader, ToInteger(550 - g.StringWidth(leader)), m.yDocLastLine);
            }
            font(g, Times, 12);
            m.yDocLastLine += 8;
            put(g, paperRule(), 48, m.yDocLastLine);
        }
    }

    // 10. The add controls.
    if (m.N >= Module1::MaxSlot)
        out.addEnabled = false;
    else if (in.typeChosen)
        out.addEnabled = true;
    return out;
}

} // namespace tq
