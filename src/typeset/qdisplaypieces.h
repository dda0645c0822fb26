#pragma once

#include "platform/graphics.h"
#include "state/sumslot.h"

namespace tq {

// How a caller of QDisplayPieces measures the text in front of each multiplication
// sign: in "Times" italic at `size`, bold on when `setBold` (otherwise the surface's
// bold stays as it is), and `addend` added to each width.
struct QDisplayPiecesSettings {
    int size = 16;
    bool setBold = true;
    int addend = 1;

    // The practice and two-player question canvases, which draw the line bold at 16.
    static QDisplayPiecesSettings QuestionCanvas() { return {16, true, 1}; }
    // The test paper, which prints expression questions at 12.
    static QDisplayPiecesSettings TestPaper() { return {12, false, 0}; }
};

// Cuts the expression question held in slot.Q1 (a copy of its question: powers as
// base "^" index, products as " * ") into the pieces its canvas draws: the display line
// (slot.Q1, with powers and the first three markers turned into blanks), the text in
// front of the first two powers (sdist1, sdist2) with their indices (QPow1, QPow2), and
// for the first three markers the text in front (tq1..tq3), its width measured on
// `surface` (dist1..dist3) and the sign to draw (xsign1..xsign3).  slot.Q is not
// touched.  Without a marker the surface is not touched either; with one, it is left
// at "Times" 10, italic on, bold off.
void QDisplayPieces(SumSlot& slot, Graphics& surface, const QDisplayPiecesSettings& settings);

} // namespace tq
