/*
 * Paints the question, the hint and the typed answer from the state module. Each painter looks up
 * the shown sum through SittingMarker, branches on its topic code and ends by consuming its own
 * repaint flag, whether or not it drew anything. Fractions and index terms are left to the shared
 * typesetters; expression questions and the hints are placed here by measured string widths. A
 * width holds only for the font set when it was measured, so the order of font changes and
 * measurements matters.
 */
#include "testpaper/sittingcanvases.h"

#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperview.h"
#include "testpaper/sittingmarker.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

namespace tq {

// The runs of blanks are gaps over which hint() draws the stacked fractions. The two prefixes must
// stay exact beginnings of this text, since their widths tell where the gaps start.
const QString SittingCanvases::FractionHint =
    QStringLiteral("[Key in 2   as 2/3/4,            as /a + b/3(c - d), etc.]");
const QString SittingCanvases::FractionHintPrefix1 = QStringLiteral("[Key in 2");
const QString SittingCanvases::FractionHintPrefix2 = QStringLiteral("[Key in 2   as 2/3/4, ");

namespace {

const QString Times = QStringLiteral("Times");
const QString Helvetica = QStringLiteral("Helvetica");
const QString Geneva = QStringLiteral("Geneva");

void put(Graphics& g, const QString& text, int x, int y) {
    if (!text.isEmpty())
        g.DrawString(text, x, y);
}

void frame(Graphics& g, int w, int h) { PaperView::drawFrame(g, w, h); }

PaintOutcome consume(bool& flag) { return PracticeCanvases::consume(flag); }

// Gives 0 for a sum outside 1 to MaxSlot, so a position with no sum never reads a slot out of
// range.
int shownTopic(const Module1& m, int s) {
    return s >= 1 && s <= Module1::MaxSlot ? m.slot(s).Topic : 0;
}

void expressionQuestion(Graphics& g, const SumSlot& s) {
    g.TextFont = Times;
    g.TextSize = 16;
    g.Italic = true;
    g.Bold = true;
    // All four widths are taken in 16 point bold italic Times, the font Q1 is drawn in. Measuring
    // after the changes below would shift the powers and signs away from their places in Q1.
    const int p1 = ToInteger(g.StringWidth(s.sdist1) + 1);
    const int p2 = ToInteger(g.StringWidth(s.sdist2) + 1);
    const int m1 = ToInteger(g.StringWidth(s.tq1));
    const int m2 = ToInteger(g.StringWidth(s.tq2));
    put(g, s.Q1, 8, 20);
    g.TextSize = 12;
    // The powers sit on baseline 17, three pixels above the 20 of the main text.
    put(g, s.QPow1, 8 + p1, 17);
    put(g, s.QPow2, 8 + p2, 17);
    g.TextFont = Geneva;
    g.TextSize = 13;
    g.Italic = false;
    put(g, s.xsign1, 8 + m1, 20);
    put(g, s.xsign2, 8 + m2, 20);
    g.Italic = true;
    g.Bold = true;
}

// The slot is not const because the numerators handed back by the typesetter are written into it.
void fractionQuestion(Graphics& g, SumSlot& s) {
    const FractionPlacement first = FractionTypesetter::setFraction(
        g, QString(), s.Af1, s.Af2, FractionLayout::PracticeQuestion(8), TypesetMode::Draw);
    s.Af1 = first.numerator;
    const int wA = first.wNum;
    g.TextSize = 14;
    if (TextEq(s.Q, QStringLiteral("x"))) {
        g.TextFont = Geneva;
        g.TextSize = 12;
    }
    put(g, QStringLiteral("  ") + s.Q, 8 + wA, 19);
    // Measured in the font the operator was drawn in. The operator has two blanks before it and
    // four are measured, which leaves two after it. With wA 20 and a measured width of 18, the
    // operator text starts at 28 and the second fraction is laid out from 46.
    const int x2 = ToInteger(wA + g.StringWidth(s.Q + QStringLiteral("    ")));
    const FractionPlacement second = FractionTypesetter::setFraction(
        g, QString(), s.Cf1, s.Cf2, FractionLayout::PracticeQuestion(8 + x2), TypesetMode::Draw);
    s.Cf1 = second.numerator;
    g.TextSize = 14;
}

} // namespace

PaintOutcome SittingCanvases::question(Graphics& g, Module1& m, bool sitting, int width,
                                       int height) {
    const int s = SittingMarker::ShownSum(m);
    if (sitting) {
        frame(g, width, height);
        // The frame stays even when no sum qualifies. The upper bound is N, not MaxSlot, so a slot
        // beyond the paper's sums is not drawn.
        if (m.ActiveNr > 0 && s >= 1 && s <= m.N) {
            SumSlot& slot = m.slot(s);
            if (slot.Topic == ExpressionsTopicCode)
                expressionQuestion(g, slot);
            else if (slot.Topic == FractionsTopicCode)
                fractionQuestion(g, slot);
            else if (slot.Topic == IndicesTopicCode) {
                IndexLayout layout = IndexLayout::SittingQuestion();
                IndexTypesetter::setQuestion(g, slot.Q1, layout, TypesetMode::Draw);
            }
        }
    }
    return consume(m.RFresh1);
}

PaintOutcome SittingCanvases::hint(Graphics& g, Module1& m, bool shown) {
    if (shown) {
        const int topic = shownTopic(m, SittingMarker::ShownSum(m));
        g.TextFont = Helvetica;
        g.TextSize = 12;
        g.Bold = false;
        g.Italic = false;
        g.ForeColor = RGB(100, 100, 100);
        if (topic == ExpressionsTopicCode || topic == IndicesTopicCode) {
            g.DrawString(PracticeCanvases::HintText, 2, 17);
            // The text starts at x 2, so adding 3 puts each raised figure one pixel past its
            // prefix. Both widths are taken at 12 point, before the size drops to 10 for the
            // figures.
            const int x1 = ToInteger(g.StringWidth(PracticeCanvases::HintPrefix2) + 3);
            const int x2 = ToInteger(g.StringWidth(PracticeCanvases::HintPrefix3) + 3);
            g.TextSize = 10;
            g.DrawString(QStringLiteral("2"), x1, 14);
            g.DrawString(QStringLiteral("3"), x2, 14);
        } else if (topic == FractionsTopicCode) {
            g.DrawString(FractionHint, 2, 17);
            const int x1 = ToInteger(g.StringWidth(FractionHintPrefix1) + 3);
            const int x2 = ToInteger(g.StringWidth(FractionHintPrefix2) + 3);
            g.TextSize = 10;
            // The underline of the numerators serves as the fraction bar. The blanks around "a +
            // b" lengthen it to cover the wider denominator, and it is switched off before the
            // denominators are drawn at 21.
            g.Underline = true;
            g.DrawString(QStringLiteral("3"), x1, 10);
            g.DrawString(QStringLiteral("  a + b  "), x2, 10);
            g.Underline = false;
            g.DrawString(QStringLiteral("4"), x1, 21);
            g.DrawString(QStringLiteral("3(c - d)"), x2, 21);
        }
    }
    return consume(m.RFresh4);
}

PaintOutcome SittingCanvases::typedAnswer(Graphics& g, Module1& m, bool sitting, int width,
                                          int height) {
    if (sitting)
        frame(g, width, height);
    // Only the layout depends on the sum's topic; the text drawn is the shared work string Y1.
    const int topic = shownTopic(m, SittingMarker::ShownSum(m));
    if (topic == FractionsTopicCode) {
        FractionLayout layout = FractionLayout::TypedAnswer();
        layout.originX = 5;
        layout.start.applyTo(g);
        const QString bar = QStringLiteral("/");
        // Without a slash the text is drawn plain. Otherwise the fields are whole part, numerator
        // and denominator: "2/3/4" gives 2 and three quarters, and a leading slash, as in "/a/b",
        // leaves the whole part empty.
        if (InStr(m.Y1, bar) == 0)
            put(g, m.Y1, 5, 20);
        else
            FractionTypesetter::setFraction(g, NthField(m.Y1, bar, 1), NthField(m.Y1, bar, 2),
                                            NthField(m.Y1, bar, 3), layout, TypesetMode::Draw);
    } else if (topic == ExpressionsTopicCode || topic == IndicesTopicCode) {
        IndexLayout layout = IndexLayout::TypedAnswer();
        layout.originX = 5;
        layout.groups = IndexGroups::EveryField;
        if (InStr(m.Y1, QStringLiteral("^")) == 0) {
            // The plain draw sets no font of its own, so the layout's starting style is applied
            // first.
            layout.start.applyTo(g);
            put(g, m.Y1, 5, 20);
        } else {
            IndexTypesetter::setTerm(g, m.Y1, layout, TypesetMode::Draw);
        }
    }
    return consume(m.RFresh3);
}

} // namespace tq
