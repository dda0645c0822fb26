#pragma once

#include "state/activitymode.h"

#include <QString>
#include <optional>

namespace tq {

class Graphics;
class Module1;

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

// The test paper as laid out on the test window's paper canvas, in one column, from the
// scroll offset yDocFirstLine: header, the sums in the display order with the
// candidate's answers (ticks and crosses on a handed-up script), a rule under each.
// The layout and its bookkeeping work on the state module and a Graphics, so a test
// can draw it on the recording backend.
class PaperView {
public:
    static PaperViewOutput paint(Graphics& g, Module1& m, const PaperViewInput& in);

    // Draws the candidate's shuffled order once: in a sitting of a paper that asks for
    // it and has none yet.  True when an order was drawn (the paper has then changed).
    static bool drawQuestionOrder(Module1& m, ActivityMode activity);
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

    static constexpr int RestingTop = 48;
};

} // namespace tq
