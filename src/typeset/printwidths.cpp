/*
 * Measures answers and index questions by running the same typesetters that draw them, in Measure
 * mode, so that a width follows from the layout's own fonts and gaps. Texts that are not stacked
 * as fractions are measured directly with StringWidth. The routines taking a sum number fetch the
 * text from that slot and pass it to the routine for its kind.
 */
#include "typeset/printwidths.h"

#include "platform/text.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

namespace tq {

// Takes the slot as mutable because a whole answer's numerator is stored back trimmed; a stacked
// answer leaves the slot as it was.
int PrintWidths::fractionModelAnswer(Graphics& g, SumSlot& s) {
    const FractionLayout layout = FractionLayout::ReportModelAnswer();
    // The whole-answer branch measures without setFraction, so the layout's starting settings must
    // be in force first.
    layout.start.applyTo(g);
    if (FractionTypesetter::isWholeAnswer(s.Ans11, s.Ans22)) {
        const QString whole = FractionTypesetter::wholeAnswerText(s.tq1, s.Ans11);
        s.Ans11 = Trim(s.Ans11);
        return ToInteger(g.StringWidth(whole));
    }
    return FractionTypesetter::setFraction(g, s.tq1, s.Ans11, s.Ans22, layout,
                                           TypesetMode::Measure)
        .stackEnd();
}

int PrintWidths::fractionTypedAnswer(Graphics& g, const QString& typed) {
    const FractionLayout layout = FractionLayout::ReportTypedAnswer();
    layout.start.applyTo(g);
    const QString bar = QStringLiteral("/");
    // An answer typed without "/" has no parts to stack and is measured as one text.
    if (InStr(typed, bar) == 0)
        return ToInteger(g.StringWidth(typed));
    const FractionPlacement f =
        FractionTypesetter::setFraction(g, NthField(typed, bar, 1), NthField(typed, bar, 2),
                                        NthField(typed, bar, 3), layout, TypesetMode::Measure);
    return f.stackX + f.wNum;
}

int PrintWidths::indexModelAnswer(Graphics& g, const QString& modelAnswer) {
    return IndexTypesetter::setTerm(g, modelAnswer, IndexLayout::ReportModelAnswer(),
                                    TypesetMode::Measure);
}

int PrintWidths::indexTypedAnswer(Graphics& g, const QString& typed) {
    return IndexTypesetter::setTerm(g, typed, IndexLayout::ReportTypedAnswer(),
                                    TypesetMode::Measure);
}

int PrintWidths::practiceQuestion(Graphics& g, SumSlot& s) {
    const int width = IndexTypesetter::setQuestion(g, s.Q1, IndexLayout::PracticeQuestionWidth(),
                                                   TypesetMode::Measure);
    // Kept with the sum as well as returned, so measuring again overwrites the earlier width.
    s.A1d = width;
    return width;
}

// Takes the bare text instead of a slot and stores nothing; keeping the width is left to the
// caller.
int PrintWidths::paperQuestion(Graphics& g, const QString& question) {
    return IndexTypesetter::setQuestion(g, question, IndexLayout::PaperQuestionWidth(),
                                        TypesetMode::Measure);
}

int PrintWidths::CalYrAnsLen(Graphics& canvas3, const Module1& m, int sum) {
    return fractionTypedAnswer(canvas3, m.slot(sum).YA);
}

int PrintWidths::L8StdAnsLen(Graphics& canvas2, const Module1& m, int sum) {
    return indexModelAnswer(canvas2, m.slot(sum).An1);
}

int PrintWidths::L8YrAnsLen(Graphics& canvas3, const Module1& m, int sum) {
    return indexTypedAnswer(canvas3, m.slot(sum).YA);
}

} // namespace tq
