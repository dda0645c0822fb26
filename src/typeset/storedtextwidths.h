#pragma once

#include "platform/graphics.h"

#include <QString>

namespace tq {

// Widths of text in the fonts the program maps its font names to, for the measurements
// whose results are stored with a sum (the blanks that pad a fraction's numerator, the
// offsets of an expression's raised pieces).  They come from a table of the fonts'
// advance widths, so a sum drawn with the same random draws is stored the same way
// whether or not a window system is running; a stored text measures exactly what the
// installed font draws (those fonts apply no kerning and no ligatures to these texts).
//
// The table holds the styles that stored measurements use: "Times" 14, "Helvetica" 12,
// "Times" 16 bold italic and "Times" 12 italic, bold or not.  A character outside the
// table is as wide as "x"; a style outside it is measured as the table's "Times" 14,
// scaled to its size.
class StoredTextWidths {
public:
    // The width in pixels of `text` in `style` (blanks at both ends counted).
    static double width(const TextStyle& style, const QString& text);
    // A surface that draws nothing and measures with width(); its text settings are the
    // caller's to set, as on a canvas.  Shared: set the style before every measurement.
    static Graphics& measurer();
};

} // namespace tq
