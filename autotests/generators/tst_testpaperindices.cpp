#include "generators/indexsumreader.h"
#include "generators/indices/getsums8.h"
#include "generators/indices/l8case3negsums.h"
#include "platform/randomsource.h"
#include "platform/scriptedrandomsource.h"
#include "platform/seededrandomsource.h"
#include "practice/answercheck.h"
#include "practice/indicescleanans.h"
#include "state/module1.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

using Generator = void (*)(Module1&);

enum class Gen { C1, C3Neg };

Generator generatorOf(int g) {
    switch (Gen(g)) {
    case Gen::C1: return &L8Case1SumsT;
    case Gen::C3Neg: return &L8Case3NegSumsT;
    }
    return nullptr;
}

std::unique_ptr<Module1> freshModule() {
    auto m = std::make_unique<Module1>();
    m->reset();
    return m;
}

QString q(const char* s) {
    // The rows write the division sign as "/" for readability.
    return QString::fromUtf8(s).replace(QStringLiteral(" / "), QStringLiteral(" \u00F7 "));
}

// Everything that must hold of an index sum on a test paper; the first fault found.
QString paperFault(const SumSlot& s, bool negative) {
    const QString about = QStringLiteral(" [%1 => %2]").arg(s.Q, s.Ans10);
    QString why;
    const auto value = indexreader::readQuestion(s.Q, &why, true);
    if (!value)
        return "question unreadable: " + why + about;
    if (s.Ans10 != indexreader::spell(*value))
        return "Ans10 is not the question's value " + indexreader::spell(*value) + about;
    const auto answer = indexreader::readAnswer(s.Ans10, &why);
    if (!answer)
        return "answer unreadable: " + why + about;
    if (indexreader::spell(*answer) != s.Ans10)
        return "Ans10 not canonical" + about;
    if (IndicesCleanAns(s.Ans10) != s.Ans10)
        return "Ans10 is changed by the answer normaliser" + about;
    if (s.Q.endsWith(u'^') || s.Q.contains(QStringLiteral("^ ")) || s.Q.contains(QStringLiteral("^)")))
        return "a power sign with nothing to raise to" + about;
    if (!negative && (s.Q.contains(u'-') || s.Ans10.contains(u'-')))
        return "a negative sign with positive indices only" + about;
    for (QChar c : {u'e', u'l', u'o'}) {
        if (indexreader::lettersOf(s.Q).contains(c) || s.Ans10.contains(c))
            return QStringLiteral("letter %1").arg(c) + about;
    }
    for (int k = 1; k <= 8; ++k) {
        if (!s.An(k).isEmpty())
            return QStringLiteral("An%1 is written").arg(k) + about;
    }
    if (!s.Ans20.isEmpty())
        return "Ans20 is written" + about;
    return {};
}

// The model answer typed as it stands, through the practice OK press with the paper's
// answer as the sum's accepted one: marked right.
QString markingFault(const Module1& paper, int n) {
    const bool negative = paper.NveIndices == 1;
    const Topic topic = negative ? Topic::IndicesNegative : Topic::IndicesPositive;
    auto m = freshModule();
    m->slot(1) = paper.slot(n);
    m->slot(1).An1 = paper.slot(n).Ans10;
    m->N = 1;
    m->Level = paper.Level;
    m->NveIndices = paper.NveIndices;
    OkPressInput input;
    input.answerText = paper.slot(n).Ans10;
    input.topic = topic;
    const OkPressResult result = AnswerCheck::OKButton_Action(*m, input);
    if (result.verdict != OkVerdict::Right)
        return paper.slot(n).Q + " => " + paper.slot(n).Ans10 + ": " + result.statusText;
    return {};
}

} // namespace

// The index sums of a test paper: worked sums replayed draw for draw through the named
// generators, the power of 1 written out, and whole papers drawn by the dispatcher.
class TestTestPaperIndices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void workedSums_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        const auto row = [](const char* name, Gen g, bool negative, QList<int> draws,
                            const char* question, const char* answer) {
            QTest::newRow(name) << int(g) << negative << draws << q(question) << QString(answer);
        };
        // Level 1, first band: letter, band draw, form draw, then the form's draws (with
        // negative indices each signed draw is followed by its sign, 2 negating).
        row("1.1", Gen::C1, false, {97, 14, 0, 4, 3, 6}, "a^4 x a^3 / a^6", "a^1");
        row("1.2", Gen::C1, false, {109, 14, 5, 5, 9, 2}, "m^9 / m^5 x m^2", "m^6");
        row("1.3", Gen::C1, false, {97, 14, 9, 5, 4, 3, 2, 3, 2, 0}, "12a^5 x 3a^4 / 2a^3",
            "18a^6");
        row("1.4", Gen::C1, false, {99, 14, 9, 7, 5, 3, 1, 2, 3, 9, 4, 9}, "6c^7 x 2d^9 / d^4",
            "12c^7d^5");
        row("1.4 with z and y", Gen::C1, false, {122, 14, 9, 2, 5, 3, 5, 2, 1, 9, 3, 8},
            "10z^2 x 2y^8 / 5y^3", "4y^5z^2");
        row("1.5", Gen::C1, false, {112, 14, 13, 2, 7, 5, 3, 4, 1, 0}, "12p^7 / 3p^2 x p^5",
            "4p^10");
        row("1.5 negative, all cancels", Gen::C1, true, {116, 14, 13, 3, 1, 4, 2, 7, 1, 2, 1, 1, 0},
            "2t^-4 / 2t^3 x t^7", "1");
        row("1.6 with z and y", Gen::C1, false, {122, 14, 13, 4, 6, 2, 2, 5, 3, 9},
            "10z^6 / 2z^4 x 3y^2", "15y^2z^2");
        row("1.6 negative, the first letter cancels", Gen::C1, true,
            {110, 14, 13, 5, 2, 5, 2, 3, 2, 1, 3, 2, 9}, "3n^-5 / n^-5 x 2p^-3", "6p^-3");

        // Level 3 with negative indices: letter, band, then the band's draws in order.
        row("quotient, both powers negative", Gen::C3Neg, true,
            {101, 9, 3, 2, 3, 2, 7, 3, 3, 1, 2, 8, 1}, "108(3f^3)^-3 / 8(2f^3)^-1", "f^-6");
        row("quotient, first power negative", Gen::C3Neg, true,
            {105, 6, 9, 2, 3, 2, 5, 2, 2, 3, 1, 2, 3}, "24(2i^9)^-2 / 2(i^3)^3", "3i^-27");
        row("quotient, second power negative", Gen::C3Neg, true,
            {100, 9, 5, 2, 6, 2, 1, 4, 3, 3, 2, 7}, "14(3d^5)^3 / 7(2d^6)^-4", "864d^39");
        row("quotient, a power of 1 is written", Gen::C3Neg, true,
            {109, 6, 2, 2, 9, 2, 4, 3, 3, 1, 1, 2, 2}, "108(3m^2)^-3 / 2(m^9)^1", "2m^-15");
        row("quotient, an index 1 is written", Gen::C3Neg, true,
            {120, 10, 4, 2, 3, 2, 9, 2, 2, 3, 3, 2, 2}, "16(2x^4)^-2 / 2(3x^3)^-3", "54x^1");
        row("quotient of equal brackets", Gen::C3Neg, true,
            {105, 6, 6, 1, 6, 1, 9, 3, 2, 3, 2, 9, 1}, "9(2i^-6)^-3 / 9(2i^-6)^-3", "1");
        row("product of two", Gen::C3Neg, true,
            {115, 0, 8, 2, 2, 5, 2, 5, 5, 0, 2, 2, 2, 2, 2, 5}, "2(5s^8)^2 x 64(2s^5)^-5",
            "100s^-9");
        row("product of three", Gen::C3Neg, true,
            {98, 1, 3, 2, 3, 6, 2, 3, 5, 1, 3, 3, 2, 8, 7, 2, 4, 2},
            "81(3b^3)^-3 x 2(c^7)^4 x (b^6)^3", "6b^9c^28");
        row("a coefficient a Double misses", Gen::C3Neg, true,
            {104, 4, 3, 2, 5, 4, 1, 2, 1, 8, 1, 2, 1, 3, 3, 1, 3, 6, 3},
            "729(3h^3)^-5 x 54(3h^-4)^-2", "18h^-7");
    }
    // The draws through the named generator into slot 4: the question and the model
    // answer, every draw inside its bounds and the script used up, and nothing else of the
    // slot or of Module1 written.
    void workedSums() {
        QFETCH(int, generator);
        QFETCH(bool, negative);
        QFETCH(QList<int>, draws);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        auto m = freshModule();
        m->N = 4;
        m->NveIndices = negative ? 1 : 0;
        m->w = 4242;
        m->NQ = 77;
        ScriptedRandomSource script(draws);
        {
            ScopedRandomSource use(script);
            generatorOf(generator)(*m);
        }
        QVERIFY2(script.faults().isEmpty(),
                 qPrintable(script.faults().join('\n') + "\nasked: " + script.askedBounds().join(' ')));
        QVERIFY2(script.remaining() == 0,
                 qPrintable(QString("%1 draws left; asked: %2")
                                .arg(script.remaining())
                                .arg(script.askedBounds().join(' '))));
        const SumSlot& s = m->slot(4);
        QCOMPARE(s.Q, question);
        QCOMPARE(s.Ans10, answer);
        QVERIFY(s.Q1.isEmpty()); // the dispatcher's to write
        QCOMPARE(m->w, 4242);
        QCOMPARE(m->NQ, 77);
        QCOMPARE(paperFault(s, negative), QString());
        QCOMPARE(markingFault(*m, 4), QString());
    }

    // The bounds each draw is made from, where they follow earlier draws: the ranges that
    // keep indices positive in level 1, and the thresholds of the negative-index sums.
    void drawBounds_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("bounds");
        QTest::newRow("1.2: m1 above m2")
            << int(Gen::C1) << false << QList<int>{109, 14, 5, 5, 9, 2}
            << "97..122 0..20 0..20 1..13 6..15 1..15";
        QTest::newRow("1.4: m3 below m1 + m2, m2 drawn again above n")
            << int(Gen::C1) << false << QList<int>{99, 14, 9, 7, 5, 3, 1, 2, 3, 9, 4, 9}
            << "97..122 0..20 0..20 1..15 1..15 1..11 1..5 1..5 1..5 0..20 1..13 5..15";
        QTest::newRow("1.1 negative: B = 4 draws p2 from 2 to 4")
            << int(Gen::C3Neg) << true << QList<int>{97, 9, 3, 2, 3, 2, 7, 2, 2, 2, 2, 1, 1}
            << "97..122 0..10 2..9 1..2 2..9 1..2 0..10 2..4 2..5 2..4 2..5 1..9 1..9";
        QTest::newRow("1.1 negative: B = 8 draws p2 from 2 to 3")
            << int(Gen::C3Neg) << true << QList<int>{97, 9, 3, 2, 3, 2, 7, 3, 2, 2, 2, 1, 1}
            << "97..122 0..10 2..9 1..2 2..9 1..2 0..10 2..4 2..3 2..3 2..5 1..9 1..9";
        QTest::newRow("product: P = 100 still draws one outer coefficient")
            << int(Gen::C3Neg) << true
            << QList<int>{97, 0, 2, 2, 2, 2, 2, 2, 10, 0, 2, 2, 2, 2, 2, 0}
            << "97..122 0..10 2..9 1..2 2..5 2..9 1..2 2..5 1..10 0..1 2..3 1..2 1..2 2..12 "
               "2..10 0..10";
        QTest::newRow("product: P = 125 draws none")
            << int(Gen::C3Neg) << true << QList<int>{97, 0, 2, 2, 3, 2, 2, 2, 5, 2, 2, 2, 2, 0}
            << "97..122 0..10 2..9 1..2 2..5 2..9 1..2 2..5 1..5 1..2 1..2 2..12 2..10 0..10";
    }
    void drawBounds() {
        QFETCH(int, generator);
        QFETCH(bool, negative);
        QFETCH(QList<int>, draws);
        QFETCH(QString, bounds);
        auto m = freshModule();
        m->N = 1;
        m->NveIndices = negative ? 1 : 0;
        ScriptedRandomSource script(draws);
        {
            ScopedRandomSource use(script);
            generatorOf(generator)(*m);
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.askedBounds().join(' '), bounds);
        QCOMPARE(paperFault(m->slot(1), negative), QString());
    }

    // The one difference of notation between the twins: the practice window closes a
    // divisor's bracket raised to 1 with nothing after it, the test paper writes ^1.
    void powerOfOneByTwin() {
        const QList<int> draws{109, 6, 2, 2, 9, 2, 4, 3, 3, 1, 1, 2, 2};
        for (OuterPowerOne style : {OuterPowerOne::Omitted, OuterPowerOne::Written}) {
            ScriptedRandomSource script(draws);
            ScopedRandomSource use(script);
            Random r;
            const IndexSum sum = DrawL8Case3NegSum(r, style);
            QCOMPARE(sum.question, style == OuterPowerOne::Written
                                       ? q("108(3m^2)^-3 / 2(m^9)^1")
                                       : q("108(3m^2)^-3 / 2(m^9)"));
            QCOMPARE(sum.answer, QStringLiteral("2m^-15"));
        }
    }

    // Whole papers of 200 sums: no question twice, Q1 equal to the question, Flag 0, the
    // model answer the canonical spelling of the question's exact value and marked right,
    // no minus anywhere with positive indices only, and no dangling power sign.
    void papers_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("negative");
        for (int level = 1; level <= 3; ++level) {
            QTest::addRow("level %d positive", level) << level << false;
            QTest::addRow("level %d negative", level) << level << true;
        }
    }
    void papers() {
        QFETCH(int, level);
        QFETCH(bool, negative);
        for (quint32 seed = 1; seed <= 4; ++seed) {
            SeededRandomSource source(seed * 53 + quint32(level * 2 + (negative ? 1 : 0)));
            ScopedRandomSource use(source);
            auto m = freshModule();
            m->Level = level;
            m->NveIndices = negative ? 1 : 0;
            QSet<QString> questions;
            for (int n = 1; n <= Module1::MaxSlot; ++n) {
                m->N = n;
                m->slot(n).Topic = 8;
                m->slot(n).An3 = QStringLiteral("stale"); // an earlier sum's leftover
                QVERIFY(GetSums8(*m));
                const SumSlot& s = m->slot(n);
                QVERIFY2(!questions.contains(s.Q), qPrintable(s.Q));
                questions.insert(s.Q);
                QCOMPARE(s.Q1, s.Q);
                QCOMPARE(m->Flag, 0);
                QCOMPARE(s.Topic, 8);
                const QString fault = paperFault(s, negative);
                QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1 sum %2: ").arg(seed).arg(n) + fault));
                QCOMPARE(markingFault(*m, n), QString());
            }
        }
    }

    // Many sums of the negative-index quotients: the divisor's power of 1 is always
    // written out on a test paper.
    void noDanglingPowerSign() {
        SeededRandomSource source(77);
        ScopedRandomSource use(source);
        auto m = freshModule();
        m->NveIndices = 1;
        m->N = 1;
        int powersOfOne = 0;
        for (int i = 0; i < 4000; ++i) {
            L8Case3NegSumsT(*m);
            const SumSlot& s = m->slot(1);
            QVERIFY2(!s.Q.endsWith(u'^') && !s.Q.contains(QStringLiteral("^ ")), qPrintable(s.Q));
            if (s.Q.endsWith(QStringLiteral(")^1")))
                ++powersOfOne;
            QCOMPARE(paperFault(s, true), QString());
        }
        QVERIFY(powersOfOne > 0);
    }

    // A paper that already holds the only question the draws give is refused after the
    // bound: Flag 0, the slot's index fields empty, the earlier sum kept.
    void exhaustedPaperIsRefused() {
        auto m = freshModule();
        m->Level = 1;
        m->NveIndices = 0;
        QList<int> draws;
        for (int i = 0; i < 6; ++i)
            draws << 97 << 14 << 0 << 4 << 3 << 6;
        ScriptedRandomSource script(draws);
        ScopedRandomSource use(script);
        m->N = 1;
        QVERIFY(GetSums8(*m));
        m->N = 2;
        QVERIFY(!GetSums8(*m, 5));
        QCOMPARE(m->Flag, 0);
        QVERIFY(m->slot(2).Q.isEmpty());
        QVERIFY(m->slot(2).Q1.isEmpty());
        QVERIFY(m->slot(2).Ans10.isEmpty());
        QCOMPARE(m->slot(1).Q, q("a^4 x a^3 / a^6"));
    }

    // A level no type button sets, or a slot outside the paper, draws nothing.
    void outsideTheContractDrawsNothing_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("n");
        QTest::newRow("level 0") << 0 << 1;
        QTest::newRow("level 4") << 4 << 1;
        QTest::newRow("slot 0") << 1 << 0;
        QTest::newRow("slot 201") << 1 << 201;
    }
    void outsideTheContractDrawsNothing() {
        QFETCH(int, level);
        QFETCH(int, n);
        auto m = freshModule();
        m->Level = level;
        m->N = n;
        m->Flag = 1;
        ScriptedRandomSource script(QList<int>{});
        ScopedRandomSource use(script);
        QVERIFY(!GetSums8(*m));
        QCOMPARE(m->Flag, 0);
        QVERIFY(script.faults().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTestPaperIndices)
#include "tst_testpaperindices.moc"
