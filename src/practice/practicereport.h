#pragma once

#include "platform/graphics.h"
#include "practice/reportpage.h"
#include "state/topic.h"

#include <QString>

namespace tq {

class Module1;

// What the practice report reads of the practice window.
struct PracticeReportForm {
    Topic topic = Topic::Expressions; // PopupMenu1's ListIndex
    QString name;                               // NameField
    QString date;                               // DateField
    QString className;                          // ClassField
};

// The printed report of a practice session: a header with the pupil's particulars, one
// row per sum (number, question, "= " and the model answer, "Your ans: " and the
// pupil's answer, tick or cross, help mark), page after page, and the result block with
// the legend, the result line, the times and the note on the help mark.
//
// The practice window's "Print  Report" button (and File > Print and the
// print-before-switching prompt, which press it) runs it so:
//
//     // before: hide ContinueButton and QuitButton, disable PrintButton, hide
//     // StaticText12, clear Canvas2's backdrop, Refresh(false)
//     const auto r = PracticeReport::Print(module1(), form);
//     PrintButton.Enabled = r.printButtonEnabled;
//     ContinueButton.Visible = r.continueButtonVisible;
//     QuitButton.Visible = true;
//     if (!r.message.isEmpty()) MsgBox(r.message);
//     RorWStaticText.Text = r.statusText;
class PracticeReport {
public:
    struct RunResult {
        ReportOutcome outcome = ReportOutcome::Cancelled;
        QString message;                  // for a message box; empty: none
        bool printButtonEnabled = true;   // disabled once printed
        bool continueButtonVisible = false;
        QString statusText;               // the status line, on every path
    };

    // The print run: works out the times, asks the print dialog (through the print
    // service) for a page, lays the report out on the paper chosen there and sends the
    // job.  Module1.flag2 becomes ReportPrinted only when the job went through; a cancelled dialog,
    // a failed job or a page too short for a row leaves it as it was.
    static RunResult Print(Module1& m, const PracticeReportForm& form);

    // The whole report on `page`, at the page's own size, from the header to the result
    // block.  Expects the times (AverageTime) worked out.  Returns false, having drawn
    // nothing, when the page is too short to hold a row.
    static bool LayOut(Graphics& page, Module1& m, const PracticeReportForm& form);

    // ---- pieces, for the window and for tests ----
    static QString TopicText(Topic topic);
    // Module1.AveSec (seconds beyond the whole minutes, one decimal) and Module1.AveMin.
    static void AverageTime(Module1& m);
    // Hours, minutes and seconds of the session, "1:2:5. ".
    static QString TotalTimeText(double totalSec);
    static QString ResultLine(const Module1& m);
    static QString TimeLine(const Module1& m);
    // "Your Score: 85.5/100 Marks."
    static QString StatusText(const Module1& m);
    // The status line while the pointer is over the disabled print button.
    static QString HoverText() { return QStringLiteral("Please print from the File Menu."); }
    static QString HelpNote() {
        return QStringLiteral(
            "('H' at the end of a row indicates that Help was used successfully.)");
    }

    static constexpr int ExpressionAdvance = 17;
    static constexpr int OtherAdvance = 21;
    static constexpr int FractionAnsX = 170;
    static constexpr int FractionColumn = 105;

    static QString TooShortMessage();
    static QString FailedMessage();
    static QString NoSumsMessage();

private:
    static void columns(ReportPage& page, Module1& m, Topic topic);
};

} // namespace tq
