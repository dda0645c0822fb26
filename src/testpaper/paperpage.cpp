/*
 * Carries a paper across pages while printing only the chosen range. Pages before the range are
 * still laid out, but on a second backend, so page numbers and positions advance as usual. Each
 * page change raises pageNumber, feeds a sheet if one was used, and then picks the backend.
 */
#include "testpaper/paperpage.h"

#include "platform/measuringbackend.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace tq {

PaperPage::PaperPage(Graphics& graphics, int width, int height, QString jobStamp)
    : g(graphics), printableWidth(width), printableHeight(height), wrapWidth(width - 52),
      rightEndX(std::min(RightEndX, width - RightRoom)), stamp(std::move(jobStamp)),
      m_sheet(graphics.backendPtr()),
      m_unprinted(std::make_shared<MeasuringBackend>(graphics.backendPtr())) {
    showPage();
}

// The Graphics outlives this object's use of it, so it gets its own backend back.
PaperPage::~PaperPage() { g.setBackend(m_sheet); }

void PaperPage::showPage() {
    g.setBackend(g.FirstPage() <= pageNumber ? m_sheet : m_unprinted);
}

void PaperPage::footer() {
    g.TextSize = 8;
    g.DrawString(stamp, LeftX, printableHeight - 36);
    g.TextSize = 12;
}

void PaperPage::rule(int y, int hyphens) { g.DrawString(QString(hyphens, u'-'), LeftX, y); }

// The width is measured at the current TextSize, so set that first. With rightEndX 540 and a text
// 40 wide, x is 497.
void PaperPage::pageNumberAt(int y) {
    const QString text = QStringLiteral("Page ") + CStr(pageNumber);
    g.DrawString(text, ToInteger(rightEndX - g.StringWidth(text) - 3), y);
}

PaperPage::Break PaperPage::pageBreak(bool done, const QString& title, int ruleAfterFeed,
                                      int ruleAfterWipe) {
    footer();
    if (done)
        return Break::End;
    ++pageNumber;
    const int filled = pageNumber - 1;
    int hyphens = ruleAfterFeed;
    // For a range of 3 to 4, filling page 2 feeds nothing, filling page 3 feeds a sheet, and
    // filling page 4 ends the job.
    if (g.FirstPage() <= filled && filled < g.LastPage()) {
        g.NextPage();
    } else if (filled == g.LastPage()) {
        return Break::End;
    } else {
        // The page just filled was never drawn: the next one takes its sheet.
        hyphens = ruleAfterWipe;
    }
    showPage();
    g.TextSize = 12;
    g.DrawString(title, LeftX, TopLineY, wrapWidth);
    pageNumberAt(TopLineY);
    rule(TopLineY + 8, hyphens);
    printY = ContinuedTopY;
    return Break::NextPage;
}

// Unlike pageBreak, this draws no footer or heading and leaves printY alone; on false the backend
// is unchanged too.
bool PaperPage::startSection() {
    ++pageNumber;
    if (g.LastPage() < pageNumber)
        return false;
    if (g.FirstPage() <= pageNumber - 1)
        g.NextPage();
    showPage();
    return true;
}

} // namespace tq
