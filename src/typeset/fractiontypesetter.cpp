/*
 * Sets one stacked fraction at a time, with an optional sign or whole number in front, as a
 * FractionLayout prescribes. setFraction sets the lead, measures and perhaps pads the numerator,
 * then finds the denominator's offset, and only after that draws the two parts, because their text
 * and places depend on those widths. Positions stay relative to originX, which is added when
 * drawing. Measuring runs the same steps with the drawing left out.
 */
#include "typeset/fractiontypesetter.h"

#include "platform/text.h"

namespace tq {

namespace {

void put(Graphics& g, TypesetMode mode, const QString& text, int x, int y) {
    if (mode == TypesetMode::Draw && !text.isEmpty())
        g.DrawString(text, x, y);
}

} // namespace

bool FractionTypesetter::isWholeAnswer(const QString& numerator, const QString& denominator) {
    // Untrimmed on purpose: a denominator padded with blanks is a fraction, not "1".
    return denominator == QStringLiteral("1") || Trim(numerator) == QStringLiteral("0");
}

QString FractionTypesetter::wholeAnswerText(const QString& sign, const QString& numerator) {
    const QString whole = Trim(numerator);
    const QString minus = QStringLiteral("-");
    // With the sign "-", " 3 " gives "-3", while "-3" and "0" stay as they are; any other sign is
    // dropped.
    if (sign == minus && whole != QStringLiteral("0") && !whole.startsWith(minus))
        return minus + whole;
    return whole;
}

QString FractionTypesetter::padNumerator(Graphics& g, QString numerator, int& wNum, int wDen) {
    double exact = g.StringWidth(numerator);
    // `exact` keeps the unconverted width, so growth too small to change wNum still counts as
    // growth. The result can overshoot: with wDen 14, wNum 6 and blanks 3 wide, two rounds give 12
    // and then 18, which leaves the denominator as the narrower part.
    for (int i = 0; wNum < wDen && i < MaxPadding; ++i) {
        const QString wider = QStringLiteral(" ") + numerator + QStringLiteral(" ");
        const double w = g.StringWidth(wider);
        // A blank that adds nothing would pad for ever (and grow a stored numerator at
        // every repaint): keep the numerator as it was.
        if (!(w > exact))
            break;
        numerator = wider;
        exact = w;
        wNum = ToInteger(w);
    }
    return numerator;
}

FractionPlacement FractionTypesetter::setFraction(Graphics& g, const QString& lead,
                                                  const QString& numerator,
                                                  const QString& denominator,
                                                  const FractionLayout& p, TypesetMode mode) {
    FractionPlacement f;
    p.start.applyTo(g);

    p.leadFont.applyTo(g);
    if (!lead.isEmpty()) {
        put(g, mode, lead, p.originX, p.leadY);
        const int gap = lead == QStringLiteral("-") ? p.gapAfterMinus : p.gapAfterLead;
        f.stackX = ToInteger(g.StringWidth(lead) + gap);
    }

    p.partFont.applyTo(g);
    f.numerator = numerator;
    f.wNum = ToInteger(g.StringWidth(numerator));
    f.wDen = ToInteger(g.StringWidth(denominator));
    // Under WhenShorterAndNarrower, "11" over "48" stays unpadded even if it measures narrower, as
    // both have two characters. WhileNarrower needs no test here because the loop in padNumerator
    // compares the widths itself.
    const bool narrower = f.wNum < f.wDen;
    if (p.padding == NumeratorPadding::WhileNarrower ||
        (p.padding == NumeratorPadding::WhenShorterAndNarrower &&
         Len(numerator) < Len(denominator) && narrower))
        f.numerator = padNumerator(g, numerator, f.wNum, f.wDen);

    switch (p.centring) {
    case DenominatorCentring::SignedExact:
        // Measures again, because wNum and wDen have already lost their fractions.
        f.offset = ToInteger((g.StringWidth(f.numerator) - g.StringWidth(denominator)) / 2);
        break;
    case DenominatorCentring::SignedWhole:
        // Widths 6 and 10 give -2, so the denominator starts left of the numerator. Dividing as
        // double hands 1.5 to ToInteger for a difference of 3, where integer division would cut it
        // to 1 first.
        f.offset = ToInteger(double(f.wNum - f.wDen) / 2);
        break;
    case DenominatorCentring::WhenNarrower:
        f.offset = f.wDen < f.wNum ? ToInteger(double(f.wNum - f.wDen) / 2) : 0;
        break;
    }

    p.partDrawFont.value_or(p.partFont).applyTo(g);
    // The underline is the fraction bar and runs under the padding blanks too. It must be off
    // again before the denominator, which would otherwise get a bar of its own.
    g.Underline = true;
    put(g, mode, f.numerator, p.originX + f.stackX, p.numY);
    g.Underline = false;
    put(g, mode, denominator, p.originX + f.stackX + f.offset, p.denY);
    return f;
}

// ---- parameter sets ---------------------------------------------------------------------

FractionLayout FractionLayout::PracticeQuestion(int originX) {
    // Lead baseline and gaps stay 0, so the set fits a fraction without a lead.
    FractionLayout p;
    p.originX = originX;
    p.partFont = Font(QStringLiteral("Times"), 14).withBold().withItalic(false);
    p.numY = 12;
    p.denY = 26;
    p.padding = NumeratorPadding::WhileNarrower;
    p.centring = DenominatorCentring::SignedExact;
    return p;
}

FractionLayout FractionLayout::TypedAnswer() {
    FractionLayout p;
    p.start = Font(QStringLiteral("Helvetica"), 15).withBold().withColor(RGB(0, 0, 0));
    p.leadFont = Font(QStringLiteral("Helvetica"), 15);
    p.leadY = 20;
    p.gapAfterMinus = 2;
    p.gapAfterLead = 2;
    p.partFont = SizeOnly(12);
    p.numY = 12;
    p.denY = 25;
    p.padding = NumeratorPadding::WhenShorterAndNarrower;
    p.centring = DenominatorCentring::WhenNarrower;
    return p;
}

FractionLayout FractionLayout::CorrectAnswer() {
    FractionLayout p;
    p.start = Font(QStringLiteral("Helvetica"), 15).withBold(false).withColor(
        RGB(255, 235, 23));
    p.leadFont = SizeOnly(15);
    p.leadY = 23;
    p.gapAfterMinus = 2;
    p.gapAfterLead = 1;
    p.partFont = SizeOnly(12);
    p.numY = 15;
    p.denY = 28;
    p.padding = NumeratorPadding::None;
    p.centring = DenominatorCentring::SignedWhole;
    return p;
}

FractionLayout FractionLayout::ReportModelAnswer() {
    FractionLayout p;
    // No baselines are set, so lead and parts would all be drawn at y 0: the set is for measuring.
    p.start = Font(QStringLiteral("Times"), 10).withBold(false).withOldRenderer();
    p.leadFont = SizeOnly(10);
    p.gapAfterMinus = 2;
    p.gapAfterLead = 1;
    p.partFont = SizeOnly(8);
    p.padding = NumeratorPadding::None;
    p.centring = DenominatorCentring::SignedWhole;
    return p;
}

FractionLayout FractionLayout::ReportTypedAnswer() {
    FractionLayout p;
    p.start = Font(QStringLiteral("Times"), 10).withOldRenderer();
    p.leadFont = Font(QStringLiteral("Times"), 10);
    p.gapAfterMinus = 0;
    p.gapAfterLead = 0;
    p.partFont = SizeOnly(8);
    p.padding = NumeratorPadding::WhenShorterAndNarrower;
    p.centring = DenominatorCentring::WhenNarrower;
    return p;
}

FractionLayout FractionLayout::PaperAnswer(int ansPos, int yDocLastLine) {
    FractionLayout p;
    p.originX = ansPos;
    p.start = Font(QStringLiteral("Times"), 12).withBold(false).withColor(RGB(0, 0, 0));
    p.leadFont = Font(QStringLiteral("Times"), 12);
    p.leadY = yDocLastLine + 17;
    p.gapAfterMinus = 2;
    p.gapAfterLead = 2;
    p.partFont = Font(QStringLiteral("Times"), 12);
    // Padding, offset and the returned widths are worked out at size 12, though the parts are
    // drawn at 9.
    p.partDrawFont = Font(QStringLiteral("Times"), 9);
    // For yDocLastLine 100 the lead stands on 117, the numerator on 111 and the denominator on
    // 121.
    p.numY = yDocLastLine + 11;
    p.denY = yDocLastLine + 21;
    p.padding = NumeratorPadding::WhenShorterAndNarrower;
    p.centring = DenominatorCentring::WhenNarrower;
    return p;
}

FractionLayout FractionLayout::KeyAnswer(int x, int y) {
    FractionLayout p;
    p.originX = x;
    p.leadFont = Font(QStringLiteral("Times"), 12);
    p.leadY = y;
    // The bar stands level with the middle of the sign: without a gap the two would
    // read as one longer bar.
    p.gapAfterMinus = 2;
    p.gapAfterLead = 2;
    p.partFont = SizeOnly(9);
    p.numY = y - 5;
    p.denY = y + 4;
    // Without padding the bar is only as long as the numerator; a wider denominator is centred
    // under it by a negative offset.
    p.padding = NumeratorPadding::None;
    p.centring = DenominatorCentring::SignedExact;
    return p;
}

} // namespace tq
