#pragma once

#include "state/topic.h"

#include <QList>
#include <QString>

namespace tq {

class Graphics;

// Where a candidate's answer stands on its sum's row of the test paper, on the paper view
// and in print alike.  An answer that fits, with its tick or cross, above the dots of
// the answer leader stands there.  One that does not moves below the leader, to lines of
// its own from the question's x (PaperRowLayout), each holding as much of the answer as
// fits before the leader's right end: a line breaks at a blank where one serves, never
// inside an index, and a fraction's stacked part stays whole.  A stacked part wider than
// a whole line is written out on the line instead, numerator "/" denominator, and
// breaks like any text.
class PaperAnswerLines {
public:
    struct Line {
        QString text;       // in the answer's notation: "^" indices, "lead/num/den"
        bool plain = false; // drawn as it stands, in Times 12, nothing raised or stacked
    };

    // The lines of the answer `answer` to a sum of `topic` when it does not fit in `room`
    // (the width of the leader's dots) with `markRoom` after it for its mark; none when
    // it fits or is empty.  The lines run from the question's x to `rightEnd`, each with
    // `markRoom` to spare.
    static QList<Line> movedLines(Graphics& g, Topic topic, const QString& answer, int room,
                                  int markRoom, int rightEnd);
    // How far a line of the answer reaches right of where it starts, its stacked parts
    // and its last raised index included.  Leaves `g` in Times 12, upright.
    static int width(Graphics& g, Topic topic, const Line& line);
    // The room a mark needs after the answer: the gap and the glyph in its font, size 12;
    // none without a glyph.
    static int markRoom(Graphics& g, const QString& font, const QString& glyph);

    // From one moved line to the next, and how much taller each makes the row; the
    // first line's baseline stands this far below the leader's in print and 2 less on
    // screen.
    static constexpr int LineStep = 20;
    static constexpr int MarkGap = 5;   // between an answer and its tick or cross
};

} // namespace tq
