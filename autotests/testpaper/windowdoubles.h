#pragma once

// The doubles a test of the test window drives it with: its alerts recorded, its clock
// set by hand, its file dialogs scripted, the ends of its event loops (a quit) counted,
// and a folder of its own for the files it saves.

#include "state/fakefiledialogs.h"
#include "state/module1.h"
#include "support/fakeclock.h"
#include "support/loopendhook.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedfiledialogs.h"
#include "platform/windowregistry.h"

#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tq {

struct WindowDoubles {
    RecordingAlertSink alerts;
    FakeClock clock;
    FakeFileDialogs dialogs;
    QList<int> loopEnds;
    std::unique_ptr<QTemporaryDir> dir;

    // Swapped in for the whole suite.
    void install() {
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(alerts);
        m_clockScope = std::make_unique<ScopedClock>(clock);
        m_dialogScope = std::make_unique<ScopedFileDialogs>(dialogs);
        LoopEndHook::set([this](int code) { loopEnds << code; });
    }
    void remove() {
        WindowRegistry::discardAll();
        m_dialogScope.reset();
        m_clockScope.reset();
        m_alertScope.reset();
    }
    // Before each test: no window, a fresh store, nothing recorded or scripted, the clock
    // at 6000 s, an empty folder.
    void reset() {
        WindowRegistry::discardAll();
        module1() = Module1();
        loopEnds.clear();
        alerts.messages.clear();
        alerts.beeps = 0;
        dialogs = FakeFileDialogs();
        clock.setTicks(6000 * 60);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

private:
    std::unique_ptr<ScopedAlertSink> m_alertScope;
    std::unique_ptr<ScopedClock> m_clockScope;
    std::unique_ptr<ScopedFileDialogs> m_dialogScope;
};

} // namespace tq
