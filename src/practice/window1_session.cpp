// The practice window's sums: starting and continuing, the clock, the answer and its
// marking, the four canvases and the report.

#include "practice/window1.h"

#include "pictures/pictures.h"
#include "generators/practicesums.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menuenabling.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "practice/answercheck.h"
#include "practice/answerkeyfilter.h"
#include "practice/practicereport.h"
#include "practice/practicesession.h"
#include "practice/reportrunlook.h"
#include "state/module1.h"
#include "typeset/practicecanvases.h"
#include "typeset/qdisplaypieces.h"
#include "typeset/storedtextwidths.h"

#include <QMetaObject>

namespace tq {

namespace {

// Picks the picture for one award well. The named awards return the same picture whichever well is
// asked for. Incol alone depends on the well, so it breaks out of the switch to the table below.
QImage wellPicture(WellPicture picture, int well) {
    switch (picture) {
    case WellPicture::Star:
        return star();
    case WellPicture::Medal:
        return Medal();
    case WellPicture::Cup:
        return Cup();
    case WellPicture::Bomb:
        return bomb();
    case WellPicture::Incol:
        break;
    }
    using Loader = const QImage& (*)();
    // The array counts from 0 and the wells from 1: well 3 takes blanks[2], which is Incol3. The
    // order of this list therefore has to follow the well numbers.
    constexpr Loader blanks[] = {Incol1, Incol2, Incol3, Incol4, Incol5, Incol6};
    if (well >= 1 && well <= 6)
        return blanks[well - 1]();
    // A well outside 1 to 6 gets a null image instead of reading past the table.
    return {};
}

} // namespace

// ---- starting and continuing --------------------------------------------------------

void Window1::enterSessionLook() {
    // Locks everything the pupil could choose or type before the session, so topic, level, names
    // and the easy setting stay as they were while sums are drawn and marked. Later steps read
    // these controls again, for example EasyCkBox in drawOptions and OKButton_Action, and would
    // otherwise see changed values.
    pushButton("HelpButton").SetCaption(QStringLiteral("Help Me"));
    radioButton("RadioButton1").SetEnabled(false);
    radioButton("RadioButton2").SetEnabled(false);
    radioButton("RadioButton3").SetEnabled(false);
    textField("DateField").SetEnabled(false);
    // Copies the name into the shared module. The two-player window takes player 1's name from
    // there when it opens, not from this field.
    module1().Nam = textField("NameField").Text();
    pushButton("StartButton").SetVisible(false);
    textField("NameField").SetEnabled(false);
    textField("ClassField").SetEnabled(false);
    staticText("StaticText16").SetVisible(false);
    staticText("StaticText4").SetText(QStringLiteral("Name:"));
    staticText("StaticText6").SetText(QStringLiteral("TYPE OF SUMS"));
    pushButton("PushButton1").SetVisible(false);
    popupMenu("PopupMenu1").SetEnabled(false);
    checkBox("EasyCkBox").SetEnabled(false);
}

// Canvas1 is wiped directly, while Canvas2 only has its backdrop replaced. Hiding StaticText12
// matters to Canvas2 as well, because its paint handler is passed that label's visibility.
void Window1::clearLastSum() {
    Canvas& question = canvas("Canvas1");
    question.Graphics().ClearRect(0, 0, question.Width(), question.Height());
    canvas("Canvas2").SetBackdrop(QImage());
    staticText("StaticText12").SetVisible(false);
}

// Shared by the checks at the head of Start and Continue and by the AtCap outcome of showNextSum.
// Hiding ContinueButton takes away the way to ask for another sum.
void Window1::refuseAtCap() {
    Beep();
    staticText("RorWStaticText").SetText(MaximumText());
    pushButton("ContinueButton").SetVisible(false);
    raiseRefreshFlags();
}

// Gathers what PracticeSession::next needs from the window. It also writes to the module: for
// expressions it sets m.NQ, so it has to run before the draw.
PracticeOptions Window1::drawOptions(Module1& m) {
    PracticeOptions options;
    options.easy = checkBox("EasyCkBox").Value();
    // Stored texts are measured in the fonts' own widths, not on the canvas, so a sum is
    // stored the same whether or not a display shows it.
    Graphics& measurer = StoredTextWidths::measurer();
    options.measurer = &measurer;
    if (topic() == Topic::Expressions) {
        // The expression drivers leave the award step to their caller.
        constexpr int StepByLevel[] = {0, 12, 15, 13};
        // The range test keeps the index inside the four-entry table. Level 1 gives 12, level 2
        // gives 15 and level 3 gives 13; with another level m.NQ keeps its value.
        if (m.Level >= 1 && m.Level <= 3)
            m.NQ = StepByLevel[m.Level];
        // The callback leaves this function inside the options. It holds the measurer by
        // reference, so the object from StoredTextWidths::measurer() must still exist whenever the
        // callback runs.
        options.displayPieces = [&measurer](Module1& mod, int slot) {
            QDisplayPieces(mod.slot(slot), measurer, QDisplayPiecesSettings::QuestionCanvas());
        };
    }
    return options;
}

// Ends the run of sums when no new one was drawn. The message box comes first; then the answer
// controls and ContinueButton go, leaving Quit as the way on. ContinueButton_Action has hidden
// Quit and Print by now, so both must be set again here.
void Window1::noNewSum(Module1& m) {
    Beep();
    MsgBox(NoNewSumText());
    StaticText& status = staticText("RorWStaticText");
    status.SetTextColor(hex(0xFFFFFF));
    status.SetText(NoNewSumText());
    pushButton("OKButton").SetVisible(false);
    TextField& answer = textField("Answer1");
    answer.SetEnabled(false);
    answer.SetVisible(false);
    canvas("Canvas4").SetVisible(false);
    pushButton("ContinueButton").SetVisible(false);
    pushButton("QuitButton").SetVisible(true);
    // With m.N at 0 the print button stays hidden; from 1 upwards it is offered.
    pushButton("PrintButton").SetVisible(m.N > 0);
    raiseRefreshFlags();
}

// Opens the session, clears the last sum, draws the next one and then sets up the answer controls.
// Both refusals return before those controls are touched, having set the status text and refresh
// flags themselves, so a caller needs only the result.
bool Window1::showNextSum() {
    Module1& m = module1();
    PracticeSession session(m);
    session.open();
    clearLastSum();
    Random random(randomSource());
    switch (session.next(topic(), drawOptions(m), random)) {
    case NextSum::AtCap:
        refuseAtCap();
        return false;
    case NextSum::NoNewSum:
        noNewSum(m);
        return false;
    case NextSum::Drawn:
        break;
    }

    staticText("EquationNumber").SetText(Str(m.N));
    canvas("Canvas1").SetBackdrop(QImage());
    TextField& answer = textField("Answer1");
    answer.SetVisible(true);
    answer.SetEnabled(true);
    pushButton("OKButton").SetVisible(true);
    StaticText& status = staticText("RorWStaticText");
    status.SetTextColor(RGB(255, 255, 0));
    status.SetText(QStringLiteral("Type in your answer."));
    staticText("StaticText5").SetVisible(true);
    staticText("StaticText7").SetVisible(true);
    staticText("StaticText10").SetVisible(true);

    // This canvas accompanies the first three sums only, and not for fractions: it appears while
    // m.N is 1, 2 or 3 and no longer at 4. OKButton_Action hides it after marking, so it is shown
    // afresh for each of those sums.
    if (topic() != Topic::Fractions && m.N <= 3)
        canvas("Canvas4").SetVisible(true);
    answer.SetFocus();

    staticText("TimerText").SetText(QStringLiteral("0:00"));
    // The clock starts after the sum and its controls are set up, and the label has just been put
    // back to 0:00 so that the last sum's time does not linger until the next tick.
    session.startClock();
    EnableMenuItems();
    raiseRefreshFlags();
    return true;
}

// The cap is tested before anything changes, so a refused start leaves the entry controls
// unlocked.
void Window1::StartButton_Action() {
    Module1& m = module1();
    if (!PracticeSession::roomForAnother(m)) {
        refuseAtCap();
        return;
    }
    // Only a session without sums is cleaned. With m.N above 0 the sums already there are kept and
    // the new one follows them.
    if (m.N == 0)
        PracticeSession::startClean(m);
    enterSessionLook();
    showNextSum();
}

// Clears away the marked sum and asks for the next. The buttons hidden here are the ones
// OKButton_Action brought up after marking.
void Window1::ContinueButton_Action() {
    Module1& m = module1();
    if (!PracticeSession::roomForAnother(m)) {
        refuseAtCap();
        return;
    }
    pushButton("PrintButton").SetVisible(false);
    pushButton("ContinueButton").SetVisible(false);
    pushButton("QuitButton").SetVisible(false);
    textField("Answer1").SetText(QString());
    staticText("RorWStaticText").SetText(QString());
    // The help mark belongs to one sum, so it is reset only when a new one was really drawn.
    if (showNextSum())
        m.HelpUse = false;
    raiseRefreshFlags();
}

// ---- the clock ------------------------------------------------------------------------

void Window1::updateClock() {
    // The session object is a short-lived view of the module. The one that started the clock in
    // showNextSum is long gone, and this one finds the clock's state in Module1.
    PracticeSession session(module1());
    session.updateClock();
    staticText("TimerText").SetText(session.clockText());
}

void Window1::Timer1_Action() {
    // A visible OKButton means a sum is waiting for its answer. Once it is marked the button is
    // hidden, so later ticks leave the time on show unchanged.
    if (module1().s == 0 || !pushButton("OKButton").Visible())
        return;
    updateClock();
}

// ---- the answer ----------------------------------------------------------------------

bool Window1::Answer1_KeyDown(const QString& key) {
    // The list row is used directly as the Topic value, so the rows of PopupMenu1 and the enum
    // must keep the same order.
    return AnswerKeyFilter::KeyDown(static_cast<Topic>(topicIndex()), key);
}

// Collects the answer and settings, lets AnswerCheck judge them against the module, then applies
// the result to the controls. The marking rules stay out of the window; this method only shows
// what came back.
void Window1::OKButton_Action() {
    Module1& m = module1();
    // The time booked for a sum is its own, even when it is answered before the clock's
    // first tick on it.
    if (m.s != 0 && pushButton("OKButton").Visible())
        updateClock();

    TextField& answer = textField("Answer1");
    OkPressInput input;
    input.answerText = answer.Text();
    input.topic = static_cast<Topic>(topicIndex());
    input.easySums = checkBox("EasyCkBox").Value();
    input.dateText = textField("DateField").Text();
    Random random(randomSource());
    const OkPressResult r = AnswerCheck::OKButton_Action(m, input, random);

    answer.SetText(r.answerFieldText);
    Refresh(false);
    StaticText& status = staticText("RorWStaticText");
    status.SetTextColor(r.statusColour);
    status.SetText(r.statusText);

    // A refused answer leaves the sum open: OKButton stays visible, the field stays enabled and
    // the clock keeps ticking. The cursor is moved only for a selStart of 0 or more, so a negative
    // value means there is no position to set.
    if (r.verdict == OkVerdict::Refused) {
        answer.SetFocus();
        if (r.selStart >= 0)
            answer.SetSelStart(r.selStart);
        return;
    }

    pushButton("OKButton").SetVisible(false);
    answer.SetEnabled(false);
    pushButton("PrintButton").SetVisible(true);
    pushButton("QuitButton").SetVisible(true);
    pushButton("ContinueButton").SetVisible(r.marking.continueVisible);
    // The well is optional, so its presence is tested before its number is read. The range test
    // then keeps the index within the control array.
    if (r.marking.well && r.marking.well->well >= 1 && r.marking.well->well <= WellCount) {
        const WellChange& change = *r.marking.well;
        imageWell("ImageWell1", change.well).SetImage(wellPicture(change.picture, change.well));
    }
    StaticText& score = staticText("ScoreText");
    score.SetTextColor(r.marking.scoreColour);
    score.SetText(r.marking.scoreText);
    if (r.showCorrectAnswer) {
        // The label is made visible for Canvas2 too: its paint handler is told whether
        // StaticText12 shows.
        staticText("StaticText12").SetVisible(true);
        canvas("Canvas2").SetBackdrop(QImage());
    }
    // Canvas3 is affected by this as well, since its paint handler is passed the visibility of
    // Answer1.
    answer.SetVisible(false);
    canvas("Canvas4").SetVisible(false);
    EnableMenuItems();
}

// ---- the canvases ------------------------------------------------------------------------

void Window1::afterPaint(PaintOutcome outcome) {
    if (outcome == PaintOutcome::RefreshWindow)
        requestWindowRefresh();
}

void Window1::requestWindowRefresh() {
    // Asked from inside a paint: the refresh waits until the paint is over, and several
    // canvases asking in one round share one refresh.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // The queued call runs from the event loop, after the current paint has returned. Qt drops it
    // if the window is destroyed first, as the window is its context object.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that a canvas painted by it can ask for another
            // round. Cleared afterwards, such a request would be lost.
            m_refreshPending = false;
            if (!isClosed())
                Refresh(true);
        },
        Qt::QueuedConnection);
}

// Slot N is always one of the store's (0 before the first sum, which draws as empty).
void Window1::Canvas1_Paint(Graphics& g) {
    afterPaint(PracticeCanvases::Canvas1_Paint(g, module1()));
}

void Window1::Canvas2_Paint(Graphics& g) {
    afterPaint(PracticeCanvases::Canvas2_Paint(g, module1(),
                                               staticText("StaticText12").Visible()));
}

void Window1::Canvas3_Paint(Graphics& g) {
    afterPaint(PracticeCanvases::Canvas3_Paint(g, module1(), textField("Answer1").Visible()));
}

void Window1::Canvas4_Paint(Graphics& g) {
    afterPaint(PracticeCanvases::Canvas4_Paint(g, module1()));
}

// ---- the report ------------------------------------------------------------------------

void Window1::PrintButton_MouseEnter() {
    // The hover text is for a disabled print button only; an enabled one leaves the status line
    // alone. MouseExit makes the same test and puts the session's status text back.
    if (!pushButton("PrintButton").Enabled())
        staticText("RorWStaticText").SetText(PracticeReport::HoverText());
}

void Window1::PrintButton_MouseExit() {
    if (!pushButton("PrintButton").Enabled())
        staticText("RorWStaticText").SetText(PracticeReport::StatusText(module1()));
}

void Window1::PrintButton_Action() {
    Module1& m = module1();
    PushButton& print = pushButton("PrintButton");
    StaticText& status = staticText("RorWStaticText");
    // Must be built before the lines below hide and disable things, because it holds the look that
    // restoreUnlessPrinted returns to. A control newly changed for the print run has to be added
    // to these lists, or a cancelled print will leave it changed.
    const ReportRunLook before(*this,
                               {QStringLiteral("ContinueButton"), QStringLiteral("QuitButton"),
                                QStringLiteral("PrintButton"), QStringLiteral("StaticText12")},
                               {QStringLiteral("RorWStaticText")});
    pushButton("ContinueButton").SetVisible(false);
    pushButton("QuitButton").SetVisible(false);
    print.SetEnabled(false);
    staticText("StaticText12").SetVisible(false);
    canvas("Canvas2").SetBackdrop(QImage());
    // Brings the window up to date with the hidden buttons before the print run begins.
    Refresh(false);

    PracticeReportForm form;
    form.topic = static_cast<Topic>(topicIndex());
    form.name = textField("NameField").Text();
    form.date = textField("DateField").Text();
    form.className = textField("ClassField").Text();
    const PracticeReport::RunResult r = PracticeReport::Print(m, form);

    // A cancelled or failed print changes nothing the pupil sees: the marked sum, its
    // correct answer and the buttons stand as they were.
    if (before.restoreUnlessPrinted(r.outcome, r.message))
        return;
    // Reached only after a completed print. The result decides whether printing again and
    // continuing are offered, while Quit comes back in either case.
    print.SetEnabled(r.printButtonEnabled);
    pushButton("ContinueButton").SetVisible(r.continueButtonVisible);
    pushButton("QuitButton").SetVisible(true);
    status.SetText(r.statusText);
}

} // namespace tq
