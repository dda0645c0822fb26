/*
 * Draws the page headers and runs the loop that places report rows on page after page. The caller
 * supplies label, body and indicator callbacks, which share yRow, the column positions and
 * Module1.count with the loop.
 */
#include "practice/reportpage.h"

#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {
const QString Times = QStringLiteral("Times");
}

ReportPage::ReportPage(Graphics page)
    : PageG(page), PageW(ToInteger(page.Width())), PageH(ToInteger(page.Height())),
      Canvas1(page.backendPtr()), Canvas2(page.backendPtr()), Canvas3(page.backendPtr()) {}

void ReportPage::headerLines(const QString& line1, const QString& line2) {
    PageG.DrawString(line1, LeftX, HeaderY1, headerWrap());
    PageG.DrawString(line2, LeftX, HeaderY2, headerWrap());
}

void ReportPage::firstPageHeader(const QString& line1, const QString& line2) {
    PageG.TextFont = Times;
    PageG.TextSize = 12;
    PageG.Bold = true;
    headerLines(line1, line2);
    PageG.Bold = false;
    PageG.Italic = true;
    PageG.DrawString(QStringLiteral("Simplify."), LeftX, SimplifyY, 0);
    PageG.Italic = false;
}

bool ReportPage::printRows(Module1& m, const Rows& rows) {
    while (m.count < rows.last) {
        // On a page 792 high a row still fits at y 731 but not at 732, since 31 must remain above
        // the bottom inset of 30.
        while (!pageFull(yRow)) {
            // Shifts belong to one row; left over, they would move the next row's answers.
            AnsShift = 0;
            YAnsShift = 0;
            // Raised before the callbacks, which read the row's sum by it.
            m.count = m.count + 1;
            PageG.TextSize = 10;
            PageG.DrawString(rows.label(m.count), LeftX, yRow, 0);
            rows.body(m.count);
            // The body may leave another font, size or colour behind.
            PageG.TextFont = Times;
            PageG.TextSize = 10;
            PageG.ForeColor = RGB(0, 0, 0);
            PageG.DrawString(rows.indicator(m.count), rightMargin(), yRow, 0);
            // Returns before yRow advances, so the result block measures from the last row itself.
            if (m.count >= rows.last)
                return true;
            yRow = yRow + rows.advance;
        }
        // A page that holds no row would only be followed by another such page.
        if (!holdsARow())
            return false;
        PageG.NextPage();
        PageG.TextSize = 12;
        PageG.Bold = true;
        headerLines(rows.header1, rows.header2);
        PageG.Bold = false;
        yRow = ContinuationRowY;
    }
    return true;
}

} // namespace tq
