#include "generators/fractiontestsupport.h"

#include "generators/getsums910.h"
#include "support/seededrandomsource.h"
#include "practice/answercheck.h"
#include "state/module1.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

using Generator = void (*)(Module1&, Graphics&, Random&);

const QString kMinus = QStringLiteral("\u2013");
const QString kDivide = QStringLiteral("\u00f7");

// The eight kinds of the test paper: the named generator, a lesson code of the kind (the
// shared checks read from it how the stored fractions make the question) and the font
// the model answer is padded in.
struct PaperKind {
    Generator generate;
    int code;
    const char* answerFont;
    int answerSize;
};

const PaperKind& Kind(int k) {
    static const PaperKind kinds[] = {
        {&L910Level1Sums1, 101, "Times", 14},     {&L910Level1Sums2, 102, "Times", 14},
        {&L910Level1Sums3, 103, "Helvetica", 12}, {&L910Level2Sums1, 105, "Times", 14},
        {&L910Level2Sums2, 106, "Times", 14},     {&L910Level2Sums3, 107, "Helvetica", 12},
        {&L910Level2Sums4, 109, "Times", 14},     {&L910Level2Sums5, 111, "Helvetica", 12},
    };
    return kinds[k - 1];
}

std::unique_ptr<Module1> freshModule() { return std::make_unique<Module1>(); }

// What holds for the test-paper fields of any fraction sum, whatever its kind: the answer
// copies, the centring offsets measured anew in "Times" 14.
QStringList PaperFieldFaults(const SumSlot& s, Graphics& measurer) {
    QStringList faults;
    if (s.Ans10 != s.Ans11)
        faults << "Ans10 is not the padded Ans11";
    if (s.Ans20 != s.Ans22)
        faults << "Ans20 is not Ans22";
    measurer.TextFont = QStringLiteral("Times");
    measurer.TextSize = 14;
    measurer.Bold = false;
    const int d1 = ToInteger((measurer.StringWidth(s.Af1) - measurer.StringWidth(s.Af2)) / 2);
    const int d2 = ToInteger((measurer.StringWidth(s.Cf1) - measurer.StringWidth(s.Cf2)) / 2);
    if (s.dist1 != d1 || s.dist1 < 0)
        faults << QStringLiteral("dist1 %1, expected %2").arg(s.dist1).arg(d1);
    if (s.dist2 != d2 || s.dist2 < 0)
        faults << QStringLiteral("dist2 %1, expected %2").arg(s.dist2).arg(d2);
    return faults;
}

// Each accepted form typed as the candidate would, through the practice OK press on the
// paper's slot: every one is marked right.
QStringList MarkingFaults(const Module1& paper, int n) {
    QStringList faults;
    for (int k = 1; k <= 8; ++k) {
        const QString form = paper.slot(n).An(k);
        if (form.isEmpty() || fractest::Unreachable(paper.slot(n), k))
            continue;
        auto m = freshModule();
        m->slot(1) = paper.slot(n);
        m->N = 1;
        m->Level = paper.Level;
        OkPressInput input;
        input.answerText = form;
        input.topic = Topic::Fractions;
        Random random(randomSource());
        const OkPressResult result = AnswerCheck::OKButton_Action(*m, input, random);
        if (result.verdict != OkVerdict::Right)
            faults << QStringLiteral("An%1 \"%2\" of \"%3\" is not marked right: %4")
                          .arg(k).arg(form, paper.slot(n).Q1, result.statusText);
    }
    return faults;
}

} // namespace

// The fraction sums of a test paper: each kind's worked sums replayed draw for draw
// through its named generator, what the test paper stores differently from practice, and
// whole papers drawn by the driver over many seeds.
class TestTestPaperFractions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void workedSums_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<QVariantMap>("expected");

        // Simple fractions: letter, operator, a, b, c, d, place of the letter.
        auto simple = [](const char* name, QList<int> script, QVariantMap expected) {
            QTest::newRow(name) << 1 << script << expected;
        };
        simple("2x/5 + 3x/7", {120, 1, 2, 5, 3, 7, 1},
               {{"Q1", "2x/5+3x/7"}, {"Ans11", "29x"}, {"Ans22", "35"}, {"tq1", ""},
                {"An1", "29x/35"}, {"An2", ""}});
        simple("y/3 - y/2", {121, 2, 1, 3, 1, 2, 1},
               {{"Q1", "y/3" + kMinus + "y/2"}, {"Ans11", "y"}, {"Ans22", "6"}, {"tq1", "-"},
                {"An1", "-/y/6"}, {"An2", "-y/6"}});
        simple("3/4q + 1/6q", {113, 1, 3, 4, 1, 6, 2},
               {{"Q1", "3/4q+1/6q"}, {"Ans11", "11"}, {"Ans22", "12q"}, {"An1", "11/12q"}});
        simple("x/3 + 2x/3 is x", {120, 1, 1, 3, 2, 3, 1},
               {{"Q1", "x/3+2x/3"}, {"Ans11", "x"}, {"Ans22", "1"}, {"An1", "x"}, {"An2", ""}});
        simple("1/3x + 2/3x is 1/x", {120, 1, 1, 3, 2, 3, 2},
               {{"Q1", "1/3x+2/3x"}, {"Ans11", "1"}, {"Ans22", "x"}, {"An1", "1/x"}});
        simple("2b/4 + 2b/3 stays unreduced", {98, 1, 4, 6, 2, 3, 1},
               {{"Q1", "2b/4+2b/3"}, {"Ans11", "7b"}, {"Ans22", "6"}, {"An1", "7b/6"}});
        simple("1/4k - 3/4k", {107, 2, 1, 4, 3, 4, 2},
               {{"Q1", "1/4k" + kMinus + "3/4k"}, {"Ans11", "1"}, {"Ans22", "2k"},
                {"tq1", "-"}, {"An1", "-/1/2k"}, {"An2", "-1/2k"}});
        simple("o gives p", {111, 1, 1, 2, 1, 3, 1}, {{"Vr1", "p"}});

        // Two-term numerators: letter, operator, coefficient, number, constant of each
        // fraction, then the sign draw of each constant (0 negative).
        auto twoTerm = [](const char* name, int op, int k1, int c1, int d1, int k2, int c2,
                          int d2, QVariantMap expected) {
            QTest::newRow(name) << 2
                                << QList<int>{121, op, k1, d1, std::abs(c1), k2, d2,
                                              std::abs(c2), c1 < 0 ? 0 : 1, c2 < 0 ? 0 : 1}
                                << expected;
        };
        twoTerm("(y + 1)/2 - (y + 1)/3", 2, 1, 1, 2, 1, 1, 3,
                {{"Q1", "y + 1/2" + kMinus + "y + 1/3"}, {"Ans11", "y + 1"}, {"Ans22", "6"},
                 {"An1", "y+1/6"}, {"An2", ""}});
        twoTerm("(y + 1)/2 + (y + 3)/4", 1, 1, 1, 2, 1, 3, 4,
                {{"Ans11", "3y + 5"}, {"Ans22", "4"}, {"tq1", ""}, {"An1", "3y+5/4"}, {"An2", ""}});
        twoTerm("(2y + 1)/2 + (2y + 1)/3", 1, 2, 1, 2, 2, 1, 3,
                {{"Ans11", "5(2y + 1)"}, {"Ans22", "6"}, {"An1", "5(2y+1)/6"}});
        twoTerm("(y + 1)/2 + (3y + 1)/2", 1, 1, 1, 2, 3, 1, 2,
                {{"Ans11", "2y + 1"}, {"Ans22", "1"}, {"An1", "2y+1"}});
        twoTerm("(y + 1)/2 - (2y + 1)/2", 2, 1, 1, 2, 2, 1, 2,
                {{"Ans11", "y"}, {"Ans22", "2"}, {"tq1", "-"}, {"An1", "-/y/2"}, {"An2", "-y/2"}});
        twoTerm("(y + 1)/2 - (4y + 1)/2", 2, 1, 1, 2, 4, 1, 2,
                {{"Ans11", "-3y"}, {"Ans22", "2"}, {"tq1", ""}, {"An1", "-3y/2"}});
        twoTerm("(y + 8)/2 - (y + 1)/2: three and a half", 2, 1, 8, 2, 1, 1, 2,
                {{"Ans11", "1"}, {"Ans22", "2"}, {"tq1", "3"}, {"An1", "3/1/2"}, {"An2", ""}});
        twoTerm("(y + 1)/2 - (y + 8)/2: minus three and a half", 2, 1, 1, 2, 1, 8, 2,
                {{"Ans11", "1"}, {"Ans22", "2"}, {"tq1", "-3"}, {"An1", "-3/1/2"}});
        twoTerm("(y + 1)/2 - (y + 2)/2", 2, 1, 1, 2, 1, 2, 2,
                {{"Ans11", "1"}, {"Ans22", "2"}, {"tq1", "-"}, {"An1", "-/1/2"}, {"An2", "-1/2"}});
        twoTerm("(y - 1)/2 - (y + 1)/2 is -1", 2, 1, -1, 2, 1, 1, 2,
                {{"Ans11", "-1"}, {"Ans22", "1"}, {"An1", "-1"}});
        twoTerm("(y + 1)/2 - (3y + 1)/2 is -y", 2, 1, 1, 2, 3, 1, 2,
                {{"Ans11", "-y"}, {"Ans22", "1"}, {"tq1", ""}, {"An1", "-y"}, {"An2", "-y"}});
        // Over 1 the second spelling is the minus spelling alone, "-/y+1": kept with the
        // sum, though the notation check refuses it as typed, so only An1 can be matched.
        twoTerm("(y - 1)/2 - (3y + 1)/2", 2, 1, -1, 2, 3, 1, 2,
                {{"Ans11", "-(y + 1)"}, {"Ans22", "1"}, {"An1", "-(y+1)"}, {"An2", "-/y+1"}});
        twoTerm("(y + 1)/3 - (y + 1)/2", 2, 1, 1, 3, 1, 1, 2,
                {{"Ans11", "-(y + 1)"}, {"Ans22", "6"}, {"An1", "-(y+1)/6"}, {"An2", "-/y+1/6"}});

        // Two-term denominators: letter, operator, coefficient, number, constant of each
        // fraction, then the sign draws.
        QTest::newRow("3/(2x + 5) + 3/(2x - 4)")
            << 3 << QList<int>{120, 1, 2, 3, 5, 4, 6, 8, 1, 0}
            << QVariantMap{{"As1", "2x + 5"}, {"Cs1", "2x - 4"}, {"As2", "3"}, {"Cs2", "3"},
                           {"Q1", "3/2x + 5+3/2x - 4"}};
        QTest::newRow("5/(f - 7) - 2/(3f + 3)")
            << 3 << QList<int>{101, 2, 1, 5, 7, 3, 2, 3, 0, 1}
            << QVariantMap{{"Vr1", "f"}, {"As1", "f - 7"}, {"Cs1", "3f + 3"}, {"As2", "5"},
                           {"Cs2", "2"}, {"Q1", "5/f - 7" + kMinus + "2/3f + 3"}};

        // Products of simple fractions: letter, A, B, C, D, kind.
        const QStringList products{"3a/8bx4/9a", "3a/8x4/9a",   "3ab/8cx4/9ab", "3ab/8cx4c/9b",
                                   "3a/8cx4bc/9", "3a/8x4c/9ab", "3a/8bx4b/9c",  "3ab/8cx4/9a"};
        const QStringList productAnswers{"1/6b", "1/6", "1/6c", "a/6", "ab/6", "c/6b", "a/6c", "b/6c"};
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("product kind %d", k)
                << 4 << QList<int>{97, 3, 8, 4, 9, k}
                << QVariantMap{{"Q1", products[k - 1]}, {"An1", productAnswers[k - 1]},
                               {"Vr1", "a"}, {"Vr2", "b"}, {"Vr3", "c"}, {"Q", "x"}};

        // Quotients of simple fractions: letter, A, B, C, D, kind.
        const QStringList quotients{"3a/4b÷2a/5",   "3a/4÷2a/5",  "3ab/4c÷2ab/5", "3ab/4c÷2b/5c",
                                    "3a/4c÷2/5bc",  "3a/4÷2ab/5c", "3a/4b÷2c/5b", "3ab/4c÷2a/5"};
        const QStringList quotientAnswers{"15/8b", "1/7/8",  "15/8c", "15a/8",
                                          "15ab/8", "15c/8b", "15a/8c", "15b/8c"};
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("quotient kind %d", k)
                << 5 << QList<int>{97, 3, 4, 2, 5, k}
                << QVariantMap{{"Q1", quotients[k - 1]}, {"An1", quotientAnswers[k - 1]},
                               {"tq1", k == 2 ? "1" : ""}, {"Q", kDivide}};

        // Two-term factors that cancel: letter, letter pattern, operator, a1, b, c1, a3,
        // m, c3, the sign draws of c1 and c3, order.
        QTest::newRow("(3x + 5)/4y x (2xy - 7y)/(6x + 10)")
            << 6 << QList<int>{120, 1, 1, 3, 4, 5, 2, 2, 7, 1, 0, 0}
            << QVariantMap{{"As1", "3x + 5"}, {"As2", "4y"}, {"Cs1", "2xy - 7y"},
                           {"Cs2", "6x + 10"}, {"Ans11", "2x - 7"}};
        QTest::newRow("c, d, f: 3 divides 6 and 9")
            << 6 << QList<int>{99, 3, 2, 2, 6, 4, 6, 3, 9, 0, 1, 1}
            << QVariantMap{{"As1", "2c - 4"}, {"As2", "6df"}, {"Cs1", "6cd + 10d"},
                           {"Cs2", "6c - 12"}, {"Ans11", "3c + 5"}};
        QTest::newRow("g, h, i: a common factor in front")
            << 6 << QList<int>{103, 2, 1, 5, 3, 2, 4, 3, 8, 0, 1, 1}
            << QVariantMap{{"As1", "5g - 2"}, {"As2", "3h"}, {"Cs1", "4g + 8"},
                           {"Cs2", "15g - 6"}, {"Ans11", "4(g + 2)"}};
        QTest::newRow("y gives x, y, z; 2 divides 4 and 6")
            << 6 << QList<int>{121, 1, 2, 4, 2, 6, 6, 4, 1, 1, 0, 0}
            << QVariantMap{{"As1", "4x + 7"}, {"As2", "2y"}, {"Cs1", "6xy - y"},
                           {"Cs2", "16x + 28"}, {"Ans11", "6x - 1"}};
        QTest::newRow("r, s, t: 6 and 20 reduce")
            << 6 << QList<int>{114, 4, 1, 2, 5, 6, 3, 2, 9, 1, 0, 0}
            << QVariantMap{{"As1", "2r + 6"}, {"As2", "5"}, {"Cs1", "3r - 9"},
                           {"Cs2", "4r + 12"}, {"Ans11", "3(r - 3)"}};

        // Factors of opposite sign: letter, operator, a1, b, c1, a3, m, c3, sign of c3,
        // order.
        QTest::newRow("(2y - 5)/3 x (3y + 6)/(20 - 8y)")
            << 7 << QList<int>{121, 1, 2, 3, 5, 3, 4, 6, 1, 0}
            << QVariantMap{{"As1", "2y - 5"}, {"As2", "3"}, {"Cs1", "3y + 6"},
                           {"Cs2", "20 - 8y"}, {"tq1", "-"}, {"Ans11", "(y + 2)"},
                           {"Ans22", "4"}, {"An1", "-(y+2)/4"}, {"An2", "-/y+2/4"},
                           {"Q1", "2y - 5/3x3y + 6/20 - 8y"}};
        QTest::newRow("(5p - 7)/(4 - 6p) ÷ 4/(3p - 2)")
            << 7 << QList<int>{111, 2, 3, 4, 2, 5, 2, 7, 0, 1}
            << QVariantMap{{"As1", "3p - 2"}, {"As2", "4"}, {"Cs1", "5p - 7"},
                           {"Cs2", "4 - 6p"}, {"tq1", ""}, {"Ans11", "7 - 5p"}, {"Ans22", "8"},
                           {"An1", "7-5p/8"}, {"An2", ""}, {"Af1", "5p - 7"}, {"Af2", "4 - 6p"},
                           {"Cf1", "4"}, {"Cf2", "3p - 2"},
                           {"Q1", "5p - 7/4 - 6p" + kDivide + "4/3p - 2"}};
        QTest::newRow("w: both constants raised")
            << 7 << QList<int>{119, 1, 4, 2, 6, 6, 3, 9, 1, 0}
            << QVariantMap{{"As1", "4w - 7"}, {"As2", "2"}, {"Cs1", "6w + 10"},
                           {"Cs2", "21 - 12w"}, {"tq1", "-"}, {"Ans11", "(3w + 5)"},
                           {"Ans22", "3"}, {"An1", "-(3w+5)/3"}, {"An2", "-/3w+5/3"}};
        QTest::newRow("q: a factor in front")
            << 7 << QList<int>{113, 1, 1, 2, 3, 5, 3, 10, 1, 0}
            << QVariantMap{{"As1", "q - 3"}, {"As2", "2"}, {"Cs1", "5q + 10"},
                           {"Cs2", "9 - 3q"}, {"tq1", "-"}, {"Ans11", "5(q + 2)"},
                           {"Ans22", "6"}, {"An1", "-5(q+2)/6"}, {"An2", "-/5(q+2)/6"}};

        // Factorised two-term parts: letter, operator, a1, a2, c1, a3, m, c3, c2, the sign
        // draws, the special-case draw (and its multiplier), order.
        QTest::newRow("(4y - 6)/(3y + 9) x (5y + 10)/(8y - 12)")
            << 8 << QList<int>{121, 1, 4, 3, 6, 5, 2, 10, 9, 0, 1, 1, 3, 0}
            << QVariantMap{{"Ans11", "5(y + 2)"}, {"Ans22", "6(y + 3)"}, {"tq1", ""},
                           {"An1", "5(y+2)/6(y+3)"}};
        QTest::newRow("the binomials cancel: three quarters")
            << 8 << QList<int>{101, 2, 2, 4, 3, 7, 4, 8, 6, 1, 0, 1, 1, 3, 0}
            << QVariantMap{{"Vr1", "f"}, {"Ans11", "3"}, {"Ans22", "4"}, {"tq1", ""},
                           {"An1", "3/4"}};
    }
    // The draws replayed through the named test-paper generator into slot 7: each
    // expected field (display fields without their padding), every check of a generated
    // sum with the answer padded in the kind's font, the test-paper fields, marking, and
    // no lesson page or award base written.
    void workedSums() {
        QFETCH(int, kind);
        QFETCH(QList<int>, script);
        QFETCH(QVariantMap, expected);
        const PaperKind& k = Kind(kind);
        auto m = freshModule();
        m->N = 7;
        m->w = 4242;
        m->NQ = 77;
        ScriptedRandomSource source(script);
        auto backend = fractest::MakeMeasuringBackend();
        Graphics canvas(backend);
        {
            Random r(source);
            k.generate(*m, canvas, r);
        }
        QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
        QCOMPARE(source.remaining(), 0);
        const SumSlot& s = m->slot(7);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(fractest::FieldText(s, it.key()) == it.value().toString(),
                     qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"")
                                    .arg(it.key(), fractest::FieldText(s, it.key()),
                                         it.value().toString())));
        QCOMPARE(m->w, 4242);
        QCOMPARE(m->NQ, 77);
        // The measurer is left in the font the answer was padded in.
        QCOMPARE(canvas.TextFont, QString::fromLatin1(k.answerFont));
        QCOMPARE(canvas.TextSize, k.answerSize);
        QCOMPARE(canvas.Bold, false);
        const QStringList faults =
            fractest::SumFaults(s, k.code, canvas, k.answerFont, k.answerSize) +
            fractest::TypingFaults(s) + PaperFieldFaults(s, canvas) + MarkingFaults(*m, 7);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A slot that held a sum of another kind keeps nothing of it: every accepted form,
    // sign, letter and offset the new kind does not write is empty.
    void earlierSumLeavesNothing_data() {
        QTest::addColumn<int>("kind");
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void earlierSumLeavesNothing() {
        QFETCH(int, kind);
        auto m = freshModule();
        m->N = 3;
        SumSlot& s = m->slot(3);
        s.Topic = 10;
        s.QHeight1 = 22;
        for (int k = 1; k <= 8; ++k)
            s.An(k) = QStringLiteral("stale%1").arg(k);
        s.tq1 = s.Vr2 = s.Vr3 = s.Ans10 = s.Ans20 = QStringLiteral("stale");
        s.dist1 = s.dist2 = 99;
        SeededRandomSource seeded{quint32(kind)};
        Random r(seeded);
        auto backend = fractest::MakeMeasuringBackend();
        Graphics canvas(backend);
        Kind(kind).generate(*m, canvas, r);
        QVERIFY(!s.An1.isEmpty());
        for (int k = 1; k <= 8; ++k)
            QVERIFY2(!s.An(k).startsWith("stale"), qPrintable(QStringLiteral("An%1").arg(k)));
        for (const QString& f : {s.tq1, s.Vr2, s.Vr3, s.Ans10, s.Ans20})
            QVERIFY(f != "stale");
        QVERIFY(s.dist1 != 99 && s.dist2 != 99);
        // The caller's fields stay.
        QCOMPARE(s.Topic, 10);
        QCOMPARE(s.QHeight1, 22);
    }

    // Whole papers of 200 sums drawn by the driver: only the level's kinds, no question
    // twice, every accepted form the question's exact value in lowest terms and marked
    // right when typed, the test-paper copies and offsets, Flag 0 on return.
    void papers_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<quint32>("seed");
        for (int level = 1; level <= 3; ++level)
            for (quint32 seed : {11u, 29u})
                QTest::addRow("level %d seed %u", level, seed) << level << seed;
    }
    void papers() {
        QFETCH(int, level);
        QFETCH(quint32, seed);
        SeededRandomSource seeded(seed * 101 + quint32(level));
        Random r(seeded);
        auto backend = fractest::MakeMeasuringBackend();
        Graphics canvas(backend);
        auto m = freshModule();
        m->Level = level;
        QSet<QString> questions;
        QSet<QString> operators;
        for (int n = 1; n <= Module1::MaxSlot; ++n) {
            m->N = n;
            m->slot(n).Topic = 10;
            QVERIFY(GetSums910(*m, canvas, r));
            QCOMPARE(m->Flag, 0);
            const SumSlot& s = m->slot(n);
            QVERIFY2(!questions.contains(s.Q1), qPrintable(s.Q1));
            questions.insert(s.Q1);
            operators.insert(s.Q);
            // The kind is not stored with the sum: the answer is padded in one of the two
            // fonts, and the shown question is compared with every accepted form.
            QStringList faults = PaperFieldFaults(s, canvas) + fractest::TypingFaults(s) +
                                 MarkingFaults(*m, n);
            const int code = (s.Q == "+" || s.Q == kMinus) ? 101 : 105;
            QStringList times = ShownFaults(s, code, canvas, "Times", 14);
            QStringList helvetica = ShownFaults(s, code, canvas, "Helvetica", 12);
            faults += times.size() <= helvetica.size() ? times : helvetica;
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("sum %1: ").arg(n) + faults.join("\n")));
        }
        if (level == 1)
            QCOMPARE(operators, (QSet<QString>{"+", kMinus}));
        else if (level == 2)
            QCOMPARE(operators, (QSet<QString>{"x", kDivide}));
        else
            QCOMPARE(operators, (QSet<QString>{"+", kMinus, "x", kDivide}));
    }

    // A paper whose earlier sums hold every question the draws can give is refused after
    // the bound, leaving the slot empty and Flag 0, instead of drawing for ever.
    void exhaustedPaperIsRefused() {
        auto m = freshModule();
        m->Level = 1;
        auto backend = fractest::MakeMeasuringBackend();
        Graphics canvas(backend);
        // A script that gives the same kind-1 sum on every attempt.
        {
            QList<int> draws;
            for (int i = 0; i < 40; ++i)
                draws << 1 << 97 << 1 << 1 << 2 << 1 << 3 << 1;
            ScriptedRandomSource source(draws);
            Random r(source);
            m->N = 1;
            QVERIFY(GetSums910(*m, canvas, r));
            m->N = 2;
            QVERIFY(!GetSums910(*m, canvas, r, 5));
        }
        QCOMPARE(m->Flag, 0);
        QVERIFY(m->slot(2).Q1.isEmpty());
        QVERIFY(m->slot(2).An1.isEmpty());
        QVERIFY(!m->slot(1).An1.isEmpty());
    }

    void levelOutsideOneToThreeDrawsAllKinds() {
        auto m = freshModule();
        m->Level = 0;
        m->N = 1;
        auto backend = fractest::MakeMeasuringBackend();
        Graphics canvas(backend);
        SeededRandomSource seeded(5);
        Random r(seeded);
        QVERIFY(GetSums910(*m, canvas, r));
        QVERIFY(!m->slot(1).An1.isEmpty());
        m->N = 0;
        QVERIFY(!GetSums910(*m, canvas, r));
        m->N = Module1::MaxSlot + 1;
        QVERIFY(!GetSums910(*m, canvas, r));
    }

private:
    // The shared checks of a generated sum, but with the question read as it is shown:
    // the driver's sums do not carry their kind.
    static QStringList ShownFaults(const SumSlot& s, int code, Graphics& canvas,
                                   const char* font, int size) {
        QStringList faults = fractest::SumFaults(s, code, canvas, font, size);
        // The stored fractions of the multiplying kinds may be arranged otherwise than
        // shown; their comparison is made on the shown question below instead.
        faults.removeIf([](const QString& f) {
            return f.startsWith("the question shown differs") ||
                   f.startsWith("the model answer shown differs") || f.contains("is not the question's value");
        });
        try {
            const fractest::RatFn shown = fractest::ShownQuestionValue(s);
            if (!fractest::SameValue(shown, fractest::DisplayedAnswerValue(s)))
                faults << "the model answer differs from the question shown [" + s.Q1 + "]";
            for (int k = 1; k <= 8; ++k) {
                if (s.An(k).isEmpty() || fractest::Unreachable(s, k))
                    continue;
                if (!fractest::SameValue(fractest::ReadAnswer(s.An(k)).value, shown))
                    faults << QStringLiteral("An%1 \"%2\" is not the value of \"%3\"")
                                  .arg(k).arg(s.An(k), s.Q1);
            }
        } catch (const fractest::ReadError& e) {
            faults << QStringLiteral("unreadable: %1 [%2]").arg(e.what(), s.Q1);
        }
        return faults;
    }
};

QTEST_GUILESS_MAIN(TestTestPaperFractions)
#include "tst_testpaperfractions.moc"
