#pragma once

#include "platform/graphics.h"

#include <QString>
#include <memory>

namespace tq {

// The pages of one copy of a printed test paper: the quantities every section of the
// job shares (all in points from the sheet's corner, y growing downwards, every y a
// baseline) and the break from one page to the next, which keeps to the page range
// chosen in the print dialog: pages before the range are laid out without being drawn
// (nothing of them reaches the printer or the file), and the section ends once the last
// page of the range is full.  `printableWidth` and `printableHeight` are the right and
// bottom edges of the printed part of the sheet.
class PaperPage {
public:
    PaperPage(Graphics& g, int printableWidth, int printableHeight, QString stamp);
    // Leaves `g` drawing on the sheet again.
    ~PaperPage();
    PaperPage(const PaperPage&) = delete;
    PaperPage& operator=(const PaperPage&) = delete;

    enum class Break {
        NextPage, // a new page is ready below its header, PrintY at its top
        End,      // the section ends on the page just filled (its footer drawn)
    };

    // The footer of the page: the job's stamp, small, near the foot.
    void footer();
    // The end of a page of a section: the footer, then, unless `done`, the next page in
    // the range with the header `title` (wrapped), its page number and a rule of
    // `ruleAfterFeed` hyphens, or of `ruleAfterWipe` when the page just filled was wiped.
    Break pageBreak(bool done, const QString& title, int ruleAfterFeed, int ruleAfterWipe);
    // A new page for a section that starts on a sheet of its own: false when it lies
    // beyond the range.  A page before the range is wiped instead of fed.
    bool startSection();
    // A row of `hyphens` hyphen-minus characters from the left margin.
    void rule(int y, int hyphens);
    // "Page N" ending near the right margin, whatever the paper's width.
    void pageNumberAt(int y);

    Graphics& g;
    const int printableWidth;
    const int printableHeight;
    const int wrapWidth;
    // Where the right-aligned texts end: the answer leaders and page numbers, and so the
    // answers drawn above the leaders' dots.  RightEndX, or less on a page too narrow
    // for it.
    const int rightEndX;
    const QString stamp;
    int printY = 0;
    int pageNumber = 1;

    static constexpr int TopLineY = 36;
    static constexpr int LeftX = 48;
    static constexpr int RightEndX = 550;
    static constexpr int PaperRule = 125;
    static constexpr int ShortRule = 124;
    static constexpr int FootRoom = 55;      // a row must end this far above the foot
    static constexpr int ContinuedTopY = 60; // PrintY below a later page's header
    static constexpr int RightRoom = 8;      // between the right-aligned texts and the edge

private:
    // Draws on the sheet when the page being laid out lies in the chosen range, else on
    // a surface that only measures.
    void showPage();

    std::shared_ptr<GraphicsBackend> m_sheet;
    std::shared_ptr<GraphicsBackend> m_unprinted;
};

} // namespace tq
