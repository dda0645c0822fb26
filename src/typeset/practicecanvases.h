#pragma once

#include "platform/graphics.h"
#include "state/module1.h"
#include "state/topic.h"

#include <QColor>
#include <optional>

namespace tq {

// What a canvas's paint asks of its window once it has drawn.
enum class PaintOutcome {
    Done,
    RefreshWindow, // repaint the whole window (Refresh(true)) once
};

// Where the expression canvases of a window put their lines: the baselines of the text
// and of its raised indices, the shift of a multiplication sign from its measured place,
// and the colours of the correct answer and of the key-in hint.  The practice window and
// the two-player window draw the same pieces, each in its own canvases.
struct ExpressionCanvasLook {
    int questionY = 20;
    int questionIndexY = 17;
    int signDx = -1;
    int answerY = 20;
    int answerIndexY = 15;
    int correctY = 23;
    int correctIndexY = 18;
    QColor correctColour;
    QColor hintColour;

    static ExpressionCanvasLook PracticeWindow();
    static ExpressionCanvasLook TwoPlayerWindow();
};

// The paint routines of the practice window's four canvases: the question (Canvas1),
// the correct answer (Canvas2), the typed answer (Canvas3) and the key-in hint (Canvas4).
// Each draws on the Graphics its canvas's Paint hands it and reads slot m.N of the
// store.  A canvas's refresh flag (RFresh1..RFresh4), when set, is consumed by its paint,
// which then returns RefreshWindow: the window calls its Refresh(true), and the repaint
// that follows draws again without refreshing.
//
// `topic` is the topic of the sum in slot m.N (none draws nothing) -- not the topic the
// list shows now, which the pupil may have changed since the sum was made.  The
// overloads without it take it from the topic code the slot records.
class PracticeCanvases {
public:
    // The question.  A fraction sum's numerators narrower than their denominators are
    // widened with blanks in the store, once.
    [[nodiscard]] static PaintOutcome Canvas1_Paint(Graphics& g, Module1& m, std::optional<Topic> topic);
    [[nodiscard]] static PaintOutcome Canvas1_Paint(Graphics& g, Module1& m);

    // The model answer with its full stop, while "The correct answer is" shows
    // (`correctLabelVisible`); the flag is consumed whether or not it shows.  Writes
    // m.Ap1/m.Ap2 for an expression answer, and a whole fraction answer's trimmed
    // numerator back into the store.
    [[nodiscard]] static PaintOutcome Canvas2_Paint(Graphics& g, Module1& m, std::optional<Topic> topic,
                                                    bool correctLabelVisible);
    [[nodiscard]] static PaintOutcome Canvas2_Paint(Graphics& g, Module1& m,
                                                    bool correctLabelVisible);

    // The pupil's marked answer m.Y1 in print style, once the answer field is hidden.
    // While the field shows nothing is drawn and the flag waits.
    [[nodiscard]] static PaintOutcome Canvas3_Paint(Graphics& g, Module1& m, std::optional<Topic> topic,
                                                    bool answerFieldVisible);
    [[nodiscard]] static PaintOutcome Canvas3_Paint(Graphics& g, Module1& m,
                                                    bool answerFieldVisible);

    // The grey hint on keying in powers.
    [[nodiscard]] static PaintOutcome Canvas4_Paint(Graphics& g, Module1& m);

    // The hint and the two prefixes that place its raised digits.
    static const QString HintText;
    static const QString HintPrefix2;
    static const QString HintPrefix3;

    // A canvas's repaint flag, when set, is consumed (cleared) and asks for one
    // whole-window refresh; shared with the test window's sitting canvases.
    static PaintOutcome consume(bool& flag);

    // The expression pieces of one slot, in a window's look.  The correct answer writes
    // m.Ap1/m.Ap2, the places of its raised indices.
    static void drawExpressionQuestion(Graphics& g, const SumSlot& s,
                                       const ExpressionCanvasLook& look);
    static void drawExpressionCorrectAnswer(Graphics& g, Module1& m, const SumSlot& s,
                                            const ExpressionCanvasLook& look);
    // A typed answer without blanks, its signs spaced and up to four indices raised.
    static void drawExpressionTypedAnswer(Graphics& g, const QString& y1,
                                          const ExpressionCanvasLook& look);
    static void drawHint(Graphics& g, const ExpressionCanvasLook& look);

private:
    static void drawFractionQuestion(Graphics& g, SumSlot& s);
    static void drawFractionCorrectAnswer(Graphics& g, SumSlot& s);
    static void drawFractionTypedAnswer(Graphics& g, const QString& y1);
};

} // namespace tq
