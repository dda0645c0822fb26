// The two-player window driven as the pupils drive it: the hand-over from the practice
// window, Player 2's sign-in, the start, whole sessions to the cap with right and wrong
// answers from both players, the panel canvases, the ways out and the printed reports.

#include "practice/typing.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "practice/window1support.h"
#include "practice/strayindexonerows.h"

#include "platform/canvas.h"
#include "platform/pdfpages.h"
#include "support/pdfprintservice.h"
#include "support/recordingprintservice.h"
#include "support/scopedprintservice.h"
#include "support/scopedrandomsource.h"
#include "platform/text.h"
#include "practice/quitdialogbox2.h"
#include "practice/window2.h"
#include "reportprobe.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace tq;
namespace rp = tq::reportprobe;

namespace {

// A wrong answer that passes the notation checks and fits the field.
QString wrongFor(const QString& right) {
    // One comparison is enough to make the result differ from `right`: a model answer of 3a+2b
    // gives 7q, and only a model answer of 7q gives 8q.
    return right == QLatin1String("7q") ? QStringLiteral("8q") : QStringLiteral("7q");
}

} // namespace

// Plays the two-player window through helpers that build on each other: handOver() opens it from
// the practice window, signedIn() adds Player 2, and started() presses Start, which draws the
// first sums. The state is split in two: the sums and their marks sit in the slots of module1(),
// numbered by the shared counter N, while StateProbe::side() gives each player's own list of
// slots, score and particulars. A test therefore goes from a player to currentSlot() and from
// there to the module slot.
class TestWindow2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    // The same seed before each test makes the sums repeat whatever order the tests run in. The
    // source is created before the scope, which is built on it.
    void init() {
        fx.reset();
        m_source = std::make_unique<SeededRandomSource>(2024u);
        m_scope = std::make_unique<ScopedRandomSource>(*m_source);
    }
    // The scope goes first, while the source it was built on still exists. The next init()
    // replaces m_source, so a scope left standing would outlast its source.
    void cleanup() {
        m_scope.reset();
        fx.tearDown();
    }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void handOverOpensTheWindowInItsStartState();
    void particularsAreThoseOfTheHandOver();
    void signIn_data();
    void signIn();
    void nameMustBeginWithALetter_data();
    void nameMustBeginWithALetter();
    void signInClosesTheWayBack_data();
    void signInClosesTheWayBack();
    void backToOnePlayerGivesAFreshWindowNextTime();
    void closingAsksWhileTheProgramDoesNotClose();
    void startDrawsOneSumForEachPlayer();
    void wholeSessionToTheCap();
    void capRefusesPlayerTwoFirstSum();
    void checkFailureKeepsTheTurn();
    void bracketsNeverReachTheAnswerField();
    void dashIsMarkedAsAMinus_data();
    void dashIsMarkedAsAMinus();
    void lookAlikeLetterIsRefused_data();
    void lookAlikeLetterIsRefused();
    void strayIndexOne_data();
    void strayIndexOne();
    void canvasesOfAPlayerWithoutASumDrawNothing();
    void canvasesDrawThePlayersOwnSlot();
    void winner_data();
    void winner();
    void reportAsPdf();
    void unprintedReportsLeaveTheWindowAsItWas_data();
    void unprintedReportsLeaveTheWindowAsItWas();
    void cancelledPrintSkipsNoPendingSum();
    void hoverTextsWhilePrintIsDisabled();

private:
    // The practice window ready with Ann at `level`, then "2 Players".
    Window2* handOver(int level = 1, const QString& className = QStringLiteral("4B")) {
        Window1* w1 = fx.ready(QStringLiteral("Ann"), 0, level);
        w1->textField("ClassField").SetText(className);
        QTest::mouseClick(buttonOf(w1->pushButton("PushButton1")), Qt::LeftButton);
        Window2* w = Window2::instance();
        // A widget has the keyboard focus only in the active window, so the hasFocus() checks of
        // the later tests depend on this.
        QApplication::setActiveWindow(w->surface()->window());
        return w;
    }
    // Leaves the class field of Player 2 empty, which the report test relies on when it expects
    // one type line without a class.
    Window2* signedIn(const QString& name2 = QStringLiteral("Bob")) {
        Window2* w = handOver();
        w->textField("NameField2").SetText(name2);
        QTest::mouseClick(buttonOf(w->pushButton("PushButton5")), Qt::LeftButton);
        return w;
    }
    // Uses up two numbers of the shared counter, one for each player, unless the cap stops the
    // second draw. Tests that need another starting value of N set it before calling this.
    Window2* started() {
        Window2* w = signedIn();
        QTest::mouseClick(buttonOf(w->pushButton("StartButton")), Qt::LeftButton);
        return w;
    }
    // Types `text` into the player's answer field and presses the player's OK.
    void answer(Window2* w, int player, const QString& text) {
        // The keys are sent to the line edit itself, so the key filter applies to them and a
        // player can answer while the other one's field has the focus.
        TextField& field = w->textField(player == 1 ? "Answer1" : "Answer2");
        lineEditOf(field)->clear();
        QTest::keyClicks(lineEditOf(field), text);
        w->pushButton(player == 1 ? "OKButton1" : "OKButton2").Push();
    }
    // Follows the player's current slot, so it has to be read before Continue moves the player on
    // to another sum.
    QString rightAnswer(Window2* w, int player) {
        return module1().slot(StateProbe::side(*w, player).currentSlot()).An1;
    }
    void cont(Window2* w, int player) {
        w->pushButton(player == 1 ? "ContinueButton1" : "ContinueButton2").Push();
    }
    // Raises the paint handler on a recording backend and returns the strings in the order drawn.
    // An empty list means that no text was drawn, and value(0) on it gives an empty string, so a
    // comparison fails without reading out of range.
    QStringList painted(Window2* w, const QString& canvasName) {
        auto rec = std::make_shared<RecordingGraphicsBackend>(300, 40);
        Graphics g(rec);
        w->canvas(canvasName).raisePaint(g);
        return rec->texts();
    }

    Window1Fixture fx;
    std::unique_ptr<SeededRandomSource> m_source;
    // The scope is declared after the source and so is destroyed before it, even when cleanup()
    // has not run.
    std::unique_ptr<ScopedRandomSource> m_scope;
};

void TestWindow2::handOverOpensTheWindowInItsStartState() {
    Window1* w1 = fx.ready(QStringLiteral("Ann"), 0, 2);
    w1->checkBox("EasyCkBox").SetValue(true);
    w1->textField("ClassField").SetText(QStringLiteral("4B"));
    QTest::mouseClick(buttonOf(w1->pushButton("PushButton1")), Qt::LeftButton);

    // Checked before instance() is called, because instance() makes the window when there is none
    // and would hide a hand-over that failed to open it.
    QVERIFY(windowIsLive<Window2>());
    Window2* w = Window2::instance();
    QVERIFY(w->Visible());
    QVERIFY(!w1->Visible());
    QCOMPARE(w->staticText("NameText1").Text(), QStringLiteral("Ann"));
    QCOMPARE(w->staticText("ClassText1").Text(), QStringLiteral("4B"));
    QCOMPARE(w->staticText("StaticText3").Text(),
             QStringLiteral("Type of Sums: Multiplication and Division (Easy)"));
    QCOMPARE(w->staticText("RorWStaticText2").Text(),
             QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    QVERIFY(w->staticText("RorWStaticText1").Text().isEmpty());
    QStringList shownButtons;
    // Going through the whole control list also catches a button that is shown by mistake, which a
    // check of named buttons would miss. The names are sorted so that the order of the controls
    // does not matter.
    for (const Control* c : w->controls())
        if (c->kind() == ControlKind::PushButton && c->Visible())
            shownButtons << c->Name();
    shownButtons.sort();
    QCOMPARE(shownButtons, (QStringList{"PushButton2", "PushButton5", "QuitButton"}));
    for (const char* field : {"Answer1", "Answer2"}) {
        QVERIFY(w->textField(field).Visible());
        QVERIFY(!w->textField(field).Enabled());
    }
    // Player 2 is lit in red and Player 1 is pale, since it is Player 2 who has to act. Sign-in
    // lights both, and Start makes Player 2 pale again.
    QCOMPARE(w->staticText("P2Text").TextColor(), QColor(0xFF, 0, 0));
    QCOMPARE(StateProbe::FillColor(w->rectangle("P2Rectangle")), QColor(0xFF, 0xF8, 0xF1));
    QCOMPARE(w->staticText("P1Text").TextColor(), QColor(0xF0, 0xD5, 0xC3));
    QCOMPARE(StateProbe::FillColor(w->rectangle("P1Rectangle")), QColor(0xF8, 0xF8, 0xF8));
    // This count must be changed together with the window whenever a control is added or removed.
    QCOMPARE(w->controls().size(), std::size_t(61));
}

// Looking at the window before the hand-over (as the menus do) must not fix Player 1's
// particulars: the window shown takes those of the moment "2 Players" is pressed.
void TestWindow2::particularsAreThoseOfTheHandOver() {
    fx.open();
    // Called with no two-player window open, instance() creates one, and its name text is still
    // empty because no hand-over has taken place.
    Window2* early = Window2::instance();
    QVERIFY(early->staticText("NameText1").Text().isEmpty());
    Window2* w = handOver(3, QStringLiteral("5C"));
    QCOMPARE(w->staticText("NameText1").Text(), QStringLiteral("Ann"));
    QCOMPARE(w->staticText("ClassText1").Text(), QStringLiteral("5C"));
    QCOMPARE(w->staticText("StaticText3").Text(), QStringLiteral("Type of Sums: Miscellaneous"));
    // A second look returns the same window without taking them again.
    module1().Nam = QStringLiteral("Zed");
    QCOMPARE(Window2::instance(), w);
    QCOMPARE(w->staticText("NameText1").Text(), QStringLiteral("Ann"));
}

// The comparison of names ignores case, so aNN clashes with Ann. The row carries a class as well,
// which shows that the class too is stored when the name is refused.
void TestWindow2::signIn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("status2");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no name") << "" << "" << "Please enter a name for Player 2." << false;
    QTest::newRow("same name")
        << "Ann" << "" << "The two names should not be the same. Please enter a different name."
        << false;
    QTest::newRow("same name in other letters")
        << "aNN" << "4B" << "The two names should not be the same. Please enter a different name."
        << false;
    QTest::newRow("accepted, no class") << "Bob" << "" << "" << true;
    QTest::newRow("accepted, with class") << "Bob9" << "3A" << "" << true;
}

void TestWindow2::signIn() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, status2);
    QFETCH(bool, accepted);
    Window2* w = handOver();
    w->textField("NameField2").SetText(name);
    w->textField("ClassField2").SetText(className);
    // Beeps are counted from here, so those of the hand-over do not matter: a refusal adds exactly
    // one and an accepted name adds none.
    const int beeps = fx.alerts.beeps;
    QTest::mouseClick(buttonOf(w->pushButton("PushButton5")), Qt::LeftButton);

    QCOMPARE(w->staticText("RorWStaticText2").Text(), status2);
    QCOMPARE(fx.alerts.beeps - beeps, accepted ? 0 : 1);
    // The names are copied before they are checked.
    QCOMPARE(StateProbe::side(*w, 2).player.name, name);
    QCOMPARE(StateProbe::side(*w, 2).player.className, className);
    // Player 1's particulars must come through both outcomes unchanged, even when Player 2 typed
    // the same name.
    QCOMPARE(StateProbe::side(*w, 1).player.name, QStringLiteral("Ann"));
    QCOMPARE(StateProbe::side(*w, 1).player.className, QStringLiteral("4B"));
    // Start takes the place of the two sign-in buttons. After a refusal these stay and the name
    // field remains open, so the player can try again.
    QCOMPARE(w->pushButton("StartButton").Visible(), accepted);
    QCOMPARE(w->pushButton("PushButton2").Visible(), !accepted);
    QCOMPARE(w->pushButton("PushButton5").Visible(), !accepted);
    QCOMPARE(w->textField("NameField2").Enabled(), !accepted);
    if (accepted) {
        QVERIFY(w->pushButton("StartButton").Enabled());
        QCOMPARE(w->staticText("RorWStaticText1").Text(),
                 QStringLiteral("When both players are ready, click 'Start' to begin."));
        QCOMPARE(w->staticText("P1Text").TextColor(), QColor(0xFF, 0, 0));
        QCOMPARE(w->staticText("P2Text").TextColor(), QColor(0xFF, 0, 0));
    }
}

// A bad first character empties the field instead of being trimmed away: 1Bob leaves nothing, not
// Bob. Later characters are free, so B0b! is kept whole.
void TestWindow2::nameMustBeginWithALetter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digit first") << "1Bob" << "";
    QTest::newRow("blank first") << " Bob" << "";
    QTest::newRow("accented letter first") << "\u00C9va" << "";
    QTest::newRow("punctuation first") << "-Bo" << "";
    QTest::newRow("letter first, anything after") << "B0b!" << "B0b!";
}

void TestWindow2::nameMustBeginWithALetter() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Window2* w = handOver();
    TextField& field = w->textField("NameField2");
    field.SetText(typed);
    QCOMPARE(field.Text(), kept);
    // Start is still hidden at this point, but its enabled state already follows whether a name is
    // present.
    QCOMPARE(w->pushButton("StartButton").Enabled(), !kept.isEmpty());
}

void TestWindow2::signInClosesTheWayBack_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("startEnabled");
    QTest::newRow("type of sums chosen") << 2 << true;
    QTest::newRow("no type of sums") << 0 << false;
}

// Once Player 2 has signed in, "Back To 1 Player" is gone, whether or not Start can be
// pressed.
void TestWindow2::signInClosesTheWayBack() {
    QFETCH(int, level);
    QFETCH(bool, startEnabled);
    Window2* w = handOver();
    // The level is changed after the hand-over, so the sign-in has to go by the module's value at
    // that moment. Level 0 stands for no type of sums, and Start then appears but stays disabled.
    module1().Level = level;
    w->textField("NameField2").SetText(QStringLiteral("Bob"));
    QTest::mouseClick(buttonOf(w->pushButton("PushButton5")), Qt::LeftButton);
    QVERIFY(w->pushButton("StartButton").Visible());
    QCOMPARE(w->pushButton("StartButton").Enabled(), startEnabled);
    QVERIFY(!w->pushButton("PushButton2").Visible());
    QVERIFY(windowIsLive<Window2>());
}

void TestWindow2::backToOnePlayerGivesAFreshWindowNextTime() {
    Window2* w = handOver();
    // An arbitrary count, there to show that going back leaves the counter of the sums alone.
    module1().N = 7;
    // A refused name leaves text in the field and in the player's record, so the checks on the
    // next window can tell a fresh one from one that kept its old contents.
    w->textField("NameField2").SetText(QStringLiteral("Ann"));
    w->pushButton("PushButton5").Push(); // refused: same name
    // Taken after the refused sign-in, which beeps itself.
    const int beeps = fx.alerts.beeps;
    QTest::mouseClick(buttonOf(w->pushButton("PushButton2")), Qt::LeftButton);
    QVERIFY(!windowIsLive<Window2>());
    QCOMPARE(fx.alerts.beeps, beeps); // no question asked
    // While switch_ is true the window closes without asking. Left set here, it would let a later
    // close end a running game without the question.
    QCOMPARE(module1().switch_, false);
    QCOMPARE(module1().N, 7);
    Window1* w1 = Window1::instance();
    QVERIFY(w1->Visible());

    w1->pushButton("PushButton1").Push();
    Window2* again = Window2::instance();
    QVERIFY(again->textField("NameField2").Text().isEmpty());
    QCOMPARE(again->staticText("RorWStaticText2").Text(), Window2::SignInPrompt());
    QVERIFY(StateProbe::side(*again, 2).player.name.isEmpty());
    QCOMPARE(again->staticText("P2Text").TextColor(), QColor(0xFF, 0, 0));
}

// Close() is tried in both states of switch_. While it is false, the window stays, beeps once and
// puts up the quit dialog with the game untouched; once it is true, the window goes.
void TestWindow2::closingAsksWhileTheProgramDoesNotClose() {
    Window2* w = started();
    const int beeps = fx.alerts.beeps;
    w->Close();
    QVERIFY(windowIsLive<Window2>());
    QCOMPARE(fx.alerts.beeps, beeps + 1);
    QVERIFY(windowIsLive<QuitDialogBox2>());
    QCOMPARE(StateProbe::side(*w, 1).player.sumsGiven, 1);
    // Answers the dialog with its button for not quitting, so that the second Close() does not
    // start with the question still open.
    QuitDialogBox2::instance()->DonQuitButton_Action();

    module1().switch_ = true;
    w->Close();
    QVERIFY(!windowIsLive<Window2>());
}

void TestWindow2::startDrawsOneSumForEachPlayer() {
    module1().N = 5; // sums of the practice window count on
    Window2* w = started();
    const Module1& m = module1();
    QCOMPARE(m.MaxNo, 200);
    // N goes from 5 to 7: Player 1 draws first and gets slot 6, then Player 2 gets slot 7. Que is
    // left at 2, the player served last.
    QCOMPARE(m.N, 7);
    QCOMPARE(m.Que, 2);
    QCOMPARE(StateProbe::side(*w, 1).player.sumsGiven, 1);
    QCOMPARE(StateProbe::side(*w, 2).player.sumsGiven, 1);
    QCOMPARE(StateProbe::side(*w, 1).currentSlot(), 6);
    QCOMPARE(StateProbe::side(*w, 2).currentSlot(), 7);
    // The number shown counts the player's own sums, so both read 1 although the slots are 6 and
    // 7.
    QCOMPARE(w->staticText("EquationNumber1").Text(), QStringLiteral("1"));
    QCOMPARE(w->staticText("EquationNumber2").Text(), QStringLiteral("1"));
    for (int player : {1, 2}) {
        const int slot = StateProbe::side(*w, player).currentSlot();
        QVERIFY(!m.slot(slot).Q1.isEmpty());
        QVERIFY(!m.slot(slot).An1.startsWith(u'+'));
        // Ans20 is kept by each player but indexed by the shared slot number, not by the player's
        // own count. Neither form of the answer may begin with a plus.
        QVERIFY(!StateProbe::side(*w, player).Ans20[std::size_t(slot)].startsWith(u'+'));
    }
    QVERIFY(w->pushButton("OKButton1").Visible());
    QVERIFY(w->pushButton("OKButton2").Visible());
    QVERIFY(w->textField("Answer1").Enabled());
    QVERIFY(w->textField("Answer2").Enabled());
    QVERIFY(!w->pushButton("StartButton").Visible());
    // Quit and Print stay hidden while a sum waits for an answer. They come back once neither
    // player has one open.
    QVERIFY(!w->pushButton("QuitButton").Visible());
    QVERIFY(!w->pushButton("PrintButton").Visible());
    QCOMPARE(w->staticText("RorWStaticText1").Text(), QStringLiteral("Please key in your answer."));
    QCOMPARE(w->staticText("RorWStaticText1").TextColor(), QColor(0x82, 0x82, 0x82));
    QCOMPARE(w->staticText("P2Text").TextColor(), QColor(0xF0, 0xD5, 0xC3));
    QVERIFY(w->textField("Answer1").widget()->hasFocus());
}

// Both players play on, each at their own pace, until the shared counter reaches the
// cap: every sum new to the run, every slot in one player's list only, the marks as the
// answers were given, the focus passed on to a waiting player, and each player refused
// at the cap with their own message.
void TestWindow2::wholeSessionToTheCap() {
    Window2* w = started();
    const Module1& m = module1();
    int right[2] = {0, 0};
    int answered = 0;
    // Player 1 answers two sums for every one of Player 2's.
    const int pattern[] = {1, 1, 2};
    // Reaching the cap does not end the loop: sums drawn before it may still be open, so play goes
    // on until both OK buttons are gone as well.
    for (int turn = 0; m.N < 200 || w->pushButton("OKButton1").Visible() ||
                       w->pushButton("OKButton2").Visible();
         ++turn) {
        int player = pattern[turn % 3];
        if (!w->pushButton(player == 1 ? "OKButton1" : "OKButton2").Visible()) {
            // At the cap no new sum can be drawn, so the turn passes to the other player (3 - 1 is
            // 2, 3 - 2 is 1). The loop condition guarantees that this player still has a sum open.
            // Below the cap, Continue draws the next one.
            if (m.N == 200)
                player = 3 - player;
            else
                cont(w, player);
        }
        QVERIFY(w->pushButton(player == 1 ? "OKButton1" : "OKButton2").Visible());
        // Counting from 0, answers 2, 7, 12 and so on are wrong, which makes 40 of the 200.
        const bool beRight = (answered % 5) != 2; // every fifth answer wrong
        const QString model = rightAnswer(w, player);
        const int slot = StateProbe::side(*w, player).currentSlot();
        // Read before the OK press, since the checks below ask how the press treated a player who
        // was already waiting.
        const bool otherWaiting = w->pushButton(player == 1 ? "OKButton2" : "OKButton1").Visible();
        answer(w, player, beRight ? model : wrongFor(model));
        ++answered;
        right[player - 1] += beRight ? 1 : 0;
        QCOMPARE(m.slot(slot).RorW,
                 beRight ? QStringLiteral("correct.") : QStringLiteral("wrong."));
        QCOMPARE(w->staticText(player == 1 ? "CorrectText1" : "CorrectText2").Visible(), !beRight);
        QCOMPARE(w->staticText(player == 1 ? "RorWStaticText1" : "RorWStaticText2").TextColor(),
                 QColor(0, 0, 0xFF));
        QCOMPARE(w->pushButton("QuitButton").Visible(), !otherWaiting);
        QCOMPARE(w->pushButton("PrintButton").Visible(), !otherWaiting);
        if (otherWaiting)
            QVERIFY(w->textField(player == 1 ? "Answer2" : "Answer1").widget()->hasFocus());
        // Each turn answers one sum, so 200 turns are enough. The bound ends the test if the loop
        // condition never turns false.
        QVERIFY(turn < 1000);
    }
    QCOMPARE(m.N, 200);
    const TwoPlayerPlayer& p1 = StateProbe::side(*w, 1).player;
    const TwoPlayerPlayer& p2 = StateProbe::side(*w, 2).player;
    QCOMPARE(p1.sumsGiven + p2.sumsGiven, 200);
    QCOMPARE(answered, 200);
    QCOMPARE(p1.score, right[0]);
    QCOMPARE(p2.score, right[1]);
    QCOMPARE(m.Score, right[0] + right[1]);
    // Each right answer is worth ten points, so 3 right would show as 30, while the score field
    // itself counts the answers.
    QCOMPARE(w->staticText("ScoreText1").Text(), QString::number(right[0] * 10));

    QSet<int> usedSlots;
    QSet<QString> questions;
    for (const TwoPlayerPlayer* p : {&p1, &p2})
        for (int k = 1; k <= p->sumsGiven; ++k) {
            // A player's slot list is counted from 1, and its entries up to sumsGiven are filled.
            // Because N only grows during play, each entry must be larger than the one before it.
            const int s = p->slot[std::size_t(k)];
            QVERIFY(!usedSlots.contains(s));
            usedSlots.insert(s);
            if (k > 1)
                QVERIFY(s > p->slot[std::size_t(k - 1)]);
            // Lower case makes two sums that differ only in their capitals count as the same, so
            // 200 entries mean 200 truly different questions.
            questions.insert(m.slot(s).Q.toLower());
        }
    QCOMPARE(usedSlots.size(), 200);
    QCOMPARE(questions.size(), 200);

    // The cap is tried for both players. A refusal beeps, hides that player's Continue and sets
    // Que to that player, but leaves the sum count, the number shown and N as they were. The
    // message names the opponent, so Player 1 reads about Player 2.
    for (int player : {1, 2}) {
        const int before = StateProbe::side(*w, player).player.sumsGiven;
        const int beeps = fx.alerts.beeps;
        cont(w, player);
        QCOMPARE(fx.alerts.beeps, beeps + 1);
        QCOMPARE(StateProbe::side(*w, player).player.sumsGiven, before);
        QCOMPARE(w->staticText(player == 1 ? "EquationNumber1" : "EquationNumber2").Text(),
                 QString::number(before));
        QCOMPARE(w->staticText(player == 1 ? "RorWStaticText1" : "RorWStaticText2").Text(),
                 QStringLiteral("Maximum number of sums reached. Please print reports if "
                                "Player %1 is ready.")
                     .arg(3 - player));
        QVERIFY(!w->pushButton(player == 1 ? "ContinueButton1" : "ContinueButton2").Visible());
        QCOMPARE(m.Que, player);
    }
    QCOMPARE(m.N, 200);
}

void TestWindow2::capRefusesPlayerTwoFirstSum() {
    // Leaves room for a single sum: Player 1's first takes slot 200, and Player 2 meets the cap at
    // Start. Que still ends at 2, although Player 2 was given nothing.
    module1().N = 199;
    Window2* w = started();
    QCOMPARE(module1().N, 200);
    QCOMPARE(StateProbe::side(*w, 1).player.sumsGiven, 1);
    QCOMPARE(StateProbe::side(*w, 2).player.sumsGiven, 0);
    QCOMPARE(module1().Que, 2);
    QCOMPARE(w->staticText("RorWStaticText2").Text(),
             QStringLiteral("Maximum number of sums reached. Please print reports if Player 1 "
                            "is ready."));
}

void TestWindow2::checkFailureKeepsTheTurn() {
    Window2* w = started();
    answer(w, 1, QStringLiteral("a^2^3"));
    QCOMPARE(w->staticText("RorWStaticText1").Text(),
             QStringLiteral("Error in answer - Double indices."));
    QCOMPARE(w->staticText("RorWStaticText1").TextColor(), QColor(0xFF, 0, 0));
    QVERIFY(w->pushButton("OKButton1").Visible());
    QVERIFY(w->textField("Answer1").widget()->hasFocus());
    // The caret is put behind the text, and a^2^3 has five characters.
    QCOMPARE(w->textField("Answer1").SelStart(), 5);
    QCOMPARE(StateProbe::side(*w, 1).player.score, 0);
    // An answer that fails the notation check is not marked, so the slot stays open and the same
    // sum can be answered again.
    QVERIFY(module1().slot(StateProbe::side(*w, 1).currentSlot()).RorW.isEmpty());

    // A blank inside the answer passes the notation check. Whether the answer is right does not
    // matter here: once it is marked, the turn goes to Player 2, whose sum is still open.
    answer(w, 1, QStringLiteral("-3a+ 2b"));
    QVERIFY(!w->pushButton("OKButton1").Visible());
    QVERIFY(!w->textField("Answer1").Visible());
    QVERIFY(w->textField("Answer2").widget()->hasFocus());
}

void TestWindow2::bracketsNeverReachTheAnswerField() {
    Window2* w = started();
    TextField& field = w->textField("Answer1");
    lineEditOf(field)->setFocus();
    // Six brackets are dropped as they are typed, while the blank before the x is kept, so the
    // filter does not tidy up spaces.
    QTest::keyClicks(lineEditOf(field), QStringLiteral("(3a)+[b]-{c}^2/ x"));
    QCOMPARE(field.Text(), QStringLiteral("3a+b-c^2/ x"));
}

// A dash typed on a keyboard that has one, or pasted from the question, is a minus.
void TestWindow2::dashIsMarkedAsAMinus_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("entered");
    // Two players, two ways of entry and two characters give eight rows, and both fields are
    // covered because each has its own line edit.
    for (const int player : {1, 2}) {
        for (const bool typed : {false, true}) {
            const QByteArray how = QByteArray("player ") + QByteArray::number(player) +
                                   (typed ? ", typed " : ", pasted ");
            QTest::newRow(how + "en dash") << player << typed << QStringLiteral("\u201323x+56y");
            QTest::newRow(how + "minus sign") << player << typed << QStringLiteral("\u221223x+56y");
        }
    }
}

void TestWindow2::dashIsMarkedAsAMinus() {
    QFETCH(int, player);
    QFETCH(bool, typed);
    QFETCH(QString, entered);
    Window2* w = started();
    // Player 2's row has Player 1 answer first, so that Player 2's sum is the only one still open.
    if (player == 2)
        answer(w, 1, rightAnswer(w, 1));
    // The model answer is set by hand after the draw. It contains a leading minus, so a dash that
    // was not converted could not match it.
    module1().slot(StateProbe::side(*w, player).currentSlot()).An1 = QStringLiteral("-23x+56y");
    QLineEdit* edit = lineEditOf(w->textField(player == 1 ? "Answer1" : "Answer2"));
    edit->setFocus();
    typing::enter(edit, entered, typed);
    QCOMPARE(edit->text(), QStringLiteral("-23x+56y"));
    w->pushButton(player == 1 ? "OKButton1" : "OKButton2").Push();
    QCOMPARE(module1().slot(StateProbe::side(*w, player).currentSlot()).RorW, QStringLiteral("correct."));
}

// A letter that only looks like one of a to z is refused as a capital is in the other
// windows; the window's own rule lets the capitals A to Z through as their lower-case
// letters.
void TestWindow2::lookAlikeLetterIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Kelvin sign") << QStringLiteral("12\u212Ab") << "12kb" << true;
    QTest::newRow("long s") << QStringLiteral("3\u017F") << "3s" << true;
    QTest::newRow("Cyrillic a") << QStringLiteral("5\u0430b") << "5ab" << true;
    QTest::newRow("capital K") << "12Kb" << "12kb" << false;
}

void TestWindow2::lookAlikeLetterIsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, model);
    QFETCH(bool, refused);
    Window2* w = started();
    SumSlot& s = module1().slot(StateProbe::side(*w, 1).currentSlot());
    s.An1 = model;
    TextField& field = w->textField("Answer1");
    lineEditOf(field)->setFocus();
    typing::typeKeys(lineEditOf(field), typed);
    // The field keeps the character exactly as typed. The refusal comes with OK, not from the key
    // filter.
    QCOMPARE(field.Text(), typed);
    w->pushButton("OKButton1").Push();
    if (refused) {
        QCOMPARE(w->staticText("RorWStaticText1").Text(),
                 QStringLiteral("There should only be lower case letters in the answer."));
        // A refused letter costs nothing: the slot stays unmarked and the score stays at 0.
        QVERIFY(s.RorW.isEmpty());
        QCOMPARE(StateProbe::side(*w, 1).player.score, 0);
    } else {
        QCOMPARE(s.RorW, QStringLiteral("correct."));
    }
}

// A stray "^1" in front of the answer, typed by the first player.
void TestWindow2::strayIndexOne_data() { strayindexone::addRows(); }

void TestWindow2::strayIndexOne() {
    QFETCH(QString, typed);
    QFETCH(QString, accepted);
    QFETCH(QString, status);
    QFETCH(bool, marked);
    Window2* w = started();
    SumSlot& s = module1().slot(StateProbe::side(*w, 1).currentSlot());
    // The row's answer replaces the model answer of the sum drawn, so the shared rows apply
    // whatever sum the seed gives.
    s.An1 = accepted;
    answer(w, 1, typed);
    QCOMPARE(w->staticText("RorWStaticText1").Text(), status);
    QCOMPARE(w->pushButton("OKButton1").Visible(), !marked);
    QCOMPARE(s.RorW, marked ? QStringLiteral("correct.") : QString());
    QCOMPARE(StateProbe::side(*w, 1).player.score, marked ? 1 : 0);
}

void TestWindow2::canvasesOfAPlayerWithoutASumDrawNothing() {
    // Slot 0 is the test editor's undo buffer: whatever it holds is no player's sum.
    SumSlot& undo = module1().slot(0);
    undo.Q1 = QStringLiteral("undo");
    undo.An1 = QStringLiteral("kept");
    undo.xsign1 = QStringLiteral("x");
    undo.QPow1 = QStringLiteral("2");
    // Stops after sign-in, before Start, so neither player has a sum although slot 0 is filled.
    Window2* w = signedIn();
    for (const char* c : {"Canvas1", "Canvas2", "CorrectCanvas1", "CorrectCanvas2",
                          "AnsCanvas1", "AnsCanvas2"})
        QVERIFY2(painted(w, QString::fromLatin1(c)).isEmpty(), c);
    // The correction canvas could be blank merely because its caption is hidden. With the caption
    // shown, the missing sum has to be the reason.
    w->staticText("CorrectText1").SetVisible(true);
    QVERIFY(painted(w, QStringLiteral("CorrectCanvas1")).isEmpty());
}

void TestWindow2::canvasesDrawThePlayersOwnSlot() {
    Window2* w = started();
    const Module1& m = module1();
    // The two slots differ, so a canvas that drew the sum of the shared counter instead of its own
    // player's would fail for Player 1.
    const int s1 = StateProbe::side(*w, 1).currentSlot();
    const int s2 = StateProbe::side(*w, 2).currentSlot();
    QCOMPARE(painted(w, QStringLiteral("Canvas1")).value(0), m.slot(s1).Q1);
    QCOMPARE(painted(w, QStringLiteral("Canvas2")).value(0), m.slot(s2).Q1);
    QCOMPARE(painted(w, QStringLiteral("Canvas4")).value(0),
             QStringLiteral("[Key in a   as a^2, a  b as a^3b, etc.]"));
    QVERIFY(painted(w, QStringLiteral("AnsCanvas1")).isEmpty()); // the field covers it

    // Player 2 answers while Player 1 still has a sum open, so Player 1's correction canvas must
    // stay blank next to Player 2's filled one.
    const QString model = rightAnswer(w, 2);
    answer(w, 2, wrongFor(model));
    // After the wrong answer: the model answer's display line and its full stop, and the
    // typed answer spaced.
    QCOMPARE(painted(w, QStringLiteral("CorrectCanvas2")).value(0),
             m.slot(s2).An1 + QStringLiteral("."));
    QVERIFY(painted(w, QStringLiteral("CorrectCanvas1")).isEmpty());
    QVERIFY(!painted(w, QStringLiteral("AnsCanvas2")).isEmpty());
    // The answer may be drawn in several pieces, so these are joined before they are compared with
    // what was typed.
    QCOMPARE(painted(w, QStringLiteral("AnsCanvas2")).join(QString()), wrongFor(model));
}

void TestWindow2::winner_data() {
    QTest::addColumn<int>("given1");
    QTest::addColumn<int>("right1");
    QTest::addColumn<int>("given2");
    QTest::addColumn<int>("right2");
    QTest::addColumn<QString>("winner");
    // The number of right answers decides, not the percentage: 6 of 10 is 60 marks and 5 of 5 is
    // 100, yet Ann wins by 6 to 5.
    QTest::newRow("6 of 10 beats 5 of 5") << 10 << 6 << 5 << 5 << "Winner: Ann";
    QTest::newRow("player 2 ahead") << 2 << 1 << 3 << 2 << "Winner: Bob";
    QTest::newRow("0 and 0 is a draw") << 2 << 0 << 1 << 0 << "Winner: Draw (No Winner)";
    QTest::newRow("equal is a draw") << 3 << 2 << 4 << 2 << "Winner: Draw (No Winner)";
}

// Each player plays the sums given, then the reports print on a recording printer: both
// parts with their headers, a row per sum with its tick or cross, and the winner line.
void TestWindow2::winner() {
    QFETCH(int, given1);
    QFETCH(int, right1);
    QFETCH(int, given2);
    QFETCH(int, right2);
    QFETCH(QString, winner);
    Window2* w = started();
    const QString date = module1().DateS; // the practice window's date, handed over
    QVERIFY(!date.isEmpty());
    const int given[] = {given1, given2};
    const int right[] = {right1, right2};
    for (int player : {1, 2})
        for (int k = 1; k <= given[player - 1]; ++k) {
            // Start has already drawn each player's first sum, so Continue is needed from the
            // second one on. The first right[player - 1] answers are right and the rest wrong.
            if (k > 1)
                cont(w, player);
            const QString model = rightAnswer(w, player);
            answer(w, player, k <= right[player - 1] ? model : wrongFor(model));
        }
    QCOMPARE(StateProbe::side(*w, 1).player.score, right1);
    QCOMPARE(StateProbe::side(*w, 2).player.score, right2);
    QVERIFY(w->pushButton("PrintButton").Visible());

    RecordingPrintService service;
    // Text is measured by a fixed rule instead of a real font, so the layout does not depend on
    // the fonts installed.
    service.preparePage = [](RecordingPrintPage& page) { page.setWidthFunction(&rp::halfSize); };
    ScopedPrintService scope(service);
    QTest::mouseClick(buttonOf(w->pushButton("PrintButton")), Qt::LeftButton);
    // The page is dereferenced on the next line, so the test must stop here if nothing was
    // printed.
    QVERIFY(service.lastPage);
    const RecordingPrintPage& rec = *service.lastPage;
    QCOMPARE(module1().flag2, PendingAction::ReportPrinted);
    QVERIFY(!w->pushButton("PrintButton").Enabled());
    QVERIFY(!w->pushButton("ContinueButton1").Visible());
    QVERIFY(!w->pushButton("ContinueButton2").Visible());
    QVERIFY(w->pushButton("QuitButton").Visible());

    const QStringList texts = rec.texts();
    QCOMPARE(texts.count(winner), 2); // in both result blocks
    QVERIFY(texts.contains(QStringLiteral("Name: Ann")));
    QVERIFY(texts.contains(QStringLiteral("Name: Bob")));
    // count() compares whole strings, so Ann's line with the class added does not count as Bob's
    // shorter one, and each is expected once.
    const QString typeLine = QStringLiteral("TermoQuill   Type: Addition and Subtraction    "
                                            "Date: ") + date;
    QCOMPARE(texts.count(typeLine + QStringLiteral("   Class: 4B")), 1);
    QCOMPARE(texts.count(typeLine), 1); // Bob gave no class
    // Marks are rounded to tenths by scaling: 2 of 3 gives 2000 / 3 = 666.67, Round makes it 667,
    // and that is divided by ten. With 6 of 10 it is 600 and then 60.
    const QString result1 = QStringLiteral("Ann. RESULT: Sums done: %1; Sums correct: %2; "
                                           "Score: %3 (%4/100 Marks).")
                                .arg(given1)
                                .arg(right1)
                                .arg(right1 * 10)
                                .arg(Str(Round(right1 * 1000.0 / given1) / 10));
    QCOMPARE(texts.count(result1), 2);
    // Player 2's part begins on a page of its own, numbered from 1 again.
    const auto bobHeader = rp::find(rec, QStringLiteral("Name: Bob"));
    QVERIFY(bobHeader.page > 1);
    QStringList labels2;
    // Row labels are picked out by position, size and form: at x 32, in size 10, a digit first and
    // a full stop last. The endsWith() test comes before at(0), so an empty string never reaches
    // the index.
    for (const auto& r : rec.strings())
        if (r.page >= bobHeader.page && r.x == 32 && r.style.size == 10 && r.text.endsWith(u'.') &&
            r.text.at(0).isDigit())
            labels2 << r.text;
    QCOMPARE(labels2.size(), given2);
    QCOMPARE(labels2.value(0), QStringLiteral("1."));
    int ticks = 0, crosses = 0;
    for (const QString& t : texts) {
        // A comparison adds 1 when true and 0 when false.
        ticks += t == module1().Tik;
        crosses += t == module1().Cros;
    }
    // One mark per row, and one of each in each legend.
    QCOMPARE(ticks, right1 + right2 + 2);
    QCOMPARE(crosses, given1 - right1 + given2 - right2 + 2);
    QCOMPARE(w->staticText("RorWStaticText1").Text(),
             QStringLiteral("Your Score: %1/100 Marks.").arg(Str(StateProbe::side(*w, 1).player.percent)));
}

void TestWindow2::reportAsPdf() {
    Window2* w = started();
    answer(w, 1, rightAnswer(w, 1));
    answer(w, 2, wrongFor(rightAnswer(w, 2)));
    // Declared before the print service and so removed after it, which keeps the folder in place
    // for as long as the service may use the file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("two-players.pdf"));
    PdfPrintService pdf(file);
    ScopedPrintService scope(pdf);
    w->pushButton("PrintButton").Push();
    QCOMPARE(module1().flag2, PendingAction::ReportPrinted);
    // One sum each fits on one page, and Player 2's part starts a new page, hence two.
    QCOMPARE(testing::pdfPages(file), 2);
}

void TestWindow2::unprintedReportsLeaveTheWindowAsItWas_data() {
    Window1Fixture::unprintedRunRows();
}

// A print that printed nothing puts the window back as the players left it: both verdicts
// in their colours, player 1's correct answer drawn again, the buttons as they stood.
void TestWindow2::unprintedReportsLeaveTheWindowAsItWas() {
    QFETCH(bool, cancel);
    Window2* w = started();
    // One wrong and one right answer put both kinds of verdict on screen, so the snapshot covers
    // each.
    answer(w, 1, wrongFor(rightAnswer(w, 1)));
    answer(w, 2, rightAnswer(w, 2));
    QVERIFY(w->staticText("CorrectText1").Visible());

    // Visible flags alone would not show a correction that is no longer drawn, so the strings
    // painted on both correction canvases are part of the snapshot. `this` is captured because
    // painted() is a member.
    auto look = [this, w] {
        QStringList out;
        for (const char* name : {"ContinueButton1", "ContinueButton2", "OKButton1", "OKButton2",
                                 "QuitButton", "PrintButton"})
            out << QStringLiteral("%1 %2 %3")
                       .arg(QLatin1String(name))
                       .arg(w->pushButton(name).Visible())
                       .arg(w->pushButton(name).Enabled());
        for (const char* name : {"CorrectText1", "CorrectText2"})
            out << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(w->staticText(name).Visible());
        for (const char* name : {"RorWStaticText1", "RorWStaticText2", "ScoreText1", "ScoreText2"}) {
            const StaticText& t = w->staticText(name);
            out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), t.Text(), t.TextColor().name());
        }
        out << QStringLiteral("CorrectCanvas1 ") + painted(w, QStringLiteral("CorrectCanvas1")).join(u'|')
            << QStringLiteral("CorrectCanvas2 ") + painted(w, QStringLiteral("CorrectCanvas2")).join(u'|');
        return out;
    };
    // Two blank canvases would compare equal and prove nothing, so there must be a correction to
    // lose.
    QVERIFY(!painted(w, QStringLiteral("CorrectCanvas1")).isEmpty());
    fx.printNothing(w->pushButton("PrintButton"), cancel, look);
}

// File > Print runs the report while a sum may be waiting; a cancelled dialog must not
// give that player a Continue that would skip the sum.
void TestWindow2::cancelledPrintSkipsNoPendingSum() {
    Window2* w = started();
    // Player 2 is done while Player 1's sum stays open, so after the cancelled print the two
    // players need different buttons back.
    answer(w, 2, rightAnswer(w, 2));
    QVERIFY(w->pushButton("OKButton1").Visible());
    const QString status2 = w->staticText("RorWStaticText2").Text();
    RecordingPrintService service;
    service.cancelPrint = true;
    ScopedPrintService scope(service);
    PushButton& print = w->pushButton("PrintButton");
    // With a sum open the window does not offer Print, so the button is enabled by hand to let
    // Push() run the report.
    print.SetEnabled(true);
    print.Push();
    // A completed report sets flag2 to ReportPrinted. A cancelled one must leave None, with Print
    // still enabled for another try.
    QCOMPARE(module1().flag2, PendingAction::None);
    QVERIFY(print.Enabled());
    QVERIFY(!w->pushButton("ContinueButton1").Visible());
    QVERIFY(w->pushButton("OKButton1").Visible());
    QVERIFY(w->pushButton("ContinueButton2").Visible());
    // Quit stays away while a sum waits, as before the print.
    QVERIFY(!w->pushButton("QuitButton").Visible());
    // The waiting player is still asked for an answer; the other keeps the verdict.
    QCOMPARE(w->staticText("RorWStaticText1").Text(), Window2::KeyInText());
    QCOMPARE(w->staticText("RorWStaticText2").Text(), status2);
}

void TestWindow2::hoverTextsWhilePrintIsDisabled() {
    Window2* w = started();
    // Both players finish with a right answer, so a real status text stands in place for the hover
    // hint to cover and then give back.
    answer(w, 1, rightAnswer(w, 1));
    answer(w, 2, rightAnswer(w, 2));
    w->PrintButton_MouseEnter(); // enabled: nothing
    QCOMPARE(w->staticText("RorWStaticText1").Text().isEmpty(), false);
    QVERIFY(w->staticText("RorWStaticText1").Text() !=
            QStringLiteral("Please print from the File Menu."));
    // The hint appears only while the button is disabled, and it is written over both players'
    // status lines.
    w->pushButton("PrintButton").SetEnabled(false);
    w->PrintButton_MouseEnter();
    QCOMPARE(w->staticText("RorWStaticText1").Text(),
             QStringLiteral("Please print from the File Menu."));
    QCOMPARE(w->staticText("RorWStaticText2").Text(),
             QStringLiteral("Please print from the File Menu."));
    w->PrintButton_MouseExit();
    // Leaving the button brings the score line back, and one right answer out of one makes 100
    // marks.
    QCOMPARE(w->staticText("RorWStaticText1").Text(), QStringLiteral("Your Score: 100/100 Marks."));
}

QTEST_MAIN(TestWindow2)
#include "tst_window2.moc"
