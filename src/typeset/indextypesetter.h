#pragma once

#include "typeset/textsettings.h"

#include <QString>
#include <optional>

namespace tq {

// How many "^" fields of a term are set as index groups.
enum class IndexGroups {
    Three,      // the fields after the 1st, 2nd and 3rd "^" (k = 2, 3, 4)
    EveryField, // every "^" of the text, however many
};

// What closes a term after its index groups.
enum class IndexTermEnd {
    LastIndexAsWritten, // the field after a 4th "^" is raised as written, then termGap
    Nothing,            // the last trailing base is set but not counted
    ClosingBase,        // the last trailing base is counted, with no gap
    ClosingBaseWithGap, // the last trailing base is counted like any other (+ baseGap)
    LastIndexAllowance, // the last group's index is set as any other but counted as read
                        // (a 1 or 0 included, "0" for a missing field) +
                        // lastIndexAllowance; its trailing base is neither set nor
                        // counted
};

// One parameter set of the raised-index typesetter: where a question or answer goes,
// in which settings each kind of piece is set, and the gaps that follow pieces.  Every
// screen, paper and report use of raised indices is one of the sets made below.
struct IndexLayout {
    int originX = 0;     // added to the pen for every piece drawn
    int baseY = 0;       // baseline of operators and base texts
    int indexY = 0;      // baseline of indices
    TextSettings start;  // made once, before anything else
    TextSettings operatorFont;
    std::optional<TextSettings> timesSignFont; // replaces operatorFont for " x "
    TextSettings termFont;  // made before every base text
    TextSettings indexFont; // made before every index
    int operatorGap = 1;    // after every operator (the empty one before a first term too)
    int baseGap = 1;        // after the lead base, and after a later base that is not empty
    int indexGap = 0;       // after an index that shows
    int termGap = 0;        // after the last index of a question's term
    IndexGroups groups = IndexGroups::Three;
    IndexTermEnd end = IndexTermEnd::LastIndexAsWritten;
    int lastIndexAllowance = 0;
    QString finalText;      // drawn where the pen ends (the correct answer's full stop)
    bool wholeWhenNoIndex = false; // a text without "^" is set whole, with no gap

    // The practice question canvas.
    static IndexLayout PracticeQuestion();
    // The same question on the test paper, in the sum's block.
    static IndexLayout PaperQuestion(int colPosition, int yDocLastLine);
    // The same question on the candidate's sitting canvas (8 pixels in from its frame).
    static IndexLayout SittingQuestion();
    // How wide a question is, as kept with its sum (nothing is drawn): every operator in
    // "Geneva" at the size of the bases with no gap after it, the bases in "Times"
    // italic, the indices 2 smaller and upright; regular, never bold.  For the practice
    // report, at 10 with 3 after every term; for the test paper, at 12 with nothing after.
    static IndexLayout PracticeQuestionWidth();
    static IndexLayout PaperQuestionWidth();
    // The pupil's marked answer on the typed-answer canvas.
    static IndexLayout TypedAnswer();
    // The model answer beside "The correct answer is", with its full stop.
    static IndexLayout CorrectAnswer();
    // Printed widths of the model answer and of the pupil's answer on the report.
    static IndexLayout ReportModelAnswer();
    static IndexLayout ReportTypedAnswer();
    // A candidate's expression or index answer on the test paper's answer line.
    static IndexLayout PaperAnswer(int ansPos, int yDocLastLine);
};

// Sets text with raised indices, piece by piece on a pen that is whole after every step;
// each piece is measured in the settings it is drawn in.  In Measure mode the same
// settings and measurements are made but nothing is drawn, so both modes return the
// same pen.
//
// A term is a lead base text and index groups: "^", an index (an optional "-" and
// digits) and the base text after it; "3a^2b^-4" is 3a, 2, b, -4.  An index that reads
// as 0 or 1 is not shown; the base text after it still follows.
class IndexTypesetter {
public:
    // A question: term, operator, term, operator, term, cut at single blanks; the
    // operators come out as " x " and " ÷ ".  Returns the pen: the width.
    static int setQuestion(Graphics& surface, const QString& source, const IndexLayout& layout,
                           TypesetMode mode);
    // One term, as an answer is.  Returns the pen.
    static int setTerm(Graphics& surface, const QString& term, const IndexLayout& layout,
                       TypesetMode mode);

    // One "^" field read for its index group: the whole number it begins with (as
    // LeadingNumber reads it, "0" when it begins with none), written out with every digit
    // typed, and the field after as many characters as that number has.  A field that
    // begins with a plainly written whole number is thus cut into exactly that number
    // and the text typed after it.
    struct IndexField {
        QString number;
        QString rest;
        // The index as drawn: the number, but nothing for a 0 or a 1.
        QString shown() const;
    };
    static IndexField readField(const QString& field);

private:
    static int term(Graphics& g, const QString& term, const IndexLayout& p, TypesetMode mode,
                    int pen);
};

} // namespace tq
