#pragma once

#include "state/topic.h"
#include "testpaper/paperanswerlines.h"

#include <QList>
#include <QString>

namespace tq {

class Graphics;

// Where the pieces of a sum's row of the test paper stand across it, on the paper view
// and in print alike: the number, "Simplify " and the question from the left, and the
// answer leader, "Ans: " with the dots and the marks label, ending at the row's right
// end.  The candidate's answer starts above the leader's first dot when it fits on the
// dots with its tick or cross; otherwise it goes on lines of its own below the leader,
// from the question's x (PaperAnswerLines).
class PaperRowLayout {
public:
    static constexpr int NumberX = 48;
    static constexpr int SimplifyX = 76;
    static constexpr int QuestionX = 126;

    // Where the answer and the leader of one row stand.
    struct AnswerPlaces {
        int answerX = 0;   // above the leader's first dot
        QString leader;    // "Ans: ", the dots and the marks label
        int leaderX = 0;   // where the leader starts, so that it ends at the right end
        // The answer on lines of its own below the leader; none when it fits on the dots.
        QList<PaperAnswerLines::Line> moved;

        // How much taller the row is for the moved lines.
        int drop() const { return int(moved.size()) * PaperAnswerLines::LineStep; }
    };

    // The leader's dots with the two blanks before the marks label: 27 dots for an
    // expression sum, 40 for the others.
    static QString dots(Topic topic);
    // The places of the answer `answer` to a sum of `topic` worth `marks` (its label),
    // with `markRoom` after it for its mark, on a row whose leader ends at `rightEnd`.
    // Measured in Times 12 upright, and leaves `g` so.
    static AnswerPlaces place(Graphics& g, Topic topic, const QString& answer,
                              const QString& marks, int markRoom, int rightEnd);
};

} // namespace tq
