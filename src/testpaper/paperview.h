#pragma once

#include "state/activitymode.h"
#include "state/topic.h"
#include "testpaper/paperrowlayout.h"

#include <QList>
#include <QString>
#include <optional>

namespace tq {

class Graphics;
class Module1;
class Random;
class ScrollBar;

// What the paper view reads off the test window's controls at each paint.
struct PaperViewInput {
    ActivityMode activity = ActivityMode::None;
    int displayListIndex = 0; // DisplayPopUp: 0 the candidate's order, 1 the examiner's
    QString title, name, klass, date; // WSTField and the particulars fields
    QString maxMarks;                 // MxMkField
    QString durationHr, durationMin;  // DurationHr, DurationMin
    bool typeChosen = false;          // one of the type radio buttons is on
    double width = 582;
    double height = 327;
};

// What the window puts on its controls after a paint.
struct PaperViewOutput {
    std::optional<QString> alertText; // preparing only: the marks notes
    QString maxMarksText;             // "Total .. Marks" or ""
    std::optional<bool> addEnabled;   // AddButton and EditField4; none leaves them
};

// One row of the paper view, placed: its sum, where its pieces stand and its texts.
struct PaperViewRow {
    int position = 0;    // the display position: the number drawn
    int sum = 0;         // the sum shown at that position
    int top = 0;         // the row's top; its question line is 16 lower
    // The topic of its sum; a slot of none is only its rule.
    std::optional<Topic> topic;
    int questionWidth = 0; // an index sum not measured yet: its question's width, to keep
    int power1X = 0;     // expressions: where the two powers are raised
    int power2X = 0;
    int operatorX = 0;   // fractions: the operator, the second fraction, and the
    int secondX = 0;     // denominators centred under their numerators
    int firstDenX = 0;
    int secondDenX = 0;
    // The candidate's answer above the leader's dots and the leader ending at x 550; an
    // answer too long for the dots on lines of its own below the leader, LineStep apart,
    // the first LineStep - 2 below the leader.
    PaperRowLayout::AnswerPlaces answer;
    int leaderY = 0;
    int ruleY = 0;       // the rule under the row, and the next row's top
};

// The paper view worked out before anything is drawn: what its header says, where each
// row stands, and what the window shows beside it.  Made from the paper and the fields
// alone, so that drawing it changes nothing.
struct PaperViewLayout {
    double width = 0;
    double height = 0;
    bool paper = false; // the header and rows are shown: while preparing, or with sums
    // The particulars as their fields show them (trimmed), the examiner's maximum as
    // typed, and the marks the paper is out of: the plain total of the sums' marks, or
    // the examiner's maximum when it is lower or some sum has none.
    QString title, name, klass, date;
    double maxMarks = 0;
    double totalMarks = 0;
    int top = 0; // the header's first line: the scroll offset
    QString duration;
    QString score; // the red score line of a marked script; empty on any other paper
    QString countNote;
    double wrapWidth = 0;
    int firstRowTop = 0; // below the instructions' last line
    QList<PaperViewRow> rows;
    int bottom = 0; // below the last row's rule: where a further row would begin
    PaperViewOutput controls;
};

// The test paper as laid out on the test window's paper canvas, in one column, from the
// scroll offset yDocFirstLine: header, the sums in the display order with the
// candidate's answers (ticks and crosses on a handed-up script), a rule under each.
// layOut works it out, paint draws it; the window keeps what the rest of it reads of
// the last paint (the particulars, the marks, the paper's bottom) with keep.  All work
// on the state module and a Graphics, so a test can draw it on the recording backend.
class PaperView {
public:
    static PaperViewLayout layOut(Graphics& g, const Module1& m, const PaperViewInput& in);
    static void paint(Graphics& g, const Module1& m, const PaperViewLayout& layout);
    // Into the paper, what the rest of the window reads of the view last painted: the
    // particulars and the examiner's maximum as typed, the marks the paper is out of,
    // the width of each index question shown for the first time (saved with its sum)
    // and, when the paper was shown, its bottom (yDocLastLine).
    static void keep(Module1& m, const PaperViewLayout& layout);

    // Draws the candidate's shuffled order once: in a sitting of a paper that asks for
    // it and has none yet.  True when an order was drawn (the paper has then changed).
    static bool drawQuestionOrder(Module1& m, ActivityMode activity, Random& random);
    // The sum shown at display position `position`: the examiner's order while
    // preparing or on a paper that does not shuffle, the candidate's while sitting, the
    // order chosen with `displayListIndex` while checking.  The one rule the screen, the
    // printed paper and its key follow.
    static int displayedSum(const Module1& m, ActivityMode activity, int displayListIndex,
                            int position);

    // The white box with its black frame of the paper and the sitting canvases.
    static void drawFrame(Graphics& g, double width, double height);
    static QString durationText(int dura, const QString& hours, const QString& minutes);
    static QString sumCountNote(int n);

    // The paper's height from its top line to the end of row `rows`: the instructions
    // wrapped to the view (in Times 12), the header, and the rows.
    static double heightTo(Graphics& g, const Module1& m, double viewWidth, int rows);

    // Draws the candidate's answer to sum `sum` from x `ansPos` on the row whose top is
    // `rowTop`, and on a handed-up script its tick or cross.
    static void drawAnswer(Graphics& g, const Module1& m, int sum, int ansPos, int rowTop);
    // How much taller the row of sum `sum` is for an answer moved below its leader.
    static int answerDrop(Graphics& g, const Module1& m, int sum);

    // The paper view's scroll bar for a paper `paperHeight` high that the bar moves
    // `aveHeight` pixels a step, in a view `viewHeight` high.  Its end shows the paper's
    // foot at least 15 pixels above the view's bottom edge (never further than one step
    // more), so no value scrolls the paper off the view; a page step moves the paper by
    // about the view's height.
    struct ScrollRange {
        int maximum = 0;
        int pageStep = 1;
    };
    static ScrollRange scrollRange(double paperHeight, double aveHeight, int viewHeight);
    static void fitScrollBar(ScrollBar& bar, double paperHeight, double aveHeight,
                             int viewHeight);

    static constexpr int RestingTop = 48;
    static constexpr int LeaderEnd = 550; // where the answer leaders end
    static constexpr int FootRoom = 15; // below the paper's foot when scrolled to its end

private:
    // One line of an answer from x on the row (or moved line) whose top is `rowTop`, as
    // DrawAnswer sets it; returns where the answer ends, where its mark follows.
    static int answerLine(Graphics& g, Topic topic, const PaperAnswerLines::Line& line, int x,
                          int rowTop);
    static QString markGlyph(const Module1& m, int sum, QString* markFont);
    static void drawMark(Graphics& g, const Module1& m, int sum, int end, int baseline);
    // Where the answer and the leader of sum `sum` stand, its mark's room allowed for.
    static PaperRowLayout::AnswerPlaces answerPlaces(Graphics& g, const Module1& m, int sum);
};

} // namespace tq
