// The test window's share of opening and saving documents: the document routines of the
// state module read and write the paper, the window shows what they did.

#include "testpaper/testwindow.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "testpaper/paperview.h"
#include "testpaper/sittingmarker.h"

namespace tq {

bool TestWindow::openTheFile() {
    Module1& m = module1();
    OpenRequest request;
    request.activity = activity();
    request.switchActivity = [this](ActivityMode mode) { setUp(mode); };
    const OpenOutcome outcome = OpenTheFile(m, request);
    // A refused document is only reported.  The window goes on exactly as it was: the
    // paper and its file, a sitting with its shown sum, typed answer and running clock, a
    // handed-up script, the examiner's Final box.  Setting the activity up again for the
    // paper still in memory would hand a candidate time, lock a candidate out, or offer a
    // handed-up script to the next candidate to sit, whose saves would then go into it.
    if (!outcome.loaded()) {
        MsgBox(outcome.message);
        return false;
    }
    // The time used is the document's own from now on: whatever an earlier sitting left
    // counted would otherwise be saved into this script, or decide its status, until
    // the clock next ticks, and a script being checked never ticks.
    m.ElapsedTime = m.RecElapsedT;
    // Room for the paper just read: the clock stopped, the view at the top.
    timer("Timer3").SetMode(Timer::ModeOff);
    textField("TimerHr").SetText(QStringLiteral("0"));
    textField("TimerMin").SetText(QStringLiteral("0"));
    ScrollBar& bar = scrollBar("ScrollBar1");
    bar.SetValue(0);
    bar.SetEnabled(false);
    SetTitle(outcome.title);
    // The store was emptied: nothing of the previous paper stays on offer to undo, and no
    // lesson page code of it is left behind.
    m.UndMenuActive = UndoKind::Nothing;
    m.KeepStartNr = 0;
    m.w = 0;
    showLoadedPaper(outcome.activity);
    // A script's score is shown as its marks give it, the percentage with its tenth as the
    // candidate saw it, whatever figures the file holds.
    const bool scoreMatched =
        outcome.activity != ActivityMode::CheckAScripts ||
        SittingMarker::recheckScore(m, CDbl(textField("MxMkField").Text()));
    setUpLoadedPaper();
    if (!scoreMatched)
        MsgBox(SittingMarker::ScoreMismatchMessage());
    return true;
}

void TestWindow::showLoadedPaper(ActivityMode mode) {
    Module1& m = module1();
    if (mode == ActivityMode::PrepareTest) {
        textField("EditField1").SetEnabled(m.N >= 1);
        if (m.N >= 1)
            pushButton("DeleteButton").SetEnabled(true);
        StaticText& status = staticText("RorWStaticText");
        status.SetTextColor(QColor(0, 0, 0));
        if (m.FileStatus == PaperStatus::Preparing)
            status.SetText(
                QStringLiteral("Select a topic to add more sums or edit the test paper."));
        textField("MarksField").SetText(QString());
        if (m.N < Module1::MaxSlot)
            textField("EditField4").SetText(QStringLiteral("1"));
    }
    TextField& maxMarks = textField("MxMkField");
    if (m.MxMarks > 0) {
        maxMarks.SetText(CStr(m.MxMarks));
        maxMarks.SetSelStart(maxMarks.Text().size());
    } else {
        maxMarks.SetText(QString());
    }
    textField("WSTField").SetText(m.WSTitle);
    textField("NameSpField").SetText(m.NameSp);
    textField("DateSpField").SetText(m.DateSp);
    textField("ClassSpField").SetText(m.ClassSp);
    canvas("Canvas1").SetBackdrop(QImage());
    pushButton("PrintButton").SetEnabled(true);
    // Both texts from the duration read: the hours field's own handling recomputes it.
    const int duration = m.Dura;
    textField("DurationHr").SetText(Str(duration / 3600));
    textField("DurationMin").SetText(Str((duration % 3600) / 60));
    m.TextHasChanged = false;
    pushButton("SaveButton").SetEnabled(false);
}

// After a load: the answer fields are emptied and the activity is set up for the paper
// just read, a partly answered script resumed at its first sum.
void TestWindow::setUpLoadedPaper() {
    Module1& m = module1();
    textField("TextField1").SetText(QString());
    textField("Answer1").SetText(QString());
    textField("Answer1").SetEnabled(false);
    pushButton("OKButton1").SetEnabled(false);
    const QStringList particulars = {QStringLiteral("NameSpField"), QStringLiteral("DateSpField"),
                                     QStringLiteral("ClassSpField")};
    switch (activity()) {
    case ActivityMode::SitTest:
        if (m.FileStatus == PaperStatus::PartAScpt) {
            // The candidate goes on with a partly answered script, the clock counting on.
            for (const QString& name : particulars)
                textField(name).SetReadOnly(true);
            pushButton("PrintAScript").SetEnabled(false);
            pushButton("HandUp").SetEnabled(offersHandUp());
            textField("Answer1").SetEnabled(true);
            upDownArrows("LittleArrows1").SetEnabled(true);
            textField("TextField1").SetEnabled(true);
            scrollBar("ScrollBar1").SetEnabled(true);
            canvas("Canvas5").SetVisible(true);
            canvas("Canvas5").SetBackdrop(QImage());
            pushButton("OKButton1").SetEnabled(true);
            pushButton("StartButton").SetEnabled(false);
            textField("TextField1").SetText(QStringLiteral("1"));
            textField("Answer1").SetFocus();
            m.DuraUp = static_cast<int>(Ticks() / 60);
            timer("Timer3").SetMode(Timer::ModeMultiple);
            ActivateScrollBar();
            m.yDocFirstLine = 48;
            staticText("AlertText").SetText(QStringLiteral("Please continue with the test."));
            canvas("Canvas3").SetVisible(true);
        } else {
            for (const QString& name : particulars)
                textField(name).SetReadOnly(false);
            pushButton("PrintAScript").SetEnabled(false);
            pushButton("HandUp").SetEnabled(false);
            textField("NameSpField").SetFocus();
            pushButton("StartButton").SetEnabled(false);
            staticText("AlertText").SetText(
                QStringLiteral("Please enter your name and click the 'Start' Button."));
            canvas("Canvas3").SetVisible(false);
        }
        pushButton("StartButton").SetVisible(true);
        break;
    case ActivityMode::PrepareTest:
        for (const QString& name : particulars)
            textField(name).SetReadOnly(false);
        checkBox("CkBoxFinal").SetVisible(true);
        checkBox("CkBoxFinal").SetValue(false);
        checkBox("CheckBox8").SetVisible(true);
        ActivateScrollBar();
        break;
    case ActivityMode::CheckAScripts:
        pushButton("PrintAScript").SetEnabled(true);
        canvas("Canvas1").SetBackdrop(QImage());
        ActivateScrollBar();
        scrollBar("ScrollBar1").SetValue(0);
        m.yDocFirstLine = 48;
        break;
    case ActivityMode::None:
        break;
    }
}

SaveResult TestWindow::saveFile(bool saveAs) {
    Module1& m = module1();
    // The document takes the paper's title and the candidate's particulars as the
    // fields show them.
    m.WSTitle = textField("WSTField").Text().trimmed();
    m.NameSp = textField("NameSpField").Text().trimmed();
    m.ClassSp = textField("ClassSpField").Text().trimmed();
    m.DateSp = textField("DateSpField").Text().trimmed();
    SaveRequest request;
    request.title = Title();
    request.saveAs = saveAs;
    request.activity = activity();
    request.finalChecked = checkBox("CkBoxFinal").Value();
    // Every save of a candidate's script, whichever way it is asked for, enters the
    // answer the box shows as OK would, once the save goes ahead: the script saved holds
    // what the candidate sees, and a save given up leaves the answer unconfirmed.  One
    // the checks refuse stops the save before a file is asked for, the refusal shown in
    // the alert line.
    PendingEntry typed;
    if (request.activity == ActivityMode::SitTest) {
        typed.admissible = [this] { return unconfirmedAnswerAdmissible(); };
        typed.enter = [this] { return enterUnconfirmedAnswer(); };
    }
    const SaveOutcome outcome = SaveFile(m, request, typed);
    if (outcome.saved()) {
        SetTitle(outcome.title);
        pushButton("SaveButton").SetEnabled(false);
        // The save ended the typing that Undo would take back: the next keystroke in the
        // answer box begins a new one, so that emptying the box leaves it empty rather
        // than filled again with the answer kept.
        if (request.activity == ActivityMode::SitTest)
            m.KeepStartNr = 0;
    } else if (!outcome.message.isEmpty()) {
        MsgBox(outcome.message);
    }
    return outcome.result;
}

// The paper is as tall as its header (the instructions wrapped to the view, and room for
// the title and particulars) and its sums; when it does not fit the view (48 pixels above
// it, 15 below), the scroll bar is enabled and the end of the paper brought into view.
void TestWindow::ActivateScrollBar() {
    Module1& m = module1();
    Canvas& view = canvas("Canvas1");
    ScrollBar& bar = scrollBar("ScrollBar1");
    double total = view.Graphics().StringHeight(m.Instructions, view.Width() - 52);
    bar.SetValue(0);
    total += 120;
    for (int i = 1; i <= m.N; ++i) {
        const SumSlot& s = m.slot(i);
        total += s.QHeight1 + s.QHeight2 * m.DisplaySp + 10 +
                 PaperView::answerDrop(view.Graphics(), m, i);
    }
    // With no sums the mean is 0: the bar's value 0 still puts the paper's top at 48.
    m.AveHeight = m.N > 0 ? total / m.N : 0.0;
    const int height = view.Height();
    PaperView::fitScrollBar(bar, total, m.AveHeight, height);
    m.yDocFirstLine = static_cast<int>(height - total - 15);
    if (height - 63 < total && m.N > 0) {
        const SumSlot& last = m.slot(m.N);
        m.vScroll = last.QHeight1 + last.QHeight2 * m.DisplaySp + 10 +
                    PaperView::answerDrop(view.Graphics(), m, m.N);
        if (height < total) {
            bar.SetValue(static_cast<int>(m.N - height / m.AveHeight + 1));
            m.yDocFirstLine = static_cast<int>(height - total - 15);
        } else if (m.yDocLastLine < height - m.vScroll - 15) {
            bar.SetValue(1);
            m.yDocFirstLine = static_cast<int>(height - total - 15);
        } else {
            // One below the value just set, which is 0: the bar stays at its minimum.
            bar.SetValue(bar.Value() - 1);
            m.yDocFirstLine = static_cast<int>(height - total - last.QHeight1 - 15);
        }
        bar.SetEnabled(true);
    } else {
        m.yDocFirstLine = 48;
        bar.SetValue(0);
        bar.SetEnabled(false);
    }
}

} // namespace tq
