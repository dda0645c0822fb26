#pragma once

#include "typeset/textsettings.h"

#include <QList>
#include <QString>
#include <array>

namespace tq {

// A raised index and the beginning of its display text that stands before the gap of
// blanks left for it (one blank for the "^", one for each character of the index).  An
// empty index is no index.
struct GapIndex {
    QString before;
    QString index;
};

// How one display text with gaps is set, from the left end of its part of the line: the
// text starts at textX, its lead (drawn with it as one text: the "= " before a model
// answer) included; the indices are placed from indexX.
struct GapLayout {
    double textX = 0;
    double indexX = 0;
    QString lead;
    TextSettings textFont;
    TextSettings indexFont;
};

// Sets a display text and up to two raised indices into its gaps.  Each index stands at
// the width of the text before its gap, plus 1, measured in the text's settings.  An
// index that prints wider than its gap pushes whatever follows it right by the
// difference, in whole units: the rest of the text, the next index, and whatever the
// caller sets after the text (the width includes every push).  A text whose indices fit
// their gaps is not split: the lead and text are drawn as one string from textX, spaced
// exactly as that string measures.
//
// Measuring and drawing are one layout: what the wrap tests and the column measure is
// what is drawn.
class GapTypesetter {
public:
    struct Piece {
        QString text;
        double x = 0;
    };
    struct Setting {
        QList<Piece> pieces;          // the lead and text, split only where a gap pushed
        std::array<int, 2> offsets{}; // each index's x from indexX, pushes included
        double width = 0;             // of the lead and text, pushes included
        int push = 0;                 // how far the text's end moved right in all
    };

    // Measures in the layout's settings and leaves the surface in its text settings.
    static Setting layOut(Graphics& surface, const QString& display,
                          const std::array<GapIndex, 2>& gaps, const GapLayout& layout);
    // The text's pieces, in the text settings, on the baseline y of a part that starts
    // at x.
    static void drawText(Graphics& surface, const Setting& setting, const GapLayout& layout,
                         double x, double y);
    // The indices, in the index settings, which the surface keeps, on the baseline y.
    static void drawIndices(Graphics& surface, const Setting& setting,
                            const std::array<GapIndex, 2>& gaps, const GapLayout& layout, double x,
                            double y);
};

} // namespace tq
