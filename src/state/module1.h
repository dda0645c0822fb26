#pragma once

#include "platform/folderitem.h"
#include "state/documentstatus.h"
#include "state/pendingaction.h"
#include "state/sumslot.h"
#include "state/switchtarget.h"
#include "state/undokind.h"

#include <QDate>
#include <QString>
#include <array>

namespace tq {

// The program-wide state: the scalar properties every window and shared routine reads
// and writes, and the per-sum store.  Slots 1..N hold the sums of the session or paper,
// slot 0 is the test editor's undo buffer, and slot N + 1 of Marks/MarksIndi stages the
// marks of the next sum to be added (so the store has slots 0 to 201).
class Module1 {
public:
    static constexpr int MaxSlot = 200;        // the last slot a sum can occupy
    static constexpr int StagingMaxSlot = 201; // Marks/MarksIndi staging slot of a full paper
    static constexpr int SlotCount = StagingMaxSlot + 1;

    SumSlot& slot(int i);
    const SumSlot& slot(int i) const;

    // Empties slot NumToClean, then ActiveNr := 0 and TextHasChanged := false.  What
    // survives: the marks (Marks, MarksIndi), the order (QOrder), QHFactor, and Qn,
    // Vr1 to Vr3, yd1, yd2, YAPow1, YAPow2, RorW, Indicator, Ap1dp, Ap2dp, YAp1dp and
    // YAp2dp.  The report widths dp2, dp3, Qp1dp and Qp2dp are emptied with the rest.
    void ClearArrayN();
    // Copies slot NrToSend onto slot NrToReceive, marks included.  What stays as the
    // target had it: the typed answer (YA), the order (QOrder), QHFactor, and Qn, Vr1 to
    // Vr3, yd1, yd2, YAPow1, YAPow2, RorW, Indicator, Ap1dp, Ap2dp, YAp1dp and YAp2dp.
    // The report widths dp2, dp3, Qp1dp and Qp2dp are copied with the rest.
    void DataReplace();
    // Both work on slots 0 to 200; any other slot number throws std::out_of_range and
    // changes nothing.

    // Each property below says what it holds and which routines write it; a property
    // that serves two roles is listed under its main one.

    // ---- sums and the practice session ----
    // The current or last sum: practice raises it per new sum (PracticeSession), the
    // test editor per added sum; in the test activities the number of sums on the
    // paper.  Written by PracticeSession, PaperEditor, TestPaperDocument::LoadInto and
    // ActivitySwitch.
    int N = 0;
    // The practice cap of 200 sums; set by PracticeSession when a session starts.
    int MaxNo = 0;
    // The sum type: 0 none chosen, 1 addition and subtraction, 2 multiplication (and
    // division), 3 miscellaneous.  Set by the level buttons of Window1 and PaperEditor.
    int Level = 0;
    // 1 when the topic is indices with negatives, else 0.  Set by Window1's topic list,
    // PaperEditor and the practice sum drivers.
    int NveIndices = 0;
    // The lesson page of the last practice sum, 0 before the first (the help button then
    // opens the topic's revision pages).  Written by the practice generators.
    int w = 0;
    // Correct answers per award (and the base for bombs); set per sum by the practice
    // driver of the topic.
    int NQ = 0;
    // True while the sum just drawn repeats an earlier one and must be drawn again;
    // written by the sum drivers' no-repeat loop.
    bool Flag = false;
    // True once Help Me was used on the current practice sum; set by Window1's help
    // button, cleared by each new sum (PracticeSession, Window1, Window2).
    bool HelpUse = false;
    // Practice sums answered correctly after Help Me (each scores 9 of 10); AnswerMarking.
    int Helpmarks = 0;
    // Practice: sums answered correctly (AnswerMarking, TwoPlayerAnswerCheck).  Test: the
    // marks obtained (SittingMarker).  Saved in the document header.
    int Score = 0;
    // Practice: correct answers towards the next award (AnswerMarking).  Test: sums
    // answered correctly (SittingMarker).  Saved in the document header.
    int Score2 = 0;
    // The percentage, one decimal: practice's running success rate, which the expression
    // generators read; test marks over the paper's total.  Written with Score.
    double score1 = 0.0;
    // The scoreboard: Score x 10 - Helpmarks; AnswerMarking, TwoPlayerAnswerCheck.
    int SBoard = 0;
    // The random pick, 1 to 6, of the praise or wrong-answer message; AnswerFeedback.
    int R = 0;
    // The praise or wrong-answer message picked; AnswerFeedback.
    QString RW;
    // Awards shown in the practice window's wells, 0 to 6; AnswerMarking.
    int NAwards = 0;
    // Bombs shown in the wells, 0 to 6; AnswerMarking.
    int NBombs = 0;
    // Correct answers needed for the next award, from NQ and NAwards; AnswerMarking.
    int NQ1 = 0;
    // Wrong answers needed for the next bomb, from NQ and NBombs; AnswerMarking.
    int NQ2 = 0;
    // Wrong answers since the last bomb; AnswerMarking.
    int Wrong = 0;
    // The session's level text for the reports ("Addition and Subtraction" ..., with
    // " (Easy)"); AnswerMarking, and Window1 when it hands over to two players.
    QString L;
    // The pupil's name handed from Window1 to Window2.
    QString Nam;
    // The date text handed from Window1 (and AnswerMarking) to Window2 and its report.
    QString DateS;
    // The date the practice window's date field was made with; Window1.
    QDate da;
    // The start of the current practice sum in whole seconds; PracticeSession.
    int s = 0;
    // Seconds spent on the current sum, counted each second by PracticeSession's clock.
    int s1 = 0;
    // The whole minutes of s1, for the clock's display; PracticeSession.
    int m = 0;
    // Seconds spent on the session's sums, added to as each answer is checked
    // (AnswerFeedback).
    double TotalSec = 0.0;
    // The report's average time per sum: seconds after the whole minutes, one decimal;
    // PracticeReport.
    double AveSec = 0.0;
    // The whole minutes of that average; PracticeReport.
    int AveMin = 0;
    // The two-player window's player (1 or 2) whose Continue was pressed last, 0 before;
    // File > Print prints the two-player report while it is not 0.  Window2.
    int Que = 0;

    // ---- the current practice sum's answers ----
    // The two accepted forms of the current expression sum (the second with its terms the
    // other way round), written by the expression generators; SittingMarker fills them
    // from the slot while marking a paper.
    QString Ans1, Ans2;
    // The typed answer without blanks (Y1) and normalised for comparison (Y2); written by
    // AnswerCheck in practice and by the sitting's marking and canvases on a paper.
    QString Y1, Y2;
    // x of the model answer's first and second raised index as the practice canvases
    // draw it (the drawn width of sd1, sd2 of the sum, plus 1); PracticeCanvases.
    int Ap1 = 0, Ap2 = 0;

    // ---- the test paper's header ----
    // The header fields below, with N, Score, Score2 and score1, are what the document
    // saves of the paper besides its sums (TestPaperDocument); LoadInto writes them all.
    // The document format version, 500; set when the test window opens and by each open.
    int TQVerNo = 0;
    // The status of the paper in memory: being prepared, final paper, script saved before
    // hand-up, script handed up (or a status of none of these, read from a file); SaveFile.
    DocumentStatus FileStatus;
    // The school name, from the particulars (ParticularsFile, PartWindow).
    QString School;
    // The test's title: "Mathematics Test #1" for a new paper (ActivitySwitch), copied
    // from the title field when the paper is drawn (PaperView, TestWindow's files).
    QString WSTitle;
    // The instructions printed on the paper; a new paper takes InstructForNew
    // (ActivitySwitch, TestWindow); PartWindow edits them.
    QString Instructions;
    // The candidate's name, class and date, copied from the test window's fields when the
    // paper is drawn (PaperView, TestWindow's files).
    QString NameSp, ClassSp, DateSp;
    // Paper options, 1 = on: the candidate sees the sums shuffled (RnQOrderRec), the
    // script prints in the original order (RvtQOrderRec), the answer key prints with the
    // script (PAnsKeyRec).  Copied from the particulars for each new paper; any other
    // value read from a document is kept as read.
    int RnQOrderRec = 0;
    int RvtQOrderRec = 0;
    int PAnsKeyRec = 0;
    // The test's duration in seconds, 0 = no limit; PaperEditor's duration fields.
    int Dura = 0;
    // The seconds of the test used so far, kept by the test clock (TestWindow's sitting).
    int ElapsedTime = 0;
    // The paper's total marks, from the sums' marks and MxMarks; worked out when the
    // paper is drawn (PaperView) and by PaperEditor and the sitting's marking.
    double TotalMarks = 0.0;
    // The maximum marks typed into MxMkField; PaperEditor, read again when the paper is
    // drawn (PaperView).
    double MxMarks = 0.0;
    // The y of the first line of the on-screen paper, 48 at its top: set by fitting the
    // scroll bar (PaperEditor, TestWindow) and moved by scrolling.
    int yDocFirstLine = 0;

    // ---- test editing, sitting and the on-screen paper (not saved) ----
    // True while the paper or script in memory has changes not yet saved: set by editing,
    // answering and the particulars, cleared by a save, a load, a new paper and
    // ClearArrayN.  Drives Save's enabling and the save-changes prompts.
    bool TextHasChanged = false;
    // True when the last save dialog was cancelled; SaveFile.
    bool SaveCancelled = false;
    // True while the candidate's paper is being handed up (TestWindow's sitting,
    // ConfirmHandUp); SaveFile reads it for the status and clears it on a cancel.
    bool HandUpFlag = false;
    // The seconds used before this sitting, as read from the opened script (LoadInto); the
    // test clock adds this sitting's seconds to it.
    int RecElapsedT = 0;
    // The moment, in whole seconds, the test clock last started; TestWindow.
    int DuraUp = 0;
    // What Edit > Undo would take back; PaperEditor, the sitting, SaveFile and printing.
    UndoKind UndMenuActive = UndoKind::Nothing;
    // Undo bookkeeping: the first sum of the last addition (PaperEditor), or the sum whose
    // typed answer last changed (the sitting).
    int KeepStartNr = 0;
    // The typed answer before its last change while sitting, restored by Undo.
    QString HoldYAns;
    // The number-of-sums-to-add field before the last addition, restored by Undo;
    // PaperEditor.
    int PreviousNoQ = 0;
    // How many sums the add button adds (at most what the paper has room for);
    // PaperEditor.
    int NrOfQuestions = 0;
    // The sum whose marks the examiner edits; PaperEditor.
    int QNo = 0;
    // While sitting: the position of the sum shown, 1 to N; 0 after ClearArrayN.
    int ActiveNr = 0;
    // The slot ClearArrayN empties; set by its callers just before.
    int NumToClean = 0;
    // The source and target slot of DataReplace; set by its callers just before.
    int NrToSend = 0;
    int NrToReceive = 0;
    // The height the last sum takes on the on-screen paper, for scrolling to its end;
    // written where the scroll bar is fitted (PaperEditor, TestWindow).
    int vScroll = 0;
    // The mean height per sum of the on-screen paper, header included, from which the
    // scroll bar's position is set; written with vScroll.
    double AveHeight = 0.0;
    // The running y while the on-screen paper is laid out; PaperView.
    int yDocLastLine = 0;
    // Working-space lines per sum; only ever 0 (ActivitySwitch).
    int WkSpace = 0;
    // Extra display space per sum; only ever 0 (PaperEditor).
    int DisplaySp = 0;
    // True from a mouse-down on the paper's scroll bar until its value changes;
    // TestWindow's paper view, cleared by PaperEditor.
    bool UdDisplay = false;
    // Set by the first mouse-down on the paper's scroll bar and never cleared.
    bool UdDisplay2 = false;
    // The decimal separator of the system's number format, which the marks fields
    // accept; TestWindow, when it opens.
    QString DecPt;
    // The sum being printed or measured: the practice and two-player reports (and
    // ReportPage), the paper's printing (PaperPrintout, AnswerKeyPrint, PaperSumRow).
    int count = 0;

    // ---- the particulars (ParticularsFile and PartWindow) ----
    // The instructions for new papers.
    QString InstructForNew;
    // 1 = "Randomise the order of the questions for candidates".
    int RdmQOrder = 0;
    // 1 = "Revert to original order when printing answer script".
    int RevertQOrder = 0;
    // 1 = "Print answer key with answer script".
    int PAnsKey = 0;

    // ---- pending actions and flags ----
    // What the save-changes prompt carries out afterwards, or in practice whether the
    // report was printed; written by the commands that ask (ActivitySwitch, TestWindow,
    // ConfirmHandUp), by SaveFile and OpenTheFile, and by the practice reports.
    PendingAction flag2 = PendingAction::None;
    // Where the print-before-switching prompt goes on; ActivitySwitch writes it,
    // PrintBeforeSwitch reads and clears it.
    SwitchTarget Flag3 = SwitchTarget::None;
    // True while the program itself closes a window (a confirmed quit, an activity
    // switch), so that the close asks nothing.  `switch` is a C++ keyword.
    bool switch_ = false;
    // True when the next paint of a canvas must first refresh the whole window: the
    // question (RFresh1), correct answer (RFresh2), typed answer (RFresh3) and key-in
    // hint (RFresh4) canvases.  Set by whatever changes what the window shows (Window1,
    // AnswerCheck, PaperEditor, the sitting); the canvas's paint clears it.
    bool RFresh1 = false, RFresh2 = false, RFresh3 = false, RFresh4 = false;

    // ---- marks glyphs and printing ----
    // The font, tick and cross of the marks; chosen by Window1 when it opens.
    QString Fon;
    QString Tik;
    QString Cros;
    // The page setup chosen with File > "Page Setup...", kept for the run (App); every
    // printer uses it when it is not "".
    QString PageSetup;

    // ---- files ----  (streams live only inside the routine that reads or writes)
    // The file of the paper or script in memory; none until one is opened or saved, and
    // again after a new paper.  OpenTheFile, SaveFile, ActivitySwitch.
    FolderItem Document;
    // The file chosen for opening, by File > Open or from the file manager (App).
    FolderItem Document2;
    // The particulars file; ParticularsFile and PartWindow.
    FolderItem tqp;

private:
    std::array<SumSlot, SlotCount> m_slots{};
};

// The program's one state module.  It exists from initialiseModule1() (the first step of
// start-up, before any window) until releaseModule1() (after the event loop).
Module1& module1();
bool module1Exists();
void initialiseModule1();
void releaseModule1();

} // namespace tq
