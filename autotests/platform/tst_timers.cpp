#include "platform/controls.h"
#include "support/stateprobe.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "support/controlprobe.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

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
        log << QStringLiteral("stroke %1 after %2").arg(log.size() + 1).arg(StateProbe::Period(t));
        if (log.size() == 1)
            t.SetPeriod(15);
        if (log.size() == 3)
            t.SetMode(Timer::ModeOff);
    }
    void Once_Action() { log << QStringLiteral("once mode %1").arg(StateProbe::Mode(timer("Once"))); }
    void Clock_Action() { ++clockTicks; }
};

// Runs the event loop until a sentinel armed for `ms` has fired.  Timers fire in the order
// they fall due, so any timer due within `ms` that were still running would have fired
// by then: a stopped timer's silence is shown without a fixed sleep.
bool timersDueWithinHaveFired(int ms) {
    QObject context;
    bool fired = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 5000);
}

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

    void periodSetInsideActionIsTheNextWait() {
        Timer& t = TimerWindow::instance()->timer("Strokes");
        QVERIFY(!timerRunning(t)); // mode 0 in the table: nothing runs
        t.SetMode(Timer::ModeMultiple);
        QVERIFY(timerRunning(t));
        QTRY_COMPARE_WITH_TIMEOUT(TimerWindow::log.size(), 3, 5000);
        QCOMPARE(TimerWindow::log,
                 QStringList({"stroke 1 after 120", "stroke 2 after 15", "stroke 3 after 15"}));
        // Switched off inside its own Action: it stays off.
        QVERIFY(!timerRunning(t));
        QVERIFY(timersDueWithinHaveFired(3 * StateProbe::Period(t)));
        QCOMPARE(TimerWindow::log.size(), 3);
    }

    void singleModeFiresOnceAndTurnsOff() {
        Timer& t = TimerWindow::instance()->timer("Once");
        t.SetMode(Timer::ModeSingle);
        QTRY_COMPARE_WITH_TIMEOUT(TimerWindow::log.size(), 1, 5000);
        QCOMPARE(TimerWindow::log, QStringList({"once mode 0"}));
        QCOMPARE(StateProbe::Mode(t), Timer::ModeOff);
        QVERIFY(timersDueWithinHaveFired(3 * StateProbe::Period(t)));
        QCOMPARE(TimerWindow::log.size(), 1);
    }

    void timerRunsWhileItsWindowIsHiddenAndEndsWithIt() {
        TimerWindow* w = TimerWindow::instance();
        QVERIFY(!w->Visible());
        QTRY_VERIFY_WITH_TIMEOUT(TimerWindow::clockTicks >= 2, 5000);
        QPointer<Window> guard(w);
        w->Close();
        const int atClose = TimerWindow::clockTicks;
        QVERIFY(timersDueWithinHaveFired(3 * 20)); // three of the clock's periods
        QCOMPARE(TimerWindow::clockTicks, atClose);
        QVERIFY(!guard); // the event loop has deleted the closed window by now
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
