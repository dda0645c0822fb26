#pragma once

#include "practice/awardwells.h"
#include "state/topic.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tq {

class Module1;

// What the practice window shows after an answer has been marked.  Besides this the
// window hides OK, disables the answer field and shows the print and quit buttons.
struct MarkingOutcome {
    bool right = false;
    std::optional<WellChange> well; // the one well an award or a bomb sets, if any
    QString scoreText;              // under "Scoreboard": the marks
    QColor scoreColour;             // red below 50 per cent, blue from 50 on
    bool continueVisible = true;    // hidden once the session report has been printed
};

// Marking of one practice answer: right or wrong, the counters, awards and bombs, the
// scoreboard and its percentage.
class AnswerMarking {
public:
    // The level text of the session, or `current` for a level outside 1 to 3.
    static QString levelText(int level, Topic topic, bool easySums, const QString& current);

    // True when the prepared answer of `topic` equals one of the sum's accepted answers
    // (as `accepts` compares).  An empty text is never an accepted answer.
    static bool isRight(const Module1& m, Topic topic);
    // The one comparison of a prepared answer with an accepted one, shared with the
    // two-player window and the test sitting: character for character, except that a
    // capital A to Z is read as its lower-case letter.  No other letter is folded, so a
    // look-alike (the Kelvin sign, the long s) never stands in for a letter of the
    // notation.  An empty text never matches.
    static bool accepts(const QString& answer, const QString& accepted);

    // Marks per right answer (10) and the mark a right answer after Help loses (1).
    static constexpr int MarksPerSum = 10;
    static constexpr int HelpCost = 1;

    // The percentage of the marks possible, with one decimal: round(SBoard / (N x 10) x
    // 1000) / 10, halves away from zero, worked exactly.  0 when no sum has been set.
    static double percentage(int sBoard, int n);
    static QColor scoreColour(double score1);

    // Marks the current sum N on `m` (slot N's RorW, Tick, Indicator; Score, Helpmarks,
    // Score2, Wrong, NQ1, NQ2, NAwards, NBombs, SBoard, score1, L, DateS).
    static MarkingOutcome mark(Module1& m, Topic topic, bool easySums,
                               const QString& dateFieldText);
};

} // namespace tq
