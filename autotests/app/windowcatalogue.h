#pragma once

// Every window the table builder builds, each opened in the states that show its texts.
// The tests that walk all windows (texts fit their boxes, disabled controls look
// disabled) take their rows from here: a new window joins them by one line below.

#include "help/aboutbox.h"
#include "support/stateprobe.h"
#include "help/mainhelp.h"
#include "lessons/pageengine.h"
#include "support/pagenames.h"
#include "lessons/pagewindow.h"
#include "platform/window.h"
#include "practice/infobox.h"
#include "practice/quitdialogbox.h"
#include "practice/quitdialogbox2.h"
#include "practice/tutorialpages.h"
#include "practice/window1.h"
#include "practice/window2.h"
#include "practice/window1support.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/partwindow.h"
#include "testpaper/printbeforeswitch.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"
#include "support/scopedrandomsource.h"

#include <functional>
#include <vector>

namespace tq::catalogue {

struct Entry {
    QString name;
    // Opens the window in its state; the fixture has been reset before.
    std::function<Window*(Window1Fixture&)> open;
    // A page sets raised indices as texts of their own over the lines they belong to.
    bool textsOverlayOnPurpose = false;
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

// The two-player window as "2 Players" opens it; when `marked`, after the sign-in and
// the start with Player 1's sum answered wrongly and Player 2's rightly, so that both
// questions, both typed answers, a correct answer, the status lines and the scores show.
inline Window* twoPlayers(Window1Fixture& fx, bool marked) {
    SeededRandomSource source(5151u);
    ScopedRandomSource scoped(source);
    Window1* w1 = fx.ready(QStringLiteral("Ann"), 0, 1);
    w1->textField("ClassField").SetText(QStringLiteral("4B"));
    w1->pushButton("PushButton1").Push();
    Window2* w = Window2::instance();
    if (!marked)
        return w;
    w->textField("NameField2").SetText(QStringLiteral("Bob"));
    w->pushButton("PushButton5").Push();
    w->pushButton("StartButton").Push();
    w->textField("Answer1").SetText(QStringLiteral("7x"));
    w->pushButton("OKButton1").Push();
    const int slot2 = StateProbe::side(*w, 2).currentSlot();
    w->textField("Answer2").SetText(module1().slot(slot2).An1);
    w->pushButton("OKButton2").Push();
    return w;
}

// The practice window at the highest score a session can reach: 200 sums, each right,
// 10 marks each.  The marking itself writes the score.
inline Window* practiceAtTheTopScore(Window1Fixture& fx) {
    SeededRandomSource source(6060u);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready(QStringLiteral("Ann"), 0, 1);
    fx.clickStart();
    module1().Score = 199;
    fx.answer(module1().Ans1);
    return w;
}

// The two-player window at its widest texts: the type of sums of `level` with easy sums
// as the hand-over writes it, and both scoreboards at a four-digit score (the two players
// share the session's 200 sums, so neither reaches the practice window's top score of
// 2000, which the boards are given all the same).
inline Window* twoPlayersWidest(Window1Fixture& fx, int level) {
    Window1* w1 = fx.ready(QStringLiteral("Ann"), 0, level);
    w1->checkBox("EasyCkBox").SetValue(true);
    w1->pushButton("PushButton1").Push();
    Window2* w = Window2::instance();
    w->staticText("ScoreText1").SetText(QStringLiteral("2000"));
    w->staticText("ScoreText2").SetText(QStringLiteral("2000"));
    return w;
}

// A window opened over the practice window.
template <class W>
Window* opened(Window1Fixture& fx) {
    fx.open();
    return W::instance();
}

// The test window set up for one of its three activities.
inline Window* testWindow(Window1Fixture& fx, ActivityMode activity) {
    fx.open();
    TestWindow* w = TestWindow::instance();
    w->setUp(activity);
    return w;
}

// Every lesson and revision page, as it opens.
inline void addPages(std::vector<Entry>& entries) {
    for (const QString& name : pageNames()) {
        entries.push_back({QStringLiteral("page ") + name, [name](Window1Fixture& fx) -> Window* {
                               fx.open();
                               TutorialPages::install();
                               return PageEngine::page(name);
                           },
                           true});
    }
}

inline std::vector<Entry> windows() {
    std::vector<Entry> entries{
        {"practice window, opened", [](Window1Fixture& fx) { return fx.open(); }},
        {"practice window, level chosen",
         [](Window1Fixture& fx) { return fx.ready(QStringLiteral("Ann"), 0, 1); }},
        {"practice window, expressions marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 0); }},
        {"practice window, fractions marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 1); }},
        {"practice window, indices marked",
         [](Window1Fixture& fx) { return practiceAfterAWrongAnswer(fx, 2); }},
        {"practice window, top score",
         [](Window1Fixture& fx) { return practiceAtTheTopScore(fx); }},
        {"Info window", &opened<InfoBox>},
        {"two-player window, opened",
         [](Window1Fixture& fx) { return twoPlayers(fx, false); }},
        {"two-player window, both players marked",
         [](Window1Fixture& fx) { return twoPlayers(fx, true); }},
        {"two-player window, level 1 easy, four-digit scores",
         [](Window1Fixture& fx) { return twoPlayersWidest(fx, 1); }},
        {"two-player window, level 2 easy, four-digit scores",
         [](Window1Fixture& fx) { return twoPlayersWidest(fx, 2); }},
        {"two-player window, level 3 easy, four-digit scores",
         [](Window1Fixture& fx) { return twoPlayersWidest(fx, 3); }},
        {"quit dialog", &opened<QuitDialogBox>},
        {"quit dialog after printing", &opened<QuitDialogBox2>},
        {"test window, preparing",
         [](Window1Fixture& fx) { return testWindow(fx, ActivityMode::PrepareTest); }},
        {"test window, sitting",
         [](Window1Fixture& fx) { return testWindow(fx, ActivityMode::SitTest); }},
        {"test window, checking",
         [](Window1Fixture& fx) { return testWindow(fx, ActivityMode::CheckAScripts); }},
        {"particulars window", &opened<PartWindow>},
        {"save prompt", &opened<QuitDialogBox3>},
        {"hand-up confirmation", &opened<ConfirmHandUp>},
        {"print-before-switching prompt", &opened<PrintBeforeSwitch>},
        {"program help", &opened<MainHelp>},
        {"about box", &opened<AboutBox>},
    };
    addPages(entries);
    return entries;
}

} // namespace tq::catalogue
