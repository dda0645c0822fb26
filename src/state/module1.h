#pragma once

#include "platform/folderitem.h"
#include "state/sumslot.h"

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

    // Empties slot NumToClean (marks, order and practice-only fields survive), then
    // ActiveNr := 0 and TextHasChanged := false.
    void ClearArrayN();
    // Copies slot NrToSend onto slot NrToReceive (the typed answer, order and
    // practice-only fields stay as the target had them).
    void DataReplace();
    // Both work on slots 0 to 200; any other slot number throws std::out_of_range and
    // changes nothing.
    // Sets every property back to its start-of-run value and empties every slot.
    void reset();

    // ---- sums and the practice session ----
    int N = 0;
    int MaxNo = 0;
    int Level = 0;
    int NveIndices = 0;
    int w = 0;
    int NQ = 0;
    int Flag = 0;
    int HelpUse = 0;
    int Helpmarks = 0;
    int Score = 0;
    int Score2 = 0;
    double score1 = 0.0;
    int SBoard = 0;
    int R = 0;
    QString RW;
    int NAwards = 0;
    int NBombs = 0;
    int NQ1 = 0;
    int NQ2 = 0;
    int Wrong = 0;
    QString L;
    QString Nam;
    QString DateS;
    QDate da;
    int s = 0;
    int s1 = 0;
    int m = 0;
    double TotalSec = 0.0;
    double AveSec = 0.0;
    int AveMin = 0;
    int Que = 0;

    // ---- the current practice sum's answers ----
    QString Ans1, Ans2;
    QString Y1, Y2;
    int Ap1 = 0, Ap2 = 0;

    // ---- test-paper header ----
    int TQVerNo = 0;
    QString FileStatus;
    QString School;
    QString WSTitle;
    QString Instructions;
    QString NameSp, ClassSp, DateSp;
    int RnQOrderRec = 0;
    int RvtQOrderRec = 0;
    int PAnsKeyRec = 0;
    int Dura = 0;
    int ElapsedTime = 0;
    double TotalMarks = 0.0;
    double MxMarks = 0.0;
    int yDocFirstLine = 0;

    // ---- test editing, sitting and the on-screen paper ----
    bool TextHasChanged = false;
    bool SaveCancelled = false;
    int HandUpFlag = 0;
    int RecElapsedT = 0;
    int DuraUp = 0;
    int UndMenuActive = 0;
    int KeepStartNr = 0;
    QString HoldYAns;
    int PreviousNoQ = 0;
    int NrOfQuestions = 0;
    int QNo = 0;
    int ActiveNr = 0;
    int NumToClean = 0;
    int NrToSend = 0;
    int NrToReceive = 0;
    int vScroll = 0;
    double AveHeight = 0.0;
    int yDocLastLine = 0;
    int WkSpace = 0;
    int DisplaySp = 0;
    int ColPosition = 0;
    int ColNum = 0;
    int UdDisplay = 0;
    int UdDisplay2 = 0;
    int DrawNr = 0;
    int AnsPos = 0;
    QString DecPt;
    int count = 0;

    // ---- the particulars ----
    QString InstructForNew;
    int RdmQOrder = 0;
    int RevertQOrder = 0;
    int PAnsKey = 0;

    // ---- pending actions and flags ----
    int flag2 = 0;
    int Flag3 = 0;
    int switch_ = 0; // `switch` is a C++ keyword
    int RFresh1 = 0, RFresh2 = 0, RFresh3 = 0, RFresh4 = 0;

    // ---- marks glyphs and printing ----
    QString Fon;
    QString Tik;
    QString Cros;
    QString PageSetup;

    // ---- files ----  (streams live only inside the routine that reads or writes)
    FolderItem Document;
    FolderItem Document2;
    FolderItem tqp;

    // ---- values the report routines pass to one another ----
    int A = 0;
    int b = 0;
    double j = 0.0, k = 0.0;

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
