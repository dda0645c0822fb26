// The OK press of a two-player panel without its window: the eight notation tests with
// their exact messages, the marking against the two accepted spellings, the scores of
// each player and of both together, and the answer pieces kept for display and print.

#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "practice/answerfeedback.h"
#include "practice/answernotationcheck.h"
#include "practice/twoplayeranswercheck.h"
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

// A state module with `n` sums drawn and the mark glyphs chosen.
void session(Module1& m, int n) {
    // The whole module is replaced, so anything set on it earlier is lost. Call this before give
    // and before setting fields such as Helpmarks.
    m = Module1();
    m.Tik = QStringLiteral("\u2713");
    m.Cros = QStringLiteral("\u2717");
    m.N = n;
}

// Gives `side` the sum in `slot` as its next sum, with its two accepted spellings.
void give(Module1& m, TwoPlayerSide& side, int slot, const QString& ans1, const QString& ans2) {
    // The count goes up before it is used as an index, so a player's first sum sits in entry 1 and
    // entry 0 stays unused. A player given slots 1 and 3 ends with sumsGiven 2 and slot[2] equal
    // to 3.
    side.player.slot[std::size_t(++side.player.sumsGiven)] = slot;
    m.slot(slot).An1 = ans1;
    // The second spelling is filed under the number of the sum, not under the player's own count,
    // while the first spelling sits in the shared module.
    side.Ans20[std::size_t(slot)] = ans2;
}

// Marks with a feedback pick these checks do not look at.
TwoPlayerMarking mark(Module1& m, TwoPlayerSide& own, const TwoPlayerSide& other,
                      const TwoPlayerCheck& checked) {
    // The fixed seed makes each run draw the same feedback. The check that depends on the draw
    // scripts its own source instead of calling this helper.
    SeededRandomSource draws(1);
    Random random(draws);
    return TwoPlayerAnswerCheck::mark(m, own, other, checked, random);
}

} // namespace

// Qt Test runs each private slot in turn, and a slot whose name ends in _data supplies the rows
// for its namesake. The class keeps no fields: each check builds its own module and players, so
// rows cannot affect one another.
class TestTwoPlayerAnswerCheck : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test folders, so the run leaves the user's real
    // settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void checks_data();
    void checks();
    void caretWithoutBaseAsInPractice_data();
    void caretWithoutBaseAsInPractice();
    void marking_data();
    void marking();
    void scoresOfBothPlayers();
    void percentageAndColour_data();
    void percentageAndColour();
    void answerPieces_data();
    void answerPieces();
    void messageFollowsTheDrawAndTheOutcome();
};

// Test 0 stands for a pass. In the rows refused by tests 2 to 8, selStart equals the length of the
// respaced field text, so the cursor lands at the end of the answer; an empty answer or a pass
// expects -1.
void TestTwoPlayerAnswerCheck::checks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("selStart");

    // The wordings are spelt out here rather than taken from NotationMessage, so a changed text
    // makes these rows fail.
    const QString none = QStringLiteral("No answer? Please key in your answer.");
    const QString many = QStringLiteral("Error in answer - Too many '^' signs..");
    const QString zero = QStringLiteral("Error in answer - Zero after '^' sign.");
    const QString negative = QStringLiteral("Error in answer - Negative index.");
    const QString before = QStringLiteral("Error in answer - No number or letter before '^' sign.");
    const QString after =
        QStringLiteral("Error in answer - No number or unnecessary sign after '^' sign.");
    const QString twice = QStringLiteral("Error in answer - Double indices.");

    QTest::newRow("empty") << "" << 1 << none << "" << -1;
    QTest::newRow("blanks only") << "   " << 1 << none << "" << -1;
    // The cut of "^1" leaves nothing, so the answer counts as empty, yet the field keeps what was
    // typed.
    QTest::newRow("^1 alone empties") << "^1" << 1 << none << "^1" << -1;
    // Two carets are allowed, as "a^2b^3" further down shows; the third alone brings the refusal,
    // whatever the indices are.
    QTest::newRow("three carets, each sound") << "a^2+b^2+c^2" << 2 << many
                                              << "a^2 + b^2 + c^2" << 15;
    QTest::newRow("three zero indices: too many first") << "a^0^0^0" << 2 << many << "a^0^0^0" << 7;
    QTest::newRow("zero index") << "x^0" << 3 << zero << "x^0" << 3;
    // The digit straight after the caret decides, not the value of the index: 05 is refused
    // although it equals 5.
    QTest::newRow("index 05") << "x^05" << 3 << zero << "x^05" << 4;
    // One caret breaks two rules here, a zero after it and nothing before it, and the test with
    // the lower number is reported.
    QTest::newRow("^0a: zero before nothing-before") << "^0a" << 3 << zero << "^0a" << 3;
    QTest::newRow("negative index") << "a^-2" << 4 << negative << "a^-2" << 4;
    // The first caret is sound, so the search goes on to the second, whose minus gives test 4.
    QTest::newRow("only the first bad caret counts") << "a^2b^-3" << 4 << negative << "a^2b^-3" << 7;
    QTest::newRow("caret first") << "^2a" << 5 << before << "^2a" << 3;
    QTest::newRow("caret first, then a letter") << "^a" << 5 << before << "^a" << 2;
    // The cut of "^1" comes before test 5: what is left has its base.
    QTest::newRow("stray ^1 before a sign passes") << "^1-25x" << 0 << "" << "^1 - 25x" << -1;
    QTest::newRow("stray ^1 before a letter passes") << "^1a" << 0 << "" << "^1a" << -1;
    QTest::newRow("plus index") << "a^+2" << 6 << after << "a^+2" << 4;
    QTest::newRow("letter index") << "a^b" << 6 << after << "a^b" << 3;
    QTest::newRow("caret last") << "a^" << 6 << after << "a^" << 2;
    QTest::newRow("two carets together") << "a^^2" << 6 << after << "a^^2" << 4;
    // Across carets the leftmost bad one decides, even when a later one would fail a test with a
    // lower number: the letter b gives test 6 before the zero of the second caret could give test
    // 3.
    QTest::newRow("a^b^0: the letter counts, not the zero") << "a^b^0" << 6 << after << "a^b^0" << 5;
    // Each caret is followed by a digit, so tests 3 to 6 find nothing. The refusal comes from the
    // second caret following an index with no letter or sign between them.
    QTest::newRow("power of a power") << "a^2^3" << 7 << twice << "a^2^3" << 5;
    // Cutting "^1" first would leave "a^2", which passes, so double indices have to be looked for
    // in the text before the cut.
    QTest::newRow("a^1^2: counted before the 1 goes") << "a^1^2" << 7 << twice << "a^1^2" << 5;
    QTest::newRow("two powers in one term pass") << "a^2b^3" << 0 << "" << "a^2b^3" << -1;
    QTest::newRow("x^2-x^2 passes") << "x^2-x^2" << 0 << "" << "x^2 - x^2" << -1;
    // The sign that opens the answer stays joined to its term, while a sign between terms gets one
    // blank on each side, whatever blanks were typed.
    QTest::newRow("respaced, leading minus joined") << "-3a+ 2b" << 0 << "" << "-3a + 2b" << -1;
    // The two minus signs are treated differently: the one after the caret belongs to the index
    // and gets no blanks, the other stands between terms.
    QTest::newRow("index sign joined to its caret")
        << "a^-2-b" << 4 << negative << "a^-2 - b" << 8;
    const QString capital = QStringLiteral("There should only be lower case letters in the answer.");
    // The Kelvin sign turns into a plain k when lower-cased, so it has to be recognised before any
    // change of case. The same care is needed for the long s below, whose capital is a plain S.
    QTest::newRow("Kelvin sign") << QStringLiteral("12\u212Ab") << 8 << capital
                                 << QStringLiteral("12\u212Ab") << 4;
    QTest::newRow("long s") << QStringLiteral("3\u017F+x") << 8 << capital
                            << QStringLiteral("3\u017F + x") << 6;
    QTest::newRow("Greek omicron") << QStringLiteral("2\u03BF") << 8 << capital
                                   << QStringLiteral("2\u03BF") << 2;
    QTest::newRow("capitals A to Z pass") << "3K+S" << 0 << "" << "3K + S" << -1;
}

// The field text is compared for refused answers as well as for passes, because the respaced
// answer is expected either way.
void TestTwoPlayerAnswerCheck::checks() {
    QFETCH(QString, typed);
    QFETCH(int, test);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(int, selStart);
    const TwoPlayerCheck c = TwoPlayerAnswerCheck::check(typed);
    QCOMPARE(c.test, test);
    QCOMPARE(c.passed, test == 0);
    QCOMPARE(c.message, message);
    QCOMPARE(c.prepared.answerFieldText, field);
    QCOMPARE(c.selStart, selStart);
}

// A "^" with no base is refused by the two-player window as by practice, with the
// same message; an answer that keeps a base once its "^1" pieces are cut passes both.
void TestTwoPlayerAnswerCheck::caretWithoutBaseAsInPractice_data() {
    // Only an index of exactly 1 is cut. "^1a" becomes "a" and passes, while "^2a" keeps its caret
    // with nothing in front of it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("^1-25x") << "^1-25x" << false;
    QTest::newRow("^1 + 3b, blanks typed") << " ^1 + 3b" << false;
    QTest::newRow("^1a") << "^1a" << false;
    QTest::newRow("^2a") << "^2a" << true;
    QTest::newRow("^a") << "^a" << true;
    QTest::newRow("-25x^1") << "-25x^1" << false;
    QTest::newRow("a^1-2b") << "a^1-2b" << false;
}

// Practice prepares the answer in a separate step, while the two-player check takes the raw text
// and returns the prepared form in its result. Messages are compared for passing rows too.
void TestTwoPlayerAnswerCheck::caretWithoutBaseAsInPractice() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    const TwoPlayerCheck twoPlayers = TwoPlayerAnswerCheck::check(typed);
    const NotationResult practice = AnswerNotationCheck::check(
        AnswerPreparation::prepare(typed, Topic::Expressions), Topic::Expressions);
    QCOMPARE(twoPlayers.passed, !refused);
    QCOMPARE(practice.passed, !refused);
    QCOMPARE(twoPlayers.message, practice.message);
    if (refused)
        QCOMPARE(twoPlayers.message, NotationMessage::NothingBeforeCaret);
}

// Each typed answer must get through the notation tests, since marking() stops at a refused one.
// The last column is what marking leaves in Y1.
void TestTwoPlayerAnswerCheck::marking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ans1");
    QTest::addColumn<QString>("ans2");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("compared"); // the answer in the standard spelling

    QTest::newRow("first spelling") << "3x-2y" << "3x-2y" << "-2y+3x" << true << "3x-2y";
    QTest::newRow("second spelling") << "-2y+3x" << "3x-2y" << "-2y+3x" << true << "-2y+3x";
    // The capitals survive in Y1, so case is ignored by the comparison itself and not by rewriting
    // the answer.
    QTest::newRow("blanks and case ignored") << "3X - 2Y" << "3x-2y" << "-2y+3x" << true << "3X-2Y";
    QTest::newRow("letters put in order") << "3yx" << "3xy" << "3xy" << true << "3xy";
    // "+1yx" loses its sign and its 1 to become "yx", then the letters change places to give "xy".
    QTest::newRow("unit coefficient dropped, then ordered") << "+1yx" << "xy" << "xy" << true << "xy";
    QTest::newRow("zyx becomes xyz") << "zyx" << "xyz" << "xyz" << true << "xyz";
    QTest::newRow("yzx becomes yxz") << "yzx" << "xyz" << "xyz" << false << "yxz";
    QTest::newRow("leading 1 dropped") << "1a+b" << "a+b" << "b+a" << true << "a+b";
    QTest::newRow("leading 1z kept") << "1z" << "z" << "z" << false << "1z";
    QTest::newRow("leading plus dropped") << "+a+b" << "a+b" << "b+a" << true << "a+b";
    QTest::newRow("index 1 cut: right") << "2a^1b" << "2ab" << "2ba" << true << "2ab";
    QTest::newRow("stray ^1 before a letter: right") << "^1a" << "a" << "a" << true << "a";
    QTest::newRow("stray ^1 before a sign: read as -25x")
        << "^1-25x" << "-25x" << "-25x" << true << "-25x";
    // "3x-2" is the beginning of "3x-2y", and the next row's "x-2y" is its end. Both must be
    // wrong, so the spellings have to be compared whole and not searched for the typed text.
    QTest::newRow("prefix of the first spelling: wrong")
        << "3x-2" << "3x-2y" << "-2y+3x" << false << "3x-2";
    QTest::newRow("suffix of the first spelling: wrong")
        << "x-2y" << "3x-2y" << "-2y+3x" << false << "x-2y";
    QTest::newRow("other value: wrong") << "3x+2y" << "3x-2y" << "-2y+3x" << false << "3x+2y";
}

void TestTwoPlayerAnswerCheck::marking() {
    QFETCH(QString, typed);
    QFETCH(QString, ans1);
    QFETCH(QString, ans2);
    QFETCH(bool, right);
    QFETCH(QString, compared);

    // The sum lies in slot 2 but is this player's first. A result filed under the player's count
    // would land in slot 1, which the last line requires to be untouched.
    Module1 m;
    session(m, 2);
    TwoPlayerSide own, other;
    give(m, own, 2, ans1, ans2);
    const TwoPlayerCheck c = TwoPlayerAnswerCheck::check(typed);
    QVERIFY(c.passed);
    const TwoPlayerMarking r = mark(m, own, other, c);
    QCOMPARE(r.right, right);
    QCOMPARE(own.Y1, compared);
    QCOMPARE(m.slot(2).RorW, right ? QStringLiteral("correct.") : QStringLiteral("wrong."));
    QCOMPARE(m.slot(2).Tick, right ? m.Tik : m.Cros);
    QCOMPARE(own.player.score, right ? 1 : 0);
    // Only the player's own slot is written: slot N may be the other player's.
    QVERIFY(m.slot(1).RorW.isEmpty());
}

// Three answers are marked while four sums count as drawn, so the shared percentage and the
// player's own one rest on different totals.
void TestTwoPlayerAnswerCheck::scoresOfBothPlayers() {
    Module1 m;
    session(m, 4);
    // Set after session(), which would have cleared it.
    m.Helpmarks = 1;
    TwoPlayerSide ann, bob;
    give(m, ann, 1, QStringLiteral("5x"), QStringLiteral("5x"));
    give(m, bob, 2, QStringLiteral("2y"), QStringLiteral("2y"));
    mark(m, ann, bob, TwoPlayerAnswerCheck::check(QStringLiteral("5x")));
    mark(m, bob, ann, TwoPlayerAnswerCheck::check(QStringLiteral("2y")));
    // Ann's second sum is given only after her first has been marked, because marking works on the
    // latest sum given to the player.
    give(m, ann, 3, QStringLiteral("a"), QStringLiteral("a"));
    const TwoPlayerMarking wrong =
        mark(m, ann, bob, TwoPlayerAnswerCheck::check(QStringLiteral("b")));
    QVERIFY(!wrong.right);
    QCOMPARE(ann.player.score, 1);
    QCOMPARE(bob.player.score, 1);
    QCOMPARE(m.Score, 2); // a wrong answer leaves it as it was
    // The help mark comes off the shared board only; Ann's own board keeps the full 10 for one
    // right answer.
    QCOMPARE(ann.player.board, 10);
    QCOMPARE(m.SBoard, 19);   // 2 right x 10, less the help mark
    QCOMPARE(m.score1, 47.5); // 19 of the 40 marks of four sums drawn
    // One right out of the two sums given to Ann, not out of the four drawn.
    QCOMPARE(ann.player.percent, 50.0);
    QCOMPARE(wrong.scoreText, QStringLiteral("10"));
}

void TestTwoPlayerAnswerCheck::percentageAndColour_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("given");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor red(0xFF, 0, 0);
    const QColor blue(0, 0, 0xFF);
    QTest::newRow("first right: 100, blue") << 1 << 1 << 100.0 << "10" << blue;
    QTest::newRow("first wrong: 0, red") << 0 << 1 << 0.0 << "0" << red;
    // One of three is 33.33, kept to one decimal as 33.3. Two of three in the next row goes up to
    // 66.7, so the value is rounded and not cut.
    QTest::newRow("one of three: 33.3") << 1 << 3 << 33.3 << "10" << red;
    QTest::newRow("two of three: 66.7") << 2 << 3 << 66.7 << "20" << blue;
    // The limit itself belongs to blue: 50.0 is blue and 33.3 is red.
    QTest::newRow("exactly half: blue") << 1 << 2 << 50.0 << "10" << blue;
}

void TestTwoPlayerAnswerCheck::percentageAndColour() {
    QFETCH(int, right);
    QFETCH(int, given);
    QFETCH(double, percent);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    Module1 m;
    session(m, given);
    TwoPlayerSide own, other;
    TwoPlayerMarking r;
    // The right answers come first and the wrong ones after them, and r keeps just the last
    // marking. For one of three the typed answers are x, y, y, so the text and colour are those
    // after the third sum.
    for (int k = 1; k <= given; ++k) {
        give(m, own, k, QStringLiteral("x"), QStringLiteral("x"));
        const QString typed = k <= right ? QStringLiteral("x") : QStringLiteral("y");
        r = mark(m, own, other, TwoPlayerAnswerCheck::check(typed));
    }
    QCOMPARE(own.player.percent, percent);
    QCOMPARE(r.scoreText, text);
    QCOMPARE(r.scoreColour, colour);
}

// Each row holds two unrelated answers, the model and the typed one, split by the same rules. The
// pieces after the display text are the part before the first index, that index, the part before
// the second index, and that index.
void TestTwoPlayerAnswerCheck::answerPieces_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("modelPieces"); // display, sd1, APow1, sd2, APow2
    QTest::addColumn<QString>("typed");           // respaced, as the field shows it
    QTest::addColumn<QStringList>("typedPieces"); // YA, yd1, YAPow1, yd2, YAPow2

    QTest::newRow("plain terms")
        << "3a-2b" << QStringList{"3a - 2b", "", "", "", ""}
        << "3a + 2b" << QStringList{"3a + 2b", "", "", "", ""};
    // The caret and its digit each leave one blank, so "2a^1b" shows as "2a  b". An index of 1 is
    // kept as a piece here, although marking cuts it.
    QTest::newRow("leading minus")
        << "-5x" << QStringList{"-5x", "", "", "", ""}
        << "2a^1b" << QStringList{"2a  b", "2a", "1", "", ""};
    QTest::newRow("one index")
        << "6a^2b" << QStringList{"6a  b", "6a", "2", "", ""}
        << "a^10" << QStringList{"a   ", "a", "10", "", ""};
    // The piece before the second index runs from the start of the answer, with the first index
    // already blanked: "a^2b^3" gives "a  b", not just "b".
    QTest::newRow("index then a sign")
        << "x^2-x" << QStringList{"x   - x", "x", "2", "", ""}
        << "a^2b^3" << QStringList{"a  b  ", "a", "2", "a  b", "3"};
    QTest::newRow("two indices")
        << "-12x^3y^2" << QStringList{"-12x  y  ", "-12x", "3", "-12x  y", "2"}
        << "x" << QStringList{"x", "", "", "", ""};
    // Blanks match the characters removed: a caret and 10 digits leave 11, a caret and 20 digits
    // leave 21. The longer index is beyond a signed 64-bit integer, so indices must be handled as
    // text.
    QTest::newRow("indices of 10 and 20 digits, cut out whole")
        << "6a^2b" << QStringList{"6a  b", "6a", "2", "", ""}
        << "a^1234567890b^12345678901234567890"
        << QStringList{"a           b                     ", "a", "1234567890", "a           b",
                       "12345678901234567890"};
    // A letter after the caret is no index: in "a^b" the caret alone becomes a blank and the index
    // piece stays empty.
    QTest::newRow("two terms with indices")
        << "a^2+b^2" << QStringList{"a   + b  ", "a", "2", "a   + b", "2"}
        << "a^b" << QStringList{"a b", "a", "", "", ""};
}

// An1 is input and output at once: "6a^2b" goes in and "6a  b" comes out. After this call the slot
// no longer holds the spelling that marking compares with.
void TestTwoPlayerAnswerCheck::answerPieces() {
    QFETCH(QString, model);
    QFETCH(QStringList, modelPieces);
    QFETCH(QString, typed);
    QFETCH(QStringList, typedPieces);
    Module1 m;
    session(m, 1);
    m.slot(1).An1 = model;
    TwoPlayerAnswerCheck::storeAnswerPieces(m, 1, typed);
    const SumSlot& s = m.slot(1);
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{s.An1, s.sd1, s.APow1, s.sd2, s.APow2}), modelPieces);
    QCOMPARE((QStringList{s.YA, s.yd1, s.YAPow1, s.yd2, s.YAPow2}), typedPieces);
}

// The expected number follows from the draw as the whole part of six times rnd, plus 1: 0.0 gives
// 1, 0.2 gives 2, 0.5 gives 4 and 0.99 gives 6. That number and the outcome together select the
// message.
void TestTwoPlayerAnswerCheck::messageFollowsTheDrawAndTheOutcome() {
    struct Row {
        double rnd;
        QString typed;
        QString message;
        int r;
    };
    // The last two rows share a draw and both contain "^1", but the remark about it is expected
    // only for the right answer.
    const Row rows[] = {
        {0.0, "x", "Congratulations! That's it!", 1},
        {0.99, "x", "Your answer is correct!", 6},
        {0.5, "y", "Oh no! You've got it wrong.", 4},
        {0.2, "x^1", "Correct, but is it necessary to include '^1'?", 2},
        {0.2, "y^1", "Oops! The answer is wrong.", 2},
    };
    // A fresh module and fresh players for each row keep scores and counts from carrying over.
    for (const Row& row : rows) {
        Module1 m;
        session(m, 1);
        TwoPlayerSide own, other;
        give(m, own, 1, QStringLiteral("x"), QStringLiteral("x"));
        ScriptedRandomSource script;
        script.rndValue(row.rnd);
        Random random(script);
        const TwoPlayerMarking r = TwoPlayerAnswerCheck::mark(
            m, own, other, TwoPlayerAnswerCheck::check(row.typed), random);
        QCOMPARE(r.message, row.message);
        QCOMPARE(m.R, row.r);
    }
}

QTEST_MAIN(TestTwoPlayerAnswerCheck)
#include "tst_twoplayeranswercheck.moc"
