/*
 * Draws large numbers of index sums from seeded sources and checks them in three ways. One test
 * calls each generator directly and hands its sums to problemWith, which reads the question and
 * answer back through indexreader and returns the first mismatch as text. A second draws through
 * GetSumsIndices and sends the accepted answer through the cleaning, the notation check and the OK
 * press. The third fills whole sessions, looking for repeated questions and for codes outside the
 * level. The first and third both measure against the code table in codesOf. Seeds depend only on
 * the row and the loop counter, so a failing draw can be repeated.
 */
#include "generators/indices/getsumsindices.h"
#include "generators/indices/l8case1sums.h"
#include "generators/indices/l8case2sums.h"
#include "generators/indices/l8case3negsums.h"
#include "generators/indices/l8case3sums.h"
#include "generators/indices/l8case4sums.h"
#include "generators/indices/l8case5sums.h"
#include "generators/indices/l8case6negsums.h"
#include "generators/indices/l8case6sums.h"
#include "generators/indexsumreader.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "practice/answercheck.h"
#include "practice/indicescleanans.h"
#include "state/module1.h"
#include "testshare.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using namespace tq;

namespace {

using Maker = std::function<IndexSum(Random&)>;

// The numeric values are used too: they travel through the test data as int and are added into the
// seed, so reordering the names changes which sums are drawn.
enum class Gen { C1, C2, C3, C4, C5, C6, C3Neg, C6Neg };

// The last three generators take no sign argument, so the flag is ignored for them and the data
// row must state the topic that fits. The flag is captured by value, which lets the returned
// function outlive this call.
Maker maker(Gen g, bool negative) {
    switch (g) {
    case Gen::C1: return [negative](Random& r) { return DrawL8Case1Sum(r, negative); };
    case Gen::C2: return [negative](Random& r) { return DrawL8Case2Sum(r, negative); };
    case Gen::C3: return [negative](Random& r) { return DrawL8Case3Sum(r, negative); };
    case Gen::C4: return [negative](Random& r) { return DrawL8Case4Sum(r, negative); };
    case Gen::C5: return [negative](Random& r) { return DrawL8Case5Sum(r, negative); };
    case Gen::C6: return [](Random& r) { return DrawL8Case6Sum(r); };
    case Gen::C3Neg: return [](Random& r) { return DrawL8Case3NegSum(r); };
    case Gen::C6Neg: return [](Random& r) { return DrawL8Case6NegSum(r); };
    }
    // Reached only for a value outside the enum; calling the empty function would then throw
    // std::bad_function_call.
    return {};
}

// The lesson codes each generator may store.
QSet<int> codesOf(Gen g) {
    // The first five generators list 2xx and 3xx codes together, because a draw with negative set
    // may still give a sum whose indices are all positive. Callers that need one topic only must
    // filter the set themselves, as everySumIsRight does.
    switch (g) {
    case Gen::C1: return {201, 202, 203, 204, 301, 302, 303, 304};
    case Gen::C2: return {205, 206, 207, 305, 306, 307};
    case Gen::C3: return {208, 308};
    case Gen::C4: return {209, 309};
    case Gen::C5: return {210, 310};
    case Gen::C6: return {211, 212};
    case Gen::C3Neg: return {313, 314, 315};
    case Gen::C6Neg: return {311, 312};
    }
    return {};
}

// The generators whose code follows the general rule: the 2xx code exactly when every
// index written in the question is positive and every letter of the question keeps a
// positive index in the answer.
bool codeFollowsGeneralRule(Gen g) {
    // The three exempt generators have codes on one side of 300 only, so problemWith checks them
    // against codesOf but not against the signs of their indices.
    return g != Gen::C6 && g != Gen::C3Neg && g != Gen::C6Neg;
}

// Everything that must hold of one sum; returns the first thing that does not.
QString problemWith(const IndexSum& sum, Gen g, bool negative) {
    const QString about = QStringLiteral(" [%1 => %2, %3]").arg(sum.question, sum.answer).arg(sum.code);
    QString why;
    // Both readers give an empty result on failure and the reason in why, so each result is tested
    // before it is dereferenced.
    const auto value = indexreader::readQuestion(sum.question, &why);
    if (!value)
        return "question unreadable: " + why + about;
    if (value->coefficient.den != 1 || value->coefficient.num < 1)
        return "coefficient not a positive whole number" + about;
    // The comparison is of text, not of value: an equal answer with its letters in another order
    // or a differently written power fails here.
    if (sum.answer != indexreader::spell(*value))
        return "answer is not the question's value " + indexreader::spell(*value) + about;
    const auto answer = indexreader::readAnswer(sum.answer, &why);
    if (!answer)
        return "answer unreadable: " + why + about;
    // Reading the answer and spelling it again must give the same text, which also ties the answer
    // reader to the question reader used above.
    if (indexreader::spell(*answer) != sum.answer)
        return "answer not canonical" + about;
    for (QChar c : {u'e', u'l', u'o'}) {
        if (indexreader::lettersOf(sum.question).contains(c) || sum.answer.contains(c))
            return QStringLiteral("letter %1").arg(c) + about;
    }
    if (!negative && (sum.question.contains(u'-') || sum.answer.contains(u'-')))
        return "negative sign in the positive topic" + about;
    if (!codesOf(g).contains(sum.code))
        return "code not this generator's" + about;
    if (!negative && sum.code >= 300)
        return "3xx code in the positive topic" + about;
    if (codeFollowsGeneralRule(g)) {
        // Zero counts as not positive in both loops. A letter that cancels out, as in a^3 divided
        // by a^3, therefore calls for a 3xx code, and since the positive topic has already refused
        // those codes, such a sum cannot pass there.
        bool positive = true;
        for (int i : indexreader::writtenIndices(sum.question))
            positive = positive && i > 0;
        for (QChar c : indexreader::lettersOf(sum.question))
            positive = positive && value->indices.value(c) > 0;
        // Fails in both directions: code 305 with all indices positive is wrong, and so is code
        // 205 with one index at zero or below.
        if ((sum.code < 300) != positive)
            return "lesson code against the indices" + about;
    }
    if (sum.answer.count(u'^') > 3)
        return "more powers than three letters" + about;
    // An empty string means that no problem was found; the caller tests it with isEmpty.
    return {};
}

std::unique_ptr<Module1> freshModule() { return std::make_unique<Module1>(); }

// Together these give 40 * 250 = 10000 sums for each data row. The check for reached codes needs
// enough draws to meet the rarer forms, so lowering either number can make it fail.
constexpr int kSeeds = 40;
constexpr int kSumsPerSeed = 250;

} // namespace

// Many random sums of every generator, read back by an independent reader of the
// notation: the accepted answer is the question's exact value in its one spelling.
class TestIndicesProperties : public QObject {
    Q_OBJECT

    // The long functions are shared among the suite's CTest entries.
    TestShare m_share;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everySumIsRight_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        // The enum is stored as int to match the column type, and everySumIsRight casts it back.
        const auto add = [](const char* name, Gen g, bool negative) {
            QTest::newRow(name) << int(g) << negative;
        };
        add("level 1 positive", Gen::C1, false);
        add("level 1 negative", Gen::C1, true);
        add("level 2 positive", Gen::C2, false);
        add("level 2 negative", Gen::C2, true);
        add("brackets positive", Gen::C3, false);
        add("brackets negative", Gen::C3, true);
        add("one-letter chains positive", Gen::C4, false);
        add("one-letter chains negative", Gen::C4, true);
        add("three-letter brackets positive", Gen::C5, false);
        add("three-letter brackets negative", Gen::C5, true);
        // One row each from here on, since these generators do not take the flag.
        add("term chains positive", Gen::C6, false);
        add("negative brackets", Gen::C3Neg, true);
        add("negative term chains", Gen::C6Neg, true);
    }
    void everySumIsRight() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(int, generator);
        QFETCH(bool, negative);
        const Gen g = Gen(generator);
        const Maker make = maker(g, negative);
        QSet<int> codesSeen;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // The generator number is below 8 and the step is 7919, so no two pairs of seed and
            // generator share a value: seed 1 with generator 2 gives 7921. The sign is not part of
            // it, so the positive and negative rows of one generator start from the same seed.
            SeededRandomSource source(quint32(seed * 7919 + generator));
            Random r(source);
            for (int i = 0; i < kSumsPerSeed; ++i) {
                const IndexSum sum = make(r);
                const QString problem = problemWith(sum, g, negative);
                QVERIFY2(problem.isEmpty(), qPrintable(QString("seed %1: ").arg(seed) + problem));
                codesSeen.insert(sum.code);
            }
        }
        // Every form is reached: each code the generator may store for this topic.
        QSet<int> expected;
        // For level 1 this leaves 201 to 204 in the positive row and all eight codes in the
        // negative row.
        for (int c : codesOf(g)) {
            if (negative || c < 300)
                expected.insert(c);
        }
        // With negative indices every three-letter level-2 sum and every one-letter chain
        // has a negative index, by the forced negations.
        if (negative && g == Gen::C2)
            expected.remove(207);
        if (negative && g == Gen::C4)
            expected.remove(209);
        // Set equality works both ways: a code that never turned up fails as surely as one that
        // was not expected.
        QCOMPARE(codesSeen, expected);
    }

    // What the pupil types as the accepted answer passes the notation checks, is
    // normalised to itself and is marked right by the practice OK press.
    void acceptedAnswerIsMarkedRight_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("negative");
        for (int level = 1; level <= 3; ++level) {
            QTest::addRow("level %d positive", level) << level << false;
            QTest::addRow("level %d negative", level) << level << true;
        }
    }
    void acceptedAnswerIsMarkedRight() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(int, level);
        QFETCH(bool, negative);
        const Topic topic = negative ? Topic::IndicesNegative : Topic::IndicesPositive;
        // Gives every row its own seed, from 1002 for level 1 positive to 1007 for level 3
        // negative.
        SeededRandomSource source(quint32(1000 + level * 2 + (negative ? 1 : 0)));
        Random r(source);
        for (int round = 0; round < 300; ++round) {
            // A new module each round keeps slot 1 as the only sum, so earlier rounds cannot
            // influence the draw.
            auto m = freshModule();
            m->Level = level;
            m->NveIndices = negative ? 1 : 0;
            m->N = 1;
            QVERIFY(GetSumsIndices(*m, r));
            const QString an1 = m->slot(1).An1;
            // Cleaning must leave the accepted answer as it is; otherwise the text compared later
            // would differ from the stored one.
            QCOMPARE(IndicesCleanAns(an1), an1);
            const PreparedAnswer prepared = AnswerPreparation::prepare(an1, topic);
            const NotationResult notation = AnswerNotationCheck::check(prepared, topic);
            QVERIFY2(notation.passed, qPrintable(an1 + ": " + notation.message));
            OkPressInput input;
            input.answerText = an1;
            input.topic = topic;
            // The OK press gets its own generator on the platform source, so whatever it draws
            // does not shift the seeded sequence in r.
            Random random(randomSource());
            const OkPressResult result = AnswerCheck::OKButton_Action(*m, input, random);
            QVERIFY2(result.verdict == OkVerdict::Right,
                     qPrintable(m->slot(1).Q + " => " + an1 + ": " + result.statusText));
        }
    }

    // Whole practice sessions of 200 sums: no question twice, the award base of the
    // level, the display text equal to the question, and only the generators the topic
    // and level allow.
    void sessions_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("negative");
        for (int level = 1; level <= 3; ++level) {
            QTest::addRow("level %d positive", level) << level << false;
            QTest::addRow("level %d negative", level) << level << true;
        }
    }
    void sessions() {
        TQ_SKIP_ROW_OF_OTHER_SHARE(m_share);
        QFETCH(int, level);
        QFETCH(bool, negative);
        QSet<int> allowed;
        // These sets limit which generators may have run, not the sign of the topic: codesOf
        // returns its 2xx and 3xx codes for either one.
        if (level == 1) {
            allowed = codesOf(Gen::C1);
        } else if (level == 2) {
            allowed = codesOf(Gen::C2);
        } else {
            for (Gen g : {Gen::C1, Gen::C2, Gen::C3, Gen::C4, Gen::C5})
                allowed.unite(codesOf(g));
            allowed.unite(negative ? codesOf(Gen::C3Neg).unite(codesOf(Gen::C6Neg))
                                   : codesOf(Gen::C6));
        }
        for (int seed = 1; seed <= 5; ++seed) {
            // Level and sign add between 3 and 10, less than the step of 31, so the sessions all
            // start from different seeds: seed 1, level 1, positive gives 34.
            SeededRandomSource source(quint32(seed * 31 + level * 3 + (negative ? 1 : 0)));
            Random r(source);
            // One module serves the whole session, so the earlier questions stay in their slots
            // while N moves on.
            auto m = freshModule();
            m->Level = level;
            m->NveIndices = negative ? 1 : 0;
            QSet<QString> questions;
            for (int n = 1; n <= Module1::MaxSlot; ++n) {
                m->N = n;
                QVERIFY(GetSumsIndices(*m, r));
                const SumSlot& s = m->slot(n);
                QVERIFY2(!questions.contains(s.Q), qPrintable(s.Q));
                questions.insert(s.Q);
                QCOMPARE(s.Q1, s.Q);
                QCOMPARE(m->Flag, 0);
                QCOMPARE(m->NQ, level == 1 ? 12 : 15);
                QVERIFY2(allowed.contains(m->w), qPrintable(QString::number(m->w)));
            }
        }
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc output has to be included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestIndicesProperties)
#include "tst_indicesproperties.moc"
