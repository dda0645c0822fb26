#pragma once

#include "platform/graphics.h"
#include "practice/reportpage.h"

#include <QString>
#include <array>

namespace tq {

class Module1;

// What the two-player report reads of one player (the two-player window's properties
// Name1, Class1, Sn1, P1N, P1Score, SBoard1, P1Score1, and their player 2 twins).
struct TwoPlayerPlayer {
    QString name;
    QString className;
    int sumsGiven = 0;           // the player's rows run 1 to this
    std::array<int, 201> slot{}; // slot[k]: the store slot of the player's k-th sum
    int score = 0;               // sums answered right
    int board = 0;               // marks, ten per right answer
    double percent = 0.0;        // percentage of marks, one decimal
};

// The printed report of a two-player session, one print job in two parts: each player's
// header, a numbered expression row for each of the player's sums in the order given,
// and a result block with both players' results and the winner line.  Player 2's part
// begins on a new page.  Both parts print in the same two answer columns.
//
// The two-player window's "Print Reports" button runs it so:
//
//     // before: hide ContinueButton1, ContinueButton2 and QuitButton, disable
//     // PrintButton, hide CorrectText1 and CorrectText2, clear the backdrops of
//     // CorrectCanvas1 and CorrectCanvas2, Refresh(false)
//     const auto r = TwoPlayerReport::Print(module1(), player1, player2);
//     if (r.outcome != ReportOutcome::Printed) {
//         // put the window back as it stood before the run (ReportRunLook)
//         if (!r.message.isEmpty()) MsgBox(r.message);
//         return;
//     }
//     PrintButton.Enabled = r.printButtonEnabled;
//     ContinueButton1.Visible = ContinueButton2.Visible = r.continueButtonsVisible;
//     QuitButton.Visible = true;
//     RorWStaticText1.Text = r.statusText1;  RorWStaticText2.Text = r.statusText2;
class TwoPlayerReport {
public:
    struct RunResult {
        ReportOutcome outcome = ReportOutcome::Cancelled;
        QString message;
        bool printButtonEnabled = true;
        bool continueButtonsVisible = false;
        QString statusText1;
        QString statusText2;
    };

    // The print run.  Module1.flag2 becomes ReportPrinted only when both parts went through.
    static RunResult Print(Module1& m, const TwoPlayerPlayer& player1,
                           const TwoPlayerPlayer& player2);

    // Both parts on `page`, at the page's own size.  Returns false, having drawn
    // nothing, when the page is too short to hold a row.
    static bool LayOut(Graphics& page, Module1& m, const TwoPlayerPlayer& player1,
                       const TwoPlayerPlayer& player2);

    // ---- pieces ----
    // By sums answered right alone; equal numbers are a draw.
    static QString WinnerLine(const TwoPlayerPlayer& player1, const TwoPlayerPlayer& player2);
    static QString ResultLine(const TwoPlayerPlayer& player);
    static QString StatusText(const TwoPlayerPlayer& player);
    static QString HoverText() { return QStringLiteral("Please print from the File Menu."); }

    static constexpr int RowAdvance = 17;

private:
    static bool part(ReportPage& page, Module1& m, const TwoPlayerPlayer& own,
                     const TwoPlayerPlayer& other, const QString& winner);
};

} // namespace tq
