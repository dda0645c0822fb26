#pragma once

#include "platform/binding.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "state/activitymode.h"
#include "state/savefile.h"

#include <QString>

#include <memory>

namespace tq {

class PaperEditor;
enum class SittingVerdict;

// The one window of the three test activities: the examiner prepares a paper in it, a
// candidate sits a paper in it, and the examiner checks answer scripts in it.  All its
// controls are made at once from its table, many hidden; the set-up of an activity
// (setUp) shows, hides, enables and disables them for it, and the visibility of three
// labels it leaves behind is the activity (activity()).
//
// The window is split by role: the table and its life-cycle here, the set-ups in
// testwindow_setup.cpp, opening and saving documents in testwindow_files.cpp.  The
// editor, the sitting and the paper view bring handlers and files of their own.
class TestWindow : public Window {
    Q_OBJECT

public:
    TestWindow() = default;
    // The single test window, built hidden (its Event_Open run) on first use.
    static TestWindow* instance() { return windowInstance<TestWindow>(); }
    static bool isLive() { return windowIsLive<TestWindow>(); }

    static QString UntitledTitle() { return QStringLiteral("Untitled"); }
    static QString NewPaperTitle() { return QStringLiteral("Mathematics Test #1"); }
    static QString SelectTopicText() { return QStringLiteral("Please select a topic."); }

    // The duration's hours and minutes, in seconds (their fields' handlers keep them).
    int HSec = 0;
    int MSec = 0;

    // ---- the activity ------------------------------------------------------------------
    // PrepareTest while StaticText5 shows, SitTest while StaticText13 shows,
    // CheckAScripts while StaticText18 is hidden; None for a window no set-up has touched.
    ActivityMode activity() const;
    // The set-up: puts the window into the starting state of the activity and leaves
    // TextHasChanged false.  Calling it twice leaves what calling it once does.
    // PrepareTests is the set-up of preparing a paper.
    void PrepareTests();
    void setUp(ActivityMode mode);

    // ---- documents ---------------------------------------------------------------------
    // Opens Module1.Document2 (flag2 OpenReceived: from the file manager, the document's status
    // choosing the activity) and sets the window up for the paper loaded.  A refusal
    // is shown as an alert and changes nothing else: the paper in memory, a sitting and
    // its clock, and every control stay as they were.  True when loaded.
    bool openTheFile();
    // Saves the paper under the window's title; a dialog is asked for where SaveFile
    // says.  In a sitting the answer box's unconfirmed answer is entered once the save
    // goes ahead (enterUnconfirmedAnswer); one the checks refuse stops the save before a
    // file is asked for (Refused), its refusal in the alert line.  After a save the title
    // names the file and Save is disabled; a failure is shown as an alert.  A save that
    // does not happen changes nothing else.
    SaveResult saveFile(bool saveAs);
    // Fits the paper view's scroll bar to the paper in memory.
    void ActivateScrollBar();

    // ---- sums of the paper (testwindow_sums.cpp) ------------------------------------------
    // The per-topic drivers of the add button: each adds one sum of its topic into slot
    // Module1.N (already raised, its topic code set) that repeats no question of the
    // paper; GetSums8 reads Module1.NveIndices for the indices topic.  False, with the
    // slot's fields of that topic empty, when the level draws nothing or no new question
    // turned up: the caller gives the slot back.
    bool GetSums910();
    bool GetSums8();

    // ---- handlers ------------------------------------------------------------------------
    void PopupMenu1_Open();
    void EditField4_Open();
    void SaveButton_Action();
    void QuitButton_Action();

    // ---- printing (testwindow_printing.cpp) -----------------------------------------------
    void PrintButton_Action();
    void PrintAScript_Action();

    // ---- the examiner's editor (papereditor.h, bound in testwindow_editor.cpp) ------------
    PaperEditor& editor();

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    // ---- the sitting (testwindow_sitting.cpp) and the paper view (testwindow_paperview.cpp)
    void StartButton_Action();
    void TextField1_TextChange();
    bool TextField1_KeyDown(const QString& key);
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    bool Answer1_KeyDown(const QString& key);
    void Answer1_TextChange();
    void OKButton1_Action();
    // Enters what the answer box holds as the shown sum's answer, as OK does: checked,
    // marked and stored, or refused with the refusal shown.  The verdict.
    SittingVerdict enterAnswer();
    // At every save of a script and when the time is up: an enabled answer box that
    // differs from the shown sum's stored answer is entered.  False when the checks
    // refused it.
    bool enterUnconfirmedAnswer();
    void Canvas4_Paint(Graphics& g);
    void Canvas3_Paint(Graphics& g);
    void Canvas5_Paint(Graphics& g);
    void Timer3_Action();
    void TimerMin_TextChange();
    void HandUp_Action();
    // A sitting over a paper of sums: only then is there a script to hand up.  A blank
    // sitting (no paper opened yet) never offers it.
    bool offersHandUp() const;
    void CandidateQuit_Action();
    void Canvas1_Paint(Graphics& g);
    bool ScrollBar1_MouseDown(int x, int y);
    void ScrollBar1_ValueChanged();
    void DisplayPopUp_Change();
    // Hands the script up: saves it as marked and, once it is on disk, shows the marked
    // script (or, `quitting`, ends the program).  A save that does not happen leaves the
    // sitting as it was, the script unsaved.  Nothing happens where no hand-up is offered.
    void handUpAndSave(bool quitting);
    void completeHandUp();
    // Edit > Undo Typing: the shown sum's answer and its mark as they were before the
    // typing began.
    void UndoTyping();

protected:
    WindowLayout windowLayout() const override;

private:
    // The two control set-up steps: the first 50 controls, then the other 22 and the
    // test clock.
    static std::vector<ControlSettings> CreateControls0();
    static std::vector<ControlSettings> CreateControls1();
    // The window's share of a load: the paper's fields shown, then the activity set up.
    void showLoadedPaper(ActivityMode mode);
    void setUpLoadedPaper();
    void printPaper();
    // The editor's handlers, appended to the window's bindings.
    void bindEditor(std::vector<Binding>& bindings) const;
    std::shared_ptr<PaperEditor> m_editor;

    // The sitting's own steps and bindings.
    static std::vector<Binding> sittingBindings();
    void moveBy(int step, bool littleArrows);
    void refillAnswerBox();
    // The candidate's shuffled order, drawn from the program's random source when due.
    void drawQuestionOrder();
    void followRow(int position);
    // The answer box, enabled, shows something other than the shown sum's stored answer.
    bool holdsUnconfirmedAnswer() const;
    // Whether the unconfirmed answer, if any, would be taken: false when the checks
    // refuse it, the refusal shown as OK shows it.
    bool unconfirmedAnswerAdmissible();
    QString m_holdTick; // the mark of the sum whose answer Undo Typing would restore
};

} // namespace tq
