#pragma once

#include "state/topic.h"

#include <QString>

namespace tq {

class Module1;
struct SumSlot;

// `AnswerDisplayPieces`: an expression answer cut for drawing with raised indices.  The
// display text has every "^" and index replaced by blanks (as many as they took, so
// every other character keeps its place); each of the first two indices comes with the
// beginning of the display text that stands before it, whose width is where the index is
// drawn.  Absent pieces are empty.
struct AnswerDisplayPieces {
    QString display;
    QString before1;
    QString index1;
    QString before2;
    QString index2;

    bool operator==(const AnswerDisplayPieces&) const = default;

    // `CutAnswerPieces` of a spaced answer.
    static AnswerDisplayPieces CutAnswerPieces(const QString& spaced);

    // The pieces written into a slot: as its model answer's (An1, sd1, APow1, sd2,
    // APow2) or as its typed answer's (YA, yd1, YAPow1, yd2, YAPow2).
    void storeAsModel(SumSlot& slot) const;
    void storeAsTyped(SumSlot& slot) const;

    // The model answer in the spacing of a typed one: a blank each side of "+" and "-",
    // none after a leading minus.
    static QString spaceModelAnswer(const QString& ans1);

    // Writes slot N's display pieces for the current answer: for expressions the model
    // answer's (An1, sd1, APow1, sd2, APow2; Ans1 is left spaced) and the typed answer's
    // (YA, yd1, YAPow1, yd2, YAPow2); for the other topics only YA = Y1.
    static void store(Module1& m, Topic topic);
};

} // namespace tq
