#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The two whole-slot operations touch different field lists on purpose: a cleared slot
// keeps its marks (the deleted sum's marks are offered for the next sum), and a copy
// leaves the target's typed answer and practice fields alone.
class TestModule1 : public QObject {
    Q_OBJECT

private:
    static void fill(SumSlot& s, const QString& tag) {
        s.Q = tag + "Q";
        s.Q1 = tag + "Q1";
        s.sdist1 = tag + "sd";
        s.tq3 = tag + "tq3";
        s.xsign3 = "x";
        s.As1 = tag + "As1";
        s.An8 = tag + "An8";
        s.Ans20 = tag + "Ans20";
        s.dist3 = 7;
        s.dp1 = 3;
        s.A1d = 12.5;
        s.YA = tag + "YA";
        s.Marks = 2.5;
        s.MarksIndi = "[2.5]";
        s.Topic = 10;
        s.QOrder = 4;
        s.QHFactor = 9;
        s.Vr1 = "x";
        s.Qn = 3;
        s.RorW = "correct.";
        s.Indicator = " H";
        s.yd1 = tag + "yd1";
        s.Ap1dp = 11;
        s.YAp2dp = 12;
        s.Qp2dp = 13;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsEmpty() {
        initialiseModule1();
        Module1& m = module1();
        QCOMPARE(m.N, 0);
        QCOMPARE(m.MaxNo, 0);
        QCOMPARE(m.TQVerNo, 0);
        QCOMPARE(m.slot(0), SumSlot{});
        QCOMPARE(m.slot(Module1::StagingMaxSlot), SumSlot{});
        releaseModule1();
        QVERIFY(!module1Exists());
    }

    void slotBounds_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("valid");
        QTest::newRow("undo buffer 0") << 0 << true;
        QTest::newRow("last sum 200") << 200 << true;
        QTest::newRow("staging 201") << 201 << true;
        QTest::newRow("below 0") << -1 << false;
        QTest::newRow("past staging") << 202 << false;
    }
    void slotBounds() {
        QFETCH(int, slot);
        QFETCH(bool, valid);
        Module1 m;
        bool threw = false;
        try {
            m.slot(slot).Q = "x";
        } catch (const std::out_of_range&) {
            threw = true;
        }
        QCOMPARE(threw, !valid);
    }

    void clearKeepsMarksAndPracticeFields_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 0") << 0;
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 200") << 200;
    }
    void clearKeepsMarksAndPracticeFields() {
        QFETCH(int, slot);
        Module1 m;
        fill(m.slot(slot), "a");
        m.ActiveNr = 5;
        m.TextHasChanged = true;
        m.NumToClean = slot;
        m.ClearArrayN();
        const SumSlot& s = m.slot(slot);
        // emptied
        QCOMPARE(s.Q, QString());
        QCOMPARE(s.Q1, QString());
        QCOMPARE(s.sdist1, QString());
        QCOMPARE(s.tq3, QString());
        QCOMPARE(s.xsign3, QString());
        QCOMPARE(s.As1, QString());
        QCOMPARE(s.An8, QString());
        QCOMPARE(s.Ans20, QString());
        QCOMPARE(s.YA, QString());
        QCOMPARE(s.dist3, 0);
        QCOMPARE(s.dp1, 0);
        QCOMPARE(s.Topic, 0);
        QCOMPARE(s.Qp2dp, 0);
        QCOMPARE(s.A1d, 0.0);
        // kept
        QCOMPARE(s.Marks, 2.5);
        QCOMPARE(s.MarksIndi, QString("[2.5]"));
        QCOMPARE(s.QOrder, 4);
        QCOMPARE(s.QHFactor, 9);
        QCOMPARE(s.Vr1, QString("x"));
        QCOMPARE(s.Qn, 3);
        QCOMPARE(s.RorW, QString("correct."));
        QCOMPARE(s.Indicator, QString(" H"));
        QCOMPARE(s.yd1, QString("ayd1"));
        QCOMPARE(s.Ap1dp, 11);
        QCOMPARE(s.YAp2dp, 12);
        QCOMPARE(m.ActiveNr, 0);
        QCOMPARE(m.TextHasChanged, false);
    }

    void copyLeavesTargetAnswerAndPracticeFields() {
        Module1 m;
        fill(m.slot(3), "src");
        fill(m.slot(0), "dst");
        m.slot(3).Marks = 7;
        m.slot(3).MarksIndi = "[7]";
        m.slot(3).QOrder = 1;
        m.ActiveNr = 5;
        m.TextHasChanged = true;
        m.NrToSend = 3;
        m.NrToReceive = 0;
        m.DataReplace();
        const SumSlot& t = m.slot(0);
        QCOMPARE(t.Q, QString("srcQ"));
        QCOMPARE(t.As1, QString("srcAs1"));
        QCOMPARE(t.tq3, QString("srctq3"));
        QCOMPARE(t.An8, QString("srcAn8"));
        QCOMPARE(t.Marks, 7.0);
        QCOMPARE(t.MarksIndi, QString("[7]"));
        QCOMPARE(t.A1d, 12.5);
        QCOMPARE(t.YA, QString("dstYA"));    // not copied
        QCOMPARE(t.QOrder, 4);               // not copied
        QCOMPARE(t.yd1, QString("dstyd1"));  // practice-only: not copied
        QCOMPARE(m.ActiveNr, 5);             // copying changes nothing else
        QCOMPARE(m.TextHasChanged, true);
    }

    void copyOntoItselfChangesNothing() {
        Module1 m;
        fill(m.slot(2), "a");
        const SumSlot before = m.slot(2);
        m.NrToSend = m.NrToReceive = 2;
        m.DataReplace();
        QCOMPARE(m.slot(2), before);
    }

    // Deleting the last of three sums with marks 5, 5 and 7: the deleted sum goes to the
    // undo buffer, and its marks stay staged for the next sum to be added.
    void deleteLastSumStagesItsMarks() {
        Module1 m;
        const double marks[] = {5, 5, 7};
        for (int i = 1; i <= 3; ++i) {
            m.slot(i).Q = QString("sum %1").arg(i);
            m.slot(i).Marks = marks[i - 1];
            m.slot(i).MarksIndi = QString("[%1]").arg(marks[i - 1]);
        }
        m.N = 3;
        m.NrToReceive = 0;
        m.NrToSend = m.N;
        m.DataReplace();
        m.NumToClean = m.N;
        m.ClearArrayN();
        m.N -= 1;
        QCOMPARE(m.slot(0).Q, QString("sum 3"));
        QCOMPARE(m.slot(m.N + 1).Marks, 7.0);
        QCOMPARE(m.slot(m.N + 1).MarksIndi, QString("[7]"));
        QCOMPARE(m.slot(3).Q, QString());
        // undo
        m.N += 1;
        m.NrToReceive = m.N;
        m.NrToSend = 0;
        m.DataReplace();
        QCOMPARE(m.slot(3).Q, QString("sum 3"));
    }

    void resetEmptiesEverything() {
        Module1 m;
        m.N = 5;
        m.School = "Hill School";
        fill(m.slot(201), "z");
        m.reset();
        QCOMPARE(m.N, 0);
        QCOMPARE(m.School, QString());
        QCOMPARE(m.slot(201), SumSlot{});
    }
};

QTEST_GUILESS_MAIN(TestModule1)
#include "tst_module1.moc"
