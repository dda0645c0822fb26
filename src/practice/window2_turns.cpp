// The two-player window's turns: each player's Continue and the drawing of sums, the
// answer fields and the panel canvases, the OK press and the printed reports.

#include "practice/window2.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/menuenabling.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "practice/answerkeyfilter.h"
#include "practice/reportrunlook.h"
#include "practice/twoplayerreport.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "typeset/practicecanvases.h"
#include "typeset/qdisplaypieces.h"
#include "typeset/storedtextwidths.h"

namespace tq {

namespace {

const QColor Grey = hex(0x828282);
const QColor Red = hex(0xFF0000);
const QColor Blue = hex(0x0000FF);

} // namespace

// The OK button's visibility is itself the record of a waiting sum: GetSums shows the button once
// a sum is drawn and okFor hides it once the answer passes its check. Showing or hiding it for
// another reason would mislead the tests that bring back Print and Quit.
bool Window2::pending(int player) const { return pushButton(panel(player).ok).Visible(); }

// ---- Continue and the drawing of sums -------------------------------------------------

void Window2::ContinueButton1_Action() { continueFor(1); }
void Window2::ContinueButton2_Action() { continueFor(2); }

// Gives the player the next sum. The count goes up before the draw because GetSums files the new
// sum under that count, so both early exits must take the increment back.
void Window2::continueFor(int player) {
    Module1& m = module1();
    const Panel& p = panel(player);
    TwoPlayerPlayer& own = m_sides[index(player)].player;
    // Que must name the player before GetSums runs, which reads it to choose the side that gets
    // the sum.
    m.Que = player;
    ++own.sumsGiven;
    // The cap is tested before the rest of the panel is touched, so a player who has reached it
    // keeps the last question on show; just the status line changes and Continue goes.
    if (!PracticeSession::roomForAnother(m)) {
        Beep();
        --own.sumsGiven;
        staticText(p.status).SetText(MaximumText(player));
        pushButton(p.cont).SetVisible(false);
        return;
    }

    canvas(p.question).SetBackdrop(QImage());
    StaticText& number = staticText(p.questionNumber);
    const QString numberBefore = number.Text();
    number.SetText(Str(own.sumsGiven));
    pushButton("PrintButton").SetVisible(false);
    pushButton(p.cont).SetVisible(false);
    pushButton("QuitButton").SetVisible(false);
    TextField& answer = textField(p.answer);
    answer.SetReadOnly(false);
    answer.SetText(QString());
    StaticText& status = staticText(p.status);
    status.SetTextColor(Grey);
    status.SetText(KeyInText());

    if (GetSums() != NextSum::Drawn) {
        // Nothing new to draw: the player's count and label are given back and the
        // panel waits for the reports.
        --own.sumsGiven;
        number.SetText(numberBefore);
        Beep();
        status.SetTextColor(Red);
        status.SetText(NoNewSumText());
        // Print and Quit come back here only if the other player has no sum waiting; otherwise
        // they are left to the end of the other player's turn.
        if (!pending(otherOf(player))) {
            pushButton("PrintButton").SetVisible(true);
            pushButton("QuitButton").SetVisible(true);
        }
        return;
    }

    // Player 1's first Continue also presses Player 2's, so that both start with a sum. Player 1's
    // OK button is already visible from GetSums, so if Player 2's draw finds nothing, pending(1)
    // still holds Print and Quit back. The other turn sets Que to 2, but the lines below work from
    // p and answer, not from Que.
    if (player == 1 && m_sides[1].player.sumsGiven == 0)
        pushButton("ContinueButton2").Push();

    pushButton(p.ok).SetVisible(true);
    answer.SetEnabled(true);
    answer.SetVisible(true);
    answer.SetFocus();
    canvas(p.hint).SetVisible(true);
    staticText(p.correctText).SetVisible(false);
    canvas(p.correctCanvas).SetBackdrop(QImage());
    staticText(p.simplify).SetVisible(true);
    staticText(p.numberLabel).SetVisible(true);
    staticText(p.answerLabel).SetVisible(true);
    m.HelpUse = false;
}

NextSum Window2::GetSums() {
    Module1& m = module1();
    PracticeOptions options;
    // The easy-sums box of the practice window holds for both players.
    options.easy = Window1::instance()->checkBox("EasyCkBox").Value();
    Graphics& measurer = StoredTextWidths::measurer();
    options.measurer = &measurer;
    options.displayPieces = [&measurer](Module1& mod, int slot) {
        QDisplayPieces(mod.slot(slot), measurer, QDisplayPiecesSettings::QuestionCanvas());
    };
    Random random(randomSource());
    const NextSum drawn = PracticeSession(m).next(Topic::Expressions, options, random);
    // index() maps any value but 2 to Player 1, so without the test on Que a sum drawn for neither
    // player would be filed under Player 1.
    if (drawn != NextSum::Drawn || (m.Que != 1 && m.Que != 2))
        return drawn;

    TwoPlayerSide& side = m_sides[index(m.Que)];
    // Maps the player's own count to the session's slot, as the two players' sums share one run of
    // slots: if Player 1's second sum lands in slot 3, slot[2] becomes 3.
    side.player.slot[std::size_t(side.player.sumsGiven)] = m.N;
    // The two answers part here: the first goes into the shared slot, the second into the player's
    // side, indexed by the slot number N and not by the player's count.
    m.slot(m.N).An1 = m.Ans1;
    side.Ans20[std::size_t(m.N)] = m.Ans2;
    pushButton(panel(m.Que).ok).SetVisible(true);
    return drawn;
}

// ---- the answer fields ------------------------------------------------------------------

bool Window2::keyDown(const QString& key) const {
    return AnswerKeyFilter::KeyDown(Topic::Expressions, key);
}

bool Window2::Answer1_KeyDown(const QString& key) { return keyDown(key); }
bool Window2::Answer2_KeyDown(const QString& key) { return keyDown(key); }
void Window2::Answer1_GotFocus() { setBadge(1, true); }
void Window2::Answer1_LostFocus() { setBadge(1, false); }
void Window2::Answer2_GotFocus() { setBadge(2, true); }
void Window2::Answer2_LostFocus() { setBadge(2, false); }

// ---- the canvases -----------------------------------------------------------------------

// A player with no sum yet has nothing to show: slot 0 is the test editor's undo buffer.
void Window2::paintAnswer(int player, Graphics& g) {
    // While the field is visible it shows the text itself. The canvas takes over when okFor hides
    // the field, and draws the Y1 stored there.
    if (textField(panel(player).answer).Visible())
        return;
    PracticeCanvases::drawExpressionTypedAnswer(g, m_sides[index(player)].Y1,
                                                ExpressionCanvasLook::TwoPlayerWindow());
}

void Window2::paintQuestion(int player, Graphics& g) {
    const int slot = m_sides[index(player)].currentSlot();
    if (slot == 0)
        return;
    PracticeCanvases::drawExpressionQuestion(g, module1().slot(slot),
                                             ExpressionCanvasLook::TwoPlayerWindow());
}

void Window2::paintCorrect(int player, Graphics& g) {
    const int slot = m_sides[index(player)].currentSlot();
    // The visibility of the correctText label decides whether the answer is drawn: okFor shows it
    // after a wrong answer, and the next drawn sum or a report run hides it.
    if (!staticText(panel(player).correctText).Visible() || slot == 0)
        return;
    Module1& m = module1();
    PracticeCanvases::drawExpressionCorrectAnswer(g, m, m.slot(slot),
                                                  ExpressionCanvasLook::TwoPlayerWindow());
}

void Window2::AnsCanvas1_Paint(Graphics& g) { paintAnswer(1, g); }
void Window2::AnsCanvas2_Paint(Graphics& g) { paintAnswer(2, g); }
void Window2::Canvas1_Paint(Graphics& g) { paintQuestion(1, g); }
void Window2::Canvas2_Paint(Graphics& g) { paintQuestion(2, g); }
void Window2::Canvas4_Paint(Graphics& g) {
    PracticeCanvases::drawHint(g, ExpressionCanvasLook::TwoPlayerWindow());
}
void Window2::Canvas6_Paint(Graphics& g) {
    PracticeCanvases::drawHint(g, ExpressionCanvasLook::TwoPlayerWindow());
}
void Window2::CorrectCanvas1_Paint(Graphics& g) { paintCorrect(1, g); }
void Window2::CorrectCanvas2_Paint(Graphics& g) { paintCorrect(2, g); }

// ---- OK ---------------------------------------------------------------------------------

void Window2::OKButton1_Action() { okFor(1); }
void Window2::OKButton2_Action() { okFor(2); }

// Handles an OK press in two stages. check() looks at the typed text first, and a refusal leaves
// OK visible and the field enabled, so the same sum can be answered again without having been
// marked. mark() runs only for text that passed, after the buttons have changed.
void Window2::okFor(int player) {
    Module1& m = module1();
    const Panel& p = panel(player);
    const int other = otherOf(player);
    const Panel& q = panel(other);
    TwoPlayerSide& own = m_sides[index(player)];
    TextField& answer = textField(p.answer);
    StaticText& status = staticText(p.status);

    const TwoPlayerCheck checked = TwoPlayerAnswerCheck::check(answer.Text());
    own.Y1 = checked.prepared.Y1;
    own.Y2 = checked.prepared.Y2;
    answer.SetText(checked.prepared.answerFieldText);
    Refresh(false);
    if (!checked.passed) {
        status.SetTextColor(Red);
        status.SetText(checked.message);
        answer.SetFocus();
        if (checked.selStart >= 0)
            answer.SetSelStart(checked.selStart);
        return;
    }

    // The turn is over: the badge idles and the shared buttons come back only while the
    // other player has no sum waiting.
    setBadge(player, false);
    pushButton(p.ok).SetVisible(false);
    answer.SetEnabled(false);
    if (!pending(other))
        pushButton("PrintButton").SetVisible(true);
    // With flag2 at ReportPrinted neither player goes on to another sum, so both Continue buttons
    // are hidden; otherwise just this player's comes back.
    if (m.flag2 == PendingAction::ReportPrinted) {
        pushButton("ContinueButton1").SetVisible(false);
        pushButton("ContinueButton2").SetVisible(false);
    } else {
        pushButton(p.cont).SetVisible(true);
    }

    Random random(randomSource());
    const TwoPlayerMarking r =
        TwoPlayerAnswerCheck::mark(m, own, m_sides[index(other)], checked, random);
    StaticText& score = staticText(p.score);
    score.SetTextColor(r.scoreColour);
    score.SetText(r.scoreText);
    if (!r.right) {
        staticText(p.correctText).SetVisible(true);
        canvas(p.correctCanvas).SetBackdrop(QImage());
    }

    status.SetTextColor(Blue);
    status.SetText(r.message);
    // Hiding the field is what lets paintAnswer draw the answer just given.
    answer.SetVisible(false);
    canvas(p.hint).SetVisible(false);
    setBadge(player, false);
    TextField& otherAnswer = textField(q.answer);
    // Continue enables a field and a passed answer disables it, so an enabled field belongs to a
    // player still working; giving it the focus lights that player's badge through GotFocus.
    if (otherAnswer.Enabled())
        otherAnswer.SetFocus();
    if (!pending(other))
        pushButton("QuitButton").SetVisible(true);
    EnableMenuItems();
}

// ---- the reports ------------------------------------------------------------------------

void Window2::showScores() {
    staticText("RorWStaticText1").SetText(TwoPlayerReport::StatusText(m_sides[0].player));
    staticText("RorWStaticText2").SetText(TwoPlayerReport::StatusText(m_sides[1].player));
}

void Window2::PrintButton_MouseEnter() {
    // The hover text stands in for the scores only while Print is disabled; MouseExit then
    // rebuilds the score lines from the players' records rather than restoring saved text.
    if (pushButton("PrintButton").Enabled()) 
        return;
    staticText("RorWStaticText1").SetText(TwoPlayerReport::HoverText());
    staticText("RorWStaticText2").SetText(TwoPlayerReport::HoverText());
}

void Window2::PrintButton_MouseExit() {
    if (!pushButton("PrintButton").Enabled())
        showScores();
}

void Window2::PrintButton_Action() {
    Module1& m = module1();
    PushButton& print = pushButton("PrintButton");
    // This must be taken before the lines below hide and disable the controls, since it is the
    // look that an unprinted run is put back to.
    const ReportRunLook before(
        *this,
        {QStringLiteral("ContinueButton1"), QStringLiteral("ContinueButton2"),
         QStringLiteral("QuitButton"), QStringLiteral("PrintButton"),
         QStringLiteral("CorrectText1"), QStringLiteral("CorrectText2")},
        {QStringLiteral("RorWStaticText1"), QStringLiteral("RorWStaticText2")});
    pushButton("ContinueButton1").SetVisible(false);
    pushButton("ContinueButton2").SetVisible(false);
    pushButton("QuitButton").SetVisible(false);
    print.SetEnabled(false);
    staticText("CorrectText1").SetVisible(false);
    staticText("CorrectText2").SetVisible(false);
    canvas("CorrectCanvas1").SetBackdrop(QImage());
    canvas("CorrectCanvas2").SetBackdrop(QImage());
    Refresh(false);

    const TwoPlayerReport::RunResult r =
        TwoPlayerReport::Print(m, m_sides[0].player, m_sides[1].player);

    // A cancelled or failed print changes nothing the players see: each panel's
    // status line, correct answer and Continue stand as they were, so a sum still
    // waiting gets no Continue that would skip it.
    if (before.restoreUnlessPrinted(r.outcome, r.message))
        return;
    // From here the reports are printed, and the result settles whether Print stays usable and
    // whether both Continue buttons return; Quit returns in either case.
    print.SetEnabled(r.printButtonEnabled);
    pushButton("ContinueButton1").SetVisible(r.continueButtonsVisible);
    pushButton("ContinueButton2").SetVisible(r.continueButtonsVisible);
    pushButton("QuitButton").SetVisible(true);
    staticText("RorWStaticText1").SetText(r.statusText1);
    staticText("RorWStaticText2").SetText(r.statusText2);
}

} // namespace tq
