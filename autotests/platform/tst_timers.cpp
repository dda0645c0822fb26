#include "platform/controls.h"
#include "support/stateprobe.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "support/controlprobe.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

// A page with the timers of a stroke animation: one that shortens its own period from
// inside Action and stops itself after a few strokes, a one-shot, and a clock that the
// window's close must end.
class TimerWindow : public Window {
public:
    static TimerWindow* instance() { return windowInstance<TimerWindow>(); }
    static inline QStringList log;
    static inline int clockTicks = 0;

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(200, 100).hidden();
        l.controls = {
            ctl::Timer("Strokes", 0, 120),
            ctl::Timer("Once", 0, 30),
            ctl::Timer("Clock", 2, 20),
        };
        l.bindings = {
            {"Strokes", "Action", &TimerWindow::Strokes_Action},
            {"Once", "Action", &TimerWindow::Once_Action},
            {"Clock", "Action", &TimerWindow::Clock_Action},
        };
        return l;
    }

private:
    void Strokes_Action() {
        Timer& t = timer("Strokes");
        log << QStringLiteral("stroke %1 after %2").arg(log.size() + 1).arg(timerPeriod(t));
        if (log.size() == 1)
            t.SetPeriod(15);
        if (log.size() == 3)
            t.SetMode(Timer::ModeOff);
    }
    void Once_Action() { log << QStringLiteral("once mode %1").arg(StateProbe::Mode(timer("Once"))); }
    void Clock_Action() { ++clockTicks; }
};

} // namespace

class TestTimers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        TimerWindow::log.clear();
        TimerWindow::clockTicks = 0;
    }

    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each wait is ended at once, as its Period running out ends it: the timers need no
    // time to pass.
    void periodSetInsideActionIsTheNextWait() {
        Timer& t = TimerWindow::instance()->timer("Strokes");
        QVERIFY(!timerRunning(t)); // mode 0 in the table: nothing runs
        t.SetMode(Timer::ModeMultiple);
        QVERIFY(timerRunning(t));
        QCOMPARE(timerPeriod(t), 120);
        for (int stroke = 1; stroke <= 3; ++stroke)
            QVERIFY2(fireTimer(t), qPrintable(QStringLiteral("stroke %1").arg(stroke)));
        QCOMPARE(TimerWindow::log,
                 QStringList({"stroke 1 after 120", "stroke 2 after 15", "stroke 3 after 15"}));
        // Switched off inside its own Action: it stays off.
        QVERIFY(!timerRunning(t));
        QVERIFY(!fireTimer(t));
        QCOMPARE(TimerWindow::log.size(), 3);
    }

    void singleModeFiresOnceAndTurnsOff() {
        Timer& t = TimerWindow::instance()->timer("Once");
        t.SetMode(Timer::ModeSingle);
        QCOMPARE(timerPeriod(t), 30);
        QVERIFY(fireTimer(t));
        QCOMPARE(TimerWindow::log, QStringList({"once mode 0"}));
        QCOMPARE(StateProbe::Mode(t), Timer::ModeOff);
        QVERIFY(!timerRunning(t));
        QVERIFY(!fireTimer(t));
        QCOMPARE(TimerWindow::log.size(), 1);
    }

    void timerRunsWhileItsWindowIsHiddenAndEndsWithIt() {
        TimerWindow* w = TimerWindow::instance();
        QVERIFY(!w->Visible());
        Timer& clock = w->timer("Clock");
        QVERIFY(fireTimer(clock));
        QVERIFY(fireTimer(clock));
        QCOMPARE(TimerWindow::clockTicks, 2);
        QPointer<Window> guard(w);
        w->Close();
        QVERIFY(!guard || !timerRunning(clock));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard); // the closed window is deleted
        QCOMPARE(TimerWindow::clockTicks, 2);
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
