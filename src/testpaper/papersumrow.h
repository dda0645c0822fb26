#pragma once

#include "platform/graphics.h"
#include "state/topic.h"
#include "testpaper/paperrowlayout.h"

#include <QString>

namespace tq {

class Module1;
struct SumSlot;
struct PaperPrintForm;

// One sum of a printed test paper or answer script: its number, "Simplify " and the
// question typeset for its topic, the candidate's answer on the right (with a red tick
// or cross on a handed-up script) and, lower down, the answer leader with the marks.
class PaperSumRow {
public:
    // The sum printed at print position `position` (1..N): the candidate's order where
    // one is stored and asked for, otherwise the examiner's.
    static int SumAt(const Module1& m, const PaperPrintForm& form, int position);
    // How far the row moves down from its question line to its answer line.
    static int SumDepth(const Module1& m, int s);
    // Draws sum `s` at position `position` with its question on baseline `printY`, its
    // answer leader ending at `rightEndX`, and leaves `printY` on the answer line
    // (unchanged for a slot of no known topic) and the page in Times 12, upright, black.
    // An answer too long for the leader's dots goes on lines of its own below the leader,
    // and `printY` ends on the last of them.
    static void Draw(Graphics& g, Module1& m, int position, int s, int& printY,
                     int rightEndX);
    // How far Draw moves `printY` over sum `s` with its leader ending at `rightEndX`: its
    // depth and the lines of an answer moved below the leader.
    static int RowDepth(Graphics& g, const Module1& m, int s, int rightEndX);

private:
    static void expressionQuestion(Graphics& g, const SumSlot& sum, int y);
    static void indicesQuestion(Graphics& g, const SumSlot& sum, int y);
    static QString markGlyph(const Module1& m, const SumSlot& sum);
    // Where the answer and the leader of sum `s` stand, its mark's room allowed for.
    static PaperRowLayout::AnswerPlaces answerPlaces(Graphics& g, const Module1& m, int s,
                                                     int rightEndX);
    // Draws one line of an answer from x on baseline y; returns where it ends.
    static int answerLine(Graphics& g, Topic topic, const PaperAnswerLines::Line& line, int x,
                          int y);
    static int powerAnswer(Graphics& g, const QString& answer, int x, int y);
    static int fractionAnswer(Graphics& g, const QString& answer, int x, int y);
};

} // namespace tq
