#include "typeset/gaptypesetter.h"

#include "platform/text.h"

#include <cmath>

namespace tq {

namespace {

// Widths that differ by less than this are equal: what a sum of measured widths carries
// of rounding, far below anything a printer shows.
constexpr double Slack = 1e-6;

// Where the gap of `gap` ends in `display`, or 0 when it has no index or its pieces do not
// describe a gap of `display`.
int gapEnd(const QString& display, const GapIndex& gap) {
    if (gap.index.isEmpty() || !display.startsWith(gap.before))
        return 0;
    const int end = Len(gap.before) + Len(gap.index) + 1;
    return end <= Len(display) ? end : 0;
}

} // namespace

GapTypesetter::Setting GapTypesetter::layOut(Graphics& g, const QString& display,
                                             const std::array<GapIndex, 2>& gaps,
                                             const GapLayout& p) {
    Setting s;
    const QString text = p.lead + display;
    const int leadLength = Len(p.lead);
    int stretchStart = 0; // in `text`: where the piece being laid out begins
    double stretchX = p.textX;
    int lastEnd = 0;
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        p.textFont.applyTo(g);
        s.offsets[k] = ToInteger(g.StringWidth(gaps[k].before) + 1) + s.push;
        const int end = gapEnd(display, gaps[k]);
        if (end <= lastEnd)
            continue;
        lastEnd = end;
        const double gapRight = p.textX + g.StringWidth(text.left(leadLength + end)) + s.push;
        p.indexFont.applyTo(g);
        const double indexRight = p.indexX + s.offsets[k] + g.StringWidth(gaps[k].index);
        const double over = indexRight - gapRight;
        if (over <= Slack)
            continue;
        // The text up to this gap's end is one piece; what follows starts pushed.
        p.textFont.applyTo(g);
        s.pieces << Piece{text.mid(stretchStart, leadLength + end - stretchStart), stretchX};
        s.push += int(std::ceil(over - Slack));
        stretchStart = leadLength + end;
        stretchX = p.textX + g.StringWidth(text.left(stretchStart)) + s.push;
    }
    p.textFont.applyTo(g);
    if (s.pieces.isEmpty() || stretchStart < Len(text))
        s.pieces << Piece{text.mid(stretchStart), stretchX};
    s.width = g.StringWidth(text) + s.push;
    return s;
}

void GapTypesetter::drawText(Graphics& g, const Setting& s, const GapLayout& p, double x,
                             double y) {
    p.textFont.applyTo(g);
    for (const Piece& piece : s.pieces)
        g.DrawString(piece.text, x + piece.x, y, 0);
}

void GapTypesetter::drawIndices(Graphics& g, const Setting& s, const std::array<GapIndex, 2>& gaps,
                                const GapLayout& p, double x, double y) {
    p.indexFont.applyTo(g);
    for (std::size_t k = 0; k < gaps.size(); ++k)
        g.DrawString(gaps[k].index, x + p.indexX + s.offsets[k], y, 0);
}

} // namespace tq
