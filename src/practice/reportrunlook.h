#pragma once

#include "practice/reportpage.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

namespace tq {

class Control;
class Window;

// What a report print run changes on its window, taken before the run so that a run
// which printed nothing (a cancelled dialog, a failed job) can put the window back
// whole: the buttons and labels as they stood, the status lines with their own words and
// colour, a correct answer still showing.
class ReportRunLook {
public:
    // Keeps the visibility and enabling of each of `controls`, and the text and colour
    // of each of `statusLines`, as `window` has them now.
    ReportRunLook(Window& window, const QStringList& controls, const QStringList& statusLines);

    // Sets every kept control and status line back as it was taken.
    void restore() const;

    // When the run ended in `outcome` without printing: restores the window, repaints it
    // and shows the run's `message`, if it has one.  Returns whether it did.
    bool restoreUnlessPrinted(ReportOutcome outcome, const QString& message) const;

private:
    struct Kept {
        Control* control;
        bool visible;
        bool enabled;
    };
    struct Line {
        Control* control;
        QString text;
        QColor colour;
    };
    Window* m_window;
    std::vector<Kept> m_controls;
    std::vector<Line> m_lines;
};

} // namespace tq
