#pragma once

#include "generators/practicesums.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "state/topic.h"

#include <QString>

#include <functional>
#include <optional>

namespace tq {

class Module1;
enum class PaintOutcome;

// The practice window, the program's home window: start-up opens it and closing it ends
// the program.  It keeps no state of its own beyond its controls; the session lives in
// Module1.  The handlers are public so that the menu handlers and tests can reach them,
// though the menus press the window's buttons rather than call them.
class Window1 : public Window {
    Q_OBJECT

public:
    Window1() = default;
    // The single practice window, built (and its Event_Open run) on first use.
    static Window1* instance() { return windowInstance<Window1>(); }

    // The six award wells, members 1 to 6 of the control array "ImageWell1".
    static constexpr int WellCount = 6;

    // Texts the window shows of its own.
    static QString OpeningText() {
        return QStringLiteral("To begin, enter your name or click a button for more info.");
    }
    static QString MaximumText() {
        return QStringLiteral("Maximum number of sums reached. Please print report.");
    }
    // Shown when the drivers cannot find a sum the session has not had yet.
    static QString NoNewSumText() {
        return QStringLiteral("No more new sums of this type can be found. Please print report.");
    }

    // ---- entry: topic, level and name ------------------------------------------------
    void PopupMenu1_Change();
    void PopupMenu1_Open();
    void RadioButton1_MouseExit();
    void RadioButton1_MouseEnter();
    void RadioButton1_Action();
    void RadioButton2_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_Action();
    void RadioButton3_MouseExit();
    void RadioButton3_MouseEnter();
    void RadioButton3_Action();
    void NameField_TextChange();
    void DateField_Open();
    void StartButton_MouseExit();
    void StartButton_MouseEnter();

    // ---- the session ----------------------------------------------------------------
    void StartButton_Action();
    void ContinueButton_Action();
    void Timer1_Action();
    bool Answer1_KeyDown(const QString& key);
    void OKButton_Action();
    void Canvas1_Paint(Graphics& g);
    void Canvas2_Paint(Graphics& g);
    void Canvas3_Paint(Graphics& g);
    void Canvas4_Paint(Graphics& g);
    void PrintButton_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_Action();

    // ---- help, info, two players, quitting --------------------------------------------
    void InfoButton_Action();
    void HelpButton_Action();
    void QuitButton_Action();
    void PushButton1_MouseExit();
    void PushButton1_MouseEnter();
    void PushButton1_Action();

    void Event_Deactivate() override;
    void Event_Activate() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Open() override;
    void Event_Close() override;

    // Shows the test activities' save prompt for a changed paper.  The program sets it
    // at start-up; without one a close with a changed paper goes ahead.
    using SavePrompt = std::function<void()>;
    static void setSavePrompt(SavePrompt prompt);

    // The topic the list shows (its ListIndex), and that row as a topic (none for no row).
    int topicIndex() const;
    // Empties the award wells, as a new session finds them.
    void ResetWells();
    std::optional<Topic> topic() const;

protected:
    WindowLayout windowLayout() const override;

private:
    void raiseRefreshFlags();
    void levelChosen(int level, const QString& buttonName);
    void showChosenLevel();
    void enterSessionLook();
    // Empties what the last sum left on the question and correct-answer canvases.
    void clearLastSum();
    // The options the session draws this window's sums with.
    PracticeOptions drawOptions(Module1& m);
    // Draws the next sum through the session and shows it; false when none was drawn.
    bool showNextSum();
    void noNewSum(Module1& m);
    void refuseAtCap();
    // Brings Module1.s1 and the clock's text up to the present.
    void updateClock();
    // A canvas asked for the whole window to be drawn again: once, after the paint.
    void requestWindowRefresh();
    // Applies a finished paint's outcome.
    void afterPaint(PaintOutcome outcome);

    bool m_refreshPending = false;
};

} // namespace tq
