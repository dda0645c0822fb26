#pragma once

#include "platform/graphics.h"

#include <QString>
#include <functional>

namespace tq {

class Module1;

// How a report print run ended.
enum class ReportOutcome {
    Printed,   // the printing system took the whole job
    Cancelled, // the print dialog was cancelled: nothing printed, nothing said
    Failed,    // nothing (or not all) was printed; the run's message says why
};

// The values of one report print run, in the units of the printer page (points, x from
// the left edge, y the baseline from the top edge), and the page and row loop that the
// practice report and the two-player report share.  Rows and the result block read and
// change these values; only the loop and the result block begin pages.
class ReportPage {
public:
    // Lays out on `page`; PageW and PageH are the page's own size, whatever paper was
    // chosen in the dialog.  The three measuring surfaces share the page's metrics and
    // keep their own settings, as the practice window's canvases would.
    explicit ReportPage(Graphics page);

    Graphics PageG;
    int PageW = 0;
    int PageH = 0;
    int yRow = FirstRowY;
    int AnsX = 0;
    int YAnsX = 0;
    int AnsShift = 0;
    int YAnsShift = 0;

    // Stand-ins for the practice window's question, correct-answer and typed-answer
    // canvases, on which the width routines measure.
    Graphics Canvas1;
    Graphics Canvas2;
    Graphics Canvas3;

    int modelX() const { return AnsX + AnsShift; }
    int typedX() const { return YAnsX + AnsShift + YAnsShift; }
    int rightMargin() const { return PageW - RightMarginInset; }
    int headerWrap() const { return PageW - HeaderWrapInset; }

    // Whether a page of this height holds one row below a continuation header.  A page
    // that does not would make the row loop feed pages for ever.
    bool holdsARow() const { return !pageFull(ContinuationRowY); }

    // The first page's header: the two header lines in "Times" 12 bold, then "Simplify."
    // in italics.
    void firstPageHeader(const QString& line1, const QString& line2);
    // The two header lines at y 36 and 50 in the size and bold set by the caller.
    void headerLines(const QString& line1, const QString& line2);

    // What differs between the reports' rows.
    struct Rows {
        int last = 0;   // Module1.count of the last row (0: none)
        int advance = 0; // from one row's last line to the next row
        std::function<QString(int count)> label;
        std::function<void(int count)> body;
        std::function<QString(int count)> indicator; // the help mark
        QString header1; // the continuation pages' header lines
        QString header2;
    };
    // The page loop and the row loop: Module1.count runs from its value on entry up to
    // rows.last, page after page.  Returns false, before beginning a page that could hold
    // no row, when the page is too short (holdsARow); true when every row is printed.
    bool printRows(Module1& m, const Rows& rows);

    static constexpr int LeftX = 32;
    static constexpr int HeaderY1 = 36;
    static constexpr int HeaderY2 = 50;
    static constexpr int SimplifyY = 73;
    static constexpr int FirstRowY = 88;
    static constexpr int ContinuationRowY = 73;
    static constexpr int RightMarginInset = 30;
    static constexpr int HeaderWrapInset = 52;
    static constexpr int BottomInset = 30;
    static constexpr int RowRoom = 31;

private:
    bool pageFull(int y) const { return PageH - y - BottomInset < RowRoom; }
};

} // namespace tq
