#include "generators/fractiontestsupport.h"

#include "generators/fractionsum.h"
#include "generators/getsumsafractions.h"
#include "generators/practicesums.h"
#include "support/scriptedrandomsource.h"
#include "state/module1.h"
#include "typeset/storedtextwidths.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The fraction practice driver: which generators each level draws from, the redraw of a
// repeated question, and that a thrown-away draw leaves nothing of itself in the slot.
class TestFractionsDriver : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<RecordingGraphicsBackend> m_backend = fractest::MakeMeasuringBackend();
    Graphics m_canvas{m_backend};

    // Level1Sums1 draws: a/2 + a/3 (positive, one spelling) and 1/2a – 3/4a (negative,
    // two spellings and the sign marker).
    const QList<int> kPositiveSimple{97, 1, 1, 2, 1, 3, 1};
    const QList<int> kNegativeSimple{97, 2, 1, 2, 3, 4, 2};
    // Level1Sums3 draws: 2/(3x - 9) + 2/(9x - 6), with all eight spellings.
    const QList<int> kEightForms{120, 1, 3, 2, 9, 9, 2, 6, 0, 0};
    // Level2Sums1 draws (three letters a, b, c), kind 1.
    const QList<int> kProduct{97, 2, 3, 5, 8, 1};
    // Level2Sums4 draws: one letter, (3a - 5)/4 x (2a + 7)/(10 - 6a), negative answer.
    const QList<int> kOppositeSigns{97, 1, 3, 4, 5, 2, 2, 7, 1, 0};

    bool draw(Module1& m, const QList<int>& script, ScriptedRandomSource& source,
              int maxDraws = kMaxFractionDraws) {
        source.ranges(script);
        Random r(source);
        return GetSumsAFractions(m, m_canvas, r, maxDraws);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every value of the kind draw at every level, and the generator it calls (told by
    // the lesson page the sum sets).
    void levelChoosesGenerators_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QString>("kindBounds");
        QTest::addColumn<int>("nq");
        QTest::addColumn<int>("page");
        const QList<int> twoTermNumerators{120, 1, 1, 2, 1, 1, 3, 1, 1, 1};
        const QList<int> quotient{97, 2, 3, 8, 5, 1};
        const QList<int> twoTermFactor{97, 1, 1, 2, 3, 5, 4, 3, 6, 1, 0, 0};
        const QList<int> cancelling{97, 1, 5, 8, 3, 9, 3, 10, 7, 0, 0, 0, 2, 0};
        const QList<QPair<QList<int>, int>> kinds{
            {kPositiveSimple, 101}, {twoTermNumerators, 102}, {kEightForms, 103},
            {kProduct, 105},        {quotient, 106},          {twoTermFactor, 107},
            {kOppositeSigns, 109},  {cancelling, 111}};
        for (int draw = 1; draw <= 3; ++draw)
            QTest::addRow("level 1, draw %d", draw)
                << 1 << (QList<int>{draw} + kinds[draw - 1].first) << "1..3" << 12
                << kinds[draw - 1].second;
        for (int draw = 1; draw <= 5; ++draw)
            QTest::addRow("level 2, draw %d", draw)
                << 2 << (QList<int>{draw} + kinds[draw + 2].first) << "1..5" << 15
                << kinds[draw + 2].second;
        // Miscellaneous: the third adding kind, the third and the fifth multiplying kinds
        // take two draws each.
        const int level3Kind[11] = {0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 7};
        for (int draw = 1; draw <= 11; ++draw)
            QTest::addRow("level 3, draw %d", draw)
                << 3 << (QList<int>{draw} + kinds[level3Kind[draw - 1]].first) << "1..11" << 12
                << kinds[level3Kind[draw - 1]].second;
    }
    void levelChoosesGenerators() {
        QFETCH(int, level);
        QFETCH(QList<int>, script);
        QFETCH(QString, kindBounds);
        QFETCH(int, nq);
        QFETCH(int, page);
        Module1 m;
        m.Level = level;
        m.N = 1;
        ScriptedRandomSource source;
        QVERIFY(draw(m, script, source));
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(source.askedBounds().first(), kindBounds);
        QCOMPARE(m.NQ, nq);
        QCOMPARE(m.w, page);
        QCOMPARE(m.Flag, 0);
    }

    // A repeat is drawn again, and the draw that replaces it carries nothing of the
    // thrown-away one: no second spelling, no sign marker, no forms 3 to 8, no letters.
    // The stored measurer is shared with the expression display pieces, which leave it
    // italic: a fraction sum is padded the same whatever style its last user left.
    void paddingIgnoresTheMeasurersLastStyle_data() {
        QTest::addColumn<bool>("testPaper");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const bool paper : {false, true}) {
            const char* where = paper ? "test paper" : "practice";
            QTest::addRow("%s, after expression pieces", where)
                << paper << QStringLiteral("Times") << 10 << false << true;
            QTest::addRow("%s, after a practice question line", where)
                << paper << QStringLiteral("Times") << 16 << true << true;
            QTest::addRow("%s, after an upright answer", where)
                << paper << QStringLiteral("Helvetica") << 12 << false << false;
        }
    }
    void paddingIgnoresTheMeasurersLastStyle() {
        QFETCH(bool, testPaper);
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        FractionSum sum;
        sum.Q = QStringLiteral("\u00f7");
        sum.Q1 = QStringLiteral("3bc/7d\u00f73b/4");
        sum.As1 = sum.Af1 = QStringLiteral("3bc");
        sum.As2 = sum.Af2 = QStringLiteral("7d");
        sum.Cs1 = sum.Cf1 = QStringLiteral("3b");
        sum.Cs2 = sum.Cf2 = QStringLiteral("4");
        sum.Ans11 = QStringLiteral("4c");
        sum.Ans22 = QStringLiteral("7d");
        sum.An1 = QStringLiteral("4c/7d");
        const FractionPaddingStyle style = testPaper
                                               ? FractionPaddingStyle::TestPaperHelveticaAnswer()
                                               : FractionPaddingStyle::Practice();
        Graphics& g = StoredTextWidths::measurer();

        g.Italic = false;
        SumSlot upright;
        StoreFractionSum(upright, sum, g, style);
        QCOMPARE(upright.Ans11, QStringLiteral(" 4c ")); // the case pads the answer

        g.TextFont = font;
        g.TextSize = size;
        g.Bold = bold;
        g.Italic = italic;
        SumSlot after;
        StoreFractionSum(after, sum, g, style);
        QCOMPARE(after, upright);
        QCOMPARE(g.Italic, false);
    }

    void redrawLeavesNothingBehind_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("repeat");
        QTest::addColumn<QList<int>>("replacement");
        QTest::newRow("negative then positive simple sum")
            << 1 << (QList<int>{1} + kNegativeSimple) << (QList<int>{1} + kNegativeSimple)
            << (QList<int>{1} + kPositiveSimple);
        QTest::newRow("eight forms then a simple sum")
            << 1 << (QList<int>{3} + kEightForms) << (QList<int>{3} + kEightForms)
            << (QList<int>{1} + kPositiveSimple);
        QTest::newRow("three letters then one letter")
            << 2 << (QList<int>{1} + kProduct) << (QList<int>{1} + kProduct)
            << (QList<int>{4, 98, 1, 3, 4, 5, 1, 2, 7, 0, 0});
    }
    void redrawLeavesNothingBehind() {
        QFETCH(int, level);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, repeat);
        QFETCH(QList<int>, replacement);

        Module1 m;
        m.Level = level;
        ScriptedRandomSource source;
        m.N = 1;
        QVERIFY(draw(m, first, source));

        // What the replacement writes when drawn into a fresh slot.
        Module1 fresh;
        fresh.Level = level;
        fresh.N = 1;
        ScriptedRandomSource freshSource;
        QVERIFY(draw(fresh, replacement, freshSource));

        m.N = 2;
        QVERIFY(draw(m, repeat + replacement, source));
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m.Flag, 0);
        QVERIFY(m.slot(2).Q1 != m.slot(1).Q1);
        QCOMPARE(m.slot(2), fresh.slot(1));
        const QStringList faults = fractest::SumFaults(m.slot(2), m.w, m_canvas);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void firstSumIsNeverCompared() {
        Module1 m;
        m.Level = 1;
        m.N = 1;
        // An earlier session's question in a later slot is no earlier sum of this one.
        m.slot(2).Q1 = QStringLiteral("a/2+a/3");
        ScriptedRandomSource source;
        QVERIFY(draw(m, QList<int>{1} + kPositiveSimple, source));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m.slot(1).Q1, QStringLiteral("a/2+a/3"));
    }

    void repeatIgnoresLetterCase() {
        Module1 m;
        m.Level = 1;
        m.slot(1).Q1 = QStringLiteral("A/2+A/3");
        m.N = 2;
        ScriptedRandomSource source;
        QVERIFY(draw(m, QList<int>{1} + kPositiveSimple + QList<int>{1} + kNegativeSimple, source));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(m.slot(2).Q1, QStringLiteral("1/2a\u20133/4a"));
    }

    // The practice driver of every topic hands fraction sums to this driver, on the
    // window's canvas when given one, and lists their accepted spellings in order.
    void practiceDriverDrawsFractions_data() {
        QTest::addColumn<bool>("withCanvas");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("on the question canvas, eight spellings")
            << true << (QList<int>{3} + kEightForms)
            << QStringList{"2(4x-5)/3(x-3)(3x-2)", "2(4x-5)/3(3x-2)(x-3)", "2(4x-5)/3(3-x)(2-3x)",
                           "2(4x-5)/3(2-3x)(3-x)", "2(5-4x)/3(3-x)(3x-2)", "2(5-4x)/3(3x-2)(3-x)",
                           "2(5-4x)/3(x-3)(2-3x)", "2(5-4x)/3(2-3x)(x-3)"};
        QTest::newRow("without a canvas, two spellings")
            << false << (QList<int>{1} + kNegativeSimple) << QStringList{"-/1/4a", "-1/4a"};
    }
    void practiceDriverDrawsFractions() {
        QFETCH(bool, withCanvas);
        QFETCH(QList<int>, script);
        QFETCH(QStringList, answers);
        Module1 m;
        m.Level = 1;
        m.N = 1;
        ScriptedRandomSource source(script);
        Random r(source);
        PracticeOptions options;
        if (withCanvas)
            options.measurer = &m_canvas;
        m_canvas.TextFont = QStringLiteral("System");
        QVERIFY(drawPracticeSum(m, r, Topic::Fractions, options));
        QCOMPARE(source.remaining(), 0);
        QCOMPARE(practiceAnswers(m, Topic::Fractions), answers);
        QCOMPARE(m_canvas.TextFont, withCanvas ? QStringLiteral("Helvetica") : QStringLiteral("System"));
        const QStringList faults = fractest::SumFaults(m.slot(1), m.w, m_canvas);
        if (withCanvas)
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // With no new question to be found the driver stops and says so, instead of drawing
    // for ever, and leaves no half-accepted sum in the slot.
    void givesUpAfterItsBound() {
        Module1 m;
        m.Level = 1;
        m.slot(1).Q1 = QStringLiteral("a/2+a/3");
        m.N = 2;
        ScriptedRandomSource source;
        const QList<int> one = QList<int>{1} + kPositiveSimple;
        QVERIFY(!draw(m, one + one + one, source, 3));
        QCOMPARE(source.remaining(), 0);
        QVERIFY(source.faults().isEmpty());
        QCOMPARE(m.Flag, 1);
        QVERIFY(m.slot(2).Q1.isEmpty());
        for (int k = 1; k <= 8; ++k)
            QVERIFY(m.slot(2).An(k).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFractionsDriver)
#include "tst_fractionsdriver.moc"
