/*
 * Lays out and prints the report of a two-player game as one job. The print run asks for a printer
 * page, has both parts drawn on it, and then finishes or aborts the job; the outcome, message and
 * button states go back to the caller in a RunResult. Both parts share the row counter in Module1
 * and the row position of the page, so these are reset before each part.
 */
#include "practice/twoplayerreport.h"

#include "platform/printjob.h"
#include "platform/printservice.h"
#include "platform/text.h"
#include "practice/expressionreportrow.h"
#include "practice/practicereport.h"
#include "practice/reportresultblock.h"
#include "state/module1.h"

#include <algorithm>
#include <optional>

namespace tq {

namespace {

// The store slot of a player's k-th sum, or 0 when the player's list names none that
// the store holds.
int slotOf(const TwoPlayerPlayer& player, int k) {
    // The same bounds as TwoPlayerSide::currentSlot, but for any k, since the report walks through
    // the whole list and not just the latest sum.
    if (k < 1 || k >= int(player.slot.size()))
        return 0;
    const int s = player.slot[std::size_t(k)];
    return s >= 1 && s <= Module1::MaxSlot ? s : 0;
}

int rowsOf(const TwoPlayerPlayer& player) {
    // Keeps the row count within the store: a negative count prints no rows, and one above MaxSlot
    // stops at MaxSlot.
    return std::clamp(player.sumsGiven, 0, Module1::MaxSlot);
}

} // namespace

QString TwoPlayerReport::WinnerLine(const TwoPlayerPlayer& p1, const TwoPlayerPlayer& p2) {
    if (p1.score < p2.score)
        return QStringLiteral("Winner: ") + p2.name;
    if (p2.score < p1.score)
        return QStringLiteral("Winner: ") + p1.name;
    return QStringLiteral("Winner: Draw (No Winner)");
}

QString TwoPlayerReport::ResultLine(const TwoPlayerPlayer& p) {
    return p.name + QStringLiteral(". RESULT: Sums done: ") + CStr(p.sumsGiven) +
           QStringLiteral("; Sums correct: ") + CStr(p.score) + QStringLiteral("; Score: ") +
           CStr(p.board) + QStringLiteral(" (") + CStr(p.percent) +
           QStringLiteral("/100 Marks).");
}

QString TwoPlayerReport::StatusText(const TwoPlayerPlayer& p) {
    return QStringLiteral("Your Score: ") + CStr(p.percent) + QStringLiteral("/100 Marks.");
}

bool TwoPlayerReport::part(ReportPage& p, Module1& m, const TwoPlayerPlayer& own,
                           const TwoPlayerPlayer& other, const QString& winner) {
    const QString nameLine = QStringLiteral("Name: ") + own.name;
    const QString typeLine = QStringLiteral("TermoQuill   Type: ") + m.L +
                             QStringLiteral("    Date: ") + m.DateS;
    // The class is added to the first page's header alone; the header lines handed on with the
    // rows and the result block use typeLine without it.
    p.firstPageHeader(nameLine, own.className.isEmpty()
                                    ? typeLine
                                    : typeLine + QStringLiteral("   Class: ") + own.className);

    ReportPage::Rows rows;
    rows.last = rowsOf(own);
    rows.advance = RowAdvance;
    rows.label = [](int count) { return CStr(count) + QStringLiteral("."); };
    // A sum without a valid slot keeps its number in the margin but gets no expression and an
    // empty indicator, so later rows do not shift. The lambdas hold references to locals and
    // parameters, which is sound because printRows runs before this method returns.
    rows.body = [&p, &m, &own](int count) {
        if (const int s = slotOf(own, count))
            ExpressionReportRow::print(p, m.slot(s), m.Fon);
    };
    rows.indicator = [&m, &own](int count) {
        const int s = slotOf(own, count);
        return s ? m.slot(s).Indicator : QString();
    };
    rows.header1 = nameLine;
    rows.header2 = typeLine;
    // A failure here leaves out the result block and passes up through LayOut, where it makes
    // Print abort the job.
    if (!p.printRows(m, rows))
        return false;

    ReportResultBlock::Lines lines;
    lines.header1 = nameLine;
    lines.header2 = typeLine;
    lines.result = ResultLine(own);
    lines.second = ResultLine(other);
    lines.third = winner;
    lines.thirdStyle = ReportResultBlock::ThirdLine::Bold;
    ReportResultBlock::print(p, lines, {m.Fon, m.Tik, m.Cros});
    return true;
}

bool TwoPlayerReport::LayOut(Graphics& page, Module1& m, const TwoPlayerPlayer& player1,
                             const TwoPlayerPlayer& player2) {
    ReportPage p(page);
    // Tested before anything is drawn, which lets the caller abort an empty job.
    if (!p.holdsARow())
        return false;
    const QString winner = WinnerLine(player1, player2);
    // Set once for both parts, so that the two players' answers line up in the same columns.
    ExpressionReportRow::columns(p, m);

    m.count = 0;
    p.yRow = ReportPage::FirstRowY;
    if (!part(p, m, player1, player2, winner))
        return false;

    // Without this reset player 2's rows would carry on from player 1's count and height instead
    // of starting at the top of the new page.
    m.count = 0;
    p.yRow = ReportPage::FirstRowY;
    p.PageG.NextPage();
    return part(p, m, player2, player1, winner);
}

TwoPlayerReport::RunResult TwoPlayerReport::Print(Module1& m, const TwoPlayerPlayer& player1,
                                                  const TwoPlayerPlayer& player2) {
    RunResult r;
    r.statusText1 = StatusText(player1);
    r.statusText2 = StatusText(player2);
    // Ends a run that did not print. The continue buttons stay hidden when the last sum has been
    // reached (N equals MaxNo) or when an earlier run has already printed the report; flag2 is
    // read here before this run could change it.
    const auto restored = [&m, &r] {
        r.printButtonEnabled = true;
        r.continueButtonsVisible = !(m.N == m.MaxNo || m.flag2 == PendingAction::ReportPrinted);
        return r;
    };

    m.count = 0;
    // A count outside 0 to MaxSlot ends the run before the printer dialog opens.
    if (m.N < 0 || m.N > Module1::MaxSlot) {
        r.outcome = ReportOutcome::Failed;
        r.message = PracticeReport::NoSumsMessage();
        return restored();
    }

    std::optional<Graphics> page = OpenPrinterDialogOn(m.PageSetup);
    if (!page) {
        r.outcome = ReportOutcome::Cancelled;
        return restored();
    }

    if (!LayOut(*page, m, player1, player2)) {
        // The job is already open at this point, so it has to be aborted before returning, or a
        // half-drawn report would be left pending.
        AbortPrintJob(*page);
        r.outcome = ReportOutcome::Failed;
        r.message = PracticeReport::TooShortMessage();
        return restored();
    }
    if (!FinishPrintJob(*page)) {
        r.outcome = ReportOutcome::Failed;
        r.message = PracticeReport::FailedMessage();
        return restored();
    }

    // Set last, after the job has finished, because the home window's Quit button chooses its
    // dialog by this flag.
    m.flag2 = PendingAction::ReportPrinted;
    r.outcome = ReportOutcome::Printed;
    r.printButtonEnabled = false;
    r.continueButtonsVisible = false;
    return r;
}

} // namespace tq
