/*
 * Draws fraction sums from seeded random sources and checks them against rules each sum must meet,
 * instead of against fixed results. The generators run singly over many seeds, then through
 * GetSumsAFractions in whole sessions, where each first spelling is also submitted as an answer
 * and marked. The checks return lists of faults, which are gathered and reported together at the
 * end of a test. A small table tries the reader of the notation on good and bad forms, because the
 * other checks rely on it.
 */
#include "generators/fractiontestsupport.h"

#include "generators/getsumsafractions.h"
#include "generators/level1sums.h"
#include "generators/level1sums3.h"
#include "generators/level2sums.h"
#include "support/seededrandomsource.h"
#include "practice/answercheck.h"
#include "state/module1.h"
#include "testshare.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace tq;
using namespace fractest;

// Many seeded draws of every fraction generator, each read back with an independent
// reader of the notation: every accepted spelling must have the question's value, be in
// lowest terms and be typeable; the numbers must stay in their ranges; a session never
// repeats a question.
class TestFractionsProperties : public QObject {
    Q_OBJECT

private:
    using Generator = void (*)(Module1&, Graphics&, Random&);

    // The drawn numbers, read back from the question texts, stay in their ranges.
    static QStringList RangeFaults(const SumSlot& s, int w) {
        QStringList faults;
        // Notes a broken rule together with the question text and carries on, so one sum can
        // report several faults.
        auto need = [&](bool ok, const QString& what) {
            if (!ok)
                faults << QStringLiteral("%1 [Q1 \"%2\"]").arg(what, s.Q1);
        };
        const QString x = s.Vr1;
        // Reads the coefficient of one monomial; an empty monomial means the constant term. A
        // fraction comes back as 9999, which lies outside all the ranges below and so shows up as
        // a fault.
        auto coef = [&](const QString& text, const QString& monomial) {
            const Rational r = ReadExpr(text).coefficient(monomial);
            return r.den() == 1 ? r.num() : 9999;
        };
        auto inRange = [](std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; };
        // Tests the size of a number that may be negative but not zero: with hi = 13, both -13 and
        // 13 pass, 0 and 14 do not.
        auto signedRange = [&](std::int64_t v, std::int64_t hi) {
            return v != 0 && inRange(v < 0 ? -v : v, 1, hi);
        };
        switch (w) {
        case 101: {
            // On this page the letter stands either in the numerators or in the denominators. The
            // side without it is read as a constant: for 5a/12, top is a and bottom is empty.
            const bool inNumerators = s.As1.contains(x);
            const QString top = inNumerators ? x : QString();
            const QString bottom = inNumerators ? QString() : x;
            const auto n1 = coef(s.As1, top), d1 = coef(s.As2, bottom);
            const auto n2 = coef(s.Cs1, top), d2 = coef(s.Cs2, bottom);
            need(inRange(n1, 1, 12) && inRange(n2, 1, 12), "numerator out of 1..12");
            need(inRange(d1, 2, 13) && inRange(d2, 2, 13), "denominator out of 2..13");
            need(n1 < d1 && n2 < d2, "an improper question fraction");
            // Compares the numbers as written, so 1/2 beside 2/4 is allowed.
            need(!(n1 == n2 && d1 == d2), "two equal question fractions");
            break;
        }
        case 102:
            for (const auto& [num, den] : {std::pair{s.As1, s.As2}, std::pair{s.Cs1, s.Cs2}}) {
                const auto k = coef(num, x), c = coef(num, QString()), d = coef(den, QString());
                need(inRange(k, 1, 12), "coefficient out of 1..12");
                need(signedRange(c, 13), "constant out of ±1..±13");
                need(inRange(d, 2, 12), "denominator out of 2..12");
                // The gcd covers all three numbers, because a factor cancels only if it divides
                // both terms and the denominator. (4x + 6)/8 has gcd 2 and is a fault, (4x + 6)/9
                // has gcd 1 and passes.
                need(std::gcd(std::gcd(k, c < 0 ? -c : c), d) == 1, "a question fraction not reduced");
            }
            break;
        case 103:
        case 104:
            // The fields stand the other way round from page 102: As1 and Cs1 are the denominators
            // with the letter, As2 and Cs2 the numbers on top.
            for (const auto& [den, top] : {std::pair{s.As1, s.As2}, std::pair{s.Cs1, s.Cs2}}) {
                const auto a = coef(den, x), b = coef(den, QString()), p = coef(top, QString());
                need(inRange(p, 2, 12), "number on top out of 2..12");
                need(inRange(a, 1, 12), "coefficient out of 1..12");
                need(signedRange(b, 11), "constant out of ±1..±11");
                need(std::gcd(std::gcd(a, b < 0 ? -b : b), p) == 1, "a question fraction not reduced");
            }
            break;
        case 105:
        case 106: {
            // The four parts are single terms such as 12ab, so the first term's coefficient is the
            // drawn number, whatever its letters.
            const auto n1 = ReadExpr(s.As1).terms().first().num();
            const auto d1 = ReadExpr(s.As2).terms().first().num();
            const auto n2 = ReadExpr(s.Cs1).terms().first().num();
            const auto d2 = ReadExpr(s.Cs2).terms().first().num();
            // The first denominator may reach 14, the second 13: 12 over 12 is raised to 12/13,
            // and if both pairs are then equal the first goes up once more.
            need(inRange(n1, 1, 12) && n1 < d1 && d1 <= 14, "first fraction out of range");
            need(inRange(n2, 1, 12) && n2 < d2 && d2 <= 13, "second fraction out of range");
            need(!(n1 == n2 && d1 == d2), "two equal coefficient pairs");
            break;
        }
        case 107:
        case 108: {
            const auto a1 = coef(s.As1, x), b1 = coef(s.As1, QString());
            need(inRange(a1, 1, 12) && signedRange(b1, 13), "first numerator out of range");
            // Compares whole polynomials, so both terms must fit the same factor: 6a + 15 is 3
            // times 2a + 5, while 6a + 10 is no multiple of it.
            const Poly cs2 = ReadExpr(s.Cs2);
            bool multiple = false;
            for (int h = 2; h <= 5; ++h)
                multiple = multiple || cs2 == Poly::constant(Rational(h)) * ReadExpr(s.As1);
            need(multiple, "second denominator is not 2..5 times the first numerator");
            break;
        }
        case 109:
        case 110: {
            // The first numerator has the form ax - c, so its constant is negated before the range
            // check. 3a - 5 gives c = 5; a plus sign would give a negative c and fail 1..13.
            const auto a = coef(s.As1, x), c = -coef(s.As1, QString());
            const auto b = coef(s.As2, QString());
            const auto d = coef(s.Cs1, x), f = coef(s.Cs1, QString());
            need(inRange(a, 1, 12) && inRange(b, 2, 12) && inRange(c, 1, 13), "first fraction out of range");
            need(inRange(d, 1, 12) && signedRange(f, 13), "second numerator out of range");
            // The factor is negative here because the second denominator has its signs turned: 10
            // - 6a = -2(3a - 5).
            bool multiple = false;
            for (int k = 2; k <= 5; ++k)
                multiple = multiple || ReadExpr(s.Cs2) == Poly::constant(Rational(-k)) * ReadExpr(s.As1);
            need(multiple, "second denominator is not -2..-5 times the first numerator");
            break;
        }
        case 111:
        case 112: {
            const auto a = coef(s.As1, x), b = coef(s.As1, QString());
            const auto c = coef(s.As2, x), d = coef(s.As2, QString());
            need(inRange(a, 1, 12) && signedRange(b, 13), "first numerator out of range");
            need(inRange(c, 2, 12) && signedRange(d, 13), "first denominator out of range");
            // Equal polynomials would make the first fraction plain 1.
            need(!(ReadExpr(s.As1) == ReadExpr(s.As2)), "first numerator equals first denominator");
            bool multiple = false;
            for (int m = 2; m <= 5; ++m)
                multiple = multiple || ReadExpr(s.Cs2) == Poly::constant(Rational(m)) * ReadExpr(s.As1);
            need(multiple, "second denominator is not 2..5 times the first numerator");
            break;
        }
        default:
            // A page without ranges of its own counts as a fault, so a new kind cannot pass
            // unchecked.
            faults << QStringLiteral("unknown lesson page %1").arg(w);
        }
        return faults;
    }

    // The long functions are shared among the suite's CTest entries.
    TestShare m_share;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The reader used below must itself catch what it is there to catch.
    void readerCatchesFaults_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("sameValue");
        QTest::addColumn<bool>("lowest");
        QTest::addColumn<bool>("readable");
        // In a form the bar divides everything before it from everything after it, without outer
        // brackets. The question column goes through a different parser call and brackets both
        // sides.
        QTest::newRow("right") << "5x+7/(x+1)(x+2)" << "(5x+7)/((x+1)(x+2))" << true << true << true;
        QTest::newRow("wrong value") << "5x+6/(x+1)(x+2)" << "(5x+7)/((x+1)(x+2))" << false << true << true;
        QTest::newRow("common number") << "2x+2/4" << "(x+1)/2" << true << false << true;
        // 2x+2 = 2(x + 1) shares x + 1 with the denominator, although no number divides both
        // sides.
        QTest::newRow("common binomial") << "2x+2/(x+1)(x+3)" << "2/(x+3)" << true << false << true;
        QTest::newRow("common letter") << "5a/12ab" << "5/(12b)" << true << false << true;
        QTest::newRow("minus over the bar") << "-/x+3/4" << "-(x+3)/4" << true << true << true;
        // Three parts make a mixed number, and the sign covers all of it: -(2 + 1/3) = -7/3.
        QTest::newRow("mixed number") << "-2/1/3" << "-7/3" << true << true << true;
        // For the unreadable forms from here on the reader has to throw, so their first two flags
        // are not compared.
        QTest::newRow("a sign over an empty bar") << "-/x+3" << "-(x+3)/1" << false << false << false;
        QTest::newRow("improper mixed part") << "1/4/3" << "7/3" << false << false << false;
        QTest::newRow("unbalanced") << "2/x-3)(x-3" << "2/(x-3)" << false << false << false;
    }
    void readerCatchesFaults() {
        QFETCH(QString, form);
        QFETCH(QString, question);
        QFETCH(bool, sameValue);
        QFETCH(bool, lowest);
        QFETCH(bool, readable);
        // The question is split at its last slash, so its denominator must not contain one.
        const qsizetype bar = question.lastIndexOf(u'/');
        const RatFn q = Fraction(question.left(bar), question.mid(bar + 1));
        // Both outcomes are tested: a form that reads must be marked readable, and one that throws
        // ReadError must not be. The lowest-terms check works on the parts as written, since the
        // value alone cannot tell 2/4 from 1/2.
        try {
            const ReadForm read = ReadAnswer(form);
            QVERIFY(readable);
            QCOMPARE(SameValue(read.value, q), sameValue);
            QCOMPARE(LowestTermsFault(read.written).isEmpty(), lowest);
        } catch (const ReadError&) {
            QVERIFY(!readable);
        }
    }

    void everyGeneratorOverManySeeds_data() {
        // The generator's address travels through the table as an integer. The test function casts
        // it back to Generator, which must match the real signature, or the call is undefined.
        QTest::addColumn<quintptr>("generator");
        QTest::newRow("Level1Sums1") << quintptr(&Level1Sums1);
        QTest::newRow("Level1Sums2") << quintptr(&Level1Sums2);
        QTest::newRow("Level1Sums3") << quintptr(&Level1Sums3);
        QTest::newRow("Level2Sums1") << quintptr(&Level2Sums1);
        QTest::newRow("Level2Sums2") << quintptr(&Level2Sums2);
        QTest::newRow("Level2Sums3") << quintptr(&Level2Sums3);
        QTest::newRow("Level2Sums4") << quintptr(&Level2Sums4);
        QTest::newRow("Level2Sums5") << quintptr(&Level2Sums5);
    }
    void everyGeneratorOverManySeeds() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(quintptr, generator);
        const auto generate = reinterpret_cast<Generator>(generator);
        auto backend = MakeMeasuringBackend();
        Graphics canvas(backend);
        Module1 m;
        // N stays 1, so each draw writes over slot 1 and must be checked before the next one.
        m.N = 1;
        QStringList faults;
        // Ends early once 20 faults are gathered, which keeps the report short when a generator
        // fails on many seeds.
        for (quint32 seed = 1; seed <= 4000 && faults.size() < 20; ++seed) {
            SeededRandomSource source(seed);
            Random r(source);
            generate(m, canvas, r);
            const SumSlot& s = m.slot(1);
            faults << SumFaults(s, m.w, canvas);
            faults << TypingFaults(s);
            // An unreadable question makes RangeFaults throw. Caught here, it becomes one more
            // fault and the remaining seeds still run.
            try {
                faults << RangeFaults(s, m.w);
            } catch (const ReadError& e) {
                faults << QStringLiteral("question unreadable: %1 [%2]").arg(e.what(), s.Q1);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Whole sessions through the driver: 200 sums, never a repeat, every sum sound.
    void sessionsThroughTheDriver_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<quint32>("seed");
        for (int level = 1; level <= 3; ++level)
            for (quint32 seed : {11u, 12u, 13u, 14u, 15u})
                QTest::addRow("level %d, seed %u", level, seed) << level << seed;
    }
    void sessionsThroughTheDriver() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(int, level);
        QFETCH(quint32, seed);
        SeededRandomSource source(seed);
        Random r(source);
        auto backend = MakeMeasuringBackend();
        Graphics canvas(backend);
        // The same Module1 serves the whole session. A new one per sum would leave the driver no
        // earlier questions to compare with.
        Module1 m;
        m.Level = level;
        QSet<QString> questions;
        QSet<int> pages;
        QStringList faults;
        for (int n = 1; n <= Module1::MaxSlot; ++n) {
            m.N = n;
            QVERIFY(GetSumsAFractions(m, canvas, r));
            QCOMPARE(m.Flag, 0);
            // Level 2 sets 15 questions, levels 1 and 3 set 12.
            QCOMPARE(m.NQ, level == 2 ? 15 : 12);
            const SumSlot& s = m.slot(n);
            // Compared in lower case, so two questions that differ just in capitals count as a
            // repeat.
            QVERIFY2(!questions.contains(s.Q1.toLower()), qPrintable("repeated: " + s.Q1));
            questions.insert(s.Q1.toLower());
            pages.insert(m.w);
            faults << SumFaults(s, m.w, canvas);
            // The pupil types the first spelling and presses OK: marked right.
            OkPressInput press;
            press.answerText = s.An1;
            press.topic = Topic::Fractions;
            // Marking gets a Random of its own, so it takes no draws from r, the source of the
            // sums.
            Random random(randomSource());
            const OkPressResult result = AnswerCheck::OKButton_Action(m, press, random);
            if (result.verdict != OkVerdict::Right)
                faults << QStringLiteral("typing \"%1\" for \"%2\" is not marked right: %3")
                              .arg(s.An1, s.Q1, result.statusText);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // Each level draws only its own kinds, and over 200 sums all of them.
        const QSet<int> level1{101, 102, 103, 104};
        const QSet<int> level2{105, 106, 107, 108, 109, 110, 111, 112};
        if (level == 1)
            QCOMPARE(pages, level1);
        else if (level == 2)
            QCOMPARE(pages, level2);
        else
            QCOMPARE(pages, level1 + level2);
    }
};

QTEST_GUILESS_MAIN(TestFractionsProperties)
#include "tst_fractionsproperties.moc"
