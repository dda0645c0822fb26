#pragma once

#include "typeset/textsettings.h"

#include <QString>
#include <optional>

namespace tq {

// When a numerator narrower than its denominator gains a blank on each side, again and
// again, so that its underline (the fraction bar) spans the denominator.
enum class NumeratorPadding {
    None,
    WhileNarrower,          // whenever it is narrower
    WhenShorterAndNarrower, // only when it also has fewer characters than the denominator
};

// How far right of the numerator's start the denominator goes.
enum class DenominatorCentring {
    SignedExact, // half the difference of the measured widths, converted once
    SignedWhole, // half the difference of the whole widths (left of it when wider)
    WhenNarrower, // half the difference of the whole widths, only when it is narrower
};

// One parameter set of the stacked-fraction typesetter: an optional lead (a sign or a
// whole number) on the line, then the numerator, underlined, over the denominator.
struct FractionLayout {
    int originX = 0;
    TextSettings start;       // made once, before anything else
    TextSettings leadFont;    // made before the lead
    int leadY = 0;
    int gapAfterMinus = 0;    // after a lead that is "-"
    int gapAfterLead = 0;     // after any other lead that is not empty
    TextSettings partFont;    // numerator and denominator are measured in it
    std::optional<TextSettings> partDrawFont; // and drawn in it instead, when set
    int numY = 0;
    int denY = 0;
    NumeratorPadding padding = NumeratorPadding::None;
    DenominatorCentring centring = DenominatorCentring::SignedWhole;

    // One of the two fractions of a practice question, starting at originX.
    static FractionLayout PracticeQuestion(int originX);
    // The pupil's marked answer on the typed-answer canvas.
    static FractionLayout TypedAnswer();
    // The model answer beside "The correct answer is".
    static FractionLayout CorrectAnswer();
    // Printed widths of the model answer and of the pupil's answer on the report.
    static FractionLayout ReportModelAnswer();
    static FractionLayout ReportTypedAnswer();
    // A candidate's fraction answer on the test paper's answer line.
    static FractionLayout PaperAnswer(int ansPos, int yDocLastLine);
    // A model answer on the printed answer key, its sign on the baseline `y`.
    static FractionLayout KeyAnswer(int x, int y);
};

// Where the pieces of one stacked fraction went.
struct FractionPlacement {
    QString numerator; // as set: with the padding blanks it gained
    int stackX = 0;    // pen at which numerator and denominator begin (after lead and gap)
    int wNum = 0;      // whole widths in the part font, the numerator's after padding
    int wDen = 0;
    int offset = 0;    // the denominator's start right of stackX (negative: left of it)

    // The wider of the two parts from the stack's start, the numerator's on a tie.
    int stackEnd() const { return stackX + (wNum < wDen ? wDen : wNum); }
};

class FractionTypesetter {
public:
    // Whether a model answer (sign, numerator, denominator) is a whole number: its
    // denominator is "1", or its numerator trims to "0".
    static bool isWholeAnswer(const QString& numerator, const QString& denominator);
    // The text of a whole model answer: the trimmed numerator, with the minus that a
    // negative answer keeps in its sign piece put back in front (a numerator 0 has none).
    static QString wholeAnswerText(const QString& sign, const QString& numerator);

    // Sets lead, numerator and denominator; in Measure mode nothing is drawn but every
    // setting and measurement is made, so the placement is the same.
    static FractionPlacement setFraction(Graphics& surface, const QString& lead,
                                         const QString& numerator, const QString& denominator,
                                         const FractionLayout& layout, TypesetMode mode);

    // Wraps `numerator` in blanks until its whole width in the surface's settings reaches
    // `wDen`; wNum is kept up to date.  When a blank adds nothing in these settings (a
    // font without a blank glyph) the numerator comes back as it was, so this always ends
    // and a stored numerator does not grow at every repaint.
    static QString padNumerator(Graphics& surface, QString numerator, int& wNum, int wDen);

    static constexpr int MaxPadding = 1000;
};

} // namespace tq
