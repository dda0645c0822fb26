/*
 * Draws the closing block of a report, either below the last row or on a new page, with the legend
 * drawn between the bold lines and the italic note because it changes the text style.
 */
#include "practice/reportresultblock.h"

#include "platform/graphics.h"
#include "practice/reportpage.h"

namespace tq {

namespace {

// Only the glyphs use the marks' font and red. It leaves plain black "Times" 12, which the help
// note drawn afterwards builds on.
void legend(ReportPage& p, int y, const ReportResultBlock::Marks& marks) {
    Graphics& g = p.PageG;
    g.Bold = false;
    g.TextSize = 12;
    g.DrawString(QStringLiteral("Note: "), ReportPage::LeftX, y, 0);
    g.TextFont = marks.font;
    g.ForeColor = RGB(220, 0, 0);
    g.DrawString(marks.tick, 62, y, 0);
    g.DrawString(marks.cross, 134, y, 0);
    g.ForeColor = RGB(0, 0, 0);
    g.TextFont = QStringLiteral("Times");
    g.DrawString(QStringLiteral("= correct; "), 77, y, 0);
    g.DrawString(QStringLiteral("= wrong."), 148, y, 0);
}

} // namespace

bool ReportResultBlock::needsNewPage(const ReportPage& p) {
    // Reserves room for the third line even when it is empty. On a page 792 high the block still
    // fits with yRow at 676, but 677 starts a new page.
    return p.PageH - BottomRoom < p.yRow + SamePageLineDrop[2];
}

void ReportResultBlock::print(ReportPage& p, const Lines& lines, const Marks& marks) {
    Graphics& g = p.PageG;
    int legendY = 0;
    int lineY[3] = {0, 0, 0};
    if (needsNewPage(p)) {
        g.NextPage();
        g.TextSize = 12;
        g.Bold = true;
        p.headerLines(lines.header1, lines.header2);
        legendY = NewPageLegendY;
        for (int i = 0; i < 3; ++i)
            lineY[i] = NewPageLineY[i];
    } else {
        g.TextSize = 12;
        g.Bold = true;
        // With yRow at 400 the legend goes to 418 and the lines to 432, 456 and 480.
        legendY = p.yRow + SamePageLegendDrop;
        for (int i = 0; i < 3; ++i)
            lineY[i] = p.yRow + SamePageLineDrop[i];
    }

    g.DrawString(lines.result, ReportPage::LeftX, lineY[0], p.headerWrap());
    g.DrawString(lines.second, ReportPage::LeftX, lineY[1], p.headerWrap());
    // Has to come before legend(), which turns bold off.
    if (lines.thirdStyle == ThirdLine::Bold)
        g.DrawString(lines.third, ReportPage::LeftX, lineY[2], p.headerWrap());
    legend(p, legendY, marks);
    if (lines.thirdStyle == ThirdLine::HelpNote && !lines.third.isEmpty()) {
        g.Italic = true;
        g.TextSize = 10;
        g.DrawString(lines.third, ReportPage::LeftX, lineY[2], p.headerWrap());
        g.Italic = false;
        g.TextSize = 12;
    }
}

} // namespace tq
