#pragma once

#include "platform/graphics.h"

#include <QFont>
#include <QString>

namespace tq {

// Turns the font names the program is written with ("Times", "Helvetica", "Geneva",
// "System", "Zapf Dingbats", ...) into fonts that are really installed, and measures
// text in them.  Every surface measures through here, so a width taken on a screen
// canvas is the width the printer page draws.
//
//   "Times"                                   -> Nimbus Roman
//   "Helvetica", "Arial"                      -> Nimbus Sans
//   "Zapf Dingbats", "ZapfDingbats",
//   "Monotype Sorts"                          -> the URW dingbats (D050000L)
//   "Geneva", "System", "" and anything else  -> DejaVu Sans
//
// Names are compared ignoring case and surrounding blanks.  When a stand-in is not
// installed, DejaVu Sans takes its place, and failing that the system's default font.
class FontMapper {
public:
    // The installed family that draws `programFont`.
    static QString family(const QString& programFont);

    // The font for a style: pixel size (a size of 0 or less is read as 12), bold, italic,
    // underline; unhinted so that widths scale exactly and agree on every device.
    static QFont font(const TextStyle& style);
    static QFont font(const QString& programFont, int pixelSize, bool bold = false,
                      bool italic = false, bool underline = false);

    // Whether the font standing in for `programFont` itself (no fallback font) has a
    // glyph for every character of `text`.
    static bool covers(const QString& programFont, const QString& text);

    // The mark glyphs of reports and answer scripts and the font name to draw them in.
    struct MarkGlyphs {
        QString font;  // a program font name, to be set as TextFont
        QString tick;  // "✓" where a font has it, else "√"
        QString cross; // "✗" where a font has it, else "X"
    };
    // The dingbats font when it has the tick and cross, else "Geneva" with the same
    // glyphs when its stand-in has them, else "Geneva" with "√" and "X".
    static MarkGlyphs markGlyphs();

    // Real metrics, in pixels of the style's size.  A width counts blanks at both ends.
    static double width(const TextStyle& style, const QString& text);
    static double ascent(const TextStyle& style);
    static double lineHeight(const TextStyle& style);
    // The tight line metrics the lesson and revision pages are laid out in (a page's
    // coordinates assume them, whatever the stand-in font's own line gap): the first
    // baseline 0.77 of the size below a text's top, and its lines 37/36 of the size
    // apart (12 1/3 pixels at size 12).
    static double tightAscent(const TextStyle& style);
    static double tightLineHeight(const TextStyle& style);
    // Below the baseline to the top of the underline, and its thickness.
    static double underlineOffset(const TextStyle& style);
    static double underlineThickness(const TextStyle& style);

    static constexpr int DefaultSize = 12;
};

} // namespace tq
