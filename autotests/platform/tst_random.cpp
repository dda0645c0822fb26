#include "platform/clock.h"
#include "platform/randomsource.h"
#include "support/fakeclock.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedclock.h"
#include "support/scopedrandomsource.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// A Random draws from the source it is handed, so a worked example can be replayed draw
// for draw; the program's own source and clock can be swapped whole for tests that drive a
// window, and a sum's time can be set by hand.
class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Both bounds belong to the range, so equal bounds are allowed and leave one possible value.
    void realSourceStaysInBounds_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("dice") << 1 << 6;
        QTest::newRow("single value") << 4 << 4;
        QTest::newRow("signed") << -5 << 5;
        QTest::newRow("letters") << 97 << 122;
    }
    void realSourceStaysInBounds() {
        QFETCH(int, low);
        QFETCH(int, high);
        Random r(randomSource());
        QSet<int> seen;
        // 5000 draws keep the two checks after the loop from failing by bad luck: for the widest
        // range, 26 values, the chance of missing a given bound is (25/26)^5000, about 1 in 10^85.
        for (int i = 0; i < 5000; ++i) {
            const int v = r.InRange(low, high);
            QVERIFY2(v >= low && v <= high, qPrintable(QString::number(v)));
            seen.insert(v);
        }
        // both bounds are reachable
        QVERIFY(seen.contains(low));
        QVERIFY(seen.contains(high));
    }

    // 1.0 itself must not come up, since code that scales the value, such as int(v * 6), would
    // then step past its last case.
    void rndIsInHalfOpenUnit() {
        Random r(randomSource());
        for (int i = 0; i < 5000; ++i) {
            const double v = r.Rnd();
            QVERIFY(v >= 0.0 && v < 1.0);
        }
    }

    // Both kinds of draw share one queue, so they must be asked in the order scripted: 3, 0.25, 7.
    // Only InRange has bounds to note, hence two entries for three draws.
    void scriptedSourceReplaysInOrder() {
        ScriptedRandomSource script;
        script.range(3).rndValue(0.25).range(7);
        Random r(script);
        QCOMPARE(r.InRange(1, 5), 3);
        QCOMPARE(r.Rnd(), 0.25);
        QCOMPARE(r.InRange(1, 9), 7);
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.askedBounds(), QStringList({"1..5", "1..9"}));
    }

    void scriptedSourceReportsFaults_data() {
        QTest::addColumn<int>("scripted");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("fault");
        // 0 and 7 are the nearest values outside 1 to 6, so a check that is off by one is caught.
        QTest::newRow("below bounds") << 0 << 1 << 6 << "outside InRange(1, 6)";
        QTest::newRow("above bounds") << 7 << 1 << 6 << "outside InRange(1, 6)";
    }
    void scriptedSourceReportsFaults() {
        QFETCH(int, scripted);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, fault);
        ScriptedRandomSource script({scripted});
        Random(script).InRange(low, high);
        QCOMPARE(script.faults().size(), 1);
        QVERIFY(script.faults().first().contains(fault));
    }

    // An empty script still answers, with the low bound for InRange and 0.0 for Rnd, and notes one
    // fault for each.
    void scriptedSourceRunningOutIsAFault() {
        ScriptedRandomSource script;
        Random r(script);
        QCOMPARE(r.InRange(2, 5), 2);
        QCOMPARE(r.Rnd(), 0.0);
        QCOMPARE(script.faults().size(), 2);
    }

    // The next scripted value is meant for Rnd, so asking for InRange is a fault even though a
    // value is waiting.
    void kindMismatchIsAFault() {
        ScriptedRandomSource script;
        script.rndValue(0.5);
        Random(script).InRange(0, 1);
        QCOMPARE(script.faults().size(), 1);
    }

    void scopedSourceRestoresTheRealOne() {
        ScriptedRandomSource script({1});
        RandomSource* before = &randomSource();
        {
            ScopedRandomSource use(script);
            QCOMPARE(&randomSource(), static_cast<RandomSource*>(&script));
        }
        QCOMPARE(&randomSource(), before);
    }

    // Two Randoms over two sources draw each from its own, interleaved, and neither asks
    // the program's source.
    void eachRandomDrawsFromItsOwnSource() {
        // The empty script serves as a trap: a draw from the program's source would leave a bound
        // or a fault in it.
        ScriptedRandomSource untouched;
        ScopedRandomSource trap(untouched);
        ScriptedRandomSource first({1, 2}), second({8, 9});
        Random a(first), b(second);
        QCOMPARE(a.InRange(1, 9), 1);
        QCOMPARE(b.InRange(1, 9), 8);
        QCOMPARE(a.InRange(1, 9), 2);
        QCOMPARE(b.InRange(1, 9), 9);
        QCOMPARE(first.remaining() + second.remaining(), 0);
        QVERIFY(untouched.askedBounds().isEmpty());
        QVERIFY(untouched.faults().isEmpty());
    }

    void seededSourceRepeats() {
        SeededRandomSource a(42), b(42);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(a.inRange(1, 1000), b.inRange(1, 1000));
    }

    void ticksAreMonotonicAndNeverZero() {
        const qint64 t0 = Ticks();
        QVERIFY(t0 > 0);
        // A tick is a sixtieth of a second: the clock moves on well within the bound, and
        // never reads less than it did.
        bool backwards = false;
        // The condition is polled for up to five seconds, 300 ticks. A reading below the start is
        // remembered, because a later good one would otherwise hide it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const qint64 now = Ticks();
                backwards = backwards || now < t0;
                return now > t0;
            },
            5000));
        QVERIFY(!backwards);
    }

    void fakeClockDrivesTicksAndDate() {
        FakeClock fake;
        fake.setTicks(600);
        fake.setToday(QDate(2026, 3, 9));
        ScopedClock use(fake);
        QCOMPARE(Ticks(), qint64(600));
        // At 60 ticks a second, 2.5 seconds add 150 to the 600 set above.
        fake.advanceSeconds(2.5);
        QCOMPARE(Ticks(), qint64(750));
        QCOMPARE(Today(), QDate(2026, 3, 9));
        QVERIFY(!ShortDate(Today()).isEmpty());
    }
};

// No window is needed, only the core application and its event loop, which qWaitFor runs while it
// waits.
QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
