#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"
#include "practice/practicesession.h"
#include "practice/twoplayeranswercheck.h"

#include <QString>
#include <array>

namespace tq {

class Graphics;
class Module1;

// The two-player practice window: two pupils at one machine, each in a panel of their
// own (Player 1 above the divider, Player 2 below), practising algebraic-expression sums
// side by side.  Player 1 is the pupil named in the practice window; Player 2 signs in
// here.  The sums come from the same practice session as the practice window's; the
// window keeps each player's sums, answers and scores for the printed reports.
//
// The window is built hidden; the practice window's "2 Players" button shows it.
class Window2 : public Window {
    Q_OBJECT

public:
    Window2() = default;
    // The two-player window, built hidden (its Event_Open run) when none is open.
    static Window2* instance() { return windowInstance<Window2>(); }

    // Texts the window shows of its own.
    static QString SignInPrompt() {
        return QStringLiteral("Player 2: Please key in your name and click 'OK'.");
    }
    static QString NoNameText() { return QStringLiteral("Please enter a name for Player 2."); }
    static QString SameNameText() {
        return QStringLiteral(
            "The two names should not be the same. Please enter a different name.");
    }
    static QString ReadyText() {
        return QStringLiteral("When both players are ready, click 'Start' to begin.");
    }
    static QString KeyInText() { return QStringLiteral("Please key in your answer."); }
    // The cap message of player `player`, which names the other player.
    static QString MaximumText(int player);
    // Shown when the generators find no sum the run has not had yet.
    static QString NoNewSumText() {
        return QStringLiteral("No more new sums of this type can be found. Please print reports.");
    }

    // ---- sign-in, start and leaving ------------------------------------------------------
    void NameField2_TextChange();
    void PushButton5_Action();
    void StartButton_Action();
    void StaticText3_Open();
    void QuitButton_Action();
    void PushButton2_Action();

    // ---- turns ---------------------------------------------------------------------------
    void ContinueButton1_Action();
    void ContinueButton2_Action();
    void OKButton1_Action();
    void OKButton2_Action();

    // ---- answer fields and canvases ------------------------------------------------------
    bool Answer1_KeyDown(const QString& key);
    bool Answer2_KeyDown(const QString& key);
    void Answer1_GotFocus();
    void Answer1_LostFocus();
    void Answer2_GotFocus();
    void Answer2_LostFocus();
    void AnsCanvas1_Paint(Graphics& g);
    void AnsCanvas2_Paint(Graphics& g);
    void Canvas1_Paint(Graphics& g);
    void Canvas2_Paint(Graphics& g);
    void Canvas4_Paint(Graphics& g);
    void Canvas6_Paint(Graphics& g);
    void CorrectCanvas1_Paint(Graphics& g);
    void CorrectCanvas2_Paint(Graphics& g);

    // ---- the reports ---------------------------------------------------------------------
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void PrintButton_Action();

    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

    // Closes the window without asking, as the program's own step (Module1.switch set
    // around the close).
    void closeQuietly();

protected:
    WindowLayout windowLayout() const override;

    // Draws the next sum into the next slot for the player of Module1.Que and files it
    // under that player.
    NextSum GetSums();

private:
    friend class StateProbe; // the tests' reads
    // The controls of one panel, by role.
    struct Panel {
        const char* answer;
        const char* ok;
        const char* cont;
        const char* status;
        const char* badgeText;
        const char* badgeFrame;
        const char* question;
        const char* questionNumber;
        const char* hint;
        const char* correctText;
        const char* correctCanvas;
        const char* simplify;
        const char* numberLabel;
        const char* answerLabel;
        const char* score;
    };
    static const Panel& panel(int player);
    static std::size_t index(int player) { return player == 2 ? 1 : 0; }
    static int otherOf(int player) { return player == 1 ? 2 : 1; }

    void setBadge(int player, bool active);
    void continueFor(int player);
    void okFor(int player);
    bool keyDown(const QString& key) const;
    void paintAnswer(int player, Graphics& g);
    void paintQuestion(int player, Graphics& g);
    void paintCorrect(int player, Graphics& g);
    // Whether the player has a sum waiting for an answer.
    bool pending(int player) const;
    void showScores();

    // Players 1 and 2: name, class, sums, scores and the answer under check.
    std::array<TwoPlayerSide, 2> m_sides{};
};

} // namespace tq
