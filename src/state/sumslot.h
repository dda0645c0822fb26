#pragma once

#include <QString>

namespace tq {

// One sum of the per-sum store (Module1::slot).  The members keep the names the rest of
// the program and the test-paper document use for them.  Each says what it holds, which
// routines write it, and whether the test-paper document saves it (the saved fields are
// the table TestPaperDocument::Records, in its record order; no other field survives a
// save and an open).
//
// Three kinds of sum share the fields: expressions, algebraic fractions and indices; each
// field says which kinds use it.  Widths are in pixels, truncated toward zero.
struct SumSlot {
    // ---- the question ----
    // The question as generated.  Expressions and indices: the whole question text (an
    // expression's respaced, with en dashes for minus); fractions: only the operator
    // "+", "–", "x" or "÷".  Written by the sum generators, practice and test paper
    // alike (the expression, fraction and index sum frames).  Saved.
    QString Q;
    // The question's display line.  Expressions: first a copy of Q, which QDisplayPieces
    // then cuts into the line the canvas draws (powers and the first three "*" product
    // markers turned into blanks); fractions: the two fractions and the operator on one
    // line, the key the repeat check compares; indices: the same text as Q.  Written by
    // the generators, then QDisplayPieces for expressions.  Saved.
    QString Q1;
    // Expressions: the display line's text in front of the question's first and second
    // raised index, markers turned into blanks; the canvases draw QPow1 and QPow2 at its
    // width.  Written by QDisplayPieces.  Saved.
    QString sdist1, sdist2;
    // Expressions: the question's first and second index as the program writes the
    // number, "" when the index reads as 0 or there is no such power.  QDisplayPieces.
    // Saved.
    QString QPow1, QPow2;
    // The topic code of the sum: 2 expressions, 10 fractions, 8 indices (topicCode).
    // Written by PaperEditor for each sum it adds (0 for a slot whose draw failed) and
    // by PracticeSession for each practice sum; the canvases draw a slot by it.  Saved,
    // and a document holding any other code is refused.
    int Topic = 0;
    // Practice and two players: the sum's own number in the session, set by
    // PracticeSession when the sum starts.  Not saved.
    int Qn = 0;

    // ---- a fraction sum's question ----
    // Fractions: the first fraction's two parts as the generator drew them.  They are
    // the generator's working form (a kind with numbers on top keeps the number in As2;
    // a product or quotient shown in one of four arrangements keeps two fractions whose
    // product is the answer): Af1 and Af2 are what the pupil sees.  Written by
    // StoreFractionSum.  Not saved.
    QString As1, As2;
    // Fractions: the second fraction's two parts, as for As1 and As2.  StoreFractionSum.
    // Not saved.
    QString Cs1, Cs2;
    // Fractions: the first fraction as shown, numerator (Af1) over denominator (Af2).
    // StoreFractionSum pads the numerator with blank pairs while it is narrower than the
    // denominator in "Times" 14; the practice and sitting canvases and the practice
    // report pad it again for the face they draw in.  Saved.
    QString Af1, Af2;
    // Fractions: the second fraction as shown, as for Af1 and Af2.  Saved.
    QString Cf1, Cf2;
    // Fractions: the letters of the sum (Vr2 and Vr3 only for products and quotients);
    // AFcleanAnsText reads them when it normalises a typed fraction answer.  Written by
    // StoreFractionSum.  Not saved: the sitting's marking of an opened paper takes the
    // letters from Af1, Af2, Cf1 and Cf2 instead.
    QString Vr1, Vr2, Vr3;

    // ---- accepted answers ----
    // The first accepted answer.  Fractions: the first accepted spelling, without blanks
    // (StoreFractionSum); indices in practice: the model answer in its one accepted
    // spelling (the index sum rules); expressions in practice: the model answer spaced
    // and with its indices turned into blanks, written when the answer is checked
    // (AnswerDisplayPieces; two players: Window2 stores Module1::Ans1 first, then
    // TwoPlayerAnswerCheck).  Saved.
    QString An1;
    // Fractions: further accepted spellings of the same value (factors in the other
    // order, the signs of two-term parts turned round; An3 to An8 only for sums with
    // two-term parts), "" where the sum has fewer.  StoreFractionSum.  Each saved.
    QString An2, An3, An4, An5, An6, An7, An8;
    // Test papers: the model answer the answer key prints, which the sitting marks
    // expressions and indices against (fractions against An1 to An8).  Expressions: the
    // first accepted answer, respaced (GetSums2); fractions: a copy of the padded Ans11
    // (StoreFractionSum); indices: the model answer (GetSums8).  The answer key trims it
    // when it prints a whole number.  Saved.
    QString Ans10;
    // Test papers: expressions: the second accepted answer, its terms the other way round
    // (GetSums2); fractions: a copy of Ans22 (StoreFractionSum); indices: "".  Saved.
    QString Ans20;
    // Fractions: the model answer's numerator (Ans11, in lowest terms with Ans22) and
    // denominator (Ans22).  StoreFractionSum pads Ans11 with blank pairs while it is
    // narrower than Ans22 in the answer font ("Helvetica" 12 in practice, "Times" 14 or
    // "Helvetica" 12 on a paper); the practice canvases and report trim it for a whole
    // answer or pad it again for their face.  Saved.
    QString Ans11, Ans22;

    // ---- display pieces ----
    // Expressions: the display line's text in front of the first, second and third "*"
    // product marker (QDisplayPieces).  Fractions: tq1 is the sign "-" or the whole part
    // drawn in front of the model answer Ans11 over Ans22 (StoreFractionSum).  tq1 and
    // tq2 saved, tq3 not.
    QString tq1, tq2, tq3;
    // Expressions: "x" for each of the first three product markers the question has, ""
    // for the others; drawn at dist1 to dist3.  QDisplayPieces; a repeated draw empties
    // them.  xsign1 and xsign2 saved, xsign3 not.
    QString xsign1, xsign2, xsign3;
    // Expressions: the width of tq1, tq2 and tq3 in "Times" italic, the offset at which
    // each multiplication sign is drawn: bold at 16, plus 1, for the practice and
    // two-player canvases; at 12, nothing added, for the test paper (QDisplayPieces; a
    // repeated draw sets them to 0).  Fractions
    // on a test paper: dist1 and dist2 are the first and second fraction's centring
    // offsets, half the width their numerator has over their denominator in "Times" 14
    // (StoreFractionSum).  dist1 and dist2 saved, dist3 not.
    int dist1 = 0, dist2 = 0, dist3 = 0;
    // Practice expressions: the model answer's display text in front of its first and
    // second raised index (the index itself in APow1, APow2), written when the answer is
    // checked (AnswerDisplayPieces, TwoPlayerAnswerCheck).  Saved; a test paper leaves
    // them empty.
    QString sd1, sd2;
    // Practice expressions: the model answer's first and second index, written with sd1
    // and sd2.  Saved; a test paper leaves them empty.
    QString APow1, APow2;

    // ---- the typed answer and its mark ----
    // The answer typed for the sum.  Practice expressions: the normalised answer spaced
    // and with its indices turned into blanks (AnswerDisplayPieces,
    // TwoPlayerAnswerCheck); practice fractions and indices: the answer without blanks
    // (AnswerDisplayPieces).  Test sitting: the candidate's answer as SittingMarker
    // keeps it (expressions normalised, fractions and indices without blanks); Undo of a
    // changed answer puts the earlier one back (TestWindow, PaperEditor).  Saved.
    QString YA;
    // Practice expressions: the typed answer's display text in front of its first and
    // second raised index, written with YA.  Not saved.
    QString yd1, yd2;
    // Practice expressions: the typed answer's first and second index, written with YA.
    // Not saved.
    QString YAPow1, YAPow2;
    // The mark.  Practice: the tick glyph Module1::Tik or the cross glyph Module1::Cros
    // (AnswerMarking, TwoPlayerAnswerCheck); test: "Tick", "Cross", or "" while the sum is
    // unanswered (SittingMarker; the sitting's Undo puts the earlier mark back).  Saved.
    QString Tick;
    // Practice: "correct." or "wrong." once the answer is checked (AnswerMarking,
    // TwoPlayerAnswerCheck).  Not saved.
    QString RorW;
    // Practice: " H" when the sum was answered correctly after Help Me, else ""
    // (AnswerMarking).  Not saved.
    QString Indicator;
    // The marks of the sum on a test paper; slot N + 1 stages the marks the test
    // window's marks field holds for the next sum to be added.  Written by PaperEditor
    // (adding sums, the marks field, the edit button, deleting the last sum) and emptied
    // by ActivitySwitch for a new paper.  Saved as a single-precision number.
    double Marks = 0.0;
    // The marks label of the sum: "[" + the marks as typed + "]", "" for none; slot
    // N + 1 as for Marks.  Written with Marks.  Saved.
    QString MarksIndi;

    // ---- the sum's place on the test paper ----
    // The candidate's order: position i of the sitting shows sum QOrder of slot i; 0
    // while no order has been drawn.  PaperView draws it when a shuffled paper is first
    // sat; ActivitySwitch sets it back to 0 for a new paper.  Saved, and a document
    // holding a value outside 0 to 200 is refused.
    int QOrder = 0;
    // The height of the question's block on the on-screen paper: 22 for every sum
    // PaperEditor adds, 0 for a slot whose draw failed.  Saved.
    int QHeight1 = 0;
    // The working space below the sum on the paper: Module1::WkSpace x 24, so 0
    // (PaperEditor's edit button).  Saved.
    int QHeight2 = 0;
    // A layout flag the paper's layout reads; its one writer (PaperEditor, deleting the
    // last sum) stores 0, so it is always 0.  Not saved.
    int QHFactor = 0;

    // ---- printed widths ----
    // Indices: the question's printed width in whole pixels, measured by the paper view
    // and the practice report when they lay the sum out.  Saved as a 16-bit whole
    // number, truncated toward zero.
    double A1d = 0.0;
    // Practice report: the printed width of tq1 and tq2 plus 1, where the report prints
    // the multiplication signs; written by ExpressionReportRow as it prints the sum.
    // dp3 is only ever set back to 0 (a repeated draw empties all three).  dp1 saved (a
    // test paper leaves it 0), dp2 and dp3 not.
    int dp1 = 0, dp2 = 0, dp3 = 0;
    // Practice report: the printed width of sdist1 and sdist2 plus 1, where the report
    // prints the question's indices (ExpressionReportRow).  Not saved.
    int Qp1dp = 0, Qp2dp = 0;
    // Practice report: the printed width of sd1 and sd2 plus 1, where the report prints
    // the model answer's indices (ExpressionReportRow); the second further right by what
    // a first index wider than its gap pushed it.  Not saved.
    int Ap1dp = 0, Ap2dp = 0;
    // Practice report: the same for yd1 and yd2 and the typed answer's indices.  Not saved.
    int YAp1dp = 0, YAp2dp = 0;

    // Accepted forms An1..An8 by number (1..8).
    QString& An(int k);
    const QString& An(int k) const;

    bool operator==(const SumSlot&) const = default;
};

} // namespace tq
