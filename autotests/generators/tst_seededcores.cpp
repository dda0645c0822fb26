/*
 * Checks that sum generators are pure functions of the random source passed to them. Two
 * table-driven tests do this: one runs a single draw per seed, the other a session of five sums
 * through a driver that fills slots of a Module1. Both flatten the result to text, so that
 * equality of two draws is a plain string comparison. While they run, a scripted source stands in
 * for the program's own, and the tests end by checking that nobody asked it for a number.
 */
#include "generators/case1sums.h"
#include "generators/case2sums.h"
#include "generators/case3sums.h"
#include "generators/getsums2.h"
#include "generators/getsums910.h"
#include "generators/indices/getsums8.h"
#include "generators/indices/l8case1sums.h"
#include "generators/indices/l8case2sums.h"
#include "generators/indices/l8case3negsums.h"
#include "generators/indices/l8case3sums.h"
#include "generators/indices/l8case4sums.h"
#include "generators/indices/l8case5sums.h"
#include "generators/indices/l8case6negsums.h"
#include "generators/indices/l8case6sums.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
#include "generators/practicesums.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "support/recordinggraphicsbackend.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedrandomsource.h"
#include "state/module1.h"
#include "state/topic.h"

#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

using namespace tq;

namespace {

// A core drawn once from `r`, written out as one line: every field a store would keep.
using Core = std::function<QString(Random&)>;

// Empty fields keep their place between the separators, so a value that moves from one field to
// another changes the text: question "a", answers "b" and "", code 2 give "a | b |  | 2".
QString line(const ExpressionSum& s) {
    return QStringList{s.question, s.answer1, s.answer2, QString::number(s.code)}.join(" | ");
}

QString line(const FractionSum& s) {
    QStringList fields{s.Q,   s.Q1,  s.As1, s.As2,   s.Cs1,   s.Cs2, s.Af1,
                       s.Af2, s.Cf1, s.Cf2, s.Ans11, s.Ans22, s.tq1};
    // An is counted from 1, so the loop runs from 1 to 8 inclusive.
    for (int k = 1; k <= 8; ++k)
        fields << s.An(k);
    fields << QString::number(s.code);
    return fields.join(" | ");
}

QString line(const IndexSum& s) {
    return QStringList{s.question, s.answer, QString::number(s.code)}.join(" | ");
}

// Turns a generator returning any of the three sum types into a Core: the type that draw returns
// picks the overload of line. A new sum type needs its own overload, declared above this template.
// The callable is copied into the closure, so temporaries may be passed.
template <typename Draw>
Core core(Draw draw) {
    return [draw](Random& r) { return line(draw(r)); };
}

// The slot a driver filled, as one line.
QString slotLine(const Module1& m) {
    // Reads the slot that N points to, so N must still be the number of the sum just drawn. Ans1,
    // Ans2 and w are taken from the module itself, not from the slot.
    const SumSlot& s = m.slot(m.N);
    QStringList fields{s.Q, s.Q1, s.Ans10, s.Ans20, m.Ans1, m.Ans2, s.As1, s.Cs1, s.Af1, s.Cf1};
    for (int k = 1; k <= 8; ++k)
        fields << s.An(k);
    fields << QString::number(m.w);
    return fields.join(" | ");
}

Graphics& fixedWidths() {
    // Built on first use and kept until the program ends, so callers may hold its address. The
    // metrics are set before the backend is wrapped, and every driver row measures with the same
    // ones.
    static Graphics g = [] {
        auto backend = std::make_shared<RecordingGraphicsBackend>();
        backend->setFixedMetrics(7);
        return Graphics(backend);
    }();
    return g;
}

// Five sums in a row of one driver, from slot 1, as one text.
using Driver = std::function<bool(Module1&, Random&)>;

// Source, Random and module are all new in each call, so two calls with one seed start from the
// same state. Within a call they are shared by the five sums: the third sum depends on what the
// first two drew and left in the module.
QString session(const Driver& drive, int level, quint32 seed) {
    SeededRandomSource source(seed);
    Random r(source);
    auto m = std::make_unique<Module1>();
    m->Level = level;
    QStringList lines;
    for (int n = 1; n <= 5; ++n) {
        m->N = n;
        m->slot(n).Qn = n;
        // A failed draw ends the session with a text such as "no sum at 3". The caller looks for
        // that "no sum" prefix, so the wording here and there must change together.
        if (!drive(*m, r))
            return QStringLiteral("no sum at %1").arg(n);
        lines << slotLine(*m);
    }
    return lines.join('\n');
}

} // namespace

// Needed before Core and Driver can be test columns. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace and ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(Core)
Q_DECLARE_METATYPE(Driver)

// Every generator draws only from the Random it is handed: the same seed gives the same
// sum, another seed (mostly) another one, and the program's own source is never asked.
class TestSeededCores : public QObject {
    Q_OBJECT

private slots:
    // Sends QStandardPaths to test locations, away from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void coreRepeatsItsSeedAlone_data() {
        QTest::addColumn<Core>("draw");
        QTest::newRow("expressions level 1") << core([](Random& r) {
            return DrawCASE1Sum(r, false, 25, 85.0);
        });
        QTest::newRow("expressions level 1, easy") << core([](Random& r) {
            return DrawCASE1Sum(r, true, 1, 0.0);
        });
        QTest::newRow("expressions level 2") << core([](Random& r) {
            return DrawCASE2Sum(r, false, 25, 85.0);
        });
        QTest::newRow("expressions level 3") << core([](Random& r) {
            return DrawCASE3Sum(r, false, 25, 85.0);
        });
        QTest::newRow("paper expressions level 1") << core([](Random& r) {
            return DrawL2CASE1Sum(r, false);
        });
        QTest::newRow("paper expressions level 2") << core([](Random& r) {
            return DrawL2CASE2Sum(r, false);
        });
        QTest::newRow("paper expressions level 3") << core([](Random& r) {
            return DrawL2CASE3Sum(r, false);
        });
        // These generators take nothing but the Random, so their address is enough; the ones with
        // further arguments are wrapped in lambdas that fix them.
        QTest::newRow("fractions 1.1") << core(&DrawLevel1Sum1);
        QTest::newRow("fractions 1.2") << core(&DrawLevel1Sum2);
        QTest::newRow("fractions 1.3") << core(&DrawLevel1Sum3);
        QTest::newRow("fractions 2.1") << core(&DrawLevel2Sum1);
        QTest::newRow("fractions 2.2") << core(&DrawLevel2Sum2);
        QTest::newRow("fractions 2.3") << core(&DrawLevel2Sum3);
        QTest::newRow("fractions 2.4") << core(&DrawLevel2Sum4);
        QTest::newRow("fractions 2.5") << core(&DrawLevel2Sum5);
        for (bool negative : {false, true}) {
            const QByteArray topic = negative ? " with negatives" : " positive";
            // The flag is captured by value because the row runs long after this loop has ended.
            QTest::newRow("indices 1" + topic) << core([negative](Random& r) {
                return DrawL8Case1Sum(r, negative);
            });
            QTest::newRow("indices 2" + topic) << core([negative](Random& r) {
                return DrawL8Case2Sum(r, negative);
            });
            QTest::newRow("indices 3" + topic) << core([negative](Random& r) {
                return DrawL8Case3Sum(r, negative);
            });
            QTest::newRow("indices 4" + topic) << core([negative](Random& r) {
                return DrawL8Case4Sum(r, negative);
            });
            QTest::newRow("indices 5" + topic) << core([negative](Random& r) {
                return DrawL8Case5Sum(r, negative);
            });
        }
        QTest::newRow("indices 6") << core([](Random& r) { return DrawL8Case6Sum(r); });
        QTest::newRow("indices 3, negative powers") << core([](Random& r) {
            return DrawL8Case3NegSum(r);
        });
        QTest::newRow("indices 3, negative powers, paper") << core([](Random& r) {
            return DrawL8Case3NegSum(r, OuterPowerOne::SignOnly);
        });
        QTest::newRow("indices 6, negative powers") << core([](Random& r) {
            return DrawL8Case6NegSum(r);
        });
    }
    void coreRepeatsItsSeedAlone() {
        QFETCH(Core, draw);
        // Anything asked of the program's source would show here as a fault.
        ScriptedRandomSource untouched;
        ScopedRandomSource trap(untouched);
        QSet<QString> sums;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            SeededRandomSource first(seed), second(seed), other(seed + 1000);
            // Equal seeds in separate source objects, so b starts at the beginning and not where a
            // stopped. The third seed lies between 1001 and 1040 and never meets the tested 1 to
            // 40.
            Random a(first), b(second), c(other);
            // Interleaved with a draw from another source, which must not disturb it.
            const QString once = draw(a);
            // A generator that kept something between calls, in a static for instance, would carry
            // it from this draw into the next and fail the comparison.
            draw(c);
            const QString again = draw(b);
            QCOMPARE(again, once);
            sums.insert(once);
        }
        // Different seeds may happen on the same sum, so 11 distinct ones out of 40 are enough. A
        // generator that ignored its Random would give just one.
        QVERIFY2(sums.size() > 10, qPrintable(QStringLiteral("only %1 different sums")
                                                  .arg(sums.size())));
        QVERIFY(untouched.askedBounds().isEmpty());
        QVERIFY2(untouched.faults().isEmpty(), qPrintable(untouched.faults().join('\n')));
    }

    // The drivers the windows call, and the store functions they go through, likewise.
    void driverRepeatsItsSeedAlone_data() {
        QTest::addColumn<Driver>("drive");
        QTest::addColumn<int>("level");
        // Seven rows a level, four practice topics and three paper drivers, make 21 in all.
        for (int level = 1; level <= 3; ++level) {
            const QByteArray at = " level " + QByteArray::number(level);
            for (Topic topic : {Topic::Expressions, Topic::Fractions, Topic::IndicesPositive,
                                Topic::IndicesNegative}) {
                // Spelled out as a Driver because the type streamed into a row must be the
                // column's type, which a bare lambda is not. The options are made anew in each
                // call, while the measurer they point to outlives them.
                const Driver practice = [topic](Module1& m, Random& r) {
                    PracticeOptions options;
                    options.measurer = &fixedWidths();
                    return drawPracticeSum(m, r, topic, options);
                };
                QTest::newRow("practice topic " + QByteArray::number(int(topic)) + at)
                    << practice << level;
            }
            QTest::newRow("paper expressions" + at)
                << Driver([](Module1& m, Random& r) {
                       return DrawTestPaperExpressionSum(m, r, TestPaperExpressionOptions{});
                   })
                << level;
            QTest::newRow("paper fractions" + at) << Driver([](Module1& m, Random& r) {
                return GetSums910(m, fixedWidths(), r);
            }) << level;
            QTest::newRow("paper indices" + at) << Driver([](Module1& m, Random& r) {
                return GetSums8(m, r);
            }) << level;
        }
    }
    void driverRepeatsItsSeedAlone() {
        QFETCH(Driver, drive);
        QFETCH(int, level);
        ScriptedRandomSource untouched;
        ScopedRandomSource trap(untouched);
        QSet<QString> sessions;
        for (quint32 seed = 1; seed <= 6; ++seed) {
            const QString once = session(drive, level, seed);
            // Checked before the comparison, since two sessions failing at the same sum would give
            // equal texts and pass.
            QVERIFY2(!once.startsWith(QStringLiteral("no sum")), qPrintable(once));
            QCOMPARE(session(drive, level, seed), once);
            sessions.insert(once);
        }
        // Stricter than for single draws: all six seeds must give different sessions, as five sums
        // in a row are unlikely to coincide.
        QCOMPARE(sessions.size(), 6);
        QVERIFY(untouched.askedBounds().isEmpty());
        QVERIFY2(untouched.faults().isEmpty(), qPrintable(untouched.faults().join('\n')));
    }
};

// Starts a core application without a window system, so nothing here may rely on real fonts;
// drivers that measure text get fixedWidths.
QTEST_GUILESS_MAIN(TestSeededCores)
#include "tst_seededcores.moc"
