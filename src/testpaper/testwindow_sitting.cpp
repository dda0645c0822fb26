// The candidate's side of the test window: Start, moving between sums, the answer box,
// marking at OK, the three sitting canvases, the test clock, hand-up and the quit.

#include "testpaper/testwindow.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "practice/answerkeyfilter.h"
#include "state/module1.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/paperview.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingcanvases.h"
#include "testpaper/sittingclock.h"
#include "testpaper/sittingmarker.h"

#include <algorithm>
#include <limits>

namespace tq {

namespace {

const QString UpArrow = Chr(30);
const QString DownArrow = Chr(31);

} // namespace

std::vector<Binding> TestWindow::sittingBindings() {
    using W = TestWindow;
    return {
        {"StartButton", "Action", &W::StartButton_Action},
        {"TextField1", "TextChange", &W::TextField1_TextChange},
        {"TextField1", "KeyDown", &W::TextField1_KeyDown},
        {"LittleArrows1", "Up", &W::LittleArrows1_Up},
        {"LittleArrows1", "Down", &W::LittleArrows1_Down},
        {"Answer1", "KeyDown", &W::Answer1_KeyDown},
        {"Answer1", "TextChange", &W::Answer1_TextChange},
        {"OKButton1", "Action", &W::OKButton1_Action},
        {"Canvas4", "Paint", &W::Canvas4_Paint},
        {"Canvas3", "Paint", &W::Canvas3_Paint},
        {"Canvas5", "Paint", &W::Canvas5_Paint},
        {"Timer3", "Action", &W::Timer3_Action},
        {"TimerMin", "TextChange", &W::TimerMin_TextChange},
        {"HandUp", "Action", &W::HandUp_Action},
        {"CandidateQuit", "Action", &W::CandidateQuit_Action},
        {"Canvas1", "Paint", &W::Canvas1_Paint},
        {"ScrollBar1", "MouseDown", &W::ScrollBar1_MouseDown},
        {"ScrollBar1", "ValueChanged", &W::ScrollBar1_ValueChanged},
        {"DisplayPopUp", "Change", &W::DisplayPopUp_Change},
    };
}

// ---- Start and the candidate's particulars ------------------------------------------------

void TestWindow::StartButton_Action() {
    Module1& m = module1();
    pushButton("StartButton").SetEnabled(false);
    m.DuraUp = ToInteger(double(Ticks()) / 60.0);
    timer("Timer3").SetMode(Timer::ModeMultiple);
    // The candidate's order is drawn before any position is shown, so that the first
    // sum shown is already the shuffled one.
    drawQuestionOrder();
    TextField& number = textField("TextField1");
    if (number.Text().isEmpty())
        number.SetText(QStringLiteral("1"));
    TextField& answer = textField("Answer1");
    answer.SetEnabled(true);
    answer.SetFocus();
    upDownArrows("LittleArrows1").SetEnabled(true);
    number.SetEnabled(true);
    canvas("Canvas3").SetVisible(true);
    canvas("Canvas3").SetBackdrop(QImage());
    textField("NameSpField").SetReadOnly(true);
    pushButton("OKButton1").SetVisible(true);
    pushButton("OKButton1").SetEnabled(true);
    ScrollBar& bar = scrollBar("ScrollBar1");
    bar.SetEnabled(true);
    bar.SetValue(0);
    m.yDocFirstLine = PaperView::RestingTop;
    staticText("AlertText")
        .SetText(QStringLiteral("Enter your answer or press the Up Arrow key to go to the next sum."));
}

// ---- moving between sums -------------------------------------------------------------------

void TestWindow::drawQuestionOrder() {
    Random random(randomSource());
    PaperView::drawQuestionOrder(module1(), activity(), random);
}

void TestWindow::refillAnswerBox() {
    Module1& m = module1();
    m.KeepStartNr = 0;
    m.UndMenuActive = UndoKind::Nothing;
    TextField& answer = textField("Answer1");
    answer.SetText(QString());
    // Also when the box was empty already (and so raised no change).
    Answer1_TextChange();
}

void TestWindow::TextField1_TextChange() {
    Module1& m = module1();
    if (activity() != ActivityMode::SitTest)
        return;
    drawQuestionOrder();
    TextField& number = textField("TextField1");
    const int v = ToInteger(CDbl(number.Text()));
    if (v >= 1 && v <= m.N)
        m.ActiveNr = v;
    if (m.ActiveNr >= 1 && m.ActiveNr <= m.N) {
        const QString shown = Str(m.ActiveNr);
        if (number.Text() != shown) {
            number.SetText(shown);
            number.SetSelStart(Len(shown));
        }
        refillAnswerBox();
    } else {
        number.SetText(QString());
    }
    canvas("Canvas3").SetBackdrop(QImage());
    canvas("Canvas4").SetBackdrop(QImage());
    followRow(m.ActiveNr);
    canvas("Canvas1").SetBackdrop(QImage());
    // Once the time is up the box takes no answer: the time-up message stays.
    if (!number.Text().isEmpty())
        staticText("AlertText")
            .SetText(SittingClock::timeUp(m.Dura, m.ElapsedTime)
                         ? SittingClock::TimeUpMessage()
                     : textField("Answer1").Text().isEmpty()
                         ? QStringLiteral("Please key in your answer and click OK.")
                         : QStringLiteral("You may check your answer and edit it if necessary."));
    textField("Answer1").SetFocus();
}

void TestWindow::moveBy(int step, bool littleArrows) {
    Module1& m = module1();
    const SumSlot& last = m.slot(m.N);
    if (m.N < 1 || (last.Q.isEmpty() && last.Q1.isEmpty())) {
        m.ActiveNr = 0;
    } else if (step > 0) {
        if (m.ActiveNr < m.N)
            ++m.ActiveNr;
    } else if (m.ActiveNr > 1) {
        --m.ActiveNr;
    }
    if (m.ActiveNr >= 1 && m.ActiveNr <= m.N) {
        textField("TextField1").SetText(Str(m.ActiveNr));
        if (littleArrows)
            refillAnswerBox();
        canvas("Canvas4").SetBackdrop(QImage());
    }
    // The arrows offer OK again only while answers can still be typed: before Start and
    // after the time is up there is nothing to mark.
    if (littleArrows && textField("Answer1").Enabled())
        pushButton("OKButton1").SetEnabled(true);
}

void TestWindow::LittleArrows1_Up() { moveBy(+1, true); }
void TestWindow::LittleArrows1_Down() { moveBy(-1, true); }

bool TestWindow::TextField1_KeyDown(const QString& key) {
    if (key == UpArrow)
        moveBy(+1, false);
    else if (key == DownArrow && !textField("TextField1").Text().isEmpty())
        moveBy(-1, false);
    static const QString digits = QStringLiteral("0123456789");
    const bool editing = key == Chr(8) || key == Chr(9) || key == Chr(13) || key == Chr(28) ||
                         key == Chr(29) || key == Chr(127);
    const bool digit = key.size() == 1 && digits.contains(key);
    return !(digit || editing);
}

// Scrolls the paper so that the row of `position` ends just inside the bottom of the
// view.
void TestWindow::followRow(int position) {
    Module1& m = module1();
    // With nothing shown there is no row to follow; the paper stays where it is.
    if (position < 1 || position > m.N)
        return;
    Canvas& view = canvas("Canvas1");
    const int h = view.Height();
    const double bottom = PaperView::heightTo(view.Graphics(), m, view.Width(), position);
    m.AveHeight = bottom / position;
    m.yDocFirstLine = ToInteger(h - bottom + 15);
    ScrollBar& bar = scrollBar("ScrollBar1");
    PaperView::fitScrollBar(bar, PaperView::heightTo(view.Graphics(), m, view.Width(), m.N),
                            m.AveHeight, h);
    if (bottom > h - 33) {
        const SumSlot& row = m.slot(position);
        m.vScroll = row.QHeight1 + row.QHeight2 * m.DisplaySp + 10 +
                    PaperView::answerDrop(view.Graphics(), m, position);
        if (bottom > h)
            bar.SetValue(ToInteger(position - h / m.AveHeight + 1));
        else if (m.yDocLastLine < h - m.vScroll + 15)
            bar.SetValue(1);
        else
            bar.SetValue(bar.Value() - 1);
        m.yDocFirstLine = ToInteger(h - bottom + 15);
        bar.SetEnabled(true);
    } else {
        m.yDocFirstLine = PaperView::RestingTop;
        bar.SetValue(0);
    }
}

// ---- the answer box --------------------------------------------------------------------

void TestWindow::Answer1_TextChange() {
    Module1& m = module1();
    if (activity() != ActivityMode::SitTest)
        return;
    const int k = SittingMarker::ShownSum(m);
    TextField& answer = textField("Answer1");
    if (answer.Text().isEmpty() && m.UndMenuActive == UndoKind::Nothing && k >= 1 && k <= Module1::MaxSlot &&
        !m.slot(k).YA.isEmpty()) {
        answer.SetText(m.slot(k).YA); // runs this rule again, nested, on the filled box
        return;
    }
    m.Y1 = Trim(answer.Text());
    // An answer typed and not yet entered is unsaved work: a quit, a close or a switch
    // asks before it goes, as after any change of the script.
    if (answer.Enabled() && k >= 1 && k <= m.N && answer.Text() != m.slot(k).YA)
        m.TextHasChanged = true;
    canvas("Canvas5").SetBackdrop(QImage());
}

bool TestWindow::Answer1_KeyDown(const QString& key) {
    Module1& m = module1();
    const int k = SittingMarker::ShownSum(m);
    const int topic = k >= 1 && k <= Module1::MaxSlot ? m.slot(k).Topic : 0;
    if (AnswerKeyFilter::SittingKeyDown(0, key))
        return true;
    if (key == UpArrow) {
        moveBy(+1, false);
        return false;
    }
    if (key == DownArrow && !textField("TextField1").Text().isEmpty()) {
        moveBy(-1, false);
        return false;
    }
    if (AnswerKeyFilter::SittingKeyDown(topic, key))
        return true;
    pushButton("OKButton1").SetDefault(true);
    if (m.KeepStartNr == 0 && k >= 1 && k <= Module1::MaxSlot) {
        m.HoldYAns = m.slot(k).YA;
        m_holdTick = m.slot(k).Tick;
        m.KeepStartNr = k;
        m.UndMenuActive = UndoKind::Typing;
    }
    return false;
}

void TestWindow::UndoTyping() {
    Module1& m = module1();
    if (m.UndMenuActive == UndoKind::Typing && m.KeepStartNr >= 1 && m.KeepStartNr <= m.N) {
        SumSlot& s = m.slot(m.KeepStartNr);
        s.YA = m.HoldYAns;
        s.Tick = m_holdTick;
        SittingMarker::rescore(m);
        textField("Answer1").SetText(s.YA);
    }
    canvas("Canvas1").SetBackdrop(QImage());
    m.UndMenuActive = UndoKind::Nothing;
    m.TextHasChanged = true;
    m.KeepStartNr = 0;
}

// ---- marking ---------------------------------------------------------------------------------

void TestWindow::OKButton1_Action() { enterAnswer(); }

SittingVerdict TestWindow::enterAnswer() {
    Module1& m = module1();
    const int sum = SittingMarker::ShownSum(m);
    TextField& answer = textField("Answer1");
    StaticText& alert = staticText("AlertText");
    const QString typed = answer.Text();
    const QString yaBefore = sum >= 1 && sum <= m.N ? m.slot(sum).YA : QString();
    const QString tickBefore = sum >= 1 && sum <= m.N ? m.slot(sum).Tick : QString();
    // The marks the score is capped at, as the paper shows them.
    m.TotalMarks = SittingMarker::totalMarks(m, CDbl(textField("MxMkField").Text()));

    const SittingPress press = SittingMarker::mark(m, sum, typed);
    const QString y1 = m.Y1, y2 = m.Y2;
    if (answer.Text() != press.answerFieldText)
        answer.SetText(press.answerFieldText);
    // The shared work strings keep what marking left in them.
    m.Y1 = y1;
    m.Y2 = y2;
    if (press.verdict == SittingVerdict::Refused) {
        alert.SetTextColor(RGB(255, 0, 0));
        alert.SetText(press.message);
        answer.SetFocus();
        if (press.selStart >= 0)
            answer.SetSelStart(Len(answer.Text()));
    } else if (!answer.Text().isEmpty()) {
        alert.SetText(SittingMarker::guidanceAfterMark(m.ActiveNr, m.N));
        m.TextHasChanged = true;
    } else if (sum >= 1 && (m.slot(sum).YA != yaBefore || m.slot(sum).Tick != tickBefore)) {
        // An answer taken back is a change of the script too.
        m.TextHasChanged = true;
    }
    pushButton("HandUp").SetEnabled(offersHandUp());
    pushButton("OKButton1").SetDefault(false);
    canvas("Canvas1").SetBackdrop(QImage());
    answer.SetFocus();
    m.RFresh1 = m.RFresh2 = m.RFresh3 = m.RFresh4 = true;
    return press.verdict;
}

bool TestWindow::holdsUnconfirmedAnswer() const {
    const Module1& m = module1();
    const int sum = SittingMarker::ShownSum(m);
    const TextField& answer = textField("Answer1");
    return answer.Enabled() && sum >= 1 && sum <= m.N && answer.Text() != m.slot(sum).YA;
}

bool TestWindow::enterUnconfirmedAnswer() {
    // An answer box that shows what OK left in it is entered again to the same effect.
    return !holdsUnconfirmedAnswer() || enterAnswer() != SittingVerdict::Refused;
}

bool TestWindow::unconfirmedAnswerAdmissible() {
    const Module1& m = module1();
    if (!holdsUnconfirmedAnswer() ||
        !SittingMarker::refuses(m, SittingMarker::ShownSum(m), textField("Answer1").Text()))
        return true;
    // Refused: shown as OK shows it, and nothing is stored.
    enterAnswer();
    return false;
}

// ---- the sitting canvases ------------------------------------------------------------------

void TestWindow::Canvas4_Paint(Graphics& g) {
    Module1& m = module1();
    if (SittingCanvases::question(g, m, activity() == ActivityMode::SitTest,
                                  canvas("Canvas4").Width(), canvas("Canvas4").Height()) ==
        PaintOutcome::RefreshWindow)
        Refresh(true);
}

void TestWindow::Canvas3_Paint(Graphics& g) {
    Module1& m = module1();
    const bool shown = activity() == ActivityMode::SitTest &&
                       !textField("TextField1").Text().isEmpty();
    if (SittingCanvases::hint(g, m, shown) == PaintOutcome::RefreshWindow)
        Refresh(true);
}

void TestWindow::Canvas5_Paint(Graphics& g) {
    Module1& m = module1();
    if (SittingCanvases::typedAnswer(g, m, activity() == ActivityMode::SitTest,
                                     canvas("Canvas5").Width(), canvas("Canvas5").Height()) ==
        PaintOutcome::RefreshWindow)
        Refresh(true);
}

// ---- the test clock -------------------------------------------------------------------------

void TestWindow::Timer3_Action() {
    Module1& m = module1();
    if (activity() != ActivityMode::SitTest)
        return;
    // The time used before comes from the script's file: a damaged one may hold a count
    // near the largest number, which the seconds of this sitting must not run past.
    const qint64 counted = qint64(ToInteger(double(Ticks()) / 60.0 - m.DuraUp)) + m.RecElapsedT;
    const int elapsed = int(std::clamp<qint64>(counted, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
    const ElapsedShown shown = SittingClock::shown(elapsed);
    textField("TimerHr").SetText(Str(shown.hours));
    textField("TimerMin").SetText(Str(shown.minutes));
    if (SittingClock::timeUp(m.Dura, elapsed)) {
        Beep();
        timer("Timer3").SetMode(Timer::ModeOff);
        // What the box shows is the candidate's last answer: it is entered now.  One the
        // checks refuse can no longer be mended, and the box goes back to the answer kept.
        if (!enterUnconfirmedAnswer())
            textField("Answer1").SetText(m.slot(SittingMarker::ShownSum(m)).YA);
        // The answers are final: nothing is left to undo.
        m.UndMenuActive = UndoKind::Nothing;
        m.KeepStartNr = 0;
        staticText("AlertText").SetText(SittingClock::TimeUpMessage());
        textField("TextField1").SetEnabled(false);
        textField("Answer1").SetEnabled(false);
        pushButton("OKButton1").SetEnabled(false);
    }
    const int before = m.ElapsedTime;
    m.ElapsedTime = elapsed;
    // The time used is part of the script: every ten seconds it counts as a change, so
    // that a candidate leaving the sitting is asked to save it.  (The minutes field
    // raises its change only when its text differs, too seldom to be relied on.)
    if (elapsed / 10 != before / 10)
        m.TextHasChanged = true;
}

void TestWindow::TimerMin_TextChange() {
    Module1& m = module1();
    if (m.ElapsedTime % 10 == 0)
        m.TextHasChanged = true;
}

// ---- hand-up and the candidate's quit ----------------------------------------------------

bool TestWindow::offersHandUp() const {
    return activity() == ActivityMode::SitTest && module1().N >= 1;
}

void TestWindow::HandUp_Action() {
    Module1& m = module1();
    // Reached with nothing to hand up (the button is disabled then): no script of no sums
    // is saved, marked or announced.
    if (!offersHandUp())
        return;
    if (SittingClock::handUpAtOnce(m.Dura, m.ElapsedTime)) {
        handUpAndSave(false);
        return;
    }
    ConfirmHandUp::instance()->Show();
}

void TestWindow::handUpAndSave(bool quitting) {
    Module1& m = module1();
    if (!offersHandUp()) {
        m.flag2 = PendingAction::None;
        return;
    }
    m.HandUpFlag = true;
    // The save enters an answer typed and not confirmed with OK first, so that the
    // script handed up holds what the box shows; one the checks refuse stops the
    // hand-up, with the refusal shown, for the candidate to mend or clear.
    const SaveResult saved = saveFile(false);
    if (saved != SaveResult::Saved) {
        // Nothing was written: the script stays as it was, still marked unsaved when it
        // was, and a quit in progress is dropped.  A failed write has been reported by
        // saveFile.
        m.HandUpFlag = false;
        m.flag2 = PendingAction::None;
        return;
    }
    if (quitting) {
        pushButton("HandUp").SetEnabled(false);
        m.switch_ = true;
        Quit();
        return;
    }
    completeHandUp();
}

void TestWindow::completeHandUp() {
    Module1& m = module1();
    timer("Timer3").SetMode(Timer::ModeOff);
    for (const char* name : {"HandUp", "TextField1", "Answer1", "StartButton", "OKButton1",
                             "LittleArrows1"})
        control(QString::fromUtf8(name)).SetEnabled(false);
    pushButton("PrintAScript").SetEnabled(true);
    staticText("AlertText")
        .SetText(QStringLiteral("Your test paper has been marked. You can print a copy."));
    canvas("Canvas1").SetBackdrop(QImage());
    ActivateScrollBar();
    scrollBar("ScrollBar1").SetValue(0);
    m.yDocFirstLine = PaperView::RestingTop;
}

void TestWindow::CandidateQuit_Action() {
    Module1& m = module1();
    m.flag2 = PendingAction::Quit;
    if (!m.TextHasChanged) {
        m.switch_ = true;
        Quit();
        return;
    }
    for (int i = 1; i <= m.N; ++i) {
        if (!m.slot(i).YA.isEmpty()) {
            ConfirmHandUp::instance()->Show();
            return;
        }
    }
    QuitDialogBox3::instance()->Show();
}

} // namespace tq
