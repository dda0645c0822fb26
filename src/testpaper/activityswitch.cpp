#include "testpaper/activityswitch.h"

#include "platform/controls.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "testpaper/printbeforeswitch.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"

namespace tq {

namespace {

// The print prompt's code, the save prompt's pending action and the set-up of each
// activity command.
struct ActivityCodes {
    SwitchTarget flag3;
    PendingAction pending;
    ActivityMode mode;
};

ActivityCodes codesOf(SwitchCommand command) {
    switch (command) {
    case SwitchCommand::PrepareTest:
        return {SwitchTarget::PrepareTest, PendingAction::PrepareTest, ActivityMode::PrepareTest};
    case SwitchCommand::SitTest:
        return {SwitchTarget::SitTest, PendingAction::SitTest, ActivityMode::SitTest};
    default:
        break;
    }
    return {SwitchTarget::CheckAScripts, PendingAction::CheckAScripts,
            ActivityMode::CheckAScripts};
}

SwitchDecision step(SwitchStep s, std::optional<PendingAction> flag2 = std::nullopt,
                    ActivityMode mode = ActivityMode::None) {
    SwitchDecision d;
    d.step = s;
    d.flag2 = flag2;
    d.activity = mode;
    return d;
}

} // namespace

SwitchDecision ActivitySwitch::Decide(SwitchCommand command, const SwitchSituation& s) {
    // Practice results are unprinted while the session has sums and nothing is recorded
    // in flag2 (a printed report records ReportPrinted).
    const bool unprinted = s.practiceShown && s.N >= 1 && s.flag2 == PendingAction::None;
    switch (command) {
    case SwitchCommand::PrepareTest:
    case SwitchCommand::SitTest:
    case SwitchCommand::CheckAScripts: {
        const ActivityCodes codes = codesOf(command);
        if (s.practiceShown) {
            if (unprinted) {
                SwitchDecision d = step(SwitchStep::AskToPrint);
                d.flag3 = codes.flag3;
                return d;
            }
            return step(SwitchStep::LeavePractice, std::nullopt, codes.mode);
        }
        if (s.textHasChanged)
            return step(SwitchStep::AskToSave, codes.pending);
        return step(SwitchStep::NewPaper, std::nullopt, codes.mode);
    }
    case SwitchCommand::Practice:
        if (s.textHasChanged)
            return step(SwitchStep::AskToSave, PendingAction::BackToPractice);
        return step(SwitchStep::BackToPractice);
    case SwitchCommand::FileNew:
        if (s.textHasChanged)
            return step(SwitchStep::AskToSave, PendingAction::NewPaper);
        return step(SwitchStep::NewPaper, PendingAction::NewPaper);
    case SwitchCommand::FileOpen:
        if (s.textHasChanged)
            return step(SwitchStep::AskToSave, PendingAction::Open);
        return step(SwitchStep::ShowOpenDialog, PendingAction::None);
    case SwitchCommand::OpenDocument:
        if (s.textHasChanged)
            return step(SwitchStep::AskToSave, PendingAction::OpenReceived);
        // A document opened during practice ends the session as a switch does: the
        // unprinted results are offered for printing first.  flag2 keeps its meaning
        // of practice (printed or not) until the document is really opened.
        if (unprinted) {
            SwitchDecision d = step(SwitchStep::AskToPrint);
            d.flag3 = SwitchTarget::ReceivedDocument;
            return d;
        }
        return step(SwitchStep::OpenDocumentNow, PendingAction::OpenReceived);
    }
    return step(SwitchStep::NewPaper);
}

bool ActivitySwitch::practiceShown() {
    return windowIsLive<Window1>() && Window1::instance()->Visible();
}

SwitchSituation ActivitySwitch::currentSituation() {
    const Module1& m = module1();
    SwitchSituation s;
    s.practiceShown = practiceShown();
    s.textHasChanged = m.TextHasChanged;
    s.N = m.N;
    s.flag2 = m.flag2;
    return s;
}

void ActivitySwitch::Choose(SwitchCommand command) {
    Module1& m = module1();
    const SwitchDecision d = Decide(command, currentSituation());
    // The open of a received document sets flag2 itself, keeping practice's meaning of
    // it (report printed or not) for the case that the document is refused.
    if (d.flag2 && d.step != SwitchStep::OpenDocumentNow)
        m.flag2 = *d.flag2;
    switch (d.step) {
    case SwitchStep::AskToPrint:
        m.Flag3 = d.flag3;
        PrintBeforeSwitch::instance()->Show();
        break;
    case SwitchStep::AskToSave:
        QuitDialogBox3::instance()->Show();
        break;
    case SwitchStep::LeavePractice:
        LeavePracticeFor(d.activity);
        break;
    case SwitchStep::NewPaper:
        NewPaperFor(d.activity);
        break;
    case SwitchStep::BackToPractice:
        BackToPractice();
        break;
    case SwitchStep::ShowOpenDialog:
        OpenFromDialog();
        break;
    case SwitchStep::OpenDocumentNow:
        OpenReceivedDocument();
        break;
    }
}

void ActivitySwitch::LeavePracticeFor(ActivityMode mode) {
    RestoreWindow1();
    StartNewTestPp();
    TestWindow* test = TestWindow::instance();
    test->setUp(mode);
    test->Show();
    Window1::instance()->Hide();
}

void ActivitySwitch::NewPaperFor(ActivityMode mode) {
    StartNewTestPp();
    if (mode != ActivityMode::None)
        TestWindow::instance()->setUp(mode);
}

void ActivitySwitch::ClearStore() {
    Module1& m = module1();
    for (int i = m.N; i >= 0; --i) {
        m.NumToClean = i;
        m.ClearArrayN();
    }
    // Nothing that referred to the emptied paper stays: no candidate's question order
    // (clearing a slot keeps it, and the next paper would take it as its own), no undo
    // on offer, no lesson page of its last sum.
    for (int i = 0; i <= Module1::StagingMaxSlot; ++i)
        m.slot(i).QOrder = 0;
    m.UndMenuActive = UndoKind::Nothing;
    m.KeepStartNr = 0;
    m.w = 0;
}

void ActivitySwitch::BackToPractice() {
    Module1& m = module1();
    m.switch_ = true;
    if (TestWindow::isLive())
        TestWindow::instance()->timer("Timer3").SetMode(Timer::ModeOff);
    ClearStore();
    m.TextHasChanged = false;
    Window1* practice = Window1::instance();
    practice->Show();
    // The test window's close ends the program unless the way back to practice waits.
    m.flag2 = PendingAction::BackToPractice;
    if (TestWindow::isLive())
        TestWindow::instance()->Close();
    m.flag2 = PendingAction::None;
    m.switch_ = false;
    m.N = 0;
    practice->textField("NameField").SetFocus();
}

void ActivitySwitch::OpenFromDialog() {
    Module1& m = module1();
    if (ChooseDocumentToOpen(m))
        TestWindow::instance()->openTheFile();
}

void ActivitySwitch::OpenReceivedDocument() {
    Module1& m = module1();
    const bool fromPractice = practiceShown();
    const PendingAction practiceFlag = m.flag2;
    m.flag2 = PendingAction::OpenReceived;
    TestWindow* test = TestWindow::instance();
    if (!fromPractice) {
        if (windowIsLive<Window1>())
            Window1::instance()->Hide();
        test->Show();
        test->openTheFile();
        return;
    }
    // From practice the document is read before the windows change, so that a document
    // that is refused leaves the pupil in practice rather than in a test window set up
    // for nothing.
    if (test->activity() == ActivityMode::None)
        test->PrepareTests();
    if (test->openTheFile()) {
        RestoreWindow1();
        test->Show();
        Window1::instance()->Hide();
        return;
    }
    m.flag2 = PendingAction::BackToPractice;
    test->Close();
    m.flag2 = practiceFlag;
}

bool ActivitySwitch::CarryOutPending(PendingAction action) {
    switch (action) {
    case PendingAction::NewPaper:
        StartNewTestPp();
        return true;
    case PendingAction::Open:
        OpenFromDialog();
        return true;
    case PendingAction::OpenReceived:
        TestWindow::instance()->openTheFile();
        return true;
    case PendingAction::BackToPractice:
        BackToPractice();
        return true;
    case PendingAction::PrepareTest:
        NewPaperFor(ActivityMode::PrepareTest);
        return true;
    case PendingAction::SitTest:
        NewPaperFor(ActivityMode::SitTest);
        return true;
    case PendingAction::CheckAScripts:
        NewPaperFor(ActivityMode::CheckAScripts);
        return true;
    default:
        return false;
    }
}

void ActivitySwitch::StartNewTestPp() {
    Module1& m = module1();
    TestWindow* test = TestWindow::instance();
    ScrollBar& bar = test->scrollBar("ScrollBar1");
    bar.SetValue(0);
    for (int i = 1; i <= m.N; ++i) {
        m.NumToClean = i;
        m.ClearArrayN();
        SumSlot& s = m.slot(i);
        s.MarksIndi.clear();
        s.Marks = 0.0;
        s.QOrder = 0;
    }
    if (m.N < Module1::MaxSlot)
        m.slot(m.N + 1).Marks = 0.0;

    m.N = 0;
    m.Level = 0;
    m.w = 0;
    m.flag2 = PendingAction::None;
    m.switch_ = false;
    m.Flag = false;
    m.count = 0;
    m.QNo = 0;
    m.TotalMarks = m.MxMarks = 0.0;
    m.vScroll = 0;
    m.AveHeight = 0.0;
    m.WkSpace = 0;
    m.yDocFirstLine = 48;
    m.NameSp.clear();
    m.ClassSp.clear();
    m.DateSp.clear();
    m.Dura = 0;
    m.ElapsedTime = m.RecElapsedT = 0;
    m.HandUpFlag = false;
    m.Score = m.Score2 = 0;
    m.score1 = 0.0;
    m.ActiveNr = 0;
    m.HoldYAns.clear();
    m.KeepStartNr = 0;
    m.UndMenuActive = UndoKind::Nothing;

    test->PrepareTests();

    test->textField("MarksField").SetText(QString());
    m.FileStatus = PaperStatus::Preparing;
    bar.SetEnabled(false);
    test->SetTitle(TestWindow::UntitledTitle());
    m.WSTitle = TestWindow::NewPaperTitle();
    // The new paper's title field shows the title the paper gets, not the last one.
    test->textField("WSTField").SetText(m.WSTitle);
    for (const char* name : {"NameSpField", "MxMkField", "ClassSpField", "DateSpField",
                             "TextField1", "Answer1"})
        test->textField(QString::fromUtf8(name)).SetText(QString());
    test->canvas("Canvas3").SetVisible(false);
    test->textField("MarksField").SetFocus();
    if (windowIsLive<Window1>())
        Window1::instance()->canvas("Canvas1").SetBackdrop(QImage());
    m.Document = FolderItem();
    m.Document2 = FolderItem();
    test->textField("EditField4").SetEnabled(true);
    test->pushButton("OKButton1").SetVisible(false);
    m.Instructions = m.InstructForNew;
    m.RnQOrderRec = m.RdmQOrder;
    m.RvtQOrderRec = m.RevertQOrder;
    m.PAnsKeyRec = m.PAnsKey;
    m.TextHasChanged = false;
}

void ActivitySwitch::RestoreWindow1() {
    Window1* w = Window1::instance();
    PopupMenu& topic = w->popupMenu("PopupMenu1");
    topic.SetListIndex(0);
    topic.SetEnabled(true);
    CheckBox& easy = w->checkBox("EasyCkBox");
    easy.SetValue(false);
    easy.SetEnabled(true);
    const char* levels[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    for (const char* name : levels)
        w->radioButton(QString::fromUtf8(name)).SetValue(false);
    for (const char* name : levels)
        w->radioButton(QString::fromUtf8(name)).SetEnabled(true);
    TextField& name = w->textField("NameField");
    name.SetEnabled(true);
    name.SetText(QString());
    w->textField("DateField").SetEnabled(true);
    TextField& klass = w->textField("ClassField");
    klass.SetEnabled(true);
    klass.SetText(QString());
    w->staticText("StaticText16").SetVisible(true);
    w->staticText("StaticText3").SetText(QString());
    w->staticText("StaticText4").SetText(QStringLiteral("Please type in your name:"));
    w->staticText("StaticText6").SetText(QStringLiteral("SELECT TOPIC AND TYPE:"));
    w->staticText("EquationNumber").SetText(QString());
    TextField& answer = w->textField("Answer1");
    answer.SetText(QString());
    answer.SetEnabled(false);
    answer.SetVisible(true);
    PushButton& start = w->pushButton("StartButton");
    start.SetEnabled(false);
    start.SetVisible(true);
    for (const char* hiddenButton : {"OKButton", "ContinueButton"}) {
        PushButton& b = w->pushButton(QString::fromUtf8(hiddenButton));
        b.SetEnabled(true);
        b.SetVisible(false);
    }
    w->pushButton("QuitButton").SetVisible(false);
    StaticText& status = w->staticText("RorWStaticText");
    status.SetTextColor(QColor(255, 255, 255));
    status.SetText(Window1::OpeningText());
    w->staticText("TimerText").SetText(QString());
    // The session has ended: neither its score nor the caption of its last correct answer
    // (whose sum is cleared with the store) stays for the next one to find.
    w->staticText("ScoreText").SetText(QString());
    w->staticText("StaticText12").SetVisible(false);
    w->canvas("Canvas2").SetBackdrop(QImage());
    // Nor do the captions of a sum ("Question Number:", "Simplify", "Your answer:") stand
    // by empty boxes: the next sum shows them again.
    for (const char* caption : {"StaticText10", "StaticText7", "StaticText5"})
        w->staticText(QString::fromUtf8(caption)).SetVisible(false);
    PushButton& twoPlayers = w->pushButton("PushButton1");
    twoPlayers.SetVisible(true);
    twoPlayers.SetEnabled(false);
    PushButton& print = w->pushButton("PrintButton");
    print.SetEnabled(true);
    print.SetVisible(false);
    w->ResetWells();
    PushButton& help = w->pushButton("HelpButton");
    help.SetEnabled(true);
    help.SetVisible(true);
    help.SetCaption(QStringLiteral("Teach Me"));
}

void ActivitySwitch::Save(bool saveAs) {
    module1().flag2 = PendingAction::None;
    TestWindow::instance()->saveFile(saveAs);
}

} // namespace tq
