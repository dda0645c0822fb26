/*
 * Sets products of powers such as "a^2 x b^3": bases on the baseline, raised indices beside them
 * and operators between the terms. setQuestion splits its source at blanks into at most three
 * terms and passes them to term in turn; setTerm handles a single text. The pen runs through these
 * calls as a whole number relative to originX, and the place it reaches is returned. Settings
 * carry over from step to step, so the order in which they are applied affects drawing and
 * measuring alike.
 */
#include "typeset/indextypesetter.h"

#include "platform/text.h"
#include "typeset/leadingnumber.h"

namespace tq {

namespace {

const QString Caret = QStringLiteral("^");
const QString Blank = QStringLiteral(" ");

// Empty pieces are not drawn; the pen still moves by whatever gap the step adds.
void put(Graphics& g, TypesetMode mode, const QString& text, int x, int y) {
    if (mode == TypesetMode::Draw && !text.isEmpty())
        g.DrawString(text, x, y);
}

} // namespace

IndexTypesetter::IndexField IndexTypesetter::readField(const QString& field) {
    IndexField f;
    f.number = LeadingNumber::read(field).whole;
    // Mid counts from 1: with "3" read from "3b" it starts at character 2 and leaves "b", the base
    // that follows the index.
    f.rest = Mid(field, Len(f.number) + 1);
    return f;
}

QString IndexTypesetter::IndexField::shown() const {
    // Hides 0 and 1 from drawing only; `number` keeps them, and LastIndexAllowance still measures
    // them.
    return number == u"0" || number == u"1" ? QString() : number;
}

int IndexTypesetter::setQuestion(Graphics& g, const QString& source, const IndexLayout& p,
                                 TypesetMode mode) {
    p.start.applyTo(g);

    // Element 0 stands for the nothing before the first term.
    QString terms[4];
    QString ops[3];
    terms[1] = NthField(source, Blank, 1);
    ops[1] = NthField(source, Blank, 2);
    terms[2] = NthField(source, Blank, 3);
    ops[2] = NthField(source, Blank, 4);
    terms[3] = NthField(source, Blank, 5);
    for (int i = 1; i <= 2; ++i) {
        // The blanks become part of the operator's measured width. An absent operator must stay
        // empty, since the count below tests for that.
        if (!ops[i].isEmpty())
            ops[i] = Blank + ops[i] + Blank;
    }
    // Operators decide the count: "a^2 x b^3" fills ops[1] but not ops[2], which gives 2.
    const int count = !ops[1].isEmpty() ? (!ops[2].isEmpty() ? 3 : 2) : 1;

    int pen = 0;
    for (int i = 1; i <= count; ++i) {
        const QString& op = ops[i - 1];
        // Needed in every round, because term leaves its own settings on the surface.
        p.operatorFont.applyTo(g);
        if (p.timesSignFont && TextEq(op, QStringLiteral(" x ")))
            p.timesSignFont->applyTo(g);
        put(g, mode, op, p.originX + pen, p.baseY);
        // ops[0] is empty, yet operatorGap is added for it too, so the first term starts at that
        // gap and not at 0.
        pen = ToInteger(pen + g.StringWidth(op) + p.operatorGap);
        pen = term(g, terms[i], p, mode, pen);
    }
    return pen;
}

int IndexTypesetter::setTerm(Graphics& g, const QString& text, const IndexLayout& p,
                             TypesetMode mode) {
    p.start.applyTo(g);
    // A text without "^" is set in the start settings alone: termFont, the gaps and finalText play
    // no part.
    if (p.wholeWhenNoIndex && InStr(text, Caret) == 0) {
        put(g, mode, text, p.originX, p.baseY);
        return ToInteger(g.StringWidth(text));
    }
    return term(g, text, p, mode, 0);
}

int IndexTypesetter::term(Graphics& g, const QString& t, const IndexLayout& p, TypesetMode mode,
                          int pen) {
    QString base = NthField(t, Caret, 1);
    p.termFont.applyTo(g);
    put(g, mode, base, p.originX + pen, p.baseY);
    pen = ToInteger(pen + g.StringWidth(base) + p.baseGap);

    // Field 1 is the base set above, so the groups start at 2. Three fixes the end at 4, however
    // many "^" the term has.
    const int lastGroup = p.groups == IndexGroups::Three ? 4 : CountFields(t, Caret);
    for (int k = 2; k <= lastGroup; ++k) {
        const IndexField field = readField(NthField(t, Caret, k));
        // The previous group's trailing base is counted only now, in the term font that
        // group left set; an empty one adds not even its gap.
        if (k >= 3 && !base.isEmpty())
            pen = ToInteger(pen + g.StringWidth(base) + p.baseGap);
        p.indexFont.applyTo(g);
        base = field.rest;
        // The term ends at this index: text after it in the group is neither drawn nor measured,
        // and lastIndexAllowance is added instead. finalText is drawn in the index font.
        if (k == lastGroup && p.end == IndexTermEnd::LastIndexAllowance) {
            put(g, mode, field.shown(), p.originX + pen, p.indexY);
            pen = ToInteger(pen + g.StringWidth(field.number) + p.lastIndexAllowance);
            put(g, mode, p.finalText, p.originX + pen, p.baseY);
            return pen;
        }
        const QString idx = field.shown();
        put(g, mode, idx, p.originX + pen, p.indexY);
        // A hidden index adds no indexGap either, so in "a^1b" the b follows the a by baseGap
        // alone.
        if (!idx.isEmpty())
            pen = ToInteger(pen + g.StringWidth(idx) + p.indexGap);
        p.termFont.applyTo(g);
        put(g, mode, base, p.originX + pen, p.baseY);
    }

    switch (p.end) {
    case IndexTermEnd::LastIndexAsWritten: {
        // Field 5 is the index after the three groups. It bypasses readField, so a "1" is shown
        // here. termGap is added even when the field is empty.
        const QString idx = NthField(t, Caret, 5);
        if (!base.isEmpty())
            pen = ToInteger(pen + g.StringWidth(base) + p.baseGap);
        p.indexFont.applyTo(g);
        put(g, mode, idx, p.originX + pen, p.indexY);
        pen = ToInteger(pen + g.StringWidth(idx) + (idx.isEmpty() ? 0 : p.indexGap) +
                        p.termGap);
        break;
    }
    // The last group's trailing base has been drawn, but the returned pen still stands at its
    // start.
    case IndexTermEnd::Nothing:
        break;
    case IndexTermEnd::ClosingBase:
        p.termFont.applyTo(g);
        pen = ToInteger(pen + g.StringWidth(base));
        break;
    case IndexTermEnd::ClosingBaseWithGap:
        if (!base.isEmpty())
            pen = ToInteger(pen + g.StringWidth(base) + p.baseGap);
        break;
    case IndexTermEnd::LastIndexAllowance:
        // Reached only when the term had no group to end on (EveryField with no "^").
        pen = ToInteger(pen + p.lastIndexAllowance);
        break;
    }
    put(g, mode, p.finalText, p.originX + pen, p.baseY);
    return pen;
}

// ---- parameter sets ---------------------------------------------------------------------

IndexLayout IndexLayout::PracticeQuestion() {
    IndexLayout p;
    p.originX = 0;
    p.baseY = 19;
    p.indexY = 16;
    p.operatorFont = Font(QStringLiteral("Times"), 16);
    p.timesSignFont = Font(QStringLiteral("Geneva"), 12);
    p.termFont = Font(QStringLiteral("Times"), 16).withBold().withItalic();
    // Italic goes off for the index and comes back with termFont for the base after it.
    p.indexFont = SizeOnly(12).withItalic(false);
    p.operatorGap = 1;
    p.baseGap = 1;
    p.indexGap = 0;
    p.termGap = 0;
    p.end = IndexTermEnd::LastIndexAsWritten;
    return p;
}

IndexLayout IndexLayout::PaperQuestion(int colPosition, int yDocLastLine) {
    IndexLayout p;
    p.originX = colPosition + 126;
    p.baseY = yDocLastLine + 16;
    p.indexY = yDocLastLine + 13;
    p.operatorFont = Font(QStringLiteral("Times"), 12);
    p.timesSignFont = Font(QStringLiteral("Geneva"), 10);
    p.termFont = Font(QStringLiteral("Times"), 12).withItalic();
    p.indexFont = SizeOnly(10).withItalic(false);
    p.operatorGap = 1;
    p.baseGap = 1;
    p.indexGap = 0;
    p.end = IndexTermEnd::LastIndexAsWritten;
    return p;
}

IndexLayout IndexLayout::SittingQuestion() {
    // Built on PracticeQuestion, so a change there reaches this set too.
    IndexLayout p = PracticeQuestion();
    p.originX = 8;
    return p;
}

IndexLayout IndexLayout::PracticeQuestionWidth() {
    IndexLayout p;
    // Sets no origin or baselines: the set is for measuring. Its termGap is added after the last
    // term as well.
    p.start.bold = false;
    p.start.withOldRenderer();
    p.operatorFont = Font(QStringLiteral("Geneva"), 10).withItalic(false);
    p.termFont = Font(QStringLiteral("Times"), 10).withItalic();
    p.indexFont = SizeOnly(8).withItalic(false);
    p.operatorGap = 0;
    p.baseGap = 1;
    p.indexGap = 0;
    p.termGap = 3;
    p.end = IndexTermEnd::LastIndexAsWritten;
    return p;
}

IndexLayout IndexLayout::PaperQuestionWidth() {
    IndexLayout p;
    p.start.bold = false;
    // The operator leaves italic as the term before it left it: off, after its indices.
    p.operatorFont = Font(QStringLiteral("Geneva"), 12);
    p.termFont = Font(QStringLiteral("Times"), 12).withItalic();
    p.indexFont = SizeOnly(10).withItalic(false);
    p.operatorGap = 0;
    p.baseGap = 1;
    p.indexGap = 0;
    p.termGap = 0;
    p.end = IndexTermEnd::LastIndexAsWritten;
    return p;
}

IndexLayout IndexLayout::TypedAnswer() {
    IndexLayout p;
    p.baseY = 20;
    p.indexY = 17;
    p.start = Font(QStringLiteral("Helvetica"), 15).withBold().withColor(RGB(0, 0, 0));
    p.termFont = Font(QStringLiteral("Helvetica"), 15).withBold();
    p.indexFont = SizeOnly(12);
    p.baseGap = 1;
    p.indexGap = 1;
    p.end = IndexTermEnd::Nothing;
    return p;
}

IndexLayout IndexLayout::CorrectAnswer() {
    IndexLayout p;
    p.baseY = 23;
    p.indexY = 20;
    p.start = Font(QStringLiteral("Helvetica"), 15).withColor(RGB(255, 235, 23));
    p.termFont = Font(QStringLiteral("Helvetica"), 15);
    p.indexFont = SizeOnly(12);
    p.baseGap = 1;
    p.indexGap = 1;
    p.end = IndexTermEnd::ClosingBase;
    // For "a^2" with widths 8 and 5 the pen goes from 0 to 9 and then 15, where the full stop is
    // drawn; the returned 15 leaves out the stop's own width.
    p.finalText = QStringLiteral(".");
    return p;
}

IndexLayout IndexLayout::ReportModelAnswer() {
    IndexLayout p = ReportTypedAnswer();
    // Fonts and gaps come from ReportTypedAnswer; only the end of the term differs.
    p.end = IndexTermEnd::LastIndexAllowance;
    p.lastIndexAllowance = 5;
    return p;
}

IndexLayout IndexLayout::ReportTypedAnswer() {
    IndexLayout p;
    p.start = Font(QStringLiteral("Times"), 10).withItalic().withOldRenderer();
    p.termFont = Font(QStringLiteral("Times"), 10).withItalic();
    p.indexFont = SizeOnly(8).withItalic(false);
    p.baseGap = 1;
    p.indexGap = 1;
    p.end = IndexTermEnd::ClosingBase;
    return p;
}

IndexLayout IndexLayout::PaperAnswer(int ansPos, int yDocLastLine) {
    IndexLayout p;
    p.originX = ansPos;
    p.baseY = yDocLastLine + 18;
    p.indexY = yDocLastLine + 15;
    p.start = Font(QStringLiteral("Times"), 12).withBold(false).withColor(RGB(0, 0, 0));
    p.termFont = Font(QStringLiteral("Times"), 12).withBold(false);
    p.indexFont = SizeOnly(10);
    p.baseGap = 1;
    p.indexGap = 1;
    p.groups = IndexGroups::EveryField;
    p.end = IndexTermEnd::ClosingBaseWithGap;
    // Keeps a text without "^" out of term, where EveryField would run no group and
    // ClosingBaseWithGap would count the first base a second time.
    p.wholeWhenNoIndex = true;
    return p;
}

} // namespace tq
