// Marking, score and awards, the answer display pieces, the feedback, and whole presses
// of OK on the state module.

#include "practice/answercheck.h"
#include "practice/answerdisplaypieces.h"
#include "practice/answerfeedback.h"
#include "practice/answermarking.h"
#include "practice/awardwells.h"
#include "state/module1.h"

#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedrandomsource.h"

#include <QStandardPaths>
#include <QTest>
#include <array>

using namespace tq;

// QVariant has to know both enums before a data table can hold them in a column and QFETCH can
// read them back. The macro belongs at global scope, outside any namespace, hence the full tq::
// names.
Q_DECLARE_METATYPE(tq::Topic)
Q_DECLARE_METATYPE(tq::OkVerdict)

namespace {

// The short names keep the data rows readable. E is marked against Ans1 and Ans2 of the module,
// the other three against the spellings held in the slot of the current sum.
constexpr auto E = Topic::Expressions;
constexpr auto F = Topic::Fractions;
constexpr auto IP = Topic::IndicesPositive;
constexpr auto IN = Topic::IndicesNegative;

// Red is expected for a score below 50 and for the status of a refused press, blue for a score
// from 50 up, white for the status of a press that was marked.
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);

// The six wells, from the left, as a run of awards and bombs from the empty row leaves
// them for the awards and bombs held: the awards' pictures, then the bombs.
std::array<WellPicture, AwardWells::WellCount> wellsHeld(int nAwards, int nBombs) {
    std::array<WellPicture, AwardWells::WellCount> wells;
    // The loops below write just the wells that are held, so the rest must already show the empty
    // picture.
    wells.fill(WellPicture::Incol);
    int well = 1;
    // The well number counts from 1 and lives outside both loops, so the bombs start where the
    // awards stop. With 3 awards and 2 bombs, wells 1 to 3 get award pictures, 4 and 5 get bombs
    // and 6 stays Incol. The bound on WellCount keeps larger counts inside the array.
    for (; well <= AwardWells::WellCount && well <= nAwards; ++well)
        wells[std::size_t(well - 1)] = AwardWells::awardPicture(well);
    for (int b = 0; well <= AwardWells::WellCount && b < nBombs; ++b, ++well)
        wells[std::size_t(well - 1)] = WellPicture::Bomb;
    return wells;
}

// A practice session of expression sums whose accepted answer is "3a".
struct Session {
    // The module carries the counters that marking works on, while wells is a separate picture of
    // the row, changed by nothing but the reported outcomes. Keeping the two apart lets a test
    // compare them.
    Module1 m;
    std::array<WellPicture, 6> wells{};

    // With NQ at 12 the first award falls due at 12 right answers and the first bomb at 12 wrong
    // ones. Tik and Cros get different letters so that a test can tell which of them marking
    // copied into a slot.
    Session() {
        m.NQ = 12;
        m.Level = 1;
        m.Tik = "T";
        m.Cros = "X";
        m.Ans1 = m.Ans2 = "3a";
        wells.fill(WellPicture::Incol);
    }
    // Marks one more sum; slots are reused once the store is full.
    MarkingOutcome answer(bool right) {
        // The remainder is taken before adding 1, so N runs from 1 to MaxSlot and then back to 1:
        // a fresh session goes from 0 to 1, and MaxSlot is followed by 1. It never names a slot
        // outside the store.
        m.N = m.N % Module1::MaxSlot + 1;
        // The answer is put where marking reads it for expressions, which skips the notation tests
        // and the preparation that a whole press of OK goes through.
        m.Y1 = right ? QStringLiteral("3a") : QStringLiteral("2a");
        const MarkingOutcome out = AnswerMarking::mark(m, E, false, QString());
        // One answer changes at most one well, and the outcome has no value when none changes. Its
        // well number counts from 1, the array from 0.
        if (out.well)
            wells[std::size_t(out.well->well - 1)] = out.well->picture;
        return out;
    }
};

// A practice session at its first sum, whose accepted answer is `accepted` in every
// topic: Ans1 and Ans2 for expressions, slot 1's An1 (letter "x") for the others.
Module1 atFirstSum(const QString& accepted) {
    // N is already 1 here, unlike in a new Session, because a press of OK marks the sum that N
    // points at and does not move on to it first.
    Module1 m;
    m.N = 1;
    m.NQ = 12;
    m.Level = 1;
    m.Ans1 = m.Ans2 = accepted;
    m.slot(1).An1 = accepted;
    m.slot(1).Vr1 = "x";
    return m;
}

// Display-table shorthand: "·" for a blank.
QString blanks(const char* s) { return QString::fromUtf8(s).replace(QChar(0xB7), u' '); }

} // namespace

// The class has no fields: each test sets up the state it needs, so none relies on another having
// run. Qt Test calls a slot whose name ends in _data to fill the table for the slot of the same
// name, and runs that slot once per row.
class TestAnswerCheckMarking : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test and sends QStandardPaths to its test locations, so that nothing
    // here reads or writes the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void levelText_data();
    void levelText();
    void comparison_data();
    void comparison();
    void onlyCapitalsAToZAreFolded_data();
    void onlyCapitalsAToZAreFolded();
    void awardSchedule();
    void awardsNeedRightAnswersNotInARow();
    void bombTakesLatestAwardAndAwardTakesItBack();
    void fullRows();
    void stepFallsBelowCount();
    void noStepWithoutNQ();
    void wellsFollowTheCounters();
    void layout_data();
    void layout();
    void help();
    void firstSum();
    void percentage_data();
    void percentage();
    void colourBoundary_data();
    void colourBoundary();
    void continueAfterPrinting();
    void displayPieces_data();
    void displayPieces();
    void storePieces();
    void storeOtherTopics();
    void feedbackPick_data();
    void feedbackPick();
    void feedbackMessages();
    void feedbackOnModule();
    void okPress_data();
    void okPress();
    void partOfTheAcceptedAnswerIsWrong_data();
    void partOfTheAcceptedAnswerIsWrong();
    void refusedPressChangesNothingMarked();
};

// The topic matters at level 2 alone: both indices topics give plain "Multiplication", without the
// easy suffix even when easy is set. Elsewhere the suffix follows the flag.
void TestAnswerCheckMarking::levelText_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 easy") << 1 << E << true << "Addition and Subtraction (Easy)";
    QTest::newRow("1") << 1 << F << false << "Addition and Subtraction";
    QTest::newRow("2 indices+") << 2 << IP << false << "Multiplication";
    QTest::newRow("2 indices- even if easy") << 2 << IN << true << "Multiplication";
    QTest::newRow("2 expressions easy") << 2 << E << true << "Multiplication and Division (Easy)";
    QTest::newRow("2 fractions") << 2 << F << false << "Multiplication and Division";
    QTest::newRow("3 easy") << 3 << E << true << "Miscellaneous (Easy)";
    QTest::newRow("3") << 3 << IP << false << "Miscellaneous";
    // A level outside 1 to 3 has no text of its own, so the text passed in as the last argument
    // comes back.
    QTest::newRow("0 unchanged") << 0 << E << true << "before";
}

void TestAnswerCheckMarking::levelText() {
    QFETCH(int, level);
    QFETCH(Topic, topic);
    QFETCH(bool, easy);
    QFETCH(QString, text);
    QCOMPARE(AnswerMarking::levelText(level, topic, easy, "before"), text);
}

void TestAnswerCheckMarking::comparison_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Expressions compare Y1 with Ans1 "3x+y" and Ans2 "y+3x"; fractions Y2 with slot N's
    // An1 "x+3/4", An3 "-(x+3)/4" (An2 and the rest empty); indices Y2 with An1.
    QTest::newRow("E first") << E << "3x+y" << true;
    QTest::newRow("E second") << E << "y+3x" << true;
    QTest::newRow("E case ignored") << E << "3X+Y" << true;
    QTest::newRow("E other") << E << "3x-y" << false;
    QTest::newRow("E empty never right") << E << "" << false;
    QTest::newRow("F first") << F << "x+3/4" << true;
    QTest::newRow("F past an empty spelling") << F << "-(x+3)/4" << true;
    // An2 is empty in this slot, so a plain equality test would find that an empty answer matches
    // it and call it right.
    QTest::newRow("F empty matches no empty spelling") << F << "" << false;
    QTest::newRow("F other") << F << "x+3/5" << false;
    QTest::newRow("IP model") << IP << "3a^1b^2" << true;
    QTest::newRow("IN model") << IN << "3a^1b^2" << true;
    QTest::newRow("IP other") << IP << "3a^2b^1" << false;
    QTest::newRow("unknown topic") << Topic(7) << "3x+y" << false;
}

// The field that the topic does not use is filled with "unused", so reading the wrong one of Y1
// and Y2 makes the rows that expect a right answer fail. N is 4, not 1, so that a fixed first slot
// would fail as well.
void TestAnswerCheckMarking::comparison() {
    QFETCH(Topic, topic);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    Module1 m;
    m.N = 4;
    m.Ans1 = "3x+y";
    m.Ans2 = "y+3x";
    // An2 is left empty between two filled spellings: the search has to go on past a gap and not
    // stop at it, or the answer "-(x+3)/4" would be missed.
    if (topic == F) {
        m.slot(4).An1 = "x+3/4";
        m.slot(4).An3 = "-(x+3)/4";
    } else {
        m.slot(4).An1 = "3a^1b^2";
    }
    m.Y1 = m.Y2 = answer;
    if (topic == E)
        m.Y2 = "unused";
    else
        m.Y1 = "unused";
    QCOMPARE(AnswerMarking::isRight(m, topic), right);
}

// The shared comparison reads a capital A to Z as its lower-case letter and folds nothing
// else: a letter that case folding would turn into one of a to z is another letter.
void TestAnswerCheckMarking::onlyCapitalsAToZAreFolded_data() {
    // The odd letters are chosen for what Unicode does with them. U+212A folds to k and U+017F to
    // s, so a case-insensitive Qt comparison would accept them, while the fullwidth x turns into x
    // under compatibility normalisation.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << "12k/7m" << "12k/7m" << true;
    QTest::newRow("capital K") << "12K/7m" << "12k/7m" << true;
    QTest::newRow("Kelvin sign") << QStringLiteral("12\u212A/7m") << "12k/7m" << false;
    QTest::newRow("long s") << QStringLiteral("3\u017F") << "3s" << false;
    QTest::newRow("dotted capital I") << QStringLiteral("2\u0130") << "2i" << false;
    QTest::newRow("fullwidth x") << QStringLiteral("4\uFF58") << "4x" << false;
    QTest::newRow("longer") << "3x+" << "3x" << false;
    // Two equal texts are still not a right answer when both are empty, which is what keeps unused
    // spellings from matching.
    QTest::newRow("both empty") << "" << "" << false;
}

void TestAnswerCheckMarking::onlyCapitalsAToZAreFolded() {
    QFETCH(QString, answer);
    QFETCH(QString, accepted);
    QFETCH(bool, right);
    QCOMPARE(AnswerMarking::accepts(answer, accepted), right);
}

void TestAnswerCheckMarking::awardSchedule() {
    // Level-1 expressions: awards after 12, 12, 20, 20, 20 and 27 right answers.
    Session s;
    // The totals add up the steps: 12, 12 + 12 = 24, then three steps of 20 to 44, 64 and 84, then
    // 27 to 111. The seventh entry, 111 + 27 = 138, is an award earned with the row already full.
    const QList<int> awardAt{12, 24, 44, 64, 84, 111, 138};
    const QList<WellChange> expected{
        {1, WellPicture::Star}, {2, WellPicture::Star}, {3, WellPicture::Medal},
        {4, WellPicture::Medal}, {5, WellPicture::Medal}, {6, WellPicture::Cup},
        {6, WellPicture::Cup}};
    int next = 0;
    // The run goes two answers past the last award to show that nothing follows it. Checking next
    // against the list size first keeps awardAt from being read past its end once all seven have
    // been seen.
    for (int right = 1; right <= 140; ++right) {
        const MarkingOutcome out = s.answer(true);
        if (next < awardAt.size() && right == awardAt[next]) {
            QVERIFY2(out.well.has_value(), qPrintable(QString::number(right)));
            QCOMPARE(*out.well, expected[next]);
            QCOMPARE(s.m.Score2, 0);
            ++next;
        } else {
            QVERIFY2(!out.well.has_value(), qPrintable(QString::number(right)));
        }
    }
    QCOMPARE(next, int(awardAt.size()));
    // Seven awards were earned, but the counter stops at six: the last one draws the cup in well 6
    // again. Score is not reset by awards and counts all 140 answers.
    QCOMPARE(s.m.NAwards, 6);
    QCOMPARE(s.m.Score, 140);
}

// Wrong answers follow the right ones at i = 0, 3, 6 and 9. They do not set the count towards the
// award back, so the twelfth right answer still earns the star, and the award in turn leaves Wrong
// at 4.
void TestAnswerCheckMarking::awardsNeedRightAnswersNotInARow() {
    Session s;
    for (int i = 0; i < 11; ++i) {
        QVERIFY(!s.answer(true).well);
        if (i % 3 == 0)
            QVERIFY(!s.answer(false).well); // 4 wrong answers: no bomb yet
    }
    const MarkingOutcome out = s.answer(true);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{1, WellPicture::Star}));
    QCOMPARE(s.m.Wrong, 4);
    QCOMPARE(s.m.NBombs, 0);
}

void TestAnswerCheckMarking::bombTakesLatestAwardAndAwardTakesItBack() {
    Session s;
    // The counters are set directly and the session's wells no longer agree with them, so this
    // test looks at the reported change and the counters alone. One more wrong answer makes 12,
    // the step with no bomb held.
    s.m.NAwards = 3;
    s.m.Wrong = 11;
    MarkingOutcome out = s.answer(false);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{3, WellPicture::Bomb}));
    QCOMPARE(s.m.NAwards, 2);
    QCOMPARE(s.m.NBombs, 1);
    QCOMPARE(s.m.Wrong, 0);
    // The next award (NQ + 8 = 20 with two awards held) puts the medal back.
    s.m.Score2 = 19;
    // With two awards held the next one belongs in well 3, where the bomb now is. The medal
    // replaces the bomb's picture, and the bomb counter has to drop with it or the row would hold
    // one picture fewer than the counters say.
    out = s.answer(true);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{3, WellPicture::Medal}));
    QCOMPARE(s.m.NAwards, 3);
    QCOMPARE(s.m.NBombs, 0);
}

void TestAnswerCheckMarking::fullRows() {
    Session bombs;
    bombs.m.NBombs = 6;
    // One more wrong answer makes 27, which is 12 + 15. With all six wells taken the bomb is drawn
    // again in well 6 and the counter stays at 6, since a seventh would have no well.
    bombs.m.Wrong = 26; // NQ + 15 with five or more bombs
    MarkingOutcome out = bombs.answer(false);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{6, WellPicture::Bomb}));
    QCOMPARE(bombs.m.NBombs, 6);

    Session awards;
    // The same limit from the other side: 27 right answers earn an award with six held, so the cup
    // is drawn again, the counter stays at 6 and the count towards the next award still starts
    // over.
    awards.m.NAwards = 6;
    awards.m.Score2 = 26;
    out = awards.answer(true);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{6, WellPicture::Cup}));
    QCOMPARE(awards.m.NAwards, 6);
    QCOMPARE(awards.m.Score2, 0);
}

void TestAnswerCheckMarking::stepFallsBelowCount() {
    // Two awards held and 15 right answers towards the third (which needs 20); a bomb
    // takes the second award, the step falls to 12, and the award waits for 24.
    Session s;
    s.m.NAwards = 2;
    s.m.Score2 = 15;
    s.m.Wrong = 11;
    QVERIFY(s.answer(false).well);
    QCOMPARE(s.m.NAwards, 1);
    // After the bomb the step is 12 and Score2 is still 15, already past it. A test for "at least
    // the step" would give an award on the next right answer; what is expected is the next
    // multiple, so 16 to 23 give nothing and 24 does.
    for (int score2 = 16; score2 < 24; ++score2)
        QVERIFY(!s.answer(true).well);
    const MarkingOutcome out = s.answer(true);
    QVERIFY(out.well);
    QCOMPARE(*out.well, (WellChange{2, WellPicture::Star}));
}

// With NQ at 0 the first step would have length 0, and a remainder by it would divide by zero.
// Answers are still marked, but neither awards nor bombs come of them.
void TestAnswerCheckMarking::noStepWithoutNQ() {
    Session s;
    s.m.NQ = 0;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!s.answer(true).well);
        QVERIFY(!s.answer(false).well);
    }
    QCOMPARE(s.m.NAwards, 0);
    QCOMPARE(s.m.NBombs, 0);
}

void TestAnswerCheckMarking::wellsFollowTheCounters() {
    // Over a long mixed run, the wells set one change at a time read as the layout of
    // the counters, and the counters never hold more than six wells.
    Session s;
    // A small NQ makes the wells change often: the steps are 2, 10 and 17 answers in place of 12,
    // 20 and 27. The fixed seed repeats the same run each time, so a failure can be reproduced.
    s.m.NQ = 2;
    SeededRandomSource random(4242);
    for (int i = 0; i < 3000; ++i) {
        s.answer(random.inRange(0, 2) != 0);
        // Checked after every answer, not at the end, because a later award or bomb could cover up
        // a wrong picture. The comparison fails if a change names the wrong well, or if a counter
        // moves without its picture.
        QVERIFY(s.m.NAwards + s.m.NBombs <= 6);
        QCOMPARE(s.wells, wellsHeld(s.m.NAwards, s.m.NBombs));
    }
}

void TestAnswerCheckMarking::layout_data() {
    QTest::addColumn<int>("awards");
    QTest::addColumn<int>("bombs");
    QTest::addColumn<QString>("wells"); // I incol, S star, M medal, C cup, B bomb
    QTest::newRow("empty") << 0 << 0 << "IIIIII";
    QTest::newRow("two stars, a bomb") << 2 << 1 << "SSBIII";
    QTest::newRow("all awards") << 6 << 0 << "SSMMMC";
    QTest::newRow("all bombs") << 0 << 6 << "BBBBBB";
    QTest::newRow("three and two") << 3 << 2 << "SSMBBI";
}

// This checks the helper wellsHeld, together with the picture chosen for each award, and not the
// marking. The long mixed run above takes the helper's result as its expectation, so its layout is
// pinned down here by hand-written rows.
void TestAnswerCheckMarking::layout() {
    QFETCH(int, awards);
    QFETCH(int, bombs);
    QFETCH(QString, wells);
    const auto got = wellsHeld(awards, bombs);
    QString text;
    // The pictures are turned into one letter each, so a mismatch is reported as two short
    // readable texts.
    for (WellPicture p : got) {
        switch (p) {
        case WellPicture::Incol: text += u'I'; break;
        case WellPicture::Star: text += u'S'; break;
        case WellPicture::Medal: text += u'M'; break;
        case WellPicture::Cup: text += u'C'; break;
        case WellPicture::Bomb: text += u'B'; break;
        }
    }
    QCOMPARE(text, wells);
}

// A right answer given with help counts fully in Score but brings 9 marks to SBoard and not 10,
// and Helpmarks records it. HelpUse stays set, so the second answer, a wrong one, is also given
// with help and must leave both Helpmarks and the slot's Indicator alone.
void TestAnswerCheckMarking::help() {
    Session s;
    s.m.HelpUse = true;
    s.answer(true);
    QCOMPARE(s.m.Score, 1);
    QCOMPARE(s.m.Helpmarks, 1);
    QCOMPARE(s.m.SBoard, 9);
    QCOMPARE(s.m.slot(1).Indicator, QStringLiteral(" H"));
    QCOMPARE(s.m.slot(1).RorW, QStringLiteral("correct."));
    QCOMPARE(s.m.slot(1).Tick, QStringLiteral("T"));
    QCOMPARE(s.m.HelpUse, true); // left for the window to reset
    // Slot 2 is given a text before the sum is marked: an empty Indicator could not show whether
    // marking had left it alone or cleared it.
    s.m.slot(2).Indicator = "kept";
    s.answer(false);
    QCOMPARE(s.m.Score, 1);
    QCOMPARE(s.m.Helpmarks, 1);
    QCOMPARE(s.m.slot(2).Indicator, QStringLiteral("kept"));
    QCOMPARE(s.m.slot(2).RorW, QStringLiteral("wrong."));
    QCOMPARE(s.m.slot(2).Tick, QStringLiteral("X"));
}

// The text shows the marks and the colour follows the percentage: 10 marks after one sum read "10"
// and count as 100 percent, so blue; 0 marks read "0", in red.
void TestAnswerCheckMarking::firstSum() {
    Session right;
    MarkingOutcome out = right.answer(true);
    QCOMPARE(right.m.SBoard, 10);
    QCOMPARE(right.m.score1, 100.0);
    QCOMPARE(out.scoreText, QStringLiteral("10"));
    QCOMPARE(out.scoreColour, blue);

    Session wrong;
    out = wrong.answer(false);
    QCOMPARE(wrong.m.SBoard, 0);
    QCOMPARE(wrong.m.score1, 0.0);
    QCOMPARE(out.scoreText, QStringLiteral("0"));
    QCOMPARE(out.scoreColour, red);
}

// A sum is worth 10 marks, so the percentage is sBoard * 10 / n, kept to one decimal: 19 marks
// after 3 sums give 190 / 3 = 63.33, so 63.3.
void TestAnswerCheckMarking::percentage_data() {
    QTest::addColumn<int>("sBoard");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("score1");
    QTest::newRow("19 marks after 3 sums") << 19 << 3 << 63.3;
    QTest::newRow("2 of 3") << 20 << 3 << 66.7;
    // 10 / 8 is exactly 1.25. Rounding halves to the even digit would give 1.2, so this row fixes
    // the direction; the negative row below does the same for -1.25, which becomes -1.3.
    QTest::newRow("exact half rounds away from zero") << 1 << 8 << 1.3;
    QTest::newRow("another exact half") << 3 << 8 << 3.8;
    QTest::newRow("half of the marks") << 5 << 1 << 50.0;
    // 9990 / 200 is 49.95, which binary floating point cannot hold exactly, so the way the
    // rounding is worked out decides between 49.9 and 50.0. It matters because 50.0 is where the
    // colour changes.
    QTest::newRow("rounds up to 50.0") << 999 << 200 << 50.0;
    QTest::newRow("just below") << 998 << 200 << 49.9;
    QTest::newRow("all marks") << 2000 << 200 << 100.0;
    QTest::newRow("none") << 0 << 7 << 0.0;
    QTest::newRow("negative half") << -1 << 8 << -1.3;
    // No sum marked yet means n is 0; the result is 0 and no division takes place.
    QTest::newRow("no sum yet") << 10 << 0 << 0.0;
}

void TestAnswerCheckMarking::percentage() {
    QFETCH(int, sBoard);
    QFETCH(int, n);
    QFETCH(double, score1);
    QCOMPARE(AnswerMarking::percentage(sBoard, n), score1);
}

void TestAnswerCheckMarking::colourBoundary_data() {
    QTest::addColumn<double>("score1");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0.0 << red;
    QTest::newRow("49.9") << 49.9 << red;
    // The boundary belongs to blue. As the percentage is rounded to one decimal, a share of 49.95
    // handed on as 50.0 counts as blue too.
    QTest::newRow("50.0 is blue") << 50.0 << blue;
    QTest::newRow("50.1") << 50.1 << blue;
    QTest::newRow("100") << 100.0 << blue;
}

void TestAnswerCheckMarking::colourBoundary() {
    QFETCH(double, score1);
    QFETCH(QColor, colour);
    QCOMPARE(AnswerMarking::scoreColour(score1), colour);
}

void TestAnswerCheckMarking::continueAfterPrinting() {
    Session s;
    QVERIFY(s.answer(true).continueVisible);
    s.m.flag2 = PendingAction::ReportPrinted;
    QVERIFY(!s.answer(true).continueVisible);
    // The second half checks what marking writes into the module besides the score: the level text
    // and the date it was given. Easy is true here, yet the text has no suffix, as the topic is
    // indices at level 2.
    Module1 m;
    m.N = 1;
    m.Level = 2;
    AnswerMarking::mark(m, IP, true, "12 May");
    QCOMPARE(m.L, QStringLiteral("Multiplication"));
    QCOMPARE(m.DateS, QStringLiteral("12 May"));
}

void TestAnswerCheckMarking::displayPieces_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("spaced");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("before1");
    QTest::addColumn<QString>("index1");
    QTest::addColumn<QString>("before2");
    QTest::addColumn<QString>("index2");
    // The model answer doubles as the row's name, and the middle dots become blanks here, so the
    // expected widths can be counted by eye in the rows.
    auto row = [](const char* model, const char* spaced, const char* display, const char* b1,
                  const char* i1, const char* b2, const char* i2) {
        QTest::newRow(model) << QString(model) << blanks(spaced) << blanks(display) << blanks(b1)
                             << QString(i1) << blanks(b2) << QString(i2);
    };
    row("3x^2+5x", "3x^2·+·5x", "3x···+·5x", "3x", "2", "", "");
    row("-4x^2", "-4x^2", "-4x··", "-4x", "2", "", "");
    row("-x^2+3x", "-x^2·+·3x", "-x···+·3x", "-x", "2", "", "");
    // Each index is cut out together with its "^" and replaced by as many blanks, here two and
    // two. before2 is the display up to the second index with the first already blanked, so its
    // length is the column where the second index goes.
    row("12a^3b^2", "12a^3b^2", "12a··b··", "12a", "3", "12a··b", "2");
    row("5x^2-2a^2b", "5x^2·-·2a^2b", "5x···-·2a··b", "5x", "2", "5x···-·2a", "2");
    row("12a^10b", "12a^10b", "12a···b", "12a", "10", "", "");
    row("2x^2-3x+1", "2x^2·-·3x·+·1", "2x···-·3x·+·1", "2x", "2", "", "");
    // However long, an index is cut out whole, as typed.
    row("x^12345678901234567890+1", "x^12345678901234567890·+·1",
        "x······················+·1", "x", "12345678901234567890", "", "");
    // This index has 21 digits and fits no 64-bit integer. The cut has to work on the text, since
    // a detour through a number would lose digits and get the count of blanks wrong.
    row("a^100000000000000000001b", "a^100000000000000000001b", "a······················b", "a",
        "100000000000000000001", "", "");
    row("5x-2", "5x·-·2", "5x·-·2", "", "", "", "");
    row("0", "0", "0", "", "", "", "");
}

// The pieces are cut from the expected spaced text, not from the result of spaceModelAnswer, so a
// failure in one step does not hide the other. Equal sizes, and both before texts being starts of
// the display, are what keep an index over its own gap.
void TestAnswerCheckMarking::displayPieces() {
    QFETCH(QString, model);
    QFETCH(QString, spaced);
    QFETCH(QString, display);
    QFETCH(QString, before1);
    QFETCH(QString, index1);
    QFETCH(QString, before2);
    QFETCH(QString, index2);
    QCOMPARE(AnswerDisplayPieces::spaceModelAnswer(model), spaced);
    const AnswerDisplayPieces p = AnswerDisplayPieces::CutAnswerPieces(spaced);
    QCOMPARE(p.display, display);
    QCOMPARE(p.before1, before1);
    QCOMPARE(p.index1, index1);
    QCOMPARE(p.before2, before2);
    QCOMPARE(p.index2, index2);
    QCOMPARE(p.display.size(), spaced.size());
    QVERIFY(p.display.startsWith(p.before1));
    QVERIFY(p.display.startsWith(p.before2));
}

void TestAnswerCheckMarking::storePieces() {
    Module1 m;
    m.N = 3;
    m.Ans1 = "3x^2+5x";
    m.Y2 = "a^1b";
    // Storing rewrites Ans1 in its spaced form and puts the pieces of the model answer and of the
    // pupil's answer in Y2 into the slot that N points at.
    AnswerDisplayPieces::store(m, E);
    const SumSlot& s = m.slot(3);
    QCOMPARE(m.Ans1, blanks("3x^2·+·5x"));
    QCOMPARE(s.An1, blanks("3x···+·5x"));
    QCOMPARE(s.sd1, QStringLiteral("3x"));
    QCOMPARE(s.APow1, QStringLiteral("2"));
    // The "^1" the pupil typed is shown as typed.
    QCOMPARE(s.YA, blanks("a··b"));
    QCOMPARE(s.yd1, QStringLiteral("a"));
    QCOMPARE(s.YAPow1, QStringLiteral("1"));

    // An answer with no power empties pieces the slot held before.
    m.Ans1 = "5x-2";
    // The same slot is stored a second time, and s is a reference, so the checks below see the new
    // contents. Pieces left from the first call would draw the old index 2 over "5 - 2x" style
    // answers that have none.
    m.Y2 = "x^y";
    AnswerDisplayPieces::store(m, E);
    QCOMPARE(s.sd1, QString());
    QCOMPARE(s.APow1, QString());
    // A "^" with no number after it becomes one blank; the rest stays whole.
    QCOMPARE(s.YA, blanks("x·y"));
    QCOMPARE(s.YAPow1, QString());

    // A third power of a model answer stays written out at the end.
    const AnswerDisplayPieces three = AnswerDisplayPieces::CutAnswerPieces("a^2b^3c^4");
    QCOMPARE(three.display, blanks("a··b··c^4"));
    QCOMPARE(three.index1, QStringLiteral("2"));
    QCOMPARE(three.index2, QStringLiteral("3"));
    // An index not written as the program writes numbers is blanked as typed.
    const AnswerDisplayPieces odd = AnswerDisplayPieces::CutAnswerPieces("x^02y");
    QCOMPARE(odd.display, blanks("x···y"));
    QCOMPARE(odd.index1, QStringLiteral("02"));
}

// Outside expressions nothing is cut: YA takes Y1, the text as typed, and not the normalised Y2.
// The two differ here so that a mix-up shows, and An1, Ans1 and yd1 must come through untouched.
void TestAnswerCheckMarking::storeOtherTopics() {
    for (Topic t : {F, IP, IN}) {
        Module1 m;
        m.N = 2;
        m.Ans1 = "3x^2";
        m.Y1 = "/x + 3/4";
        m.Y2 = "x+3/4";
        m.slot(2).An1 = "model";
        AnswerDisplayPieces::store(m, t);
        QCOMPARE(m.slot(2).YA, QStringLiteral("/x + 3/4"));
        QCOMPARE(m.slot(2).An1, QStringLiteral("model"));
        QCOMPARE(m.slot(2).yd1, QString());
        QCOMPARE(m.Ans1, QStringLiteral("3x^2"));
    }
}

// The draw is scaled to six equal parts counted from 1: 0.1666 * 6 is just under 1 and gives 1,
// 0.5 * 6 = 3 gives 4, and 0.999999 still gives 6. A draw below 1 therefore never leads past the
// last message.
void TestAnswerCheckMarking::feedbackPick_data() {
    QTest::addColumn<double>("rnd");
    QTest::addColumn<int>("r");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 1/6") << 0.1666 << 1;
    QTest::newRow("1/2") << 0.5 << 4;
    QTest::newRow("5/6") << 5.0 / 6.0 << 6;
    QTest::newRow("just below 1") << 0.999999 << 6;
}

void TestAnswerCheckMarking::feedbackPick() {
    QFETCH(double, rnd);
    QFETCH(int, r);
    QCOMPARE(AnswerFeedback::pick(rnd), r);
}

void TestAnswerCheckMarking::feedbackMessages() {
    const QStringList praise{"Congratulations! That's it!", "Good! You've got it right!",
                             "Yes! That's the correct answer.", "You're right!",
                             "You're absolutely right!", "Your answer is correct!"};
    const QStringList wrong{"Uh-oh. That's the wrong answer.", "Oops! The answer is wrong.",
                            "No, that's not the correct answer.", "Oh no! You've got it wrong.",
                            "Sorry, but your answer is wrong.",
                            "Check carefully! You didn't get it right."};
    for (int r = 1; r <= 6; ++r) {
        QCOMPARE(AnswerFeedback::message(true, r, false), praise[r - 1]);
        QCOMPARE(AnswerFeedback::message(false, r, false), wrong[r - 1]);
        QCOMPARE(AnswerFeedback::message(true, r, true),
                 QStringLiteral("Correct, but is it necessary to include '^1'?"));
        // The remark is never given after a wrong answer.
        QCOMPARE(AnswerFeedback::message(false, r, true), wrong[r - 1]);
    }
    // Numbers outside 1 to 6, below as well as above, fall to the sixth message of either list.
    QCOMPARE(AnswerFeedback::message(true, 0, false), praise[5]);
    QCOMPARE(AnswerFeedback::message(false, 9, false), wrong[5]);
}

void TestAnswerCheckMarking::feedbackOnModule() {
    ScriptedRandomSource script;
    // The two draws lead to messages 4 and 6, one for each call of give. The closing checks on
    // faults and remaining show that each call takes exactly one draw.
    script.rndValue(0.5).rndValue(5.0 / 6.0);
    Random random(script);
    Module1 m;
    m.N = 5;
    // Written with a capital, unlike the "correct." that marking stores, and still taken as right.
    m.slot(5).RorW = "Correct.";
    m.s1 = 40;
    m.TotalSec = 100;
    QCOMPARE(AnswerFeedback::give(m, false, random), QStringLiteral("You're right!"));
    QCOMPARE(m.R, 4);
    QCOMPARE(m.RW, QStringLiteral("You're right!"));
    QCOMPARE(m.TotalSec, 140.0);
    m.slot(5).RorW = "wrong.";
    // The flag for the remark is set this time, but the slot says wrong, so the plain message is
    // expected. TotalSec grows by the 40 in s1 on both calls, from 100 to 140 to 180.
    QCOMPARE(AnswerFeedback::give(m, true, random),
             QStringLiteral("Check carefully! You didn't get it right."));
    QCOMPARE(m.R, 6);
    QCOMPARE(m.TotalSec, 180.0);
    QVERIFY(script.faults().isEmpty());
    QCOMPARE(script.remaining(), 0);
}

void TestAnswerCheckMarking::okPress_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("accepted"); // Ans1 (= Ans2) or slot N's An1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OkVerdict>("verdict");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept"); // slot N's YA afterwards ("-" when refused)

    // The expected texts are the first of each list because okPress scripts a draw of 0.0, which
    // picks message 1.
    const QString praise1 = "Congratulations! That's it!";
    const QString wrong1 = "Uh-oh. That's the wrong answer.";
    const QString remark = "Correct, but is it necessary to include '^1'?";

    // For the comparison "3x^1y" becomes "3xy" and so is right, while the slot keeps the typed
    // form with two blanks where "^1" stood.
    QTest::newRow("E ^1 dropped, right: the remark")
        << E << "3xy" << "3x^1y" << OkVerdict::Right << remark << "3x^1y" << blanks("3x··y");
    QTest::newRow("E ^1 dropped, wrong: no remark")
        << E << "2xy" << "3x^1y" << OkVerdict::Wrong << wrong1 << "3x^1y" << blanks("3x··y");
    // A stray "^1" in front is cut like any other: the rest is the answer.
    QTest::newRow("E stray ^1 before a letter: right, the remark")
        << E << "a" << "^1a" << OkVerdict::Right << remark << "^1a" << blanks("··a");
    QTest::newRow("E stray ^1 before a sign: read as -25x")
        << E << "-25x" << "^1-25x" << OkVerdict::Right << remark << "^1 - 25x"
        << blanks("·· - 25x");
    // Once the "^1" is cut nothing is left, so the press is refused as having no answer and is not
    // marked wrong.
    QTest::newRow("E stray ^1 alone: no answer")
        << E << "a" << "^1" << OkVerdict::Refused << "No answer? Please key in your answer."
        << "^1" << "-";
    // Only an index of 1 may be dropped. A 2 with nothing before its "^" is a notation error.
    QTest::newRow("E caret first, index 2: refused")
        << E << "2a" << "^2a" << OkVerdict::Refused
        << "Error in answer - No number or letter before '^' sign." << "^2a" << "-";
    // The plus in front and the coefficient 1 are dropped for the comparison, which leaves "a-2b".
    // The field and the slot keep both and gain blanks around the minus.
    QTest::newRow("E spelled and respaced")
        << E << "a-2b" << "+1a-2b" << OkVerdict::Right << praise1 << "+1a - 2b" << "+1a - 2b";
    // The index belongs to its letter: "yx^2" squares x and the accepted "xy^2" squares y, so
    // putting letters in order must not move an index to its neighbour.
    QTest::newRow("E index on one letter of a pair")
        << E << "xy^2" << "yx^2" << OkVerdict::Wrong << wrong1 << "yx^2" << blanks("yx··");
    QTest::newRow("E refused")
        << E << "3a" << "a^0" << OkVerdict::Refused
        << "Error in answer - Zero after '^' sign." << "a^0" << "-";
    // "(3+x)/4" is compared in its normalised form "x+3/4". The slot keeps the typed order, with a
    // "/" in front and blanks around the plus.
    QTest::newRow("F normalised")
        << F << "x+3/4" << "(3+x)/4" << OkVerdict::Right << praise1 << "(3+x)/4" << "/(3 + x)/4";
    // If the normaliser dropped the term 5, what remains could be read as the accepted "x+3/4".
    QTest::newRow("F third term kept")
        << F << "x+3/4" << "3+x+5/4" << OkVerdict::Wrong << wrong1 << "3+x+5/4" << "/3 + x + 5/4";
    // The typed blank is ignored, and sorting the letters and writing out the index 1 turn "3b^2a"
    // into "3a^1b^2". The field still shows the blank; the slot does not.
    QTest::newRow("IP letters in any order")
        << IP << "3a^1b^2" << "3b^2 a" << OkVerdict::Right << praise1 << "3b^2 a" << "3b^2a";
    QTest::newRow("IP second index refused")
        << IP << "a^2" << "a^2^3b^4" << OkVerdict::Refused
        << "Error in answer - Double indices." << "a^2^3b^4" << "-";
    QTest::newRow("IN negative index")
        << IN << "a^1b^-2" << "b^-2a" << OkVerdict::Right << praise1 << "b^-2a" << "b^-2a";
}

void TestAnswerCheckMarking::okPress() {
    QFETCH(Topic, topic);
    QFETCH(QString, accepted);
    QFETCH(QString, typed);
    QFETCH(OkVerdict, verdict);
    QFETCH(QString, status);
    QFETCH(QString, field);
    QFETCH(QString, kept);

    ScriptedRandomSource script;
    script.rndValue(0.0);
    // The guard has to be in place before randomSource() is called below, so that the press draws
    // from the script. The final checks on remaining rely on that.
    ScopedRandomSource guard(script);
    Module1 m = atFirstSum(accepted);
    m.s1 = 7;

    Random random(randomSource());
    const OkPressResult r = AnswerCheck::OKButton_Action(m, {typed, topic, false, "today"}, random);
    QCOMPARE(r.verdict, verdict);
    QCOMPARE(r.statusText, status);
    QCOMPARE(r.answerFieldText, field);
    QCOMPARE(r.statusColour, verdict == OkVerdict::Refused ? red : white);
    QCOMPARE(r.showCorrectAnswer, verdict == OkVerdict::Wrong);
    // The sum is checked before the branch: a refused press has to leave these four at a total of
    // 4 just as a marked one does.
    QCOMPARE(m.RFresh1 + m.RFresh2 + m.RFresh3 + m.RFresh4, 4);
    // A refused press costs the pupil nothing: the slot stays empty, the 7 in s1 is not added to
    // TotalSec, and the scripted draw is still unused because no feedback was picked.
    if (verdict == OkVerdict::Refused) {
        // Tests 1 and 2 leave the insertion point alone; the others put it at the end.
        QCOMPARE(r.selStart, r.notationTest <= 2 ? -1 : int(field.size()));
        QCOMPARE(m.slot(1).YA, QString());
        QCOMPARE(m.TotalSec, 0.0);
        QCOMPARE(script.remaining(), 1);
    } else {
        QCOMPARE(m.slot(1).YA, kept);
        QCOMPARE(m.slot(1).RorW, verdict == OkVerdict::Right ? QStringLiteral("correct.")
                                                             : QStringLiteral("wrong."));
        QCOMPARE(m.Score, verdict == OkVerdict::Right ? 1 : 0);
        QCOMPARE(r.marking.scoreText, verdict == OkVerdict::Right ? QStringLiteral("10")
                                                                  : QStringLiteral("0"));
        QCOMPARE(m.TotalSec, 7.0);
        QCOMPARE(m.DateS, QStringLiteral("today"));
        QCOMPARE(m.L, QStringLiteral("Addition and Subtraction"));
        QCOMPARE(script.remaining(), 0);
    }
}

// A typed answer that is only the start or only the end of the accepted one, once
// prepared and normalised, is wrong in every topic.
void TestAnswerCheckMarking::partOfTheAcceptedAnswerIsWrong_data() {
    // Starts and ends of the accepted text are tried so that a comparison by "starts with" or
    // "contains" would fail. For indices the normalised form is what counts: "3a" becomes "3a^1",
    // the start of "3a^1b^2", and "ab^2" becomes "a^1b^2", its end.
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("accepted"); // Ans1 (= Ans2) or slot N's An1
    QTest::addColumn<QString>("typed");
    QTest::newRow("E prefix") << E << "3x+y" << "3x";
    QTest::newRow("E suffix") << E << "3x+y" << "x+y";
    QTest::newRow("F prefix") << F << "x+3/4" << "x+3";
    QTest::newRow("F suffix") << F << "x+3/4" << "3/4";
    QTest::newRow("IP prefix") << IP << "3a^1b^2" << "3a";
    QTest::newRow("IP suffix") << IP << "3a^1b^2" << "ab^2";
    QTest::newRow("IN prefix") << IN << "a^1b^-2" << "a";
    QTest::newRow("IN suffix") << IN << "a^1b^-2" << "b^-2";
}

void TestAnswerCheckMarking::partOfTheAcceptedAnswerIsWrong() {
    QFETCH(Topic, topic);
    QFETCH(QString, accepted);
    QFETCH(QString, typed);
    Module1 m = atFirstSum(accepted);
    SeededRandomSource draws(1);
    Random random(draws);
    const OkPressResult r = AnswerCheck::OKButton_Action(m, {typed, topic, false, "today"}, random);
    // Without this check a press refused for its notation could be mistaken for a failed
    // comparison; 0 shows that the answer got through the tests and was then marked.
    QCOMPARE(r.notationTest, 0);
    QCOMPARE(r.verdict, OkVerdict::Wrong);
    QCOMPARE(m.slot(1).RorW, QStringLiteral("wrong."));
}

// The counters start at values other than zero, so that a reset would be noticed as well as an
// increase.
void TestAnswerCheckMarking::refusedPressChangesNothingMarked() {
    Module1 m;
    m.N = 3;
    m.NQ = 12;
    m.Score = 2;
    m.Score2 = 2;
    m.SBoard = 20;
    m.score1 = 66.7;
    m.NAwards = 1;
    m.slot(3).RorW = "";
    // A full copy by value, taken just before the press, gives the later checks something that the
    // press cannot change.
    const Module1 before = m;
    Random random(randomSource());
    const OkPressResult r = AnswerCheck::OKButton_Action(m, {"A2", E, false, "x"}, random);
    QCOMPARE(r.verdict, OkVerdict::Refused);
    QCOMPARE(r.notationTest, 2);
    QCOMPARE(r.selStart, -1);
    QCOMPARE(m.Score, before.Score);
    QCOMPARE(m.Score2, before.Score2);
    QCOMPARE(m.SBoard, before.SBoard);
    QCOMPARE(m.score1, before.score1);
    QCOMPARE(m.NAwards, before.NAwards);
    QVERIFY(m.slot(3) == before.slot(3));
    QCOMPARE(m.DateS, before.DateS);
    // The typed text is the exception: Y1 takes it even when the press is refused, whereas the
    // date passed in is not stored.
    QCOMPARE(m.Y1, QStringLiteral("A2"));
}

// The guiless main creates a QCoreApplication, so no display is needed; QColor is a plain value
// and works without a GUI application.
QTEST_GUILESS_MAIN(TestAnswerCheckMarking)
#include "tst_answercheckmarking.moc"
