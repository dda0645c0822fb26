/*
 * Checks the index sums written for test papers against scripted and seeded draws. The data-driven
 * tests feed a scripted list of draws to one generator, then compare the question, the answer or
 * the bounds asked for; the paper tests go through GetSums8, which also has to refuse repeats and
 * bad input. Nearly every result passes through paperFault, which recomputes the question's exact
 * value, and the worked sums and whole papers also go through markingFault, which answers the sum
 * as a practice entry. Generators write to the slot numbered by N, so N, Level and NveIndices must
 * be set before a call.
 */
#include "generators/indexsumreader.h"
#include "generators/indices/getsums8.h"
#include "generators/indices/l8case3negsums.h"
#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "practice/answercheck.h"
#include "practice/indicescleanans.h"
#include "state/module1.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

using Generator = void (*)(Module1&, Random&);

// The data columns hold these values as plain int, because the test tables fetch an int and
// generatorOf casts it back. The order has no meaning beyond that round trip.
enum class Gen { C1, C2, C3, C4, C5, C6, C3Neg, C6Neg };

// Gives the generator to call for a data row. The tests call the result at once without looking at
// it, so a new Gen value needs its own case here; a number outside the enum falls through to
// nullptr.
Generator generatorOf(int g) {
    switch (Gen(g)) {
    case Gen::C1: return &L8Case1SumsT;
    case Gen::C2: return &L8Case2SumsT;
    case Gen::C3: return &L8Case3SumsT;
    case Gen::C4: return &L8Case4SumsT;
    case Gen::C5: return &L8Case5SumsT;
    case Gen::C6: return &L8Case6SumsT;
    case Gen::C3Neg: return &L8Case3NegSumsT;
    case Gen::C6Neg: return &L8Case6NegSumsT;
    }
    return nullptr;
}

// Every row and every paper gets a module of its own, so nothing a generator wrote earlier can
// make a later check pass or fail.
std::unique_ptr<Module1> freshModule() { return std::make_unique<Module1>(); }

// Only a slash with a space on both sides is turned into the division sign. The row lambda of the
// worked sums applies this to the question and not to the answer, which is compared exactly as
// typed.
QString q(const char* s) {
    // The rows write the division sign as "/" for readability.
    return QString::fromUtf8(s).replace(QStringLiteral(" / "), QStringLiteral(" \u00F7 "));
}

// Everything that must hold of an index sum on a test paper; the first fault found.
QString paperFault(const SumSlot& s, bool negative) {
    // Appended to each fault message, so that a failing sum from a seeded run can be read without
    // drawing it again.
    const QString about = QStringLiteral(" [%1 => %2]").arg(s.Q, s.Ans10);
    QString why;
    // The value is computed from the question text alone, independently of how the generator
    // reached its answer. It must be tested before use, since an unreadable question gives no
    // value and leaves the reason in why.
    const auto value = indexreader::readQuestion(s.Q, &why, true);
    if (!value)
        return "question unreadable: " + why + about;
    // The comparison is on text, so the spelling counts as well as the value. For a^4 x a^3 / a^6
    // the index is 4 + 3 - 6 = 1, and the answer has to read a^1, while indices that cancel leave
    // just the coefficient.
    if (s.Ans10 != indexreader::spell(*value))
        return "Ans10 is not the question's value " + indexreader::spell(*value) + about;
    // The answer is now read by itself and spelled again below. This round trip shows that the
    // answer reader accepts the text and that it has a single stable spelling.
    const auto answer = indexreader::readAnswer(s.Ans10, &why);
    if (!answer)
        return "answer unreadable: " + why + about;
    if (indexreader::spell(*answer) != s.Ans10)
        return "Ans10 not canonical" + about;
    // The normaliser must leave the model answer as it is. If it altered the text, the stored
    // answer and its cleaned form would be two different strings.
    if (IndicesCleanAns(s.Ans10) != s.Ans10)
        return "Ans10 is changed by the answer normaliser" + about;
    // A bare power sign only closes the question, after a bracket: a power of 1.
    const bool closingPowerOfOne = s.Q.endsWith(QStringLiteral(")^"));
    // Three places for a dangling sign are covered: the end of the question, before a space and
    // before a closing bracket. The exception applies to the end only, so a bracket with a bare
    // sign in mid-question is still caught by the "^ " test.
    if ((s.Q.endsWith(u'^') && !closingPowerOfOne) || s.Q.contains(QStringLiteral("^ ")) ||
        s.Q.contains(QStringLiteral("^)")))
        return "a power sign with nothing to raise to" + about;
    // Applies to the question as well as the answer, so a positive sum may not pass through a
    // negative index even when its result is positive.
    if (!negative && (s.Q.contains(u'-') || s.Ans10.contains(u'-')))
        return "a negative sign with positive indices only" + about;
    // The letter draw runs from 97 to 122, a to z, so these three can come up and the generator
    // has to step past them. In the rows below 101 (e) gives f, 108 (l) gives m and 111 (o) gives
    // p; a second letter steps over them too, as in n followed by p.
    for (QChar c : {u'e', u'l', u'o'}) {
        if (indexreader::lettersOf(s.Q).contains(c) || s.Ans10.contains(c))
            return QStringLiteral("letter %1").arg(c) + about;
    }
    // The paper's model answer lives in Ans10, so An1 to An8 must be empty. In papers() this also
    // shows that the "stale" text put into An3 beforehand was cleared by the dispatcher.
    for (int k = 1; k <= 8; ++k) {
        if (!s.An(k).isEmpty())
            return QStringLiteral("An%1 is written").arg(k) + about;
    }
    if (!s.Ans20.isEmpty())
        return "Ans20 is written" + about;
    // A null string means no fault, which is why the callers compare with QString() or test
    // isEmpty().
    return {};
}

// The model answer typed as it stands, through the practice OK press with the paper's
// answer as the sum's accepted one: marked right.
QString markingFault(const Module1& paper, int n) {
    // The topic follows the paper's own NveIndices, so the answer is marked under the same kind of
    // indices the sum was drawn with.
    const bool negative = paper.NveIndices == 1;
    const Topic topic = negative ? Topic::IndicesNegative : Topic::IndicesPositive;
    // The sum is copied into slot 1 of a separate module before the OK press. The paper stays
    // untouched, which matters in papers(), where the same module goes on being filled after each
    // marking.
    auto m = freshModule();
    m->slot(1) = paper.slot(n);
    // The paper leaves An1 empty, so the accepted answer has to be put there by hand. It is set on
    // the copy after the slot assignment, which would otherwise overwrite it.
    m->slot(1).An1 = paper.slot(n).Ans10;
    m->N = 1;
    m->Level = paper.Level;
    m->NveIndices = paper.NveIndices;
    OkPressInput input;
    input.answerText = paper.slot(n).Ans10;
    input.topic = topic;
    // Marking takes a Random as well. It is built on the platform source and not on the script, so
    // it cannot use up draws that workedSums has already counted.
    Random random(randomSource());
    const OkPressResult result = AnswerCheck::OKButton_Action(*m, input, random);
    if (result.verdict != OkVerdict::Right)
        return paper.slot(n).Q + " => " + paper.slot(n).Ans10 + ": " + result.statusText;
    return {};
}

} // namespace

// The index sums of a test paper: worked sums replayed draw for draw through the named
// generators, a power of 1 as the power sign alone, and whole papers drawn by the dispatcher.
class TestTestPaperIndices : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests and switches QStandardPaths to its test locations, so that
    // code resolving its paths there does not reach the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row is a complete list of draws together with the question and answer they must
    // produce. Adding, removing or reordering a draw in a generator shifts all later numbers, so
    // the affected rows have to be worked out again by hand.
    void workedSums_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        // The values are streamed in the order of the addColumn calls above, and Qt Test matches
        // them by position and type. That is why the enum is cast to int and both texts end up as
        // QString.
        const auto row = [](const char* name, Gen g, bool negative, QList<int> draws,
                            const char* question, const char* answer) {
            QTest::newRow(name) << int(g) << negative << draws << q(question) << QString(answer);
        };
        // Level 1, first band: letter, band draw, form draw, then the form's draws (with
        // negative indices each signed draw is followed by its sign, 2 negating).
        row("1.1", Gen::C1, false, {97, 14, 0, 4, 3, 6}, "a^4 x a^3 / a^6", "a^1");
        // The divisor's index is drawn before the dividend's: 5 comes first, then 9 from a range
        // that starts at 6. The answer's index is 9 - 5 + 2 = 6.
        row("1.2", Gen::C1, false, {109, 14, 5, 5, 9, 2}, "m^9 / m^5 x m^2", "m^6");
        row("1.3", Gen::C1, false, {97, 14, 9, 5, 4, 3, 2, 3, 2, 0}, "12a^5 x 3a^4 / 2a^3",
            "18a^6");
        // The 5 and 3 drawn early as indices are replaced once the two-letter form is chosen: d
        // gets its divisor index 4 and then 9 from the last two draws. The coefficients are built
        // from 1, 2 and 3, giving 6 x 2 / 1 = 12.
        row("1.4", Gen::C1, false, {99, 14, 9, 7, 5, 3, 1, 2, 3, 9, 4, 9}, "6c^7 x 2d^9 / d^4",
            "12c^7d^5");
        // No letter follows z, so the second letter is y. The question keeps the drawn letter
        // first, while the answer sorts its letters: 10 x 2 / 5 = 4 and 8 - 3 = 5 give 4y^5z^2.
        row("1.4 with z and y", Gen::C1, false, {122, 14, 9, 2, 5, 3, 5, 2, 1, 9, 3, 8},
            "10z^2 x 2y^8 / 5y^3", "4y^5z^2");
        row("1.5", Gen::C1, false, {112, 14, 13, 2, 7, 5, 3, 4, 1, 0}, "12p^7 / 3p^2 x p^5",
            "4p^10");
        // The indices sum to -4 - 3 + 7 = 0 and the coefficients to 2 / 2 = 1. With nothing left
        // to write, the answer must be the figure 1 and not t^0 or an empty text.
        row("1.5 negative, all cancels", Gen::C1, true, {116, 14, 13, 3, 1, 4, 2, 7, 1, 2, 1, 1, 0},
            "2t^-4 / 2t^3 x t^7", "1");
        row("1.6 with z and y", Gen::C1, false, {122, 14, 13, 4, 6, 2, 2, 5, 3, 9},
            "10z^6 / 2z^4 x 3y^2", "15y^2z^2");
        // The first letter goes with -5 + 5 = 0 and must vanish from the answer, leaving 3 x 2 = 6
        // and p^-3. The row also shows the second letter stepping from n over o to p.
        row("1.6 negative, the first letter cancels", Gen::C1, true,
            {110, 14, 13, 5, 2, 5, 2, 3, 2, 1, 3, 2, 9}, "3n^-5 / n^-5 x 2p^-3", "6p^-3");

        // Level 1, quotients: letter, band draw, form draw, then the form's draws.
        row("2.1", Gen::C1, false, {103, 7, 0, 4, 9}, "g^9 / g^4", "g^5");
        row("2.2", Gen::C1, false, {114, 7, 6, 3, 7, 4, 6}, "24r^7 / 4r^3", "6r^4");
        row("2.2 negative, the letter cancels", Gen::C1, true, {114, 7, 6, 3, 1, 3, 1, 4, 6},
            "24r^3 / 4r^3", "6");
        row("2.2 negative, all cancels", Gen::C1, true, {114, 13, 10, 2, 2, 2, 2, 5, 1},
            "5r^-2 / 5r^-2", "1");
        row("2.3 negative", Gen::C1, true, {98, 7, 11, 2, 1, 5, 2, 4, 1}, "b^4 / b^-5 / b^2",
            "b^7");
        // The dividend's index is not drawn directly. It is 2 + 3 + 1 plus the draw of 6, which is
        // 12, so the quotient's index 12 - 3 - 2 = 7 is positive whatever the draw.
        row("2.4", Gen::C1, false, {104, 7, 16, 2, 3, 6, 2, 5, 3}, "30h^12 / 5h^3 / 2h^2",
            "3h^7");
        row("2.1, an index 1 is written", Gen::C1, false, {103, 13, 5, 5, 6}, "g^6 / g^5",
            "g^1");
        // Level 1, products: letter, band draw, the three indices (the third negated
        // without a sign draw when the first two are positive), then the form draws.
        row("3.1 negative", Gen::C1, true, {112, 0, 6, 1, 9, 2, 1, 1, 0}, "p^6 x p^-9", "p^-3");
        // All three indices are drawn before the form is known, so a product of two terms still
        // consumes the third. Here the 1 after 4 and 7 appears nowhere in the question.
        row("3.2", Gen::C1, false, {99, 0, 4, 7, 1, 5, 3, 5}, "3c^4 x 5c^7", "15c^11");
        // Two positive indices make the third negative without a sign draw, so the script has 8
        // followed directly by the form draw 10. The sum is 5 + 2 - 8 = -1.
        row("3.3 negative, the third index forced negative", Gen::C1, true,
            {119, 0, 5, 1, 2, 1, 8, 10}, "w^5 x w^2 x w^-8", "w^-1");
        row("3.4", Gen::C1, false, {107, 0, 3, 1, 6, 15, 2, 1, 4, 1}, "2k^3 x k^1 x 4k^6",
            "8k^10");
        row("3.5 with y and x", Gen::C1, false, {121, 0, 2, 5, 7, 15, 3, 1, 2, 4},
            "3y^2 x y^5 x 2x^7", "6x^7y^7");
        row("3.6 negative, the first letter cancels", Gen::C1, true,
            {100, 0, 4, 1, 3, 2, 4, 2, 15, 1, 1, 1, 7}, "d^4 x f^-3 x d^-4", "f^-3");
        row("3.4, the largest coefficient", Gen::C1, false, {97, 6, 1, 1, 1, 20, 5, 5, 5, 3},
            "5a^1 x 5a^1 x 5a^1", "125a^3");

        // Level 2: three letters, band draw, the band's indices (each with its sign draw
        // with negative indices, 1 negating), power, inner coefficient, form draw, then the
        // form's draws.
        row("level 2 1.1", Gen::C2, false, {104, 0, 7, 3, 2, 0}, "(h^7)^3", "h^21");
        row("level 2 1.2", Gen::C2, false, {97, 0, 5, 3, 4, 3}, "(4a^5)^3", "64a^15");
        // The outer coefficient is worked backwards from the answer. The last draws give the inner
        // coefficient 3 and the answer's coefficient 4, and 4 x 3^2 = 36 is written in front, so
        // that 36(3g^-6)^-2 comes to 4 and -6 x -2 = 12.
        row("level 2 1.3 negative variant", Gen::C2, true, {103, 0, 6, 1, 2, 2, 5, 1, 3, 4},
            "36(3g^-6)^-2", "4g^12");
        row("level 2 1.4", Gen::C2, false, {113, 0, 3, 4, 2, 8, 7}, "7(q^3)^4", "7q^12");
        row("level 2 2.1 negative power", Gen::C2, true, {114, 5, 2, 2, 9, 1, 5, 2, 0, 1},
            "(r^2s^-9)^-5", "r^-10s^45");
        row("level 2 2.2", Gen::C2, false, {100, 5, 3, 11, 4, 2, 3}, "(2d^3f^11)^4",
            "16d^12f^44");
        row("level 2 2.3 positive variant", Gen::C2, false, {117, 5, 4, 5, 3, 2, 5, 1, 3},
            "3(2u^4v^5)^3", "24u^12v^15");
        // Both indices are positive, so the power 3 becomes negative and no sign is drawn for it.
        // The inner coefficient 2 is drawn as well but has no place in this form, where only the
        // outer 6 is written.
        row("level 2 2.4 negative, power forced negative", Gen::C2, true,
            {119, 5, 8, 2, 2, 2, 3, 2, 8, 6}, "6(w^8x^2)^-3", "6w^-24x^-6");
        row("level 2 3.1 negative, third index forced negative", Gen::C2, true,
            {120, 9, 2, 2, 5, 2, 3, 2, 2, 0, 2}, "(x^2y^5z^-3)^2", "x^4y^10z^-6");
        row("level 2 3.2", Gen::C2, false, {103, 9, 3, 4, 2, 2, 10, 3}, "(10g^3h^4i^2)^2",
            "100g^6h^8i^4");
        // 3^5 is 243 and 729 / 243 is exactly 3, so the answer must carry a whole 3. The exact
        // reader in paperFault would refuse a coefficient that came out one too low.
        row("level 2 3.3 negative variant, a double draw misses 3", Gen::C2, true,
            {113, 9, 2, 2, 3, 2, 4, 5, 2, 5, 1, 3, 3}, "729(3q^2r^3s^-4)^-5",
            "3q^-10r^-15s^20");
        row("level 2 3.4", Gen::C2, false, {102, 9, 6, 2, 7, 3, 2, 8, 5}, "5(f^6g^2h^7)^3",
            "5f^18g^6h^21");
        row("level 2 3.3, the largest positive coefficient", Gen::C2, false,
            {122, 9, 2, 2, 2, 5, 3, 7, 2, 3}, "3(3x^2y^2z^2)^5", "729x^10y^10z^10");
        // At power 5 the inner coefficient stops at 3 and the answer's at 4, which makes 4 x 3^5 =
        // 972 the largest outer coefficient for that power.
        row("level 2 1.3 negative variant, the largest question coefficient", Gen::C2, true,
            {97, 0, 2, 2, 5, 2, 5, 1, 3, 4}, "972(3a^2)^-5", "4a^-10");

        // Level 3, first kind: letter, band draw, then the band's draws in order.
        row("first kind 1.1", Gen::C3, false, {97, 7, 3, 2, 3, 2, 4, 2, 2, 3, 2, 2},
            "6(4a^4)^3 / 3(2a^3)^2", "32a^6");
        // The first letter gives 10 - 6 = 4 and the coefficient 6 x 16 / (2 x 8) x 5 = 30. With
        // the indices of x positive, the index 3 of y is negated without a draw and becomes -6
        // once squared.
        row("first kind 1.2 negative, the second letter's index forced negative", Gen::C3, true,
            {120, 9, 2, 3, 2, 5, 2, 1, 2, 3, 2, 2, 8, 3, 2, 5},
            "6(4x^5)^2 / 2(2x^2)^3 x 5(y^-3)^2", "30x^4y^-6");
        row("first kind 2.1", Gen::C3, false, {100, 1, 3, 2, 5, 3, 3, 2, 4, 5},
            "2(3d^3)^2 x 4(d^5)^3", "72d^21");
        row("first kind 2.2", Gen::C3, false, {100, 4, 2, 4, 3, 2, 1, 5, 1, 2, 10, 7, 3},
            "(d^2)^4 x 2(f^7)^3 x 2(5d^3)^2", "100d^14f^21");
        // 2^4 / 2^4 leaves a coefficient of 1, which is not written while there is still a letter:
        // the answer is a^8 and not 1a^8.
        row("first kind 1.1, the coefficient 1", Gen::C3, false, {97, 6, 3, 4, 4, 5, 2, 1, 1, 0},
            "(2a^5)^4 / (2a^3)^4", "a^8");
        row("first kind 1.1, an index 1 is written", Gen::C3, false,
            {97, 6, 3, 3, 2, 5, 1, 2, 2, 2, 0}, "4(2a^5)^2 / 2(a^3)^3", "8a^1");
        // The brackets are large but the result stays whole: 3 x 15^4 = 151875, divided by 5^2
        // gives 6075, and the index is 8 - 4 = 4.
        row("first kind 1.1, the largest coefficient", Gen::C3, false,
            {97, 6, 2, 2, 4, 2, 5, 3, 3, 0}, "3(15a^2)^4 / (5a^2)^2", "6075a^4");
        row("first kind 2.1 negative, all cancels", Gen::C3, true,
            {112, 0, 4, 1, 3, 6, 2, 2, 1, 3, 2, 5, 0}, "2(p^-4)^3 x 5(3p^6)^2", "90");
        row("first kind 2.2 negative, the first letter cancels", Gen::C3, true,
            {97, 0, 3, 1, 2, 2, 2, 3, 2, 3, 2, 6, 4, 2, 3, 2},
            "3(2a^-3)^2 x 2(b^4)^3 x 2(a^2)^3", "48b^12");
        // The quotient so far is 10 x 4 / 2 = 20. From there the coefficient before the second
        // letter is fixed at 2 and not drawn, which makes 40.
        row("first kind 1.2, q = 20 puts 2 before the second letter", Gen::C3, false,
            {97, 6, 2, 3, 2, 4, 1, 2, 2, 5, 6, 3, 2}, "10(2a^4)^2 / 2(a^2)^3 x 2(b^3)^2",
            "40a^2b^6");
        // With 4 as the inner coefficient the quotient is 10 x 16 / 2 = 80, and the second
        // letter's bracket then gets no coefficient. The script is as long as in the row above, so
        // no draw marks the difference.
        row("first kind 1.2, q = 80 puts nothing before the second letter", Gen::C3, false,
            {97, 6, 2, 3, 2, 4, 1, 4, 2, 5, 6, 3, 2}, "10(4a^4)^2 / 2(a^2)^3 x (b^3)^2",
            "80a^2b^6");
        // P is the inner coefficient raised to its power, here 10^2 = 100. A draw of 0 or 1 picks
        // the bracket and the next draw its coefficient, so only one of the two brackets gets a 2.
        row("first kind 2.1, P = 100 gets one outer coefficient", Gen::C3, false,
            {97, 0, 2, 2, 2, 2, 10, 0, 2, 0}, "2(10a^2)^2 x (a^2)^2", "200a^8");
        row("first kind 2.1, P = 125 gets none", Gen::C3, false, {97, 0, 2, 3, 2, 2, 5, 0},
            "(5a^2)^3 x (a^2)^2", "125a^10");
        row("first kind 2.1, P = 16 gets two", Gen::C3, false, {97, 0, 2, 2, 2, 2, 4, 2, 2, 0},
            "2(4a^2)^2 x 2(a^2)^2", "64a^8");

        // Level 3, second kind: letter, band draw, then the band's draws in order.
        row("second kind 1.1", Gen::C4, false, {97, 7, 3, 2, 3, 4, 2, 2, 2, 3, 2, 3, 2},
            "6(4a^4)^3 / 2(2a^3)^2 x 2(a^3)^2", "96a^12");
        row("second kind 1.2", Gen::C4, false, {108, 5, 2, 2, 4, 5, 5, 1, 2, 3, 2},
            "2(5m^5)^4 / (5m^2)^2 / 5(m^3)^2", "10m^10");
        // The letter cancels with -4 - 6 + 10 = 0 while the coefficient does not: 6 x 4 / (3 x 4)
        // x 5 = 10. The answer is then the bare number.
        row("second kind 1.1 negative, the letter cancels", Gen::C4, true,
            {98, 9, 3, 2, 2, 2, 2, 1, 2, 1, 3, 2, 5, 5, 2, 2},
            "6(2b^-2)^2 / 3(2b^3)^2 x 5(b^5)^2", "10");
        row("second kind 1.2, an index 1 is written", Gen::C4, false,
            {97, 5, 3, 2, 4, 4, 5, 1, 1, 3, 3}, "(5a^4)^4 / (5a^3)^2 / 5(a^3)^3", "5a^1");
        // The first two brackets leave 6 x 64 / (2 x 4) = 48. The last divisor's coefficient has
        // to divide that, and 4 leaves 12.
        row("second kind 1.2, q = 48 divided by 4", Gen::C4, false,
            {97, 5, 3, 2, 3, 6, 2, 2, 2, 3, 2, 2}, "6(4a^6)^3 / 2(2a^3)^2 / 4(a^2)^2", "12a^8");
        // 3 x 27^2 / 3^3 is 81, which 2 and 4 do not divide, so the last divisor takes 3 and
        // leaves 27.
        row("second kind 1.2, q = 81 divided by 3", Gen::C4, false,
            {97, 5, 2, 3, 2, 8, 3, 3, 3, 2, 2}, "3(27a^8)^2 / (3a^2)^3 / 3(a^2)^2", "27a^6");
        row("second kind 1.1 negative", Gen::C4, true,
            {98, 5, 2, 2, 2, 3, 3, 1, 2, 1, 2, 2, 3, 3, 2, 2},
            "4(2b^-3)^3 / 2(2b^2)^2 x 3(b^3)^2", "12b^-7");
        row("second kind 1.1 negative, m2 = -2", Gen::C4, true,
            {98, 5, 2, 1, 2, 3, 3, 1, 2, 1, 2, 2, 3, 3, 2, 2},
            "4(2b^-3)^3 / 2(2b^-2)^2 x 3(b^3)^2", "12b^1");
        row("second kind 1.1, q = 64 puts 2 before the third bracket", Gen::C4, false,
            {97, 5, 3, 2, 3, 3, 2, 2, 2, 4, 2, 2}, "8(4a^3)^3 / 2(2a^3)^2 x 2(a^2)^2", "128a^7");
        row("second kind 1.1, no inner coefficient in the divisor", Gen::C4, false,
            {97, 5, 4, 3, 2, 8, 1, 3, 3, 4, 2, 2, 3}, "12(3a^8)^2 / 3(a^4)^3 x 2(a^2)^3",
            "72a^10");
        row("second kind 1.1, the largest coefficient", Gen::C4, false,
            {97, 5, 2, 2, 4, 2, 5, 3, 3, 3, 2}, "3(15a^2)^4 / (5a^2)^2 x (a^3)^2", "6075a^10");
        row("second kind 2.1", Gen::C4, false, {97, 0, 7, 3, 4, 2, 1, 6, 0, 3, 3, 4},
            "3(a^7)^3 x (6a^4)^2 / 4(a^3)^4", "27a^17");
        row("second kind 2.2 negative", Gen::C4, true,
            {116, 0, 3, 1, 2, 5, 2, 4, 2, 2, 3, 2, 1, 3}, "2(2t^-3)^2 x 3(t^5)^4 x 3(t^-2)^3",
            "72t^8");
        // The first two terms give 2 x 5 x 3^2 = 90, and at that value the third bracket still
        // gets a 2, making 180. The row pins the edge itself: a comparison that included 90 would
        // change the question.
        row("second kind 2.2 negative, 90 is not above 90", Gen::C4, true,
            {109, 0, 2, 2, 2, 2, 2, 2, 1, 3, 2, 5, 4, 2}, "2(m^2)^2 x 5(3m^2)^2 x 2(m^-4)^2",
            "180");
        row("second kind 2.2, 25 is not above 25", Gen::C4, false,
            {100, 0, 5, 3, 5, 2, 5, 2, 3}, "(5d^5)^3 x (d^5)^2 x (d^2)^3", "125d^31");
        row("second kind 2.2, no outer coefficients", Gen::C4, false, {97, 0, 2, 5, 3, 2, 3, 4, 2},
            "(3a^2)^5 x (a^3)^2 x (a^4)^2", "243a^24");
        row("second kind 2.1, the divisor 2", Gen::C4, false, {98, 0, 9, 2, 5, 3, 7, 1, 2, 5, 5},
            "(7b^9)^2 x 2(b^5)^3 / 2(b^5)^5", "49b^8");

        // Level 3, third kind: letter, band draw, then the band's draws in order.
        row("third kind 1.1", Gen::C5, false, {97, 7, 3, 3, 2, 6, 1, 3, 2, 3, 5, 2, 4, 2},
            "6(3a^6b^5c^4)^2 / 2(a^3b^2c^2)^3", "27a^3b^4c^2");
        row("third kind 1.2 negative", Gen::C5, true,
            {107, 9, 2, 2, 3, 5, 1, 3, 2, 3, 2, 4, 2, 3, 2, 0}, "6(6k^-5m^4)^3 / 3(3k^2m^3)^2",
            "48k^-19m^6");
        // Starting from z, the three letters are x, y and z, so the group ends at the alphabet's
        // last letter. The divisor holds only x, whose index is 20 - 16 = 4, while y and z pass
        // through with 6 and 2.
        row("third kind 1.3", Gen::C5, false, {122, 5, 4, 4, 2, 7, 10, 2, 1, 1, 3, 4, 0, 1},
            "(8x^10y^3z^1)^2 / (2x^4)^4", "4x^4y^6z^2");
        row("third kind 2.1", Gen::C5, false, {97, 2, 3, 2, 0, 5, 4, 3, 0, 3, 3, 2, 4},
            "2(3a^3c^5)^2 x 4(a^4b^3)^3", "72a^18b^9c^10");
        // An index that cancels must remove its letter even when it is the first: d has 6 - 6 = 0
        // and f has -12 + 10 = -2, leaving 50f^-2.
        row("third kind 2.2 negative, the first letter cancels", Gen::C5, true,
            {100, 0, 2, 2, 3, 4, 1, 0, 3, 1, 5, 2, 0, 2, 1, 5, 1, 2}, "(d^2f^-4)^3 x 2(5d^-3f^5)^2",
            "50f^-2");
        row("third kind 2.2 negative, all cancels", Gen::C5, true,
            {100, 0, 2, 2, 3, 4, 1, 0, 3, 1, 6, 2, 0, 2, 1, 5, 1, 2}, "(d^2f^-4)^3 x 2(5d^-3f^6)^2",
            "50");
        row("third kind 1.2 negative, equal brackets", Gen::C5, true,
            {97, 6, 3, 4, 4, 3, 2, 2, 1, 1, 3, 1, 3, 1, 0}, "(2a^3b^-3)^4 / (2a^3b^-3)^4", "1");
        row("third kind 1.2 negative, the middle letter cancels", Gen::C5, true,
            {97, 8, 2, 2, 2, 3, 1, 2, 1, 2, 4, 3, 2, 3, 2, 5, 2},
            "8(2a^-3b^3c^5)^2 / 2(2a^2b^3c^2)^2", "4a^-10c^6");
        row("third kind 1.2 negative, p2 forced negative", Gen::C5, true,
            {107, 9, 2, 2, 3, 5, 2, 3, 2, 3, 2, 4, 2, 3, 0}, "6(6k^5m^4)^3 / 3(3k^2m^-3)^2",
            "48k^11m^18");
        row("third kind 2.1 negative, m2 forced negative", Gen::C5, true,
            {97, 0, 3, 2, 2, 4, 2, 5, 2, 5, 0, 0, 2, 3, 2, 2}, "2(3a^3b^4c^5)^2 x 2(a^-5)^2",
            "36a^-4b^8c^10");
        row("third kind 1.1, an index 1 is written", Gen::C5, false,
            {97, 5, 3, 3, 2, 5, 1, 2, 2, 2, 3, 1, 0}, "4(2a^5b^3)^2 / 2(a^3b^1)^3", "8a^1b^3");
        row("third kind 2.1, no outer coefficients", Gen::C5, false,
            {97, 0, 2, 5, 3, 0, 4, 0, 0, 2, 3}, "(3a^2b^3)^5 x (a^4)^2", "243a^18b^15");

        // Terms in three letters: letter, family draw, then the family's draws in order.
        row("three letters, quotient of three", Gen::C6, false,
            {97, 5, 3, 7, 5, 4, 2, 1, 2, 9, 3, 1, 2, 0}, "18a^7b^5c^4 / 2a^3b^2c^1 / 3a^1b^2",
            "3a^3b^1c^3");
        row("three letters, quotient then product", Gen::C6, false,
            {107, 5, 2, 5, 3, 0, 0, 1, 4, 2, 0, 4, 6}, "4k^5m^3 / k^2 x 2m^4n^6", "8k^3m^7n^6");
        row("three letters, quotient of two", Gen::C6, false, {121, 5, 1, 4, 2, 6, 1, 5, 3, 5},
            "15x^4y^2z^6 / 3x^1y^1z^5", "5x^3y^1z^1");
        row("three letters, product then quotient", Gen::C6, false,
            {100, 0, 3, 2, 0, 4, 5, 2, 6, 4, 5, 0, 6}, "6d^3f^2 x 4d^4f^5g^2 / 6d^5",
            "4d^2f^7g^2");
        row("three letters, product of two", Gen::C6, false, {101, 0, 2, 0, 3, 0, 1, 0, 5, 3},
            "5f^2h^3 x 3g^1", "15f^2g^1h^3");
        row("three letters, product of three", Gen::C6, false,
            {110, 0, 1, 1, 0, 2, 3, 0, 1, 2, 0, 0, 4, 3}, "n^1p^1 x 2n^2p^3 x 3q^4", "6n^3p^4q^4");
        // All three indices of the third term are 0 and its coefficient is 1, so the term
        // disappears together with its times sign. The question then looks like a product of two.
        row("three letters, product of three, empty third term", Gen::C6, false,
            {97, 0, 3, 0, 0, 0, 2, 0, 2, 3, 0, 0, 0, 1}, "2a^3 x 3b^2", "6a^3b^2");
        // The letter x and the times sign are the same character here and are told apart by the
        // spaces around the sign. The reader has to see 8 / 2 x 2 = 8 and 5 - 1 + 3 = 7.
        row("three letters, x beside the times sign", Gen::C6, false,
            {120, 5, 1, 5, 2, 0, 0, 2, 4, 2, 3, 0, 0}, "8x^5y^2 / 2x^1 x 2x^3", "8x^7y^2");

        // Terms in three letters with negative indices: letter, the six indices of the
        // first two terms and the three of the third (each with its sign draw, 1 negating),
        // family draw, then the coefficients.
        row("negative three letters, product then quotient", Gen::C6Neg, true,
            {97, 2, 2, 1, 1, 0, 2, 3, 2, 4, 2, 2, 1, 1, 2, 0, 2, 5, 2, 0, 6, 4, 5, 3},
            "6a^2b^-1 x 4a^3b^4c^-2 / 3a^1c^5", "8a^4b^3c^-7");
        // The four indices drawn before it are positive, so the second term's middle index 2 is
        // negated without a sign draw. It then cancels against m^2, and m is missing from the
        // answer.
        row("negative three letters, product of two, forced negative", Gen::C6Neg, true,
            {107, 1, 2, 2, 2, 3, 2, 2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 3, 5},
            "3k^1m^2n^3 x 5k^2m^-2", "15k^3n^3");
        row("negative three letters, product of three", Gen::C6Neg, true,
            {121, 3, 1, 0, 2, 1, 2, 0, 2, 5, 2, 2, 2, 3, 2, 5, 1, 0, 2, 0, 2, 1, 4},
            "2x^-3z^1 x y^5z^2 x 4x^3y^-5", "8z^3");
        row("negative three letters, quotient of three", Gen::C6Neg, true,
            {99, 4, 2, 2, 1, 1, 2, 1, 2, 3, 2, 1, 1, 0, 2, 2, 2, 0, 2, 5, 2, 9, 3},
            "18c^4d^-2f^1 / 2c^1d^3f^-1 / 3d^2", "3c^3d^-7f^2");
        row("negative three letters, quotient then product", Gen::C6Neg, true,
            {111, 1, 1, 4, 2, 2, 2, 3, 2, 1, 2, 0, 2, 2, 2, 0, 2, 3, 1, 5, 3, 2, 2},
            "6p^-1q^4r^2 / 3p^3q^1 x 2p^2r^-3", "4p^-2q^3r^-1");
        row("negative three letters, quotient of two", Gen::C6Neg, true,
            {100, 5, 2, 0, 2, 2, 1, 5, 2, 3, 1, 2, 1, 0, 2, 0, 2, 0, 2, 5, 1, 7},
            "7d^5g^-2 / d^5f^-3g^-2", "7f^3");

        // Level 3 with negative indices: letter, band, then the band's draws in order.
        row("quotient, both powers negative", Gen::C3Neg, true,
            {101, 9, 3, 2, 3, 2, 7, 3, 3, 1, 2, 8, 1}, "108(3f^3)^-3 / 8(2f^3)^-1", "f^-6");
        row("quotient, first power negative", Gen::C3Neg, true,
            {105, 6, 9, 2, 3, 2, 5, 2, 2, 3, 1, 2, 3}, "24(2i^9)^-2 / 2(i^3)^3", "3i^-27");
        // A negative power in the divisor moves its bracket to the top: 14 x 27 x 2^4 / 7 = 864,
        // and the index is 15 + 24 = 39.
        row("quotient, second power negative", Gen::C3Neg, true,
            {100, 9, 5, 2, 6, 2, 1, 4, 3, 3, 2, 7}, "14(3d^5)^3 / 7(2d^6)^-4", "864d^39");
        row("quotient, a power of 1 is the sign alone", Gen::C3Neg, true,
            {109, 6, 2, 2, 9, 2, 4, 3, 3, 1, 1, 2, 2}, "108(3m^2)^-3 / 2(m^9)^", "2m^-15");
        // Dividing by 2(3x^3)^-3 multiplies by 27 / 2, so the coefficient is 16 / 4 x 27 / 2 = 54.
        // The index is -8 + 9 = 1, and it is written out.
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
        // Both brackets have to divide exactly: 729 / 3^5 = 3 and 54 / 3^2 = 6, so the coefficient
        // is 18. The index is -15 + 8 = -7.
        row("a coefficient a double draw misses", Gen::C3Neg, true,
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
        // Slot 4 is used and not slot 1, so a generator that ignored N and wrote to the first slot
        // would leave the checked slot empty.
        m->N = 4;
        m->NveIndices = negative ? 1 : 0;
        // Marker values in two fields the generators have no business with. They are compared
        // again after the call.
        m->w = 4242;
        m->NQ = 77;
        // The script must outlive the Random built on it. The inner block ends that Random first,
        // and the script is then asked what was requested and what is left over.
        ScriptedRandomSource script(draws);
        {
            Random r(script);
            generatorOf(generator)(*m, r);
        }
        // The script is checked before the texts. A draw out of step makes the question wrong as
        // well, and the list of bounds asked for shows where the two parted, which the text would
        // not.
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
    // keep indices positive, the sign draws made, forced or left out, the coefficient
    // ranges that follow a power, and the thresholds at which a coefficient is fixed
    // without a draw.
    void drawBounds_data() {
        QTest::addColumn<int>("generator");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("bounds");
        // The divisor's index 5 sets the next range to 6..15. A dividend index above the divisor's
        // is what keeps the quotient positive.
        QTest::newRow("1.2: m1 above m2")
            << int(Gen::C1) << false << QList<int>{109, 14, 5, 5, 9, 2}
            << "97..122 0..20 0..20 1..13 6..15 1..15";
        // The third index stops at 7 + 5 - 1 = 11, which keeps the one-letter result at 1 or more.
        // After the two-letter form is chosen the pair is drawn afresh, with 4 and then from 5 up.
        QTest::newRow("1.4: m3 below m1 + m2, m2 drawn again above n")
            << int(Gen::C1) << false << QList<int>{99, 14, 9, 7, 5, 3, 1, 2, 3, 9, 4, 9}
            << "97..122 0..20 0..20 1..15 1..15 1..11 1..5 1..5 1..5 0..20 1..13 5..15";
        // The first power is 2 and the inner coefficient 2, so B is 2^2 = 4 and the second power
        // may reach 4. The next row has the power 3, so B is 8 and both ranges after the power end
        // at 3.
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
        // The power 3 applied to 5 gives 125. The 0..1 and 2..3 requests of the row above are
        // absent, so the script is two draws shorter at this point.
        QTest::newRow("product: P = 125 draws none")
            << int(Gen::C3Neg) << true << QList<int>{97, 0, 2, 2, 3, 2, 2, 2, 5, 2, 2, 2, 2, 0}
            << "97..122 0..10 2..9 1..2 2..5 2..9 1..2 2..5 1..5 1..2 1..2 2..12 2..10 0..10";

        const auto row = [](const char* name, Gen g, bool negative, QList<int> draws,
                            const char* bounds) {
            QTest::newRow(name) << int(g) << negative << draws << QString(bounds);
        };
        // Level 1, quotients and products.
        row("2.1: m1 above m2", Gen::C1, false, {103, 7, 0, 4, 9},
            "97..122 0..20 0..20 1..14 5..15");
        // The dividend's index comes from a third draw over the full 1..15, added to 2 + 3 + 1.
        // The bounds of that draw therefore do not depend on the two divisors.
        row("2.3: m1 is m2 + m3 + 1 and a draw from 1 to 15", Gen::C1, false,
            {104, 7, 11, 2, 3, 6}, "97..122 0..20 0..20 1..13 1..14 1..15");
        row("3.3 negative: no sign draw for the third index after two positive", Gen::C1, true,
            {119, 0, 5, 1, 2, 1, 8, 10}, "97..122 0..20 1..15 1..2 1..15 1..2 1..15 0..20");
        row("3.1 negative: a sign draw for the third index after a negative one", Gen::C1, true,
            {112, 0, 6, 1, 9, 2, 1, 1, 0},
            "97..122 0..20 1..15 1..2 1..15 1..2 1..15 1..2 0..20");
        row("3.2: coefficients 1 to 9", Gen::C1, false, {99, 0, 4, 7, 1, 5, 3, 5},
            "97..122 0..20 1..15 1..15 1..15 0..20 1..9 1..9");
        row("3.4: coefficients 1 to 5, then the second form draw", Gen::C1, false,
            {107, 0, 3, 1, 6, 15, 2, 1, 4, 1},
            "97..122 0..20 1..15 1..15 1..15 0..20 1..5 1..5 1..5 1..10");

        // Level 2.
        row("level 2 1.3 negative variant: m again from 2 to 5, n from 2 to 10", Gen::C2, true,
            {103, 0, 6, 1, 2, 2, 5, 1, 3, 4},
            "97..122 0..20 2..15 1..2 2..5 2..12 0..10 1..2 2..5 2..10");
        // A high power narrows both later ranges: with 5 the inner coefficient is drawn again from
        // 2..3 and the answer's from 2..4, so that the outer coefficient does not exceed 4 x 3^5 =
        // 972.
        row("level 2 3.3 negative variant, power 5: m from 2 to 3, n from 2 to 4", Gen::C2, true,
            {113, 9, 2, 2, 3, 2, 4, 5, 2, 5, 1, 3, 3},
            "97..122 0..20 2..10 1..2 2..10 1..2 2..9 2..5 2..3 0..10 1..2 2..3 2..4");
        row("level 2 2.4 negative: two positive indices make the power negative", Gen::C2, true,
            {119, 5, 8, 2, 2, 2, 3, 2, 8, 6},
            "97..122 0..20 2..9 1..2 2..15 1..2 2..5 2..5 0..10 2..10");
        // This form forces no sign: with a positive index the power 4 is left as drawn, so a sum
        // drawn with negative indices may hold no minus at all. paperFault accepts that, as it
        // only forbids a minus in the positive case.
        row("level 2 1.4 negative: the power stays positive", Gen::C2, true,
            {113, 0, 3, 2, 4, 2, 8, 7}, "97..122 0..20 2..15 1..2 2..5 2..3 0..10 2..10");
        row("level 2 2.3 positive: the switch is drawn and changes nothing", Gen::C2, false,
            {117, 5, 4, 5, 3, 2, 5, 1, 3}, "97..122 0..20 2..9 2..15 2..5 2..5 0..10 1..2 2..3");

        // Level 3, first kind.
        row("first kind 1.2 negative: k from 1 to 3 for m2 = 2, the L2 index forced",
            Gen::C3, true, {120, 9, 2, 3, 2, 5, 2, 1, 2, 3, 2, 2, 8, 3, 2, 5},
            "97..122 0..10 2..5 2..4 2..4 2..11 1..3 1..3 2..3 2..5 1..2 1..2 0..10 2..9 2..5 "
            "2..5");
        row("first kind 1.2: q = 20 puts 2 before the L2 bracket without a draw", Gen::C3, false,
            {97, 6, 2, 3, 2, 4, 1, 2, 2, 5, 6, 3, 2},
            "97..122 0..10 2..5 2..4 2..4 2..11 1..3 1..5 2..3 2..5 0..10 2..9 2..5");
        row("first kind 1.2: q = 80 puts nothing before the L2 bracket", Gen::C3, false,
            {97, 6, 2, 3, 2, 4, 1, 4, 2, 5, 6, 3, 2},
            "97..122 0..10 2..5 2..4 2..4 2..11 1..3 1..5 2..3 2..5 0..10 2..9 2..5");
        row("first kind band 2: P = 100 draws one outer coefficient", Gen::C3, false,
            {97, 0, 2, 2, 2, 2, 10, 0, 2, 0},
            "97..122 0..10 2..9 2..5 2..9 2..5 1..10 0..1 2..3 0..10");
        row("first kind band 2: P = 125 draws none", Gen::C3, false, {97, 0, 2, 3, 2, 2, 5, 0},
            "97..122 0..10 2..9 2..5 2..9 2..5 1..5 0..10");
        row("first kind band 2: P = 16 draws both from 2 to 3", Gen::C3, false,
            {97, 0, 2, 2, 2, 2, 4, 2, 2, 0},
            "97..122 0..10 2..9 2..5 2..9 2..5 1..10 2..3 2..3 0..10");
        // The first letter's brackets give 2 x 5^2 = 50, where the earlier 0..1 draw of 1 put the
        // 2 on the second of them. The f bracket then takes 2 with no request between 0..10 and
        // 2..9.
        row("first kind 2.2: q = 50 puts 2 before the L2 bracket without a draw", Gen::C3, false,
            {100, 4, 2, 4, 3, 2, 1, 5, 1, 2, 10, 7, 3},
            "97..122 0..10 2..9 2..5 2..9 2..5 1..3 2..10 0..1 2..3 0..10 2..9 2..5");

        // Level 3, second kind.
        row("second kind 1.1: the third coefficient drawn from 2 to 5 up to q = 50", Gen::C4,
            false, {97, 7, 3, 2, 3, 4, 2, 2, 2, 3, 2, 3, 2},
            "97..122 0..10 2..5 2..4 2..4 2..11 2..5 1..2 2..3 2..5 2..5 2..5 2..3");
        row("second kind 1.1: q = 64 puts 2 before the third bracket without a draw", Gen::C4,
            false, {97, 5, 3, 2, 3, 3, 2, 2, 2, 4, 2, 2},
            "97..122 0..10 2..5 2..4 2..4 2..11 2..5 1..2 2..3 2..5 2..5 2..3");
        row("second kind 1.1 negative: m2 = 2 draws k from 1 to 3", Gen::C4, true,
            {98, 5, 2, 2, 2, 3, 3, 1, 2, 1, 2, 2, 3, 3, 2, 2},
            "97..122 0..10 2..5 1..2 2..4 2..4 2..11 1..2 2..5 1..3 2..3 2..5 2..5 2..5 1..2 2..3");
        // The script is the same as in the row above except for the sign of the divisor's index.
        // The minus alone shortens the range of that bracket's power from 1..3 to 1..2.
        row("second kind 1.1 negative: m2 = -2 draws k from 1 to 2", Gen::C4, true,
            {98, 5, 2, 1, 2, 3, 3, 1, 2, 1, 2, 2, 3, 3, 2, 2},
            "97..122 0..10 2..5 1..2 2..4 2..4 2..11 1..2 2..5 1..2 2..3 2..5 2..5 2..5 1..2 2..3");
        row("second kind 1.2: the divisor bracket's index from 2 to 3", Gen::C4, false,
            {108, 5, 2, 2, 4, 5, 5, 1, 2, 3, 2},
            "97..122 0..10 2..5 2..4 2..4 2..11 2..5 1..3 1..3 2..3 2..3");
        row("second kind 2.1: the divisor's power from 2 to 5", Gen::C4, false,
            {97, 0, 7, 3, 4, 2, 1, 6, 0, 3, 3, 4},
            "97..122 0..10 2..9 2..5 2..9 2..5 1..5 2..10 0..1 2..3 2..5 2..5");
        row("second kind 2.2 negative: E = 90 puts 2 without a draw, the third index forced",
            Gen::C4, true, {109, 0, 2, 2, 2, 2, 2, 2, 1, 3, 2, 5, 4, 2},
            "97..122 0..10 2..9 1..2 2..5 2..9 1..2 2..5 1..10 2..10 2..5 2..5 2..5 2..3");

        // Level 3, third kind.
        row("third kind 1.3: p2 drawn again below, no q2 after q1 = 1", Gen::C5, false,
            {122, 5, 4, 4, 2, 7, 10, 2, 1, 1, 3, 4, 0, 1},
            "97..122 0..10 2..5 2..4 2..4 2..11 2..11 1..3 1..2 1..3 1..11 0..5 0..5 0..9");
        row("third kind 1.2 negative: a sign draw for p2 after a negative m1", Gen::C5, true,
            {107, 9, 2, 2, 3, 5, 1, 3, 2, 3, 2, 4, 2, 3, 2, 0},
            "97..122 0..10 2..5 2..4 2..4 2..11 1..2 2..5 1..3 2..3 2..5 1..11 1..2 0..5 1..2 "
            "0..9");
        row("third kind 1.2 negative: p2 forced negative after positive m1 and p1", Gen::C5, true,
            {107, 9, 2, 2, 3, 5, 2, 3, 2, 3, 2, 4, 2, 3, 0},
            "97..122 0..10 2..5 2..4 2..4 2..11 1..2 2..5 1..3 2..3 2..5 1..11 1..2 0..5 0..9");
        // An index of 0 has no sign, so the two 0..7 requests of the second bracket stand alone.
        // Its first index is then 5 from 2..5, negated without a draw because the first bracket is
        // wholly positive.
        row("third kind 2.1 negative: m2 forced, no sign draw for an index 0", Gen::C5, true,
            {97, 0, 3, 2, 2, 4, 2, 5, 2, 5, 0, 0, 2, 3, 2, 2},
            "97..122 0..10 2..9 1..2 2..5 0..7 1..2 0..7 1..2 2..9 0..7 0..7 2..5 1..10 2..5 2..5");

        // Terms in three letters.
        row("three letters, product then quotient: c3 from 1 to 6", Gen::C6, false,
            {100, 0, 3, 2, 0, 4, 5, 2, 6, 4, 5, 0, 6},
            "97..122 0..10 1..12 0..12 0..12 0..12 1..12 0..12 1..8 1..6 0..12 0..12 1..6");
        row("three letters, quotient of three: e11 above e21", Gen::C6, false,
            {97, 5, 3, 7, 5, 4, 2, 1, 2, 9, 3, 1, 2, 0},
            "97..122 0..10 1..13 4..15 1..15 0..15 0..15 0..12 1..5 1..10 1..5 0..12 0..12 0..12");
        row("three letters, product of three: c3 from 1 to 5", Gen::C6, false,
            {110, 0, 1, 1, 0, 2, 3, 0, 1, 2, 0, 0, 4, 3},
            "97..122 0..10 1..12 0..12 0..12 0..12 1..12 0..12 1..8 1..6 0..12 0..12 0..12 1..5");
        // The forced index is asked from 1..12 where its neighbours start at 0, since a zero could
        // not carry the minus. No 1..2 follows it.
        row("negative three letters: e22 forced negative without a draw", Gen::C6Neg, true,
            {107, 1, 2, 2, 2, 3, 2, 2, 2, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 3, 5},
            "97..122 1..12 1..2 0..12 1..2 0..12 1..2 0..12 1..2 1..12 0..12 1..2 0..12 1..2 "
            "0..12 1..2 0..12 1..2 0..10 1..8 1..6");
        // The product is 6 x 4 = 24. The first try of 5 does not divide it and 3 does, so the last
        // bound appears twice, and the number of draws depends on the values drawn.
        row("negative three letters: c3 drawn again until it divides P", Gen::C6Neg, true,
            {97, 2, 2, 1, 1, 0, 2, 3, 2, 4, 2, 2, 1, 1, 2, 0, 2, 5, 2, 0, 6, 4, 5, 3},
            "97..122 1..12 1..2 0..12 1..2 0..12 1..2 0..12 1..2 1..12 1..2 0..12 1..2 0..12 "
            "1..2 0..12 1..2 0..12 1..2 0..10 1..8 1..6 1..6 1..6");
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
            Random r(script);
            generatorOf(generator)(*m, r);
        }
        QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
        QCOMPARE(script.remaining(), 0);
        // The requests are compared as one string, so a missing or extra draw fails just as a
        // changed limit does. The expected text must therefore list every request in order.
        QCOMPARE(script.askedBounds().join(' '), bounds);
        QCOMPARE(paperFault(m->slot(1), negative), QString());
    }

    // The one difference of notation between the twins: the practice window closes a
    // divisor's bracket raised to 1 with nothing after it, the test paper writes the power
    // sign alone, so that the question ends in ")^".
    void powerOfOneByTwin() {
        // The same draws as the worked row for a power of 1. Both styles have to consume them
        // alike and differ only in how the question ends.
        const QList<int> draws{109, 6, 2, 2, 9, 2, 4, 3, 3, 1, 1, 2, 2};
        for (OuterPowerOne style : {OuterPowerOne::Omitted, OuterPowerOne::SignOnly}) {
            // The script is used up by one sum, so each style needs a fresh one.
            ScriptedRandomSource script(draws);
            Random r(script);
            const IndexSum sum = DrawL8Case3NegSum(r, style);
            QCOMPARE(sum.question, style == OuterPowerOne::SignOnly
                                       ? q("108(3m^2)^-3 / 2(m^9)^")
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
            // Level and sign add between 2 and 7 to a multiple of 53, so no two papers of this
            // test share a seed. A failure can be repeated from the level, the sign and the
            // printed seed.
            SeededRandomSource source(seed * 53 + quint32(level * 2 + (negative ? 1 : 0)));
            Random r(source);
            // One module and one Random serve the whole paper. The dispatcher must see the earlier
            // slots to avoid repeats, and the draws run on from sum to sum.
            auto m = freshModule();
            m->Level = level;
            m->NveIndices = negative ? 1 : 0;
            QSet<QString> questions;
            for (int n = 1; n <= Module1::MaxSlot; ++n) {
                m->N = n;
                // Set by the caller before the draw and compared afterwards, because clearing the
                // slot's old texts must not wipe out its topic.
                m->slot(n).Topic = 8;
                m->slot(n).An3 = QStringLiteral("stale"); // an earlier sum's leftover
                QVERIFY(GetSums8(*m, r));
                const SumSlot& s = m->slot(n);
                // Tested before the insert, since the set would silently swallow a repeat. The
                // comparison is on the exact text, so two different sums with the same answer are
                // allowed.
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

    // Many sums of the negative-index quotients: the divisor's power of 1 is the power
    // sign alone at the end of the question, and no other "^" stands without an index.
    void powerOfOneIsTheSignAlone() {
        SeededRandomSource source(77);
        Random r(source);
        auto m = freshModule();
        m->NveIndices = 1;
        m->N = 1;
        int powersOfOne = 0;
        for (int i = 0; i < 4000; ++i) {
            // Called directly and not through GetSums8, so each round overwrites slot 1 and the
            // same question may come up more than once.
            L8Case3NegSumsT(*m, r);
            const SumSlot& s = m->slot(1);
            QVERIFY2(!s.Q.contains(QStringLiteral("^ ")) && !s.Q.contains(QStringLiteral(")^1")),
                     qPrintable(s.Q));
            // The bare sign is only expected on a divisor's bracket, so the question must contain
            // a division sign. A product ending this way would fail here.
            if (s.Q.endsWith(QStringLiteral(")^"))) {
                QVERIFY2(s.Q.contains(QStringLiteral(" \u00F7 ")), qPrintable(s.Q));
                ++powersOfOne;
            }
            QCOMPARE(paperFault(s, true), QString());
        }
        // Without this the loop could pass without ever having met the case it is about.
        QVERIFY(powersOfOne > 0);
    }

    // A paper that already holds the only question the draws give is refused after the
    // bound: Flag 0, the slot's index fields empty, the earlier sum kept.
    void exhaustedPaperIsRefused() {
        auto m = freshModule();
        m->Level = 1;
        m->NveIndices = 0;
        // Six copies of one sum's six draws. The first call uses one copy and the refused call
        // five, one for each attempt its bound of 5 allows, so the script does not run dry before
        // the refusal.
        QList<int> draws;
        for (int i = 0; i < 6; ++i)
            draws << 97 << 14 << 0 << 4 << 3 << 6;
        ScriptedRandomSource script(draws);
        Random r(script);
        m->N = 1;
        QVERIFY(GetSums8(*m, r));
        m->N = 2;
        // Every attempt gives the question already held in slot 1. The call must report failure
        // and leave slot 2 empty, not holding the last rejected sum.
        QVERIFY(!GetSums8(*m, r, 5));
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
        // The two slot rows lie just outside the ends of the paper, which runs from 1 to 200, and
        // use the valid level 1 so that only the slot can be the reason for refusal. The level
        // rows do the reverse with slot 1.
        QTest::newRow("slot 0") << 1 << 0;
        QTest::newRow("slot 201") << 1 << 201;
    }
    void outsideTheContractDrawsNothing() {
        QFETCH(int, level);
        QFETCH(int, n);
        auto m = freshModule();
        m->Level = level;
        m->N = n;
        // Set to 1 so that the 0 checked below must come from the call and cannot be left over
        // from a new module.
        m->Flag = 1;
        // An empty script has no number to give, so the check on faults() at the end would show
        // any draw attempted before the refusal.
        ScriptedRandomSource script(QList<int>{});
        Random r(script);
        QVERIFY(!GetSums8(*m, r));
        QCOMPARE(m->Flag, 0);
        QVERIFY(script.faults().isEmpty());
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in a .cpp file, which is why the generated .moc has to be included after it.
QTEST_GUILESS_MAIN(TestTestPaperIndices)
#include "tst_testpaperindices.moc"
