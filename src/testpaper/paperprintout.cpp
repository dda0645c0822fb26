#include "testpaper/paperprintout.h"

#include "platform/clock.h"
#include "platform/printjob.h"
#include "platform/printservice.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/answerkeyprint.h"
#include "testpaper/paperpage.h"
#include "testpaper/paperprintform.h"
#include "testpaper/papersumrow.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tq {

namespace {

// The least printable height that holds the deepest sum of the paper below a later
// page's header and above the footer; a shorter page would only ever feed new pages.
int leastHeight(const Module1& m) {
    int deepest = 0;
    for (int s = 1; s <= m.N; ++s)
        deepest = std::max(deepest, PaperSumRow::SumDepth(m, s));
    return PaperPage::ContinuedTopY + deepest + PaperPage::FootRoom;
}

// From the baseline of the header's last line to the first sum's question line: room for
// that line's descenders, for the raised numerator of a fraction answer (the highest
// piece of a sum, 16 above its question line) and a little white between them.
constexpr int FirstSumDrop = 24;

// The question line of the first sum, below the header's real last line: the last line
// of the instructions, measured in the type that draws them, or the "Instructions"
// heading when there are none.
int firstSumY(Graphics& g, const Module1& m, int wrapWidth) {
    constexpr int headingY = PaperPage::TopLineY + 96;
    constexpr int instructionsY = PaperPage::TopLineY + 112;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    const double height = g.StringHeight(m.Instructions, wrapWidth);
    const double lastLine = height > 0 ? instructionsY + height - g.TextHeight() : headingY;
    return ToInteger(lastLine + FirstSumDrop);
}

} // namespace

QString PaperPrintout::TooShortMessage() {
    return QStringLiteral("The test paper was not printed: the paper is too short to hold a "
                          "sum. Please choose a larger paper size and print again.");
}

QString PaperPrintout::FailedMessage() {
    return QStringLiteral("The test paper could not be printed. Please check the printer and "
                          "print again.");
}

QString PaperPrintout::BeforeRangeMessage() {
    return QStringLiteral("Nothing was printed: the test paper ends before the first page "
                          "chosen.");
}

QString PaperPrintout::Stamp(const QDate& date, Random& random) {
    const QChar letter(random.InRange(65, 90));
    const int number = random.InRange(1, 999);
    return QStringLiteral("TermoQuill Test: ") + ShortDate(date) + u' ' + letter + Str(number);
}

QString PaperPrintout::DurationText(int seconds) {
    const QString head = QStringLiteral("Duration: ");
    if (seconds == 0)
        return head;
    const int minutes = ToInteger(seconds / 60.0);
    const int hours = ToInteger(seconds / 3600.0);
    if (seconds < 3600)
        return head + CStr(minutes) + QStringLiteral(" minutes");
    if (seconds % 3600 == 0)
        return head + CStr(hours) + QStringLiteral(" h ");
    return head + CStr(hours) + QStringLiteral(" h ") + CStr(minutes - 60 * hours) +
           QStringLiteral(" min.");
}

QString PaperPrintout::ScoreText(const Module1& m) { return ScoreText(m, m.TotalMarks); }

QString PaperPrintout::ScoreText(const Module1& m, double totalMarks) {
    if (m.FileStatus != PaperStatus::AScript || m.N < 1)
        return QString();
    if (totalMarks > 0)
        return QStringLiteral("Score: ") + CStr(m.Score) + QStringLiteral(" / ") +
               CStr(totalMarks) + QStringLiteral(" (") + CStr(m.score1) + QStringLiteral("%)");
    return QStringLiteral("Score: ") + CStr(m.Score2) + QStringLiteral(" / ") + CStr(m.N) +
           QStringLiteral(" correct");
}

QString PaperPrintout::CountNote(int n) {
    return QStringLiteral("This paper consists of ") + CStr(n) + QStringLiteral(" sums.");
}

PaperPrintout::Result PaperPrintout::Print(Module1& m, const PaperPrintForm& form,
                                           Random& random) {
    Result r;
    const QString stamp = Stamp(Today(), random);
    std::optional<Graphics> page = OpenPrinterDialogOn(m.PageSetup, PrintCopies::ByProgram);
    if (!page) {
        r.outcome = Outcome::Cancelled;
        return r;
    }
    m.UndMenuActive = UndoKind::Nothing;
    // Laid out on the part of the paper the printer prints on, for the paper the dialog
    // ends with (which starts as the saved set-up): a paper changed in the dialog, or a
    // printer's margins, are never overrun.
    const QRectF printed = page->PageRect();
    const Layout laidOut = LayOut(*page, m, form, stamp, int(std::floor(printed.right())),
                                  int(std::floor(printed.bottom())));
    if (laidOut != Layout::Drawn) {
        AbortPrintJob(*page);
        r.outcome = Outcome::Failed;
        r.message = laidOut == Layout::TooShort ? TooShortMessage() : BeforeRangeMessage();
        return r;
    }
    if (!FinishPrintJob(*page)) {
        r.outcome = Outcome::Failed;
        r.message = FailedMessage();
        return r;
    }
    r.outcome = Outcome::Printed;
    return r;
}

PaperPrintout::Layout PaperPrintout::LayOut(Graphics& page, Module1& m,
                                            const PaperPrintForm& form, const QString& stamp,
                                            int width, int height) {
    if (height < leastHeight(m))
        return Layout::TooShort;
    const int copies = std::max(1, page.Copies());
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1)
            page.NextPage();
        PaperPage p(page, width, height, stamp);
        m.count = 0;
        p.printY = firstSumY(page, m, p.wrapWidth);
        headerBlock(p, m);
        sums(p, m, form);
        if (AnswerKeyPrint::Due(m, form))
            AnswerKeyPrint::Print(p, m);
        // Every copy has the same pages: when the first ends before the range, so do all.
        if (p.pageNumber < page.FirstPage())
            return Layout::BeforeRange;
    }
    return Layout::Drawn;
}

void PaperPrintout::headerBlock(PaperPage& p, const Module1& m) {
    Graphics& g = p.g;
    constexpr int x = PaperPage::LeftX;
    constexpr int top = PaperPage::TopLineY;
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 12;
    g.Bold = false;
    g.Italic = false;
    g.Underline = false;
    g.ForeColor = QColor(0, 0, 0);
    g.DrawString(m.School, x, top);
    g.DrawString(m.WSTitle, x, top + 20);
    g.TextFont = QStringLiteral("Times");
    g.DrawString(DurationText(m.Dura), 430, top + 36);
    if (m.TotalMarks > 0)
        g.DrawString(QStringLiteral("Maximum ") + CStr(m.TotalMarks) + QStringLiteral(" Marks"),
                     430, top + 20);
    const QString score = ScoreText(m);
    if (!score.isEmpty()) {
        g.TextFont = QStringLiteral("Helvetica");
        g.TextSize = 14;
        g.ForeColor = QColor(220, 0, 0);
        g.DrawString(score, 400, top + 5);
        g.ForeColor = QColor(0, 0, 0);
    }
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.DrawString(QStringLiteral("Name: ") + m.NameSp, x, top + 52);
    g.DrawString(QStringLiteral("Class: ") + m.ClassSp, 300, top + 52);
    g.DrawString(QStringLiteral("Date: ") + m.DateSp, 430, top + 52);
    p.rule(top + 68, PaperPage::PaperRule);
    g.DrawString(CountNote(m.N), x, top + 80, p.wrapWidth);
    g.DrawString(QStringLiteral("Instructions"), x, top + 96, p.wrapWidth);
    g.DrawString(m.Instructions, x, top + 112, p.wrapWidth);
}

void PaperPrintout::sums(PaperPage& p, Module1& m, const PaperPrintForm& form) {
    const int n = std::min(m.N, int(Module1::MaxSlot));
    for (int i = 1; i <= n; ++i) {
        const int s = PaperSumRow::SumAt(m, form, i);
        while (p.printY + PaperSumRow::SumDepth(m, s) > p.printableHeight - PaperPage::FootRoom) {
            if (p.pageBreak(false, m.WSTitle, PaperPage::PaperRule, PaperPage::ShortRule)
                == PaperPage::Break::End)
                return;
        }
        PaperSumRow::Draw(p.g, m, i, s, p.printY, p.rightEndX);
        p.printY += 8;
        p.rule(p.printY, PaperPage::PaperRule);
        p.printY += 16;
        if (i == n)
            p.pageBreak(true, m.WSTitle, PaperPage::PaperRule, PaperPage::ShortRule);
    }
}

} // namespace tq
