#pragma once

#include <QString>

namespace tq {

class ReportPage;

// The block that ends a report (or a player's part of one): the legend that explains
// the tick and the cross, the result line, a second line and an optional third, all
// from x 32.  It goes below the last row when the page has room, otherwise at fixed
// places on a new page under the continuation header.  yRow is not changed.
class ReportResultBlock {
public:
    enum class ThirdLine {
        HelpNote, // "Times" 10 italic (the practice report's note on the help mark)
        Bold,     // "Times" 12 bold, like the lines above it (the winner line)
    };

    struct Lines {
        QString header1; // the continuation header, for a new page
        QString header2;
        QString result;
        QString second;
        QString third;   // empty: nothing is drawn there
        ThirdLine thirdStyle = ThirdLine::Bold;
    };

    // The legend's glyphs, and the font they are drawn in.
    struct Marks {
        QString font;
        QString tick;
        QString cross;
    };

    static void print(ReportPage& page, const Lines& lines, const Marks& marks);

    // Whether the block goes on a new page.
    static bool needsNewPage(const ReportPage& page);

    static constexpr int NewPageLegendY = 78;
    static constexpr int NewPageLineY[3] = {92, 118, 144};
    static constexpr int SamePageLegendDrop = 18;
    static constexpr int SamePageLineDrop[3] = {32, 56, 80};
    static constexpr int BottomRoom = 36;
};

} // namespace tq
