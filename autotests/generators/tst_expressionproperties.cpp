/*
 * Runs whole practice sessions of expression sums through drawPracticeSum and checks each sum
 * against rules written out a second time here. sessions() fills a Module1 slot by slot from
 * seeded sources and passes it, with the working returned in ExpressionSum, to checkSum. There the
 * question and both answers are read back as polynomials, and the lesson page tells which level's
 * generator ran and so which ranges and kinds apply. Results gather in one Coverage per data row,
 * and the row ends by requiring that every kind and rung of its level turned up.
 */
#include "generators/expressionreader.h"
#include "generators/practicesums.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testshare.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace tq;
using tq::testing::ExpressionReader;
using tq::testing::Polynomial;

namespace {

// ---- what the sums of each level promise, written down apart from the generators ----

struct Range {
    int low, high;
    bool holds(int v) const { return v >= low && v <= high; }
};
struct Rung {
    Range e, f;
};

// Rung tables in the order tried; index 0 is the easy rung, the last the starting rung.
const Rung kLevel1Rungs[] = {{{2, 12}, {3, 15}},    {{150, 400}, {100, 250}},
                             {{80, 200}, {50, 180}}, {{50, 100}, {35, 70}},
                             {{50, 100}, {35, 70}},  {{2, 22}, {5, 30}}};
// Entries 3 and 4 are equal in all three tables; keeping them apart lets the coverage check tell
// which branch of rungIndex was reached.
const Rung kLevel2Rungs[] = {{{2, 9}, {2, 7}},  {{30, 100}, {7, 15}}, {{20, 70}, {5, 12}},
                             {{8, 28}, {5, 12}}, {{8, 28}, {5, 12}},   {{3, 10}, {5, 10}}};
const Rung kLevel3Rungs[] = {{{1, 10}, {2, 10}}, {{20, 50}, {5, 15}}, {{8, 35}, {5, 15}},
                             {{1, 25}, {5, 12}}, {{1, 25}, {5, 12}},  {{1, 13}, {2, 10}}};

// The first match wins, so scores above 80 must be tried before the looser limit of 50. Sum 25 at
// 90 per cent gives 2, at 60 it gives 4, and sum 15 at 60 gives 5. The limits are strict: sum 31
// at exactly 80 gives 4.
int rungIndex(bool easy, int n, double score) {
    if (easy)
        return 0;
    if (n > 30 && score > 80)
        return 1;
    if (n > 20 && score > 80)
        return 2;
    if (n > 10 && score > 80)
        return 3;
    if (n > 20 && score > 50)
        return 4;
    return 5;
}

// 0 marks a page that belongs to no level; checkSum refuses it by asking for level 1 or more.
int levelOfPage(int w) {
    switch (w) {
    case 1: case 2: case 21: case 22: case 23: case 25:
        return 1;
    case 3: case 4: case 45:
        return 2;
    default:
        return w >= 5 && w <= 12 ? 3 : 0;
    }
}

// For level 2 the kind is the band from bandOf, not the raw draw. A kind out of range gives an
// empty set, so the page test in checkSum fails instead of indexing past the list.
QSet<int> pagesOfKind(int level, int kind) {
    if (level == 1) {
        static const QList<QSet<int>> pages = {{}, {1}, {2}, {2}, {1}, {2}, {21, 22, 23},
                                               {25}, {25}, {25}};
        return kind >= 1 && kind <= 9 ? pages[kind] : QSet<int>{};
    }
    if (level == 2) {
        static const QList<int> pages = {0, 3, 3, 4, 45, 45};
        return kind >= 1 && kind <= 5 ? QSet<int>{pages[kind]} : QSet<int>{};
    }
    static const QList<int> pages = {0, 5, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12};
    return kind >= 1 && kind <= 12 ? QSet<int>{pages[kind]} : QSet<int>{};
}

// The limits belong to the band above: 14 gives 1, 15 gives 2, 64 gives 3, 65 gives 4 and 80 gives
// 5.
int bandOf(int d1) {
    return d1 < 15 ? 1 : d1 < 30 ? 2 : d1 < 65 ? 3 : d1 < 80 ? 4 : 5;
}

// One answer term as written: its sign and coefficient, and its letters with powers.
struct AnswerTerm {
    qint64 coefficient = 0;
    std::vector<std::pair<QChar, int>> factors; // sorted

    bool operator<(const AnswerTerm& o) const {
        return std::tie(coefficient, factors) < std::tie(o.coefficient, o.factors);
    }
    bool operator==(const AnswerTerm& o) const = default;
};

// Splits an answer into its terms and checks its spelling: no blank, no leading "+",
// no written coefficient 1 or 0, no index 0 or 1, no letter twice within a term.
bool readAnswerTerms(const QString& a, std::vector<AnswerTerm>* out, QString* why) {
    if (a.isEmpty()) {
        *why = "empty answer";
        return false;
    }
    if (a.startsWith(u'+')) {
        *why = "leading +";
        return false;
    }
    if (a == "0") {
        // Zero is stored as no terms, so that its count can agree with a polynomial that has none.
        out->clear();
        return true;
    }
    qsizetype i = 0;
    // A pass reads sign, digits and letters in that order. "-3a^2b+4" gives coefficient -3 with a
    // to the power 2 and b to the power 1, then coefficient 4 without letters.
    while (i < a.size()) {
        AnswerTerm t;
        qint64 sign = 1;
        if (a[i] == u'+' || a[i] == u'-') {
            sign = a[i] == u'-' ? -1 : 1;
            ++i;
        }
        const qsizetype digitsFrom = i;
        while (i < a.size() && a[i].isDigit())
            ++i;
        const QString digits = a.mid(digitsFrom, i - digitsFrom);
        while (i < a.size() && a[i] >= u'a' && a[i] <= u'z') {
            const QChar letter = a[i++];
            int power = 1;
            if (i < a.size() && a[i] == u'^') {
                const qsizetype from = ++i;
                while (i < a.size() && a[i].isDigit())
                    ++i;
                const QString p = a.mid(from, i - from);
                if (p.isEmpty() || p == "0" || p == "1") {
                    *why = "index written as \"" + p + "\"";
                    return false;
                }
                power = p.toInt();
            }
            for (const auto& f : t.factors) {
                if (f.first == letter) {
                    *why = QString("letter %1 twice in a term").arg(letter);
                    return false;
                }
            }
            t.factors.push_back({letter, power});
        }
        // A blank or other stray character ends here, since no loop above consumes it; without
        // this exit the outer loop could stand still for ever.
        if (digits.isEmpty() && t.factors.empty()) {
            *why = QString("no term at %1").arg(i);
            return false;
        }
        // A lone 1 is a proper constant, so 1 is refused only in front of letters.
        if (!t.factors.empty() && (digits == "1" || digits == "0")) {
            *why = "coefficient written as " + digits;
            return false;
        }
        if (digits == "0") {
            *why = "zero term";
            return false;
        }
        t.coefficient = sign * (digits.isEmpty() ? 1 : digits.toLongLong());
        // Sorted letters make ab and ba the same term.
        std::sort(t.factors.begin(), t.factors.end());
        out->push_back(t);
    }
    return true;
}

struct Coverage {
    std::set<std::pair<int, int>> kinds;       // (level, kind or band)
    std::set<std::pair<int, int>> rungs;       // (level, rung index)
    std::set<int> pages;
    int sums = 0;
};

} // namespace

// Thousands of sums over many seeds, every level, kind, rung and easy setting, each
// checked against an independent reading of its notation: the question and both
// accepted answers are the same polynomial, the answers are simplified and differ only
// in the order of their terms or letters, the numbers keep to their rung, the lesson
// page fits the kind, and no question comes twice in a session.
class TestExpressionProperties : public QObject {
    Q_OBJECT

    static void checkSum(const Module1& m, const ExpressionWork& v, bool easy, Coverage& cover) {
        const int n = m.N;
        const double score = m.score1;
        const QString& q = m.slot(n).Q;
        const QString where = QString("sum %1 at %2 per cent%3: %4 | %5 | %6 (w %7)")
                                  .arg(n)
                                  .arg(score)
                                  .arg(easy ? " easy" : "")
                                  .arg(q, m.Ans1, m.Ans2)
                                  .arg(m.w);

        // The question: respaced, so no hyphen is left; at most two powers.
        QVERIFY2(!q.contains(u'-'), qPrintable(where));
        QVERIFY2(q.count(u'^') <= 2, qPrintable(where));
        QCOMPARE(m.slot(n).Q1, q);

        QString error;
        const std::optional<Polynomial> question = ExpressionReader::read(q, &error);
        QVERIFY2(question, qPrintable(where + " / " + error));
        for (const QString& answer : {m.Ans1, m.Ans2}) {
            QVERIFY2(!answer.contains(u' '), qPrintable(where));
            const std::optional<Polynomial> a = ExpressionReader::read(answer, &error);
            QVERIFY2(a, qPrintable(where + " / " + error));
            QVERIFY2(*a == *question,
                     qPrintable(where + " / " + a->toString() + " vs " + question->toString()));
        }

        std::vector<AnswerTerm> t1, t2;
        QVERIFY2(readAnswerTerms(m.Ans1, &t1, &error), qPrintable(where + " / " + error));
        QVERIFY2(readAnswerTerms(m.Ans2, &t2, &error), qPrintable(where + " / " + error));
        // Equal value alone would let like terms stay uncollected; the count catches an answer
        // with more terms than the polynomial.
        QCOMPARE(int(t1.size()), int(question->terms.size()));
        std::sort(t1.begin(), t1.end());
        std::sort(t2.begin(), t2.end());
        QVERIFY2(t1 == t2, qPrintable(where));

        // The generator that ran, told by its lesson page; then its numbers and kind.
        const int level = levelOfPage(m.w);
        // At level 3 a page of level 1 or 2 is accepted too, and the sum is then judged by the
        // rules of that lower level.
        QVERIFY2(level >= 1 && level <= m.Level, qPrintable(where));
        if (m.Level < 3)
            QCOMPARE(level, m.Level);
        const int rung = rungIndex(easy, n, score);
        const Rung& r = level == 1 ? kLevel1Rungs[rung] : level == 2 ? kLevel2Rungs[rung]
                                                                      : kLevel3Rungs[rung];
        const int e = int(Round(v.e));
        const int f = int(Round(v.f));
        QVERIFY2(r.e.holds(e) && r.f.holds(f),
                 qPrintable(where + QString(" / rung %1: e %2 f %3").arg(rung).arg(e).arg(f)));
        cover.rungs.insert({level, rung});

        // Opens the later kinds: sum 6 at 50.1 per cent may be any of level 1's nine, while sum 5,
        // or a score of exactly 50, stops at 6.
        const bool wide = !easy && n > 5 && score > 50;
        int kind = v.d1;
        if (level == 1) {
            QCOMPARE(Abs(v.e1), e);
            QCOMPARE(Abs(v.f1), f);
            const Range y{3, 53};
            QVERIFY2(y.holds(Abs(v.g1)) && y.holds(Abs(v.j1)), qPrintable(where));
            QSet<int> allowed;
            // Both limits must be met: sum 4 at 50 per cent may also be kind 4 or 6, but at 49.9
            // it must be kind 1.
            if (easy)
                allowed = (n < 4 || score < 50) ? QSet<int>{1} : QSet<int>{1, 4, 6};
            else
                for (int k = 1; k <= (wide ? 9 : 6); ++k)
                    allowed.insert(k);
            QVERIFY2(allowed.contains(kind), qPrintable(where));
        } else if (level == 2) {
            QCOMPARE(Abs(v.e1), e);
            const Range bands{1, wide ? 100 : 64};
            const Range letters{97, 100};
            QVERIFY2(bands.holds(v.d1), qPrintable(where));
            QVERIFY2(letters.holds(v.b), qPrintable(where));
            kind = bandOf(v.d1);
            // t1 is sorted by now, so front is the term with the lowest signed coefficient, not
            // the first one written.
            QVERIFY2(!t1.empty() && Abs(int(t1.front().coefficient)) >= 2, qPrintable(where));
        } else {
            const int top = easy ? 2 : wide ? 12 : 6;
            const Range kinds{1, top};
            QVERIFY2(kinds.holds(kind), qPrintable(where));
        }
        QVERIFY2(pagesOfKind(level, kind).contains(m.w), qPrintable(where));
        // Recorded under the level that ran, so a level 1 sum drawn in a level 3 session adds
        // nothing to level 3's coverage.
        cover.kinds.insert({level, kind});
        cover.pages.insert(m.w);
        ++cover.sums;
    }

    // The sessions of each level are shared among the suite's CTest entries.
    TestShare m_share;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row a level, each a share of its own when the suite runs side by side.
    void sessions_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kinds"); // every kind the level makes
        QTest::newRow("level 1") << 1 << 9;
        QTest::newRow("level 2") << 2 << 5;
        QTest::newRow("level 3") << 3 << 12;
    }
    void sessions() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(int, level);
        QFETCH(int, kinds);
        // The values lie on and just beside the limits 50 and 80, where a wrong comparison would
        // show. -1 is no score but the mark for one that changes from sum to sum.
        const QList<double> scores = {0.0, 49.9, 50.0, 50.1, 60.0, 80.0, 80.1, 100.0, -1.0};
        Coverage cover;
        for (quint32 seed = 1; seed <= 6; ++seed) {
            // Fixed seeds make a failure repeatable, and adding the level gives each row its own
            // seeds, such as 15841 for seed 2 at level 3.
            SeededRandomSource source(seed * 7919u + quint32(level));
            Random r(source);
            SeededRandomSource scoreSource(seed); // not installed: only wanders the score
            for (bool easy : {false, true}) {
                for (double fixedScore : scores) {
                    // A session starts with a fresh module and an empty seen set, while r runs on
                    // through the eighteen sessions of a seed.
                    auto m = std::make_unique<Module1>();
                    m->Level = level;
                    QSet<QString> seen;
                    for (int n = 1; n <= Module1::MaxSlot; ++n) {
                        m->N = n;
                        // Gives one decimal from 0 to 100: a draw of 0.4567 becomes 457 and then
                        // 45.7.
                        m->score1 = fixedScore >= 0 ? fixedScore
                                                    : Round(scoreSource.rnd() * 1000.0) / 10.0;
                        PracticeOptions options;
                        options.easy = easy;
                        // options holds a pointer to drawn, so drawn must outlive the draw that
                        // fills it.
                        ExpressionSum drawn;
                        options.drawnExpression = &drawn;
                        QVERIFY2(drawPracticeSum(*m, r, Topic::Expressions, options),
                                 qPrintable(QString("no new sum at %1").arg(n)));
                        checkSum(*m, drawn.work, easy, cover);
                        // A failed check returns from checkSum alone, so the loop has to stop
                        // itself.
                        if (QTest::currentTestFailed())
                            return;
                        const QString key = m->slot(n).Q.toLower();
                        QVERIFY2(!seen.contains(key), qPrintable(m->slot(n).Q));
                        seen.insert(key);
                    }
                }
            }
        }

        // Everything the level can make was made.
        for (int k = 1; k <= kinds; ++k)
            QVERIFY2(cover.kinds.count(std::make_pair(level, k)), qPrintable(QString("kind %1").arg(k)));
        // Rung 0 comes from the easy sessions, and rung 1 needs a sum past the thirtieth, so this
        // relies on MaxSlot being above 30.
        for (int rung = 0; rung <= 5; ++rung)
            QVERIFY2(cover.rungs.count(std::make_pair(level, rung)), qPrintable(QString("rung %1").arg(rung)));
        // The three pages share kind 6, so the kind test alone would pass with one of them
        // missing.
        if (level == 1) {
            for (int page : {21, 22, 23})
                QVERIFY2(cover.pages.count(page), qPrintable(QString("page %1").arg(page)));
        }
        qInfo("%d sums checked", cover.sums);
    }
};

QTEST_GUILESS_MAIN(TestExpressionProperties)
#include "tst_expressionproperties.moc"
