#pragma once

// Every window the table builder builds, each opened in the states that show its texts.
// The tests that walk all windows (texts fit their boxes, disabled controls look
// disabled) take their rows from here: a new window joins them by one line below.

#include "platform/window.h"
#include "practice/infobox.h"
#include "practice/quitdialogbox.h"
#include "practice/quitdialogbox2.h"
#include "practice/window1.h"
#include "practice/window1support.h"

#include <functional>
#include <vector>

namespace tq::catalogue {

struct Entry {
    const char* name;
    // Opens the window in its state; the fixture has been reset before.
    std::function<Window*(Window1Fixture&)> open;
};

// The practice window with a sum of `topic` answered wrongly, so that the question, the
// typed answer, the correct answer, the status line and the score all show.
inline Window* practiceAfterAWrongAnswer(Window1Fixture& fx, int topic) {
    SeededRandomSource source(4242u + quint32(topic));
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready(QStringLiteral("Ann"), topic, 1);
    fx.clickStart();
    fx.answer(topic == 1 ? QStringLiteral("7x/9") : QStringLiteral("7x"));
    return w;
}

inline std::vector<Entry> windows() {
    return {
        {"practice window, opened", [](Window1Fixture& fx) { return fx.open(); }},
        {"practice window, level chosen",
         [](Window1Fixture& fx) { return fx.ready(QStringLiteral("Ann"), 0, 1); }},
        {"practice window, expressions marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 0); }},
        {"practice window, fractions marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 1); }},
        {"practice window, indices marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 2); }},
        {"Info window",
         [](Window1Fixture& fx) {
             fx.open();
             return InfoBox::instance();
         }},
        {"quit dialog",
         [](Window1Fixture& fx) {
             fx.open();
             return QuitDialogBox::instance();
         }},
        {"quit dialog after printing",
         [](Window1Fixture& fx) {
             fx.open();
             return QuitDialogBox2::instance();
         }},
    };
}

} // namespace tq::catalogue
