/*
 * Checks how a new indices sum gets into a Module1 slot, by feeding scripted draws to the driver
 * and comparing the text, code and counters it leaves behind. A data row lists the exact numbers
 * the random source hands out, so the order of the draws is part of what is pinned down.
 * ScriptedRandomSource serves the rows with a known end, while StuckRandomSource serves the cases
 * where a loop could go on for ever. Later tests call the single draw functions for their bounded
 * redraws, and drawPracticeSum, which gets the sign rule from a topic instead of from NveIndices.
 */
#include "generators/indices/getsumsindices.h"
#include "generators/practicesums.h"
#include "generators/indices/indexsumrules.h"
#include "generators/indices/l8case3negsums.h"
#include "generators/indices/l8case3sums.h"
#include "generators/indices/l8case4sums.h"
#include "generators/indices/l8case5sums.h"
#include "generators/indices/l8case6sums.h"
#include "generators/indexsumreader.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using namespace tq;

namespace {

// Character code of the letter a. Generators draw their letter as a number from 97 to 122, so this
// marks the letter draw in a script.
constexpr int a = 97;

// Replays a fixed start, then gives the low or the high bound of every later draw for
// ever: the source that would hang a "draw again until" step without a bound.
class StuckRandomSource final : public RandomSource {
public:
    // Low suits loops that wait for a larger value, High those that wait for a smaller one; the
    // wrong choice would satisfy the loop at once and prove nothing.
    enum class Then { Low, High };
    StuckRandomSource(QList<int> start, Then then) : m_start(std::move(start)), m_then(then) {}
    // The start values go out as they are, without a look at low and high, so a row must list
    // values that fit the bounds asked for at that point.
    int inRange(int low, int high) override {
        // Counts the start values too, so a test comparing this number has to include them.
        ++draws;
        if (m_next < m_start.size())
            return m_start[m_next++];
        // Depends on the bounds of the current call, so one stuck source can give 97 for a letter
        // and 1 for an index.
        return m_then == Then::Low ? low : high;
    }
    // Not counted in draws, which tracks integer draws only.
    double rnd() override { return 0.0; }
    int draws = 0;

private:
    QList<int> m_start;
    // Index of the next start value; it stops at the size of the list, which is what switches
    // inRange over to the bounds.
    qsizetype m_next = 0;
    Then m_then;
};

// A new module for each data row, so that slots, Flag and NQ set by one row cannot influence the
// next.
std::unique_ptr<Module1> freshModule() { return std::make_unique<Module1>(); }

} // namespace

// The index driver: which generator each level and kind draw calls, the award base, the
// redraw of a repeated question, and a driver that always returns.
class TestIndicesDriver : public QObject {
    Q_OBJECT

private slots:
    // Qt's test mode moves the standard writable locations away from the user's own settings and
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The draws column is the whole conversation with the random source: first what the driver
    // draws, then what the chosen generator draws. A generator picked wrongly would ask for other
    // bounds or another number of draws, and fail even where the texts look alike.
    void routesByLevelAndKind_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("nq");
        // The division sign as the generators write it, with a blank on both sides.
        const QString div = QStringLiteral(" \u00F7 ");
        // Level 1 and 2: the driver draws nothing of its own.
        QTest::newRow("level 1") << 1 << false << QList<int>{a, 0, 4, 3, 5, 0} << "a^4 x a^3" << 201
                                 << 12;
        // The draws 5 and 1 make the inner index -5, since 1 is the negative side of this coin;
        // the final 2 leaves the outer power 3 positive.
        QTest::newRow("level 2") << 2 << true << QList<int>{a, 0, 5, 1, 3, 2, 0, 2} << "(a^-5)^3"
                                 << 305 << 15;
        // Level 3: the kind draw, and the coin for kinds 4 to 11 with negative indices only.
        QTest::newRow("level 3, k 1 is level 1") << 3 << false << QList<int>{1, a, 0, 4, 3, 5, 0}
                                                 << "a^4 x a^3" << 201 << 15;
        // Kind 3 goes to the level 2 generator, so the rest of the script is a plain level 2 sum.
        // NQ is 15 because it follows the level and not the generator; the same kind of sum as
        // level 1 above gives 15 here and 12 there.
        QTest::newRow("level 3, k 3 is level 2") << 3 << false << QList<int>{3, a, 0, 5, 3, 2, 0}
                                                 << "(a^5)^3" << 205 << 15;
        QTest::newRow("level 3, k 11 positive, no coin")
            << 3 << false << QList<int>{11, a, 0, 4, 3, 4, 2, 2, 3, 2, 0}
            << "3(2a^4)^3 x 2(a^4)^2" << 208 << 15;
        // The leading 4 is the kind and the 2 after it the driver's coin, which keeps the ordinary
        // bracket generator. Its own coins also come up 2, so no index is negative and the code
        // stays 208 although negative indices are allowed.
        QTest::newRow("level 3, k 4 negative, coin 2")
            << 3 << true << QList<int>{4, 2, a, 0, 4, 2, 3, 4, 2, 2, 2, 3, 2, 0}
            << "3(2a^4)^3 x 2(a^4)^2" << 208 << 15;
        // The same kind with coin 1 goes to the generator for negative powers, whose codes lie in
        // another range (315). The letter draw 102 is f.
        QTest::newRow("level 3, k 4 negative, coin 1")
            << 3 << true << QList<int>{4, 1, 102, 6, 5, 2, 8, 2, 7, 2, 5, 1, 5, 3, 1}
            << "15(5f^5)^-2" + div + "3(5f^8)^-1" << 315 << 15;
        QTest::newRow("level 3, k 12") << 3 << false << QList<int>{12, a, 0, 2, 3, 3, 2, 2, 3, 2, 2, 2}
                                       << "3(2a^2)^3 x 2(a^3)^2 x 3(a^2)^2" << 209 << 15;
        QTest::newRow("level 3, k 19") << 3 << false
                                       << QList<int>{19, a, 2, 3, 2, 2, 0, 2, 0, 1, 3, 2, 3, 2}
                                       << "3(2a^3b^2)^2 x 2(a^2c^1)^3" << 210 << 15;
        QTest::newRow("level 3, k 20 positive")
            << 3 << false << QList<int>{20, 112, 0, 2, 0, 4, 0, 3, 1, 3, 5} << "3p^2r^4 x 5q^3r^1"
            << 211 << 15;
        // The last kind, 25, with negative indices on. No coin follows the kind draw: the next
        // number is already the letter.
        QTest::newRow("level 3, k 25 negative")
            << 3 << true
            << QList<int>{25, a, 1, 2, 1, 2, 1, 2, 1, 2, 5, 0, 2, 0, 2, 0, 2, 0, 2, 0, 3, 5}
            << "3a^1b^1c^1 x 5a^1b^-5" << 311 << 15;
    }
    void routesByLevelAndKind() {
        QFETCH(int, level);
        QFETCH(bool, negative);
        QFETCH(QList<int>, draws);
        QFETCH(QString, question);
        QFETCH(int, code);
        QFETCH(int, nq);
        // Flag starts at 1 so that the check for 0 at the end proves the driver cleared it. With N
        // at 1 there is no earlier sum to compare with, so one pass must be enough.
        auto m = freshModule();
        m->Level = level;
        m->NveIndices = negative ? 1 : 0;
        m->N = 1;
        m->Flag = 1;
        ScriptedRandomSource script(draws);
        bool fresh = false;
        {
            Random r(script);
            fresh = GetSumsIndices(*m, r);
        }
        // Faults come first because a draw outside its bounds explains a wrong question better
        // than the text comparison would.
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        QVERIFY(fresh);
        QCOMPARE(m->slot(1).Q, question);
        // Q1 must hold the same text as Q after a successful draw.
        QCOMPARE(m->slot(1).Q1, question);
        QCOMPARE(m->w, code);
        QCOMPARE(m->NQ, nq);
        QCOMPARE(m->Flag, 0);
    }

    void level3TableShares() {
        // Counts over the 25 kind draws (and both coins): positive 1:2:8:4:4:6, the
        // negative-only generators never without negative indices and L8Case6Sums never
        // with them, kinds 4 to 11 split evenly by the coin.
        QMap<IndexGenerator, int> positive, negative;
        // 25 kinds times 2 coins make 50 calls per sign rule, so each kind counts twice where the
        // coin has no influence: one kind gives 2, and the six kinds from 20 to 25 give 12.
        for (int k = 1; k <= 25; ++k) {
            for (int j = 1; j <= 2; ++j) {
                ++positive[Level3IndexGenerator(k, j, false)];
                ++negative[Level3IndexGenerator(k, j, true)];
            }
        }
        QCOMPARE(positive.value(IndexGenerator::L8Case1Sums), 2);
        QCOMPARE(positive.value(IndexGenerator::L8Case2Sums), 4);
        QCOMPARE(positive.value(IndexGenerator::L8Case3Sums), 16);
        QCOMPARE(positive.value(IndexGenerator::L8Case4Sums), 8);
        QCOMPARE(positive.value(IndexGenerator::L8Case5Sums), 8);
        QCOMPARE(positive.value(IndexGenerator::L8Case6Sums), 12);
        // value() returns 0 for a key that was never counted, so a generator that is not used
        // needs no entry in the map.
        QCOMPARE(positive.value(IndexGenerator::L8Case3NegSums), 0);
        QCOMPARE(positive.value(IndexGenerator::L8Case6NegSums), 0);
        // Kinds 4 to 11 are eight kinds with two coins, 16 calls, of which 8 go each way.
        QCOMPARE(negative.value(IndexGenerator::L8Case3Sums), 8);
        QCOMPARE(negative.value(IndexGenerator::L8Case3NegSums), 8);
        QCOMPARE(negative.value(IndexGenerator::L8Case6Sums), 0);
        QCOMPARE(negative.value(IndexGenerator::L8Case6NegSums), 12);
    }

    void repeatedQuestionIsDrawnAgain_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("nq");
        // The first six draws spell a^4 x a^3, which slots 2 and 3 already hold. The next six
        // differ only in the second index, 2 instead of 3, and are accepted.
        QTest::newRow("level 1") << 1 << QList<int>{a, 0, 4, 3, 5, 0, a, 0, 4, 2, 5, 0}
                                 << "a^4 x a^2" << 12;
        // At level 3 the kind is drawn again, so the new sum comes from another generator.
        QTest::newRow("level 3, new kind") << 3 << QList<int>{1, a, 0, 4, 3, 5, 0, 2, a, 0, 5, 3, 2, 0}
                                           << "(a^5)^3" << 15;
    }
    void repeatedQuestionIsDrawnAgain() {
        QFETCH(int, level);
        QFETCH(QList<int>, draws);
        QFETCH(QString, question);
        QFETCH(int, nq);
        auto m = freshModule();
        m->slot(1).Q = QStringLiteral("a^7 x a^1");
        // The match sits behind a slot that differs, so a search that looked at the first sum
        // alone would accept the repeat and leave draws in the script.
        m->slot(2).Q = QStringLiteral("a^4 x a^3"); // sum 2 repeats, sum 1 does not
        m->slot(3).Q = QStringLiteral("a^4 x a^3");
        m->N = 4;
        m->Level = level;
        ScriptedRandomSource script(draws);
        {
            Random r(script);
            QVERIFY(GetSumsIndices(*m, r));
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(m->slot(4).Q, question);
        QCOMPARE(m->slot(4).Q1, question);
        QCOMPARE(m->Flag, 0);
        QCOMPARE(m->NQ, nq);
    }

    void firstSumIsComparedWithNothing() {
        auto m = freshModule();
        // If slot 0 were compared, this sum would count as a repeat and the driver would ask for
        // more draws than the six in the script.
        m->slot(0).Q = QStringLiteral("a^4 x a^3"); // the undo buffer takes no part
        m->N = 1;
        m->Level = 1;
        ScriptedRandomSource script({a, 0, 4, 3, 5, 0});
        {
            Random r(script);
            QVERIFY(GetSumsIndices(*m, r));
        }
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(m->slot(1).Q, QStringLiteral("a^4 x a^3"));
    }

    // With no generator for the level the question stays as it was, and drawing until
    // it differs from the earlier ones would never end: an unknown level returns at once.
    void levelOutsideOneToThreeReturns_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("n");
        // The level rows use N = 2 with equal texts in slots 1 and 2. An unknown level writes
        // nothing, so the comparison would find a repeat on each pass.
        QTest::newRow("no level chosen") << 0 << 2;
        QTest::newRow("level 4") << 4 << 2;
        QTest::newRow("negative level") << -1 << 2;
        // Level 1 is valid in the last two rows; only the sum number lies outside the slots that
        // may be filled, with 0 just below them and 201 above.
        QTest::newRow("sum number 0") << 1 << 0;
        QTest::newRow("sum number 201") << 1 << 201;
    }
    void levelOutsideOneToThreeReturns() {
        QFETCH(int, level);
        QFETCH(int, n);
        auto m = freshModule();
        m->Level = level;
        m->N = n;
        // 99 and 7 are marks that no row expects from a generator, so any write to NQ or w shows.
        m->NQ = 99;
        m->w = 7;
        m->slot(1).Q = QStringLiteral("a^4 x a^3");
        m->slot(2).Q = QStringLiteral("a^4 x a^3");
        ScriptedRandomSource script; // any draw would be a fault
        {
            Random r(script);
            QVERIFY(!GetSumsIndices(*m, r));
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(m->NQ, 99);
        QCOMPARE(m->w, 7);
        QCOMPARE(m->Flag, 0);
        QCOMPARE(m->slot(2).Q, QStringLiteral("a^4 x a^3"));
        QVERIFY(m->slot(2).Q1.isEmpty());
    }

    // A session that has run out of new questions (here: a source that always gives the
    // same sum) ends after the allowed number of draws instead of hanging the window.
    void runOutOfNewQuestionsEndsTheDraw() {
        auto m = freshModule();
        m->slot(1).Q = QStringLiteral("a^1 x a^1");
        m->N = 2;
        m->Level = 1;
        // Always low means letter 97, then 0, then the indices 1, 1 and 1, then 0: six draws that
        // spell a^1 x a^1, the text in slot 1.
        StuckRandomSource stuck({}, StuckRandomSource::Then::Low);
        {
            Random r(stuck);
            QVERIFY(!GetSumsIndices(*m, r, 5));
        }
        QCOMPARE(stuck.draws, 5 * 6); // five passes of six draws each
        // When the passes run out, the last refused sum stays in the slot, in Q and Q1 alike; only
        // the return value tells the caller that it is a repeat.
        QCOMPARE(m->slot(2).Q, QStringLiteral("a^1 x a^1"));
        QCOMPARE(m->slot(2).Q1, m->slot(2).Q);
        QCOMPARE(m->Flag, 0);
    }

    // Every "draw again until" step ends: after kMaxRedraws refused draws it takes the
    // smallest value that fits, and the sum is still right.
    void redrawLoopsAreBounded_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("piece");
        // The divisor is (a^5)^4 = a^20 and the dividend's power is 2, so its inner index must
        // exceed 10. The stuck source never offers that, and the fallback takes 11, giving a^22.
        QTest::newRow("bracket quotient dividend") << 3 << QList<int>{a, 6, 5, 4, 2} << false
                                                   << "(a^11)^2";
        QTest::newRow("one-letter chain dividend") << 4 << QList<int>{a, 5, 5, 4, 2} << false
                                                   << "(a^11)^2";
        QTest::newRow("three-letter quotient dividend") << 5 << QList<int>{a, 5, 5, 4, 2} << false
                                                        << "a^11";
        // The source is stuck high because the divisor index of b has to stay within the
        // dividend's b^1. Refusing 15 again and again ends in the smallest value.
        QTest::newRow("term chain divisor index") << 6 << QList<int>{a, 5, 1, 15, 1, 0} << true
                                                  << "a^15b^1";
        QTest::newRow("negative quotient front coefficient")
            << 7 << QList<int>{a, 6, 2, 2, 2, 2, 0, 2, 2, 2, 2, 1} << false << "2(2a^2)^2";
    }
    void redrawLoopsAreBounded() {
        QFETCH(int, generator);
        QFETCH(QList<int>, start);
        QFETCH(bool, high);
        QFETCH(QString, piece);
        StuckRandomSource stuck(start, high ? StuckRandomSource::Then::High
                                            : StuckRandomSource::Then::Low);
        IndexSum sum;
        {
            Random r(stuck);
            // The numbers are only labels of the data rows; 7 reaches the default branch.
            switch (generator) {
            case 3: sum = DrawL8Case3Sum(r, false); break;
            case 4: sum = DrawL8Case4Sum(r, false); break;
            case 5: sum = DrawL8Case5Sum(r, false); break;
            case 6: sum = DrawL8Case6Sum(r); break;
            default: sum = DrawL8Case3NegSum(r); break;
            }
        }
        // Proves that the row really went into the redraw loop; otherwise a generator that
        // accepted the first value would pass without touching the fallback.
        QVERIFY(stuck.draws >= kMaxRedraws);
        QVERIFY2(sum.question.contains(piece), qPrintable(sum.question));
        QString why;
        // Works the answer out again from the printed question, so the fallback value must have
        // reached both the text and the answer. The reason text explains a question that cannot be
        // read.
        const auto value = indexreader::readQuestion(sum.question, &why);
        QVERIFY2(value, qPrintable(sum.question + ": " + why));
        QCOMPARE(sum.answer, indexreader::spell(*value));
    }

    void redrawUntilTakesTheFirstFit() {
        ScriptedRandomSource script({7, 9, 4, 3});
        {
            Random r(script);
            // 7 and 9 are refused and 4 is taken at once, so the 3 stays in the script.
            QCOMPARE(RedrawUntil(r, 0, 12, [](int v) { return v < 5; }), 4);
        }
        QCOMPARE(script.remaining(), 1);
    }

    // The practice driver takes the sign rule from the topic it is given, whatever the
    // state module held before, and hands the one accepted answer to the checker.
    void practiceDriverFollowsTheTopic_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("staleNveIndices");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::newRow("positive topic, stale 1") << int(Topic::IndicesPositive) << 1
                                                 << QList<int>{a, 0, 4, 3, 5, 0} << "a^4 x a^3"
                                                 << "a^7";
        // The draws are 4 with coin 1 (positive), 4 with coin 2 (negative), then 7 with its coin
        // and the last choice. Had the old value 0 been kept, no coins would be drawn, and three
        // numbers would be left over.
        QTest::newRow("negative topic, stale 0") << int(Topic::IndicesNegative) << 0
                                                 << QList<int>{a, 0, 4, 1, 4, 2, 7, 1, 2}
                                                 << "a^4 x a^-4" << "1";
    }
    void practiceDriverFollowsTheTopic() {
        QFETCH(int, topic);
        QFETCH(int, staleNveIndices);
        QFETCH(QList<int>, draws);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        auto m = freshModule();
        m->Level = 1;
        m->N = 1;
        m->NveIndices = staleNveIndices;
        ScriptedRandomSource script(draws);
        {
            Random r(script);
            QVERIFY(drawPracticeSum(*m, r, Topic(topic), PracticeOptions{}));
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(m->slot(1).Q1, question);
        // Comparing with a list of one element also rules out a second accepted spelling.
        QCOMPARE(practiceAnswers(*m, Topic(topic)), QStringList{answer});
    }

    void practiceDriverEmptiesTheSlotWhenNoNewSumTurnsUp() {
        auto m = freshModule();
        m->slot(1).Q = QStringLiteral("a^1 x a^1");
        m->N = 2;
        m->Level = 1;
        PracticeOptions options;
        // A small limit keeps the run short; the source repeats the sum of slot 1 on each pass.
        options.maxDraws = 3;
        StuckRandomSource stuck({}, StuckRandomSource::Then::Low);
        {
            Random r(stuck);
            QVERIFY(!drawPracticeSum(*m, r, Topic::IndicesPositive, options));
        }
        // Unlike GetSumsIndices alone, which leaves the refused sum in place, this driver clears
        // question and answer and sets Flag to 1, so a repeat cannot be shown by mistake.
        QVERIFY(m->slot(2).Q.isEmpty());
        QVERIFY(m->slot(2).Q1.isEmpty());
        QVERIFY(m->slot(2).An1.isEmpty());
        QCOMPARE(m->Flag, 1);
    }
};

// Runs with a core application only, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestIndicesDriver)
#include "tst_indicesdriver.moc"
