#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedrandomsource.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "testpaper/testwindow.h"
#include "support/documentbytes.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The test window's drivers of fraction and index sums, as the add button calls them: a
// paper of all three topics' sums, each written into the slot the button raised, no
// question twice across topics, and every saved field coming back from the document
// exactly as the drivers wrote it.
class TestTestWindowSums : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
    }
    void cleanupTestCase() { WindowRegistry::discardAll(); }
    void init() { module1() = Module1(); }

    void mixedPaperRoundTrips() {
        SeededRandomSource seeded(2024);
        ScopedRandomSource scoped(seeded);
        Module1& m = module1();
        TestWindow* w = TestWindow::instance();
        QSet<QString> questions;
        // The add button's part: raise N, set the topic and height, then call the driver.
        for (int n = 1; n <= 120; ++n) {
            m.N = n;
            m.Level = 1 + n % 3;
            const bool fraction = n % 2 == 0;
            m.slot(n).Topic = fraction ? 10 : 8;
            m.slot(n).QHeight1 = 22;
            m.NveIndices = n % 4 == 1 ? 1 : 0;
            QVERIFY(fraction ? w->GetSums910() : w->GetSums8());
            const SumSlot& s = m.slot(n);
            QCOMPARE(m.Flag, false);
            QCOMPARE(m.N, n);
            QVERIFY2(!questions.contains(s.Q1), qPrintable(s.Q1));
            questions.insert(s.Q1);
            QVERIFY(!s.Q1.isEmpty());
            QVERIFY(fraction ? !s.An1.isEmpty() : !s.Ans10.isEmpty());
            QCOMPARE(s.Topic, fraction ? 10 : 8);
            QCOMPARE(s.QHeight1, 22);
        }

        const TestPaperDocument paper = TestPaperDocument::FromPaper(m);
        const auto bytes = documentBytes(paper);
        QVERIFY(bytes.has_value());
        const TestPaperDocument::ReadResult read = readDocument(*bytes);
        QVERIFY2(readOk(read), qPrintable(read.detail));
        QCOMPARE(read.document.N(), 120);
        for (int n = 1; n <= 120; ++n) {
            const SumSlot& a = m.slot(n);
            const SumSlot& b = read.document.sums[n - 1];
            for (auto field : {&SumSlot::Q, &SumSlot::Q1, &SumSlot::tq1, &SumSlot::Af1,
                               &SumSlot::Af2, &SumSlot::Cf1, &SumSlot::Cf2, &SumSlot::Ans11,
                               &SumSlot::Ans22, &SumSlot::Ans10, &SumSlot::Ans20})
                QCOMPARE(b.*field, a.*field);
            for (int k = 1; k <= 8; ++k)
                QCOMPARE(b.An(k), a.An(k));
            QCOMPARE(b.dist1, a.dist1);
            QCOMPARE(b.dist2, a.dist2);
        }
    }

    // Before a type button is pressed the level draws nothing: the driver says so at
    // once instead of drawing for ever.
    void noLevelDrawsNothing() {
        Module1& m = module1();
        m.N = 1;
        m.Level = 0;
        QVERIFY(!TestWindow::instance()->GetSums8());
        QCOMPARE(m.Flag, false);
        QVERIFY(m.slot(1).Q.isEmpty());
    }
};

QTEST_MAIN(TestTestWindowSums)
#include "tst_testwindowsums.moc"
