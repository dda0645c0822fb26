/*
 * Copies a drawn fraction sum into the slot of the current sum and prepares its display texts. The
 * raw fields go in first, then the slot's own copies are padded by measured width, so the drawn
 * sum stays unchanged. The question is measured in one font and the answer in another, which makes
 * the order of font changes and padding matter.
 */
#include "generators/fractionsum.h"

#include "generators/fractionsumframe.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

// Deducing Sum lets the const and non-const An share one switch. A number outside 1 to 8 falls
// through to An8.
template <typename Sum>
auto& spelling(Sum& s, int k) {
    switch (k) {
    case 1: return s.An1;
    case 2: return s.An2;
    case 3: return s.An3;
    case 4: return s.An4;
    case 5: return s.An5;
    case 6: return s.An6;
    case 7: return s.An7;
    default: return s.An8;
    }
}

// Half the width the numerator has over its denominator, truncated to whole pixels.
int CentringOffset(Graphics& g, const QString& numerator, const QString& denominator) {
    // A numerator 50 wide over a denominator 40 wide gives 5; a narrower numerator would give a
    // negative offset.
    return ToInteger((g.StringWidth(numerator) - g.StringWidth(denominator)) / 2);
}

} // namespace

QString& FractionSum::An(int k) { return spelling(*this, k); }
const QString& FractionSum::An(int k) const { return spelling(*this, k); }

void StoreFractionSum(SumSlot& slot, const FractionSum& sum, Graphics& measurer,
                      const FractionPaddingStyle& style) {
    slot.Q = sum.Q;
    slot.Q1 = sum.Q1;
    slot.As1 = sum.As1;
    slot.As2 = sum.As2;
    slot.Cs1 = sum.Cs1;
    slot.Cs2 = sum.Cs2;
    slot.Af1 = sum.Af1;
    slot.Af2 = sum.Af2;
    slot.Cf1 = sum.Cf1;
    slot.Cf2 = sum.Cf2;
    slot.Vr1 = sum.Vr1;
    slot.Vr2 = sum.Vr2;
    slot.Vr3 = sum.Vr3;
    slot.Ans11 = sum.Ans11;
    slot.Ans22 = sum.Ans22;
    slot.tq1 = sum.tq1;
    for (int k = 1; k <= 8; ++k)
        slot.An(k) = sum.An(k);

    // The measurer is shared: whatever style its last user left (an expression's display
    // pieces leave it italic) must not change how this sum is padded.
    measurer.TextFont = QStringLiteral("Times");
    measurer.Bold = false;
    measurer.Italic = false;
    measurer.TextSize = 14;
    fractionframe::PadToWidth(slot.Af1, slot.Af2, measurer);
    fractionframe::PadToWidth(slot.Cf1, slot.Cf2, measurer);
    // Taken after padding and before the font changes, so the offsets fit the texts as stored.
    if (style.testPaper) {
        slot.dist1 = CentringOffset(measurer, slot.Af1, slot.Af2);
        slot.dist2 = CentringOffset(measurer, slot.Cf1, slot.Cf2);
    }
    measurer.TextFont = style.answerFont;
    measurer.TextSize = style.answerSize;
    fractionframe::PadToWidth(slot.Ans11, slot.Ans22, measurer);
    if (style.testPaper) {
        // Copied only after padding, so both pairs hold the same padded answer.
        slot.Ans10 = slot.Ans11;
        slot.Ans20 = slot.Ans22;
    }
}

void StorePracticeFractionSum(Module1& m, const FractionSum& sum, Graphics& measurer) {
    StoreFractionSum(m.slot(m.N), sum, measurer, FractionPaddingStyle::Practice());
    // Written even when the code is 0, unlike the expression stores.
    m.w = sum.code;
}

void StoreTestPaperFractionSum(Module1& m, const FractionSum& sum, Graphics& measurer,
                               const FractionPaddingStyle& style) {
    StoreFractionSum(m.slot(m.N), sum, measurer, style);
}

} // namespace tq
