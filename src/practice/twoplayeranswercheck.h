#pragma once

#include "practice/answerpreparation.h"
#include "practice/twoplayerreport.h"

#include <QColor>
#include <QString>
#include <array>

namespace tq {

class Module1;
class Random;

// One player of the two-player window: what the report reads of the player, the second
// accepted spelling of each of the player's sums by slot, and the answer under check.
struct TwoPlayerSide {
    TwoPlayerPlayer player;            // name, class, sums given, slots, score, marks, percent
    std::array<QString, 201> Ans20{};  // by slot: the sum's second accepted spelling
    QString Y1; // the answer without blanks (and, once marked, in the standard spelling)
    QString Y2; // the answer respaced for reading

    // The slot of the player's current sum; 0 before the player's first sum.
    int currentSlot() const;
};

// The outcome of the notation tests of a two-player answer.  When `passed` is false the
// window shows `message` in red in the player's status line, gives the answer field the
// focus and, when `selStart` is not negative, puts the insertion point there.
struct TwoPlayerCheck {
    bool passed = true;
    int test = 0; // the refusing test, 1 to 8; 0 when passed
    QString message;
    int selStart = -1;
    PreparedAnswer prepared; // Y1 without blanks and "^1" cut; Y2 respaced
};

// What the window shows after a marked answer.
struct TwoPlayerMarking {
    bool right = false;
    QString message;    // the status line, in blue
    QString scoreText;  // the player's marks
    QColor scoreColour; // red below 50 per cent, blue from 50 on
};

// The OK press of a two-player panel without its controls: the eight notation tests, the
// marking against the sum's two accepted spellings, the scores of the player and of both
// players together, the answer pieces for display and print, and the feedback message.
class TwoPlayerAnswerCheck {
public:
    static const QString& tooManyCarets();

    // The typed answer prepared and tested; the first test that fails refuses it.
    static TwoPlayerCheck check(const QString& typed);

    // Marks the player's current sum with an answer that passed `check`: the answer in
    // the standard spelling compared (AnswerMarking::accepts) with the slot's An1 and the
    // player's
    // Ans20; RorW and Tick of the slot; the player's score, marks and percentage;
    // Module1.Score, SBoard and score1 of both players; the model and typed answers cut
    // into display pieces at the slot; Module1.R drawn and the message picked.
    static TwoPlayerMarking mark(Module1& m, TwoPlayerSide& own, const TwoPlayerSide& other,
                                 const TwoPlayerCheck& checked, Random& random);

    // The model answer and the respaced typed answer of slot `slot` rewritten as display
    // lines, their indices cut out into the slot's pieces.
    static void storeAnswerPieces(Module1& m, int slot, const QString& typedRespaced);
};

} // namespace tq
