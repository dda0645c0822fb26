/*
 * Paints the question, correct answer, typed answer and key-in hint for the sum in slot m.N. The
 * topic picks the route: index sums go whole to IndexTypesetter, fractions to FractionTypesetter,
 * and expressions are placed here by measuring text in the surface's current font. The expression
 * question relies on the pieces and distances that QDisplayPieces stores in the slot, so those
 * must be there before it is painted. Setting font and size, measuring and drawing are
 * order-dependent throughout, because each StringWidth answers for the settings in force at that
 * moment.
 */
#include "typeset/practicecanvases.h"

#include "platform/text.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"
#include "typeset/leadingnumber.h"

namespace tq {

// The runs of blanks after "a" leave room for the small 2 and 3 that drawHint sets over this line.
const QString PracticeCanvases::HintText =
    QStringLiteral("[Key in a   as a^2, a  b as a^3b, etc.]");
// Both prefixes must stay exact beginnings of HintText, since their widths place the raised
// digits; a change of wording there has to be made here too.
const QString PracticeCanvases::HintPrefix2 = QStringLiteral("[Key in a");
const QString PracticeCanvases::HintPrefix3 = QStringLiteral("[Key in a   as a^2, a");

namespace {

const QString Times = QStringLiteral("Times");
const QString Helvetica = QStringLiteral("Helvetica");
const QString Geneva = QStringLiteral("Geneva");

QColor answerYellow() { return RGB(255, 235, 23); }

// No topic gives false, so the paints fall through all their branches and draw nothing.
bool isIndexTopic(std::optional<Topic> topic) { return topic && isIndicesTopic(*topic); }

std::optional<Topic> slotTopic(const Module1& m) { return topicOfCode(m.slot(m.N).Topic); }

// An empty piece draws nothing; leaving it out keeps a recording of the canvas to what
// shows.
void put(Graphics& g, const QString& text, int x, int y) {
    if (!text.isEmpty())
        g.DrawString(text, x, y);
}

} // namespace

// Keeps the places the struct starts with and fills in the two colours, which have no useful start
// value.
ExpressionCanvasLook ExpressionCanvasLook::PracticeWindow() {
    ExpressionCanvasLook look;
    look.correctColour = answerYellow();
    look.hintColour = RGB(170, 170, 170);
    return look;
}

// Replaces all the places as well as the colours. An index is raised by having the smaller y: here
// 3 pixels in the question (15 against 12) and 4 in both answers (17 against 13).
ExpressionCanvasLook ExpressionCanvasLook::TwoPlayerWindow() {
    ExpressionCanvasLook look;
    look.questionY = 15;
    look.questionIndexY = 12;
    look.signDx = -2;
    look.answerY = 17;
    look.answerIndexY = 13;
    look.correctY = 17;
    look.correctIndexY = 13;
    look.correctColour = RGB(0x00, 0x40, 0x80);
    look.hintColour = RGB(0xA0, 0xA0, 0xA0);
    return look;
}

PaintOutcome PracticeCanvases::consume(bool& flag) {
    if (!flag)
        return PaintOutcome::Done;
    // Cleared before the refresh is asked for: the repaint that follows finds it false and returns
    // Done, where a flag left set would ask for refresh after refresh.
    flag = false;
    return PaintOutcome::RefreshWindow;
}

// ---- Canvas1: the question --------------------------------------------------------------

PaintOutcome PracticeCanvases::Canvas1_Paint(Graphics& g, Module1& m) {
    return Canvas1_Paint(g, m, slotTopic(m));
}

PaintOutcome PracticeCanvases::Canvas1_Paint(Graphics& g, Module1& m, std::optional<Topic> topic) {
    SumSlot& s = m.slot(m.N);
    if (topic == Topic::Expressions)
        drawExpressionQuestion(g, s, ExpressionCanvasLook::PracticeWindow());
    else if (topic == Topic::Fractions)
        drawFractionQuestion(g, s);
    else if (isIndexTopic(topic))
        IndexTypesetter::setQuestion(g, s.Q1, IndexLayout::PracticeQuestion(),
                                     TypesetMode::Draw);
    return consume(m.RFresh1);
}

// Q1 already has blanks where its "^" and "*" stood, and the indices and signs are laid over those
// gaps. For "3a^2*b", QDisplayPieces leaves Q1 as "3a    b", sdist1 as "3a" and QPow1 as "2"; the
// 2 goes one pixel after "3a", and the "x" at dist1 shifted by signDx.
void PracticeCanvases::drawExpressionQuestion(Graphics& g, const SumSlot& s,
                                              const ExpressionCanvasLook& look) {
    g.TextFont = Times;
    g.TextSize = 16;
    g.Italic = true;
    g.Bold = true;
    // Measured at 16 bold italic, as Q1 is drawn, so this has to come before the size drops to 12.
    // With a single power sdist2 and QPow2 are both empty, and put then leaves the second index
    // out.
    const int pow1X = ToInteger(g.StringWidth(s.sdist1) + 1);
    const int pow2X = ToInteger(g.StringWidth(s.sdist2) + 1);
    put(g, s.Q1, 0, look.questionY);
    g.TextSize = 12;
    put(g, s.QPow1, pow1X, look.questionIndexY);
    put(g, s.QPow2, pow2X, look.questionIndexY);
    g.TextFont = Geneva;
    g.TextSize = 13;
    g.Bold = true;
    g.Italic = false;
    // dist1 and dist2 were measured when the line was cut into pieces, so the change to Geneva
    // does not move the signs.
    put(g, s.xsign1, s.dist1 + look.signDx, look.questionY);
    put(g, s.xsign2, s.dist2 + look.signDx, look.questionY);
}

void PracticeCanvases::drawFractionQuestion(Graphics& g, SumSlot& s) {
    const FractionPlacement first = FractionTypesetter::setFraction(
        g, QString(), s.Af1, s.Af2, FractionLayout::PracticeQuestion(0), TypesetMode::Draw);
    // The numerator comes back as it was set, possibly widened with blanks, and is stored so that
    // the next paint starts from that text.
    s.Af1 = first.numerator;

    const int opX = first.wNum;
    g.TextSize = 14;
    // A multiplication sign gets its own font and size. This must precede the measurement below,
    // which has to use the settings the operator is drawn in.
    if (TextEq(s.Q, QStringLiteral("x"))) {
        g.TextFont = Geneva;
        g.TextSize = 12;
    }
    put(g, QStringLiteral("  ") + s.Q, opX, 19);
    // Of the four blanks measured, two stand for those drawn in front of the operator and two are
    // the gap before the second fraction.
    const int secondX = ToInteger(opX + g.StringWidth(s.Q + QStringLiteral("    ")));

    const FractionPlacement second =
        FractionTypesetter::setFraction(g, QString(), s.Cf1, s.Cf2,
                                        FractionLayout::PracticeQuestion(secondX),
                                        TypesetMode::Draw);
    s.Cf1 = second.numerator;
}

// ---- Canvas2: the correct answer --------------------------------------------------------

PaintOutcome PracticeCanvases::Canvas2_Paint(Graphics& g, Module1& m, bool correctLabelVisible) {
    return Canvas2_Paint(g, m, slotTopic(m), correctLabelVisible);
}

PaintOutcome PracticeCanvases::Canvas2_Paint(Graphics& g, Module1& m, std::optional<Topic> topic,
                                             bool correctLabelVisible) {
    if (correctLabelVisible) {
        SumSlot& s = m.slot(m.N);
        if (topic == Topic::Expressions)
            drawExpressionCorrectAnswer(g, m, s, ExpressionCanvasLook::PracticeWindow());
        else if (topic == Topic::Fractions)
            drawFractionCorrectAnswer(g, s);
        else if (isIndexTopic(topic))
            IndexTypesetter::setTerm(g, s.An1, IndexLayout::CorrectAnswer(), TypesetMode::Draw);
    }
    return consume(m.RFresh2);
}

void PracticeCanvases::drawExpressionCorrectAnswer(Graphics& g, Module1& m, const SumSlot& s,
                                                   const ExpressionCanvasLook& look) {
    g.TextFont = Helvetica;
    g.TextSize = 15;
    g.Bold = true;
    g.ForeColor = look.correctColour;
    put(g, s.An1 + QStringLiteral("."), 0, look.correctY);
    // Taken while the size is still 15, the size An1 was drawn in; after the switch to 12 the
    // widths would shrink and the indices would slide left into the text.
    m.Ap1 = ToInteger(g.StringWidth(s.sd1) + 1);
    m.Ap2 = ToInteger(g.StringWidth(s.sd2) + 1);
    g.TextSize = 12;
    put(g, s.APow1, m.Ap1, look.correctIndexY);
    put(g, s.APow2, m.Ap2, look.correctIndexY);
}

void PracticeCanvases::drawFractionCorrectAnswer(Graphics& g, SumSlot& s) {
    const FractionLayout layout = FractionLayout::CorrectAnswer();
    // Applied here because a whole answer is drawn below without going through setFraction.
    layout.start.applyTo(g);
    if (FractionTypesetter::isWholeAnswer(s.Ans11, s.Ans22)) {
        const QString whole = FractionTypesetter::wholeAnswerText(s.tq1, s.Ans11);
        s.Ans11 = Trim(s.Ans11);
        put(g, whole + QStringLiteral("."), 0, 23);
        return;
    }
    const FractionPlacement f =
        FractionTypesetter::setFraction(g, s.tq1, s.Ans11, s.Ans22, layout, TypesetMode::Draw);
    // The stop follows whichever part is wider. With stackX 5 and offset 0, a numerator of 8 over
    // a denominator of 14 puts it at 19, and so does 14 over 8.
    const int stopX = f.wNum < f.wDen ? f.stackX + f.offset + f.wDen : f.stackX + f.wNum;
    put(g, QStringLiteral(" ."), stopX, 23);
}

// ---- Canvas3: the typed answer ----------------------------------------------------------

PaintOutcome PracticeCanvases::Canvas3_Paint(Graphics& g, Module1& m, bool answerFieldVisible) {
    return Canvas3_Paint(g, m, slotTopic(m), answerFieldVisible);
}

PaintOutcome PracticeCanvases::Canvas3_Paint(Graphics& g, Module1& m, std::optional<Topic> topic,
                                             bool answerFieldVisible) {
    if (answerFieldVisible)
        return PaintOutcome::Done;
    if (topic == Topic::Expressions)
        drawExpressionTypedAnswer(g, m.Y1, ExpressionCanvasLook::PracticeWindow());
    else if (topic == Topic::Fractions)
        drawFractionTypedAnswer(g, m.Y1);
    else if (isIndexTopic(topic))
        IndexTypesetter::setTerm(g, m.Y1, IndexLayout::TypedAnswer(), TypesetMode::Draw);
    return consume(m.RFresh3);
}

// Measures all pieces first, then draws them in two passes, one for each size. "3a^2b+c^3" becomes
// "3a^2b + c^3": base "3a", index 2 with "b + c" after it, then index 3 with nothing after it.
void PracticeCanvases::drawExpressionTypedAnswer(Graphics& g, const QString& y1,
                                                 const ExpressionCanvasLook& look) {
    g.TextFont = Helvetica;
    g.TextSize = 15;
    g.Bold = true;

    QString t = ReplaceAll(y1, QStringLiteral("+"), QStringLiteral(" + "));
    t = ReplaceAll(t, QStringLiteral("-"), QStringLiteral(" - "));
    // A leading minus belongs to its term, so its blanks go again: "-3a+b" is first spaced to " -
    // 3a + b" and then becomes "-3a + b".
    if (Left(t, 2) == QStringLiteral(" -"))
        t = QStringLiteral("-") + Mid(t, 4);

    // Fields 2 to 5 of the text cut at "^": each an index (the number the field begins
    // with, as CStr writes it but with every digit typed), then the text after it.
    constexpr int First = 2;
    // The arrays are indexed by field number, hence Last + 1 entries; text from a fifth "^" on is
    // not read.
    constexpr int Last = 5;
    const QString caret = QStringLiteral("^");
    const QString base = NthField(t, caret, 1);
    const int wBase = ToInteger(g.StringWidth(base));
    QString idx[Last + 1];
    QString rest[Last + 1];
    int wIdx[Last + 1] = {};
    int wRest[Last + 1] = {};
    for (int k = First; k <= Last; ++k) {
        const QString field = NthField(t, caret, k);
        idx[k] = LeadingNumber::read(field).written;
        // An empty field also reads as "0", so fields past the end of the answer add no index and
        // no width.
        if (idx[k] == QStringLiteral("0"))
            idx[k].clear();
        g.TextSize = 12;
        wIdx[k] = ToInteger(g.StringWidth(idx[k]));
        rest[k] = Mid(field, Len(idx[k]) + 1);
        // Nothing is placed after the last field's text, so its width is not needed.
        if (k < Last) {
            g.TextSize = 15;
            wRest[k] = ToInteger(g.StringWidth(rest[k]));
        }
    }
    // x[k] is where index k starts; the text after it starts wIdx[k] further on, and the next
    // index follows that text.
    int x[Last + 1] = {};
    x[First] = wBase;
    for (int k = First; k < Last; ++k)
        x[k + 1] = x[k] + wIdx[k] + wRest[k];

    g.TextSize = 15;
    put(g, base, 0, look.answerY);
    for (int k = First; k <= Last; ++k)
        put(g, rest[k], x[k] + wIdx[k], look.answerY);
    g.TextSize = 12;
    for (int k = First; k <= Last; ++k)
        put(g, idx[k], x[k], look.answerIndexY);
}

void PracticeCanvases::drawFractionTypedAnswer(Graphics& g, const QString& y1) {
    const FractionLayout layout = FractionLayout::TypedAnswer();
    layout.start.applyTo(g);
    const QString bar = QStringLiteral("/");
    // Without a "/" the answer is a single text on one line. Otherwise "1/3/4" is a lead of 1
    // before 3 over 4.
    if (InStr(y1, bar) == 0) {
        put(g, y1, 0, 20);
        return;
    }
    FractionTypesetter::setFraction(g, NthField(y1, bar, 1), NthField(y1, bar, 2),
                                    NthField(y1, bar, 3), layout, TypesetMode::Draw);
}

// ---- Canvas4: the key-in hint -----------------------------------------------------------

PaintOutcome PracticeCanvases::Canvas4_Paint(Graphics& g, Module1& m) {
    drawHint(g, ExpressionCanvasLook::PracticeWindow());
    return consume(m.RFresh4);
}

void PracticeCanvases::drawHint(Graphics& g, const ExpressionCanvasLook& look) {
    g.TextFont = Helvetica;
    g.TextSize = 12;
    g.ForeColor = look.hintColour;
    g.DrawString(HintText, 2, 17);
    // The hint starts at x = 2, so adding 3 puts each digit one pixel past its prefix. Both widths
    // are taken before the size drops to 10, as the hint itself is drawn at 12.
    const int x2 = ToInteger(g.StringWidth(HintPrefix2) + 3);
    const int x3 = ToInteger(g.StringWidth(HintPrefix3) + 3);
    g.TextSize = 10;
    g.DrawString(QStringLiteral("2"), x2, 14);
    g.DrawString(QStringLiteral("3"), x3, 14);
}

} // namespace tq
