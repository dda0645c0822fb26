#pragma once

// What the revision page tests share: the controls a page shows, a click as the pupil
// gives it, and a sprite run stepped by the program's clock to its end.

#include "lessons/pageprobe.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "lessons/pagewindow.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "support/fakeclock.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

// The lesson page tests' reading of the controls a page shows.
using tq::testing::visibleControls;

// Clicks the button as the pupil would; false when it is not on show or not enabled.
inline bool clickShown(tq::PageWindow* p, const QString& button) {
    tq::PushButton& b = p->pushButton(button);
    if (!b.isShownInWindow() || !b.Enabled())
        return false;
    QTest::mouseClick(buttonOf(b), Qt::LeftButton);
    return true;
}

// Runs the surface's frames, each when the clock says it is due, until it stops (at
// most `limit`); how many ran.
inline int runToEnd(tq::FakeClock& clock, tq::SpriteSurface& s, int limit = 500) {
    int frames = 0;
    while (tq::StateProbe::isRunning(s) && frames < limit) {
        clock.setTicks(clock.ticks() + tq::StateProbe::FrameSpeed(s));
        if (!s.pump())
            break;
        ++frames;
    }
    return frames;
}
