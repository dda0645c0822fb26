/*
 * Prints the report of a practice session and tells the window how its buttons and status line
 * should stand afterwards. Print checks the number of sums, has AverageTime fill AveMin and
 * AveSec, asks for a page and hands it to LayOut, then finishes or aborts the job. LayOut sets the
 * columns, draws the header, lets ReportPage run the rows through callbacks and ends with
 * ReportResultBlock. Module1 carries the state between these steps, with count as the current row.
 */
#include "practice/practicereport.h"

#include "platform/printjob.h"
#include "platform/printservice.h"
#include "platform/text.h"
#include "practice/expressionreportrow.h"
#include "practice/fractionreportrow.h"
#include "practice/indexreportrow.h"
#include "practice/reportresultblock.h"
#include "state/module1.h"
#include "typeset/printwidths.h"

#include <algorithm>
#include <optional>

namespace tq {

QString PracticeReport::TopicText(Topic topic) {
    switch (topic) {
    case Topic::Fractions:
        return QStringLiteral("Algebraic Fractions");
    case Topic::IndicesPositive:
        return QStringLiteral("Indices (Positive Only)");
    case Topic::IndicesNegative:
        return QStringLiteral("Indices (with Negative)");
    // Leaves the switch for the return below it, so a value outside the enum also gets a text.
    case Topic::Expressions:
        break;
    }
    return QStringLiteral("Algebraic Expressions");
}

// Divides by N, so N must be at least 1; Print checks that first. With 200 seconds over 3 sums the
// average becomes 66.7, which gives AveMin 1 and AveSec 6.7.
void PracticeReport::AverageTime(Module1& m) {
    const double average = Round(m.TotalSec / m.N * 10) / 10;
    m.AveMin = ToInteger(average / 60);
    // Rounded again: the difference of two doubles is a hair off the tenth it stands
    // for, and the report prints it.
    m.AveSec = Round((average - m.AveMin * 60) * 10) / 10;
}

// Takes off the hours first, then the minutes. 3725 seconds give 1 hour with 125 left, then 2
// minutes and 5 seconds. The parts are not padded with zeros.
QString PracticeReport::TotalTimeText(double totalSec) {
    const int hours = ToInteger(totalSec / 60 / 60);
    const int rest = ToInteger(totalSec - double(hours) * 3600);
    const int minutes = ToInteger(rest / 60.0);
    const int seconds = rest - minutes * 60;
    return CStr(hours) + u':' + CStr(minutes) + u':' + CStr(seconds) + QStringLiteral(". ");
}

QString PracticeReport::ResultLine(const Module1& m) {
    return QStringLiteral("RESULT: Sums done: ") + CStr(m.N) + QStringLiteral("; Sums correct: ") +
           CStr(m.Score) + QStringLiteral("; Score: ") + CStr(m.score1) +
           QStringLiteral("/100 Marks.");
}

QString PracticeReport::TimeLine(const Module1& m) {
    // An average below one minute prints its seconds alone, "6.7 s." rather than "0 min. 6.7 s.".
    const QString minutes =
        m.AveMin != 0 ? CStr(m.AveMin) + QStringLiteral(" min. ") : QString();
    return QStringLiteral("Total time: ") + TotalTimeText(m.TotalSec) +
           QStringLiteral("Average time per sum: ") + minutes + CStr(m.AveSec) +
           QStringLiteral(" s.");
}

QString PracticeReport::StatusText(const Module1& m) {
    return QStringLiteral("Your Score: ") + CStr(m.score1) + QStringLiteral("/100 Marks.");
}

QString PracticeReport::TooShortMessage() {
    return QStringLiteral("The report was not printed: the paper is too short to hold a row "
                          "of sums. Please choose a larger paper size and print again.");
}

QString PracticeReport::FailedMessage() {
    return QStringLiteral("The report could not be printed. Please check the printer and "
                          "print again.");
}

QString PracticeReport::NoSumsMessage() {
    return QStringLiteral("There are no sums to print.");
}

// Sets where the "=" (AnsX) and the pupil's answer (YAnsX) start, for all rows alike, so it must
// run before the first row. Both start from 0 because the indices case below looks for a maximum.
void PracticeReport::columns(ReportPage& p, Module1& m, Topic topic) {
    p.AnsX = 0;
    p.YAnsX = 0;
    switch (topic) {
    case Topic::Expressions:
        ExpressionReportRow::columns(p, m);
        break;
    case Topic::Fractions:
        p.AnsX = FractionAnsX;
        // 170 + 105 + 30 puts the pupil's answer at x 305.
        p.YAnsX = p.AnsX + FractionColumn + 30;
        break;
    case Topic::IndicesPositive:
    case Topic::IndicesNegative: {
        // The "=" column follows the widest question as each sum keeps its width (A1d).
        // It moves further right only where a question as the rows print it, measured on
        // the page itself, would otherwise run into the "=" on some paper or printer.
        for (int i = 1; i <= m.N; ++i) {
            const int kept = PrintWidths::practiceQuestion(p.Canvas1, m.slot(i));
            const int printed = IndexReportRow::questionWidth(p.Canvas1, m.slot(i).Q1) +
                                IndexReportRow::EqualsGap;
            const int width = std::max(kept, printed);
            if (p.AnsX < width)
                p.AnsX = width;
        }
        int widest = 0;
        for (int i = 1; i <= m.N; ++i) {
            const int width = PrintWidths::L8StdAnsLen(p.Canvas2, m, i);
            if (widest < width)
                widest = width;
        }
        // The answer column leaves room for the widest model answer. With a widest question of 150
        // and a widest answer of 60, AnsX is 220 and YAnsX is 220 + 60 + 48 = 328.
        p.AnsX = p.AnsX + 70;
        p.YAnsX = p.AnsX + widest + 48;
        break;
    }
    }
}

bool PracticeReport::LayOut(Graphics& page, Module1& m, const PracticeReportForm& form) {
    ReportPage p(page);
    // Tested before any drawing, so a refused page stays blank and the caller can drop the job.
    if (!p.holdsARow())
        return false;
    const Topic topic = form.topic;
    const QString topicText = TopicText(topic);
    const QString nameLine = QStringLiteral("Name: ") + form.name;
    const QString topicLine = topicText + QStringLiteral("   Type: ") + m.L +
                              QStringLiteral("    Date: ") + form.date;

    // printRows counts on from the value it finds here, so anything but 0 would skip the first
    // sums.
    m.count = 0;
    p.yRow = ReportPage::FirstRowY;
    columns(p, m, topic);
    // The class appears on the first page only; continuation pages take topicLine without it.
    p.firstPageHeader(nameLine, form.className.isEmpty()
                                    ? topicLine
                                    : topicLine + QStringLiteral("   Class: ") + form.className);

    ReportPage::Rows rows;
    // Qn(N) is N as the practice window numbers its sums; a store that says otherwise
    // still prints the session's N sums and ends.
    rows.last = m.slot(m.N).Qn;
    if (rows.last < 1 || rows.last > m.N)
        rows.last = m.N;
    rows.advance = topic == Topic::Expressions ? ExpressionAdvance : OtherAdvance;
    rows.label = [&m](int count) { return CStr(m.slot(count).Qn) + QStringLiteral("."); };
    // These callbacks hold references to p and m, so they may only be used while LayOut runs. The
    // fraction and index rows receive the whole module instead of a slot; printRows has already
    // moved m.count to the row being printed.
    rows.body = [&p, &m, topic](int count) {
        switch (topic) {
        case Topic::Expressions:
            ExpressionReportRow::print(p, m.slot(count), m.Fon);
            break;
        case Topic::Fractions:
            FractionReportRow::print(p, m);
            break;
        case Topic::IndicesPositive:
        case Topic::IndicesNegative:
            IndexReportRow::print(p, m);
            break;
        }
    };
    rows.indicator = [&m](int count) { return m.slot(count).Indicator; };
    rows.header1 = nameLine;
    rows.header2 = topicLine;
    if (!p.printRows(m, rows))
        return false;

    ReportResultBlock::Lines lines;
    lines.header1 = nameLine;
    lines.header2 = topicLine;
    lines.result = ResultLine(m);
    lines.second = TimeLine(m);
    // An empty third line makes the result block draw nothing there, so the note appears only when
    // help marks were given.
    lines.third = m.Helpmarks > 0 ? HelpNote() : QString();
    lines.thirdStyle = ReportResultBlock::ThirdLine::HelpNote;
    ReportResultBlock::print(p, lines, {m.Fon, m.Tik, m.Cros});
    return true;
}

PracticeReport::RunResult PracticeReport::Print(Module1& m, const PracticeReportForm& form) {
    RunResult r;
    // Each way out that prints nothing goes through here, so the print button can be pressed
    // again. Continue stays hidden when the session is at MaxNo or an earlier run has already
    // printed the report.
    const auto restored = [&m, &r] {
        r.printButtonEnabled = true;
        r.continueButtonVisible = !(m.N == m.MaxNo || m.flag2 == PendingAction::ReportPrinted);
        r.statusText = StatusText(m);
        return r;
    };

    m.count = 0;
    // Keeps the division in AverageTime away from zero and the loops over the sums within the
    // store's slots.
    if (m.N < 1 || m.N > Module1::MaxSlot) {
        r.outcome = ReportOutcome::Failed;
        r.message = NoSumsMessage();
        return restored();
    }
    AverageTime(m);

    std::optional<Graphics> page = OpenPrinterDialogOn(m.PageSetup);
    // Cancelling leaves the message empty, so the window shows no box.
    if (!page) {
        r.outcome = ReportOutcome::Cancelled;
        return restored();
    }

    if (!LayOut(*page, m, form)) {
        // The page is already open by now, so the job has to be dropped rather than finished.
        AbortPrintJob(*page);
        r.outcome = ReportOutcome::Failed;
        r.message = TooShortMessage();
        return restored();
    }
    if (!FinishPrintJob(*page)) {
        r.outcome = ReportOutcome::Failed;
        r.message = FailedMessage();
        return restored();
    }

    // Set only after FinishPrintJob succeeds, because the quit dialogs read this flag to decide on
    // the print reminder and the Continue button.
    m.flag2 = PendingAction::ReportPrinted;
    r.outcome = ReportOutcome::Printed;
    // Does not go through restored(), which would enable the print button again.
    r.printButtonEnabled = false;
    r.continueButtonVisible = false;
    r.statusText = StatusText(m);
    return r;
}

} // namespace tq
