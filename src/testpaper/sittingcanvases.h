#pragma once

#include "typeset/practicecanvases.h"

namespace tq {

class Graphics;
class Module1;

// The three canvases under the paper while a test is sat: the question of the shown
// sum (Canvas4), the grey key-in hint (Canvas3) and the answer being typed (Canvas5).
// Each draws on the Graphics its paint hands it, reads the shown sum of the state
// module, and consumes its repaint flag (RFresh1, RFresh4, RFresh3).
class SittingCanvases {
public:
    // `sitting`: the question-number label shows.  A fraction question's numerators
    // narrower than their denominators are widened in the store, once.
    [[nodiscard]] static PaintOutcome question(Graphics& g, Module1& m, bool sitting, int width,
                                               int height);
    // `shown`: sitting, with a question number in its field.
    [[nodiscard]] static PaintOutcome hint(Graphics& g, Module1& m, bool shown);
    [[nodiscard]] static PaintOutcome typedAnswer(Graphics& g, Module1& m, bool sitting,
                                                  int width, int height);

    static const QString FractionHint;
    static const QString FractionHintPrefix1;
    static const QString FractionHintPrefix2;
};

} // namespace tq
