// The practice window driven through its real widgets: entry, starting and continuing
// sums, the clock, help dispatch, the quit dialogs and the Info window.

#include "practice/window1support.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"

#include "platform/canvas.h"
#include "practice/helppagedispatch.h"
#include "practice/infobox.h"
#include "practice/quitdialogbox.h"
#include "practice/quitdialogbox2.h"
#include "support/scopedrandomsource.h"

using namespace tq;

// The tests share one fixture and the state behind module1(), so they depend on init() and
// cleanup() running around each of them. Buttons are worked either by real mouse clicks or by
// Push(), and timer and hover events are raised directly, so nothing waits for real time or
// depends on the pointer.
class TestWindow1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    // Qt Test calls this before each data row as well as before each plain test, so rows also
    // start from a reset state.
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void opensWithItsEntryLook();
    void nameRule_data();
    void nameRule();
    void levelThenNameEnablesTheStartButtons();
    void levelDescriptions_data();
    void levelDescriptions();
    void topicChoiceShowsOnlyItsControls();
    void startHint();
    void practiseNowDrawsASumAndStartsTheClock_data();
    void practiseNowDrawsASumAndStartsTheClock();
    void continueRunsToTheCapAndRefusesPastIt();
    void practiseNowRespectsTheCap();
    void newSessionStartsClean();
    void sumAnsweredBeforeTheFirstTickBooksItsOwnTime();
    void noNewSumIsReported();
    void helpPageNames_data();
    void helpPageNames();
    void teachMeBeforeTheFirstSum_data();
    void teachMeBeforeTheFirstSum();
    void helpMeDuringASession();
    void quitButtonBeforePrinting();
    void quitButtonAfterPrinting();
    void quitAtTheCapKeepsContinueHidden();
    void closeBoxAsksAndQuitEnds();
    void infoWindowDisablesHelpAndInfo_data();
    void infoWindowDisablesHelpAndInfo();
    void twoPlayersHandsOverTheParticulars();

private:
    // Holds the controllable clock, the record of beeps and messages and the list of loop ends
    // that the tests read; a count such as one beep is meaningful only because init() resets it.
    Window1Fixture fx;
};

// Start is visible but disabled, because it needs both a name and a level, and OK stays hidden
// until there is a sum to answer.
void TestWindow1::opensWithItsEntryLook() {
    Window1* w = fx.open();
    const Module1& m = module1();
    QCOMPARE(w->pushButton("HelpButton").Caption(), QStringLiteral("Teach Me"));
    QCOMPARE(w->staticText("RorWStaticText").Text(), Window1::OpeningText());
    QVERIFY(!m.Tik.isEmpty());
    QVERIFY(!m.Cros.isEmpty());
    QVERIFY(!m.Fon.isEmpty());
    QCOMPARE(w->popupMenu("PopupMenu1").ListIndex(), 0);
    QVERIFY(w->pushButton("StartButton").Visible());
    QVERIFY(!w->pushButton("StartButton").Enabled());
    QVERIFY(!w->pushButton("PushButton1").Enabled());
    QVERIFY(!w->pushButton("OKButton").Visible());
    QVERIFY(!w->textField("Answer1").Enabled());
    QVERIFY(w->staticText("TimerText").Text().isEmpty());
    QVERIFY(!w->textField("DateField").Text().isEmpty());
    // The image wells are numbered from 1 to WellCount, and the lookup below confirms that index 0
    // has no control.
    for (int i = 1; i <= Window1::WellCount; ++i)
        QVERIFY(!StateProbe::Image(w->imageWell("ImageWell1", i)).isNull());
    QVERIFY(w->findControl("ImageWell1", 0) == nullptr);
    // Before the first sum the clock shows nothing although the timer ticks.
    w->timer("Timer1").raise(ControlEvent::Action);
    QVERIFY(w->staticText("TimerText").Text().isEmpty());
}

// The first character decides and must be a plain letter from A to Z in either case. Otherwise the
// whole pasted text goes: blanks are not trimmed, and an accented capital does not count. Later
// characters are free, so "a1b2" stays.
void TestWindow1::nameRule_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("capital first") << "Ann" << "Ann";
    QTest::newRow("small first, digits later") << "a1b2" << "a1b2";
    QTest::newRow("digit first") << "1abc" << "";
    QTest::newRow("blank first") << " Ann" << "";
    QTest::newRow("punctuation first") << ".Ann" << "";
    QTest::newRow("accented capital first") << QStringLiteral("\u00C9mile") << "";
}

void TestWindow1::nameRule() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Window1* w = fx.open();
    // With a level already chosen, the name alone decides whether the two buttons are enabled.
    fx.chooseLevel(2);
    w->textField("NameField").SetText(pasted);
    QCOMPARE(w->textField("NameField").Text(), kept);
    QCOMPARE(w->pushButton("StartButton").Enabled(), !kept.isEmpty());
    QCOMPARE(w->pushButton("PushButton1").Enabled(), !kept.isEmpty());
    // A refused name is removed silently, without an alert.
    QVERIFY(fx.alerts.log.isEmpty());
}

// The buttons need a name and a level together. This test starts with the name, and nameRule()
// with the level, so both orders are covered.
void TestWindow1::levelThenNameEnablesTheStartButtons() {
    Window1* w = fx.open();
    // A name with no level leaves both disabled.
    fx.typeName("Zoe");
    QVERIFY(!w->pushButton("StartButton").Enabled());
    // Typed first digit of a new name goes at once; the letters after it stay.
    w->textField("NameField").SetText(QString());
    // Typing differs from pasting: the 7 is removed as soon as it arrives, so B becomes the first
    // character and "Bo" stays. Pasted in one go, "7Bo" would be cleared completely.
    QTest::keyClicks(lineEditOf(w->textField("NameField")), "7Bo");
    QCOMPARE(w->textField("NameField").Text(), QStringLiteral("Bo"));
    fx.chooseLevel(1);
    // Choosing a level puts the cursor in the name field, so the user can type on without a click.
    QVERIFY(w->textField("NameField").widget()->hasFocus());
    QVERIFY(w->pushButton("StartButton").Enabled());
    QVERIFY(w->pushButton("PushButton1").Enabled());
    // Deleting the name disables both again.
    w->textField("NameField").SetText(QString());
    QVERIFY(!w->pushButton("StartButton").Enabled());
    QVERIFY(!w->pushButton("PushButton1").Enabled());
}

// The last column is the description of level 2 under the row's topic, since that is the level
// chosen in each row and the text to which the line returns.
void TestWindow1::levelDescriptions_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QString>("overText");
    QTest::addColumn<QString>("afterText"); // chosen level 2
    const QString mult = QStringLiteral("Multiplication");
    const QString multDiv = QStringLiteral("Multiplication and Division");
    // Hovering over a level that is not chosen shows its text only for the moment; on leaving, the
    // line goes back to level 2.
    QTest::newRow("expressions, level 1") << 0 << 1 << "Addition and Subtraction" << multDiv;
    QTest::newRow("expressions, level 2") << 0 << 2 << multDiv << multDiv;
    QTest::newRow("fractions, level 2") << 1 << 2 << multDiv << multDiv;
    // Under both index topics level 2 is multiplication alone, so the text depends on the topic as
    // well as on the level.
    QTest::newRow("indices, level 2") << 2 << 2 << mult << mult;
    QTest::newRow("negative indices, level 2") << 3 << 2 << mult << mult;
    QTest::newRow("indices, level 3") << 2 << 3 << "Miscellaneous" << mult;
}

void TestWindow1::levelDescriptions() {
    QFETCH(int, topic);
    QFETCH(int, hovered);
    QFETCH(QString, overText);
    QFETCH(QString, afterText);
    Window1* w = fx.open();
    StaticText& line = w->staticText("StaticText3");
    // No level chosen: leaving a level button empties the line.
    w->radioButton("RadioButton1").raise(ControlEvent::MouseExit);
    QCOMPARE(line.Text(), QString());

    // The topic is set before the level, so the description that comes back on leaving has to be
    // the one for this topic.
    w->popupMenu("PopupMenu1").SetListIndex(topic);
    fx.chooseLevel(2);
    const QString button = QStringLiteral("RadioButton%1").arg(hovered);
    w->radioButton(button).raise(ControlEvent::MouseEnter);
    QCOMPARE(line.Text(), overText);
    w->radioButton(button).raise(ControlEvent::MouseExit);
    QCOMPARE(line.Text(), afterText);

    // A disabled level button leaves the line as it is.
    line.SetText(QStringLiteral("unchanged"));
    w->radioButton(button).SetEnabled(false);
    w->radioButton(button).raise(ControlEvent::MouseEnter);
    QCOMPARE(line.Text(), QStringLiteral("unchanged"));
}

// The topics are visited in an order that makes each reset visible: 3 comes last in the loop and
// sets NveIndices to 1, so the return to 0 has something to clear.
void TestWindow1::topicChoiceShowsOnlyItsControls() {
    Window1* w = fx.open();
    // Ticked first, so that the loop's first change of topic has a tick to remove. The tick does
    // not come back with topic 0.
    w->checkBox("EasyCkBox").SetValue(true);
    for (int topic : {1, 2, 3}) {
        w->popupMenu("PopupMenu1").SetListIndex(topic);
        QVERIFY(!w->pushButton("PushButton1").Visible());
        QVERIFY(!w->checkBox("EasyCkBox").Visible());
        QVERIFY(!w->staticText("EasyText").Visible());
        QVERIFY(!w->checkBox("EasyCkBox").Value());
        QCOMPARE(module1().NveIndices, topic == 3 ? 1 : 0);
    }
    w->popupMenu("PopupMenu1").SetListIndex(0);
    QVERIFY(w->pushButton("PushButton1").Visible());
    QVERIFY(w->checkBox("EasyCkBox").Visible());
    QVERIFY(!w->checkBox("EasyCkBox").Value());
    QCOMPARE(module1().NveIndices, 0);
}

// The hint belongs to one state only, a name typed but Start still disabled for want of a level.
// It goes as soon as the pointer leaves.
void TestWindow1::startHint() {
    Window1* w = fx.open();
    PushButton& start = w->pushButton("StartButton");
    // No name: nothing shows.
    start.raise(ControlEvent::MouseEnter);
    QVERIFY(!w->staticText("StaticText1").Visible());
    fx.typeName("Ann");
    start.raise(ControlEvent::MouseEnter);
    QVERIFY(w->staticText("StaticText1").Visible());
    QVERIFY(w->rectangle("Rectangle1").Visible());
    start.raise(ControlEvent::MouseExit);
    QVERIFY(!w->staticText("StaticText1").Visible());
    QVERIFY(!w->rectangle("Rectangle1").Visible());
    // Once the button is enabled the hint no longer shows.
    fx.chooseLevel(1);
    start.raise(ControlEvent::MouseEnter);
    QVERIFY(!w->staticText("StaticText1").Visible());
}

void TestWindow1::practiseNowDrawsASumAndStartsTheClock_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("level");
    const char* topics[] = {"expressions", "fractions", "indices", "negative indices"};
    // Four topics by three levels give twelve rows, each named after its pair.
    for (int topic = 0; topic < 4; ++topic)
        for (int level = 1; level <= 3; ++level)
            QTest::addRow("%s, level %d", topics[topic], level) << topic << level;
}

void TestWindow1::practiseNowDrawsASumAndStartsTheClock() {
    QFETCH(int, topic);
    QFETCH(int, level);
    // Each row gets its own repeatable seed, from 101 for topic 0, level 1 to 133 for topic 3,
    // level 3. The source is declared before the scope that refers to it, so it is destroyed after
    // it.
    SeededRandomSource source(quint32(100 + topic * 10 + level));
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", topic, level);
    // The clock starts away from zero, so the 0:00 expected below shows that time is counted from
    // the drawing of the sum.
    fx.clock.setTicks(60 * 1000);
    fx.clickStart();

    const Module1& m = module1();
    QCOMPARE(m.N, 1);
    QCOMPARE(m.MaxNo, 200);
    QCOMPARE(m.slot(1).Qn, 1);
    QVERIFY(!m.slot(1).Q.isEmpty());
    QVERIFY(m.NQ > 0);
    // Code 0 leads to the revision pages, so a drawn sum needs another code for Help Me to reach a
    // page of its own.
    QVERIFY(m.w != 0);
    // The slot stores a topic code and not the row of the list, so the row is translated before
    // comparing.
    QCOMPARE(m.slot(1).Topic, topicCode(*topicOfListRow(topic)));
    QCOMPARE(w->staticText("EquationNumber").Text(), QStringLiteral("1"));
    QCOMPARE(w->pushButton("HelpButton").Caption(), QStringLiteral("Help Me"));
    QVERIFY(!w->pushButton("StartButton").Visible());
    QVERIFY(w->pushButton("OKButton").Visible());
    QVERIFY(w->textField("Answer1").Enabled());
    QVERIFY(w->textField("Answer1").widget()->hasFocus());
    QCOMPARE(w->staticText("RorWStaticText").Text(), QStringLiteral("Type in your answer."));
    QCOMPARE(w->staticText("StaticText4").Text(), QStringLiteral("Name:"));
    QCOMPARE(w->staticText("StaticText6").Text(), QStringLiteral("TYPE OF SUMS"));
    // Canvas4 is hidden for fractions, the topic in row 1, and shown for the other three.
    QCOMPARE(w->canvas("Canvas4").Visible(), topic != 1);
    QVERIFY(!w->popupMenu("PopupMenu1").Enabled());
    QCOMPARE(m.Nam, QStringLiteral("Ann"));
    if (topic == 0) {
        QVERIFY(!m.Ans1.startsWith(QLatin1Char('+')));
        QVERIFY(!m.slot(1).Q.contains(QLatin1Char('-'))); // respaced to en dashes
    }

    QCOMPARE(w->staticText("TimerText").Text(), QStringLiteral("0:00"));
    // The half second is dropped and not rounded: 65.5 seconds show as 1:05 and s1 holds 65.
    fx.clock.advanceSeconds(65.5);
    w->timer("Timer1").raise(ControlEvent::Action);
    QCOMPARE(w->staticText("TimerText").Text(), QStringLiteral("1:05"));
    QCOMPARE(m.s1, 65);
    // The total is now 3665.5 seconds. Minutes run on past 59 instead of turning into hours, so
    // the text is 61:05.
    fx.clock.advanceSeconds(3600);
    w->timer("Timer1").raise(ControlEvent::Action);
    QCOMPARE(w->staticText("TimerText").Text(), QStringLiteral("61:05"));

    // The canvases paint the new sum without complaint.
    QVERIFY(fx.paintAll());
}

// Draws a full session of 200 sums and then asks for one more. The end of the session must beep,
// show the maximum text and leave printing available without drawing anything.
void TestWindow1::continueRunsToTheCapAndRefusesPastIt() {
    SeededRandomSource source(7);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 3);
    fx.clickStart();
    Module1& m = module1();
    // Answered sums: the first few through the window, the rest pushed on.
    fx.answer(m.Ans1);
    QVERIFY(w->pushButton("ContinueButton").Visible());
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    QCOMPARE(m.N, 2);
    QVERIFY(w->pushButton("OKButton").Visible());
    QVERIFY(!w->pushButton("ContinueButton").Visible());
    QCOMPARE(w->staticText("EquationNumber").Text(), QStringLiteral("2"));
    QVERIFY(w->canvas("Canvas4").Visible()); // sums 1 to 3 show the hint
    while (m.N < 200) {
        // Push() works although the button is hidden at this point, so sums 3 to 200 are drawn
        // without being answered.
        w->pushButton("ContinueButton").Push();
        // A draw that finds no new sum raises an alert and leaves N as it is. Without this check
        // the loop would then never end.
        QVERIFY2(fx.alerts.log.isEmpty(), qPrintable(fx.alerts.log.join('|')));
    }
    QCOMPARE(m.N, 200);
    QStringList questions;
    for (int i = 1; i <= 200; ++i)
        questions << m.slot(i).Q;
    // A set drops duplicates, so a size of 200 proves that no question came up twice in the
    // session.
    QCOMPARE(QSet<QString>(questions.begin(), questions.end()).size(), 200);

    fx.answer(m.Ans1);
    // Copied by value before the refused press; comparing the staging slot with this copy
    // afterwards shows that no further question was drawn into it.
    const SumSlot before201 = m.slot(Module1::StagingMaxSlot);
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    QCOMPARE(m.N, 200);
    QCOMPARE(fx.alerts.beeps, 1);
    QCOMPARE(w->staticText("RorWStaticText").Text(), Window1::MaximumText());
    QVERIFY(!w->pushButton("ContinueButton").Visible());
    QVERIFY(w->pushButton("PrintButton").Visible());
    QCOMPARE(m.slot(Module1::StagingMaxSlot).Q, before201.Q);
}

void TestWindow1::practiseNowRespectsTheCap() {
    SeededRandomSource source(3);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    // As after a two-player session of 200 sums, which share the count.
    Module1& m = module1();
    // The count is set by hand to reach the cap without drawing. The text put into slot 200 would
    // be lost if Start overwrote the last sum.
    m.N = 200;
    m.slot(200).Q = QStringLiteral("kept");
    w->pushButton("StartButton").Push();
    QCOMPARE(m.N, 200);
    QCOMPARE(m.slot(200).Q, QStringLiteral("kept"));
    // The staging slot is still empty, so the cap is checked before a question is drawn and not
    // after.
    QVERIFY(m.slot(Module1::StagingMaxSlot).Q.isEmpty());
    QCOMPARE(fx.alerts.beeps, 1);
    QCOMPARE(w->staticText("RorWStaticText").Text(), Window1::MaximumText());
    QVERIFY(!w->pushButton("OKButton").Visible());
}

// Fills the module with leftovers and checks which of them a new session clears. Scores, help
// marks, total time, the print flag and old questions go, while awards, bombs and the counts
// leading to them stay.
void TestWindow1::newSessionStartsClean() {
    SeededRandomSource source(4);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    Module1& m = module1();
    // Left over from an earlier session that has been put back to no sums.
    m.HelpUse = true;
    m.Helpmarks = 3;
    m.Score = 4;
    m.SBoard = 40;
    m.score1 = 80.0;
    m.TotalSec = 500;
    m.NAwards = 2;
    m.NBombs = 1;
    m.NQ1 = 5;
    m.NQ2 = 2;
    m.Wrong = 2;
    // If this survived the start, Quit would treat the new session as already printed and open the
    // other dialog.
    m.flag2 = PendingAction::ReportPrinted;
    m.slot(2).Q = QStringLiteral("old sum");
    fx.clickStart();
    QCOMPARE(m.N, 1);
    QCOMPARE(m.HelpUse, false);
    QCOMPARE(m.Helpmarks, 0);
    QCOMPARE(m.Score, 0);
    QCOMPARE(m.SBoard, 0);
    QCOMPARE(m.score1, 0.0);
    QCOMPARE(m.TotalSec, 0.0);
    // Awards and bombs, and the answers counted towards the next ones, carry on.
    QCOMPARE(m.NAwards, 2);
    QCOMPARE(m.NBombs, 1);
    QCOMPARE(m.NQ1, 5);
    QCOMPARE(m.NQ2, 2);
    QCOMPARE(m.Wrong, 2);
    QCOMPARE(m.flag2, PendingAction::None);
    QVERIFY(m.slot(2).Q.isEmpty());
    // The first right answer earns marks from nothing, and Continue shows.
    fx.answer(m.Ans1);
    // Exactly 10 shows both resets at work: the old board of 40 would have made it 50, and the
    // leftover help flag would have made the answer worth 9.
    QCOMPARE(m.SBoard, 10);
    QVERIFY(w->pushButton("ContinueButton").Visible());
}

// The time booked for a sum must come from the clock at the moment of answering, not from what the
// last timer tick displayed.
void TestWindow1::sumAnsweredBeforeTheFirstTickBooksItsOwnTime() {
    SeededRandomSource source(5);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    Module1& m = module1();
    fx.clock.setTicks(60 * 500);
    fx.clickStart();
    // The first sum is the ordinary case: the timer ticks at 30 seconds, and the answer then books
    // those 30.
    fx.clock.advanceSeconds(30);
    w->timer("Timer1").raise(ControlEvent::Action);
    fx.answer(m.Ans1);
    QCOMPARE(m.TotalSec, 30.0);
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    // Answered within the second before the clock ticks on it.
    fx.clock.advanceSeconds(5);
    fx.answer(m.Ans1);
    // 30 for the first sum plus 5 for this one. No tick came in between, so booking the last
    // ticked time again would have given 60.
    QCOMPARE(m.TotalSec, 35.0);
    QCOMPARE(w->staticText("TimerText").Text(), QStringLiteral("0:05"));
    // Once marked the clock stands still.
    fx.clock.advanceSeconds(20);
    w->timer("Timer1").raise(ControlEvent::Action);
    // A clock still running would show 0:25 here.
    QCOMPARE(w->staticText("TimerText").Text(), QStringLiteral("0:05"));
}

namespace {
// Every draw the same: the second sum can only repeat the first.
class ConstantSource final : public RandomSource {
public:
    // The lower bound is a valid result for any range, so the sum drawn from it is an ordinary
    // one; it is merely the same each time.
    int inRange(int low, int) override { return low; }
    double rnd() override { return 0.0; }
};
} // namespace

// When the draws can yield only a sum already used, Continue has to give up instead of searching
// for ever. The session then keeps its one sum and says why it stopped.
void TestWindow1::noNewSumIsReported() {
    ConstantSource source;
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    Module1& m = module1();
    fx.clickStart();
    QCOMPARE(m.N, 1);
    const QString first = m.slot(1).Q;
    fx.answer(m.Ans1);
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    QCOMPARE(m.N, 1);
    QCOMPARE(m.slot(1).Q, first);
    // The repeated question must not be left behind in the next slot, as N still says there is one
    // sum.
    QVERIFY(m.slot(2).Q.isEmpty());
    QCOMPARE(fx.alerts.messages, QStringList{Window1::NoNewSumText()});
    // No sum is waiting for an answer and none can be drawn, so OK and Continue are both hidden
    // and the user is left with Print and Quit.
    QVERIFY(!w->pushButton("OKButton").Visible());
    QVERIFY(!w->pushButton("ContinueButton").Visible());
    QVERIFY(w->pushButton("PrintButton").Visible());
    QVERIFY(w->pushButton("QuitButton").Visible());
}

// The topic matters for code 0, where it picks the revision page. Code 9 is paired with topic 3 to
// show that other codes ignore it.
void TestWindow1::helpPageNames_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("code 0, expressions") << 0 << 0 << "Revision";
    QTest::newRow("code 0, fractions") << 0 << 1 << "Revision11";
    QTest::newRow("code 0, indices") << 0 << 2 << "Revision21";
    QTest::newRow("code 0, negative indices") << 0 << 3 << "Revision21";
    // Row -1 means that no topic is selected, and an empty name stands for no page.
    QTest::newRow("code 0, no topic") << 0 << -1 << "";
    QTest::newRow("code 1") << 1 << 0 << "HelpWindow1";
    QTest::newRow("code 9, any topic") << 9 << 3 << "HelpWindow9";
    QTest::newRow("code 12") << 12 << 0 << "HelpWindow12";
    // Codes 21 and 23 lead to pages ending in a capital letter, 25 and 45 to pages ending in a
    // small one. Names are compared with regard to case, so the spelling has to be kept exactly.
    QTest::newRow("code 21") << 21 << 0 << "HelpWindow1A";
    QTest::newRow("code 23") << 23 << 0 << "HelpWindow1C";
    QTest::newRow("code 25") << 25 << 0 << "HelpWindow2a";
    QTest::newRow("code 45") << 45 << 0 << "HelpWindow4a";
    QTest::newRow("code 111") << 111 << 1 << "HelpWindow111";
    QTest::newRow("code 112") << 112 << 1 << "helpWindow112";
    QTest::newRow("code 212") << 212 << 2 << "HelpWindow212";
    QTest::newRow("code 315") << 315 << 3 << "HelpWindow315";
    // Several of these lie just past a code that has a page, such as 13 after 12 and 316 after
    // 315, so a range check that is one too wide would be noticed.
    for (int code : {13, 24, 113, 213, 300, 316, -1})
        QTest::addRow("code %d has no page", code) << code << 0 << "";
}

void TestWindow1::helpPageNames() {
    QFETCH(int, w);
    QFETCH(int, topic);
    QFETCH(QString, page);
    QCOMPARE(HelpPageDispatch::pageName(w, topic), page);
}

void TestWindow1::teachMeBeforeTheFirstSum_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("expressions") << 0 << "Revision";
    QTest::newRow("fractions") << 1 << "Revision11";
    QTest::newRow("indices") << 2 << "Revision21";
    QTest::newRow("negative indices") << 3 << "Revision21";
}

// Before the first sum the button opens the revision page for the chosen topic. It clears the help
// count and leaves HelpUse false, so revising beforehand costs no marks.
void TestWindow1::teachMeBeforeTheFirstSum() {
    QFETCH(int, topic);
    QFETCH(QString, page);
    Window1* w = fx.open();
    w->popupMenu("PopupMenu1").SetListIndex(topic);
    Module1& m = module1();
    // A count above zero is put in so that the reset can be seen.
    m.Helpmarks = 4;
    m.HelpUse = false;
    QVERIFY(fx.openPages().isEmpty());
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    QCOMPARE(fx.openPages(), QStringList{page});
    QCOMPARE(m.Helpmarks, 0);
    QCOMPARE(m.HelpUse, false);
}

void TestWindow1::helpMeDuringASession() {
    SeededRandomSource source(11);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 3);
    fx.clickStart();
    Module1& m = module1();
    // Kept before the click and the answer, because the code in the module belongs to the current
    // sum.
    const int code = m.w;
    QVERIFY(code >= 1 && code <= 12);
    QVERIFY(fx.openPages().isEmpty());
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    // Which sum is drawn depends on the seed, so the expected page is looked up from its code;
    // helpPageNames() checks the names themselves.
    QCOMPARE(fx.openPages(), QStringList{HelpPageDispatch::pageName(code, 0)});
    QCOMPARE(m.HelpUse, true);
    // A right answer after help earns 9 marks and counts as helped.
    fx.answer(m.Ans1);
    QCOMPARE(m.SBoard, 9);
    QCOMPARE(m.Helpmarks, 1);
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    // The help flag belongs to one sum. Continue clears it, so the next answer can earn the full
    // 10 marks again.
    QCOMPARE(m.HelpUse, false);
}

// With an unprinted sum, Quit hides the three buttons while the dialog is open and shows the
// dialog's extra line of text. Refusing to quit has to restore the window as it was.
void TestWindow1::quitButtonBeforePrinting() {
    SeededRandomSource source(12);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    fx.answer(module1().Ans1);
    QTest::mouseClick(buttonOf(w->pushButton("QuitButton")), Qt::LeftButton);
    QVERIFY(!w->pushButton("PrintButton").Visible());
    QVERIFY(!w->pushButton("ContinueButton").Visible());
    QVERIFY(!w->pushButton("QuitButton").Visible());
    QCOMPARE(fx.alerts.beeps, 1);
    QVERIFY(windowIsLive<QuitDialogBox>());
    QuitDialogBox* box = QuitDialogBox::instance();
    QVERIFY(box->Visible());
    QVERIFY(box->staticText("StaticText1").Visible());
    QCOMPARE(box->staticText("QuitDialogText").Text(),
             QStringLiteral("Are you sure you want to Quit?\r"));
    QCOMPARE(box->pushButton("DonQuitButton").Caption(), QStringLiteral("Don't Quit"));
    // Escape acts as Don't Quit: the buttons come back.
    QVERIFY(box->pressCancelButton());
    QVERIFY(!windowIsLive<QuitDialogBox>());
    QVERIFY(w->pushButton("PrintButton").Visible());
    QVERIFY(w->pushButton("QuitButton").Visible());
    // Continue comes back because the session is still below its cap;
    // quitAtTheCapKeepsContinueHidden() covers the other case.
    QVERIFY(w->pushButton("ContinueButton").Visible());
    // Nothing asked the event loop to end, so the program runs on.
    QVERIFY(fx.loopEnds.isEmpty());
}

void TestWindow1::quitButtonAfterPrinting() {
    SeededRandomSource source(13);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    fx.answer(module1().Ans1);
    // Set directly instead of printing. This flag is what makes Quit open QuitDialogBox2.
    module1().flag2 = PendingAction::ReportPrinted;
    QTest::mouseClick(buttonOf(w->pushButton("QuitButton")), Qt::LeftButton);
    QVERIFY(!windowIsLive<QuitDialogBox>());
    QuitDialogBox2* box = QuitDialogBox2::instance();
    QVERIFY(box->Visible());
    QVERIFY(!box->staticText("StaticText1").Visible());
    // Return presses nothing; Don't Quit only closes the dialog.
    QVERIFY(!box->pressDefaultButton());
    box->pushButton("DonQuitButton").Push();
    QVERIFY(!windowIsLive<QuitDialogBox2>());
    // Unlike the dialog before printing, this one does not bring the window's buttons back when it
    // is refused.
    QVERIFY(!w->pushButton("PrintButton").Visible());
    QVERIFY(!w->pushButton("QuitButton").Visible());
}

void TestWindow1::quitAtTheCapKeepsContinueHidden() {
    Window1* w = fx.open();
    Module1& m = module1();
    m.N = 200;
    // Starting a session would set this limit, but none is started here, so it is given by hand
    // along with the count. With N at 200 and the limit at 200 there is no sum left to continue
    // to.
    m.MaxNo = 200;
    w->pushButton("QuitButton").Push();
    QuitDialogBox::instance()->pushButton("DonQuitButton").Push();
    QVERIFY(w->pushButton("PrintButton").Visible());
    QVERIFY(w->pushButton("QuitButton").Visible());
    QVERIFY(!w->pushButton("ContinueButton").Visible());
}

void TestWindow1::closeBoxAsksAndQuitEnds() {
    Window1* w = fx.open();
    w->closeBoxClicked();
    // The close box only asks: the window stays open until the answer in the dialog.
    QVERIFY(windowIsLive<Window1>());
    QCOMPARE(fx.alerts.beeps, 1);
    QuitDialogBox2* box = QuitDialogBox2::instance();
    QVERIFY(box->Visible());
    QVERIFY(!box->staticText("StaticText1").Visible()); // no sums yet
    QTest::mouseClick(buttonOf(box->pushButton("Quit1")), Qt::LeftButton);
    QCOMPARE(module1().switch_, true);
    // Exactly one request to end the loop, with exit code 0.
    QCOMPARE(fx.loopEnds, QList<int>{0});
}

void TestWindow1::infoWindowDisablesHelpAndInfo_data() {
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Return") << "Return";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("mouse press") << "mouse";
}

void TestWindow1::infoWindowDisablesHelpAndInfo() {
    QFETCH(QString, closeBy);
    Window1* w = fx.open();
    // Disabled beforehand to show that closing Info enables Help whatever its state was before,
    // rather than restoring that state.
    w->pushButton("HelpButton").SetEnabled(false);
    QTest::mouseClick(buttonOf(w->pushButton("InfoButton")), Qt::LeftButton);
    InfoBox* info = InfoBox::instance();
    QVERIFY(info->Visible());
    QCOMPARE(info->Title(), QStringLiteral("TermoQuill - Info"));
    QVERIFY(info->staticText("StaticText10").Text().contains(
        QStringLiteral("Correct answer:  10 marks (9 marks if you used Help.)")));
    QVERIFY(!w->pushButton("HelpButton").Enabled());
    QVERIFY(!w->pushButton("InfoButton").Enabled());
    // Each row closes the window in one way, and the same state is expected after all four. The
    // last branch serves the mouse row, where a press on the window's own surface is enough.
    if (closeBy == "OK")
        QTest::mouseClick(buttonOf(info->pushButton("PushButton1")), Qt::LeftButton);
    else if (closeBy == "Return")
        QVERIFY(info->pressDefaultButton());
    else if (closeBy == "Escape")
        QVERIFY(info->pressCancelButton());
    else
        info->surfaceMouseDown(5, 5);
    QVERIFY(!windowIsLive<InfoBox>());
    QVERIFY(w->pushButton("HelpButton").Enabled());
    QVERIFY(w->pushButton("InfoButton").Enabled());
}

// The particulars have to be in the module once the two-player button has been pressed: name, date
// and the level text, with "(Easy)" added for the ticked box.
void TestWindow1::twoPlayersHandsOverTheParticulars() {
    Window1* w = fx.ready("Ann", 0, 2);
    w->checkBox("EasyCkBox").SetValue(true);
    w->textField("DateField").SetText(QStringLiteral("3 May"));
    QTest::mouseClick(buttonOf(w->pushButton("PushButton1")), Qt::LeftButton);
    const Module1& m = module1();
    QCOMPARE(m.Nam, QStringLiteral("Ann"));
    QCOMPARE(m.DateS, QStringLiteral("3 May"));
    QCOMPARE(m.L, QStringLiteral("Multiplication and Division (Easy)"));
    // Handing over draws no sum, so the count is still 0.
    QCOMPARE(m.N, 0);
}

QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"
