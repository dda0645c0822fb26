#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tq {

// One step of a Continue button's reveal: the controls it shows and hides (in list
// order), the marker that tells a later click this step has been taken, and what it sets
// going.  A waiting step turns its button into a disabled "Wait" before it calls its
// handler (an animation), until the page hears the animation has ended.
// A label whose colour and text a step changes (a note that follows the working).
struct RevealSet {
    QString name;
    std::optional<QColor> color;
    std::optional<QString> text;
};

struct RevealStep {
    QStringList show;
    QStringList hide;
    std::vector<RevealSet> set; // after the visibility changes: the colour first, then the text
    QString marker; // every step but a section's last has one
    bool wait = false;
    QString call;  // a handler of the page's behaviour, run after the visibility changes
    QString press; // a button pushed after that (a hidden one too)
};

} // namespace tq
