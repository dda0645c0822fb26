// The revision pages Revision and Revision4: each Continue takes exactly its steps and
// shows exactly their groups, in order, and is gone after the last; a waiting step shows
// "Wait" until its animation ends; the practice panels set, mark and count their sums with
// the pages' own messages.

#include "lessons/pagebehaviour.h"
#include "support/stateprobe.h"
#include "lessons/pageengine.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "pageclicks.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/resourcesfolder.h"
#include "support/controlprobe.h"
#include "support/scriptedrandomsource.h"
#include "support/scopedrandomsource.h"
#include "support/scopedresourcesfolder.h"
#include "platform/windowregistry.h"
#include "practice/tutorialpages.h"
#include "revision/bracketpractice.h"
#include "revision/signedtermpractice.h"
#include "state/module1.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

using namespace tq;
using tq::testing::visibleControls;

namespace {

// Fails the test if the button is hidden or disabled. A failed QVERIFY2 returns from this helper
// and not from its caller, so the click is left out but the caller's next lines still run.
void press(PageWindow* p, const QString& button) {
    PushButton& b = p->pushButton(button);
    QVERIFY2(b.isShownInWindow() && b.Enabled(), qPrintable(button));
    QTest::mouseClick(buttonOf(b), Qt::LeftButton);
}

// Works through key events and not by setting the text, so that the field's length limit and the
// page's reaction to typing, such as making OK the default button, come into play. The old text is
// selected and deleted first, since otherwise the new keys would be added to it.
void type(PageWindow* p, const QString& field, const QString& text) {
    QLineEdit* edit = lineEditOf(p->textField(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A behaviour with an animation the test ends by hand.
class FakeAnimation : public PageBehaviour {
public:
    explicit FakeAnimation(PageWindow& page) : PageBehaviour(page) {}
    // Returns without reporting an end, so the step that called it stays waiting until the test
    // calls animationEnded() on the page.
    void Start() { ++started; }
    // Static because the page builds the behaviour itself and the test holds no pointer to it. The
    // count outlives the page, so a test must set it to 0 before use.
    static inline int started = 0;
};

} // namespace

// The practice panels come into view at the end of a page's Continue steps, so their tests first
// click through them: ten clicks on Revision, and on Revision4 ten for the upper part and five for
// the lower. A change to the number of steps in a page therefore also changes these loops. Where a
// sum has to be known, its random values are scripted or its stored answers are overwritten.
class TestRevisionPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::preparePages();
    }
    // Runs after each data row as well, so a row does not meet the page that the one before it
    // clicked through.
    void cleanup() { WindowRegistry::discardAll(); }

    void continueTakesExactlyItsSteps_data();
    void continueTakesExactlyItsSteps();
    void aFreshPageShowsOnlyItsOpening_data();
    void aFreshPageShowsOnlyItsOpening();
    void aWaitingStepHoldsItsButton();
    void hoverMarksShowTheirNotes();
    void multiplicationSumReplayed();
    void divisionSumReplayed();
    void halvesDefaultButtons();
    void checkerMessagesAndCounts();
    void fiftySumsAHalf();
    void bracketPanelStartsAtTheLastStep();
    void bracketCheckerNextSumAndRespacing();
};

void TestRevisionPages::continueTakesExactlyItsSteps_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    // One string stands for one click, so the length of the list is also the number of clicks.
    // Neighbouring literals with no comma between them join into one string: the last group of
    // Revision is written over three lines and is still a single click.
    QTest::addColumn<QStringList>("groups"); // each click's newly shown controls, "+"-joined
    QTest::newRow("Revision")
        << "Revision" << "PushButton2"
        << QStringList{"Rectangle1+Rectangle2+Rectangle9+Rectangle10+StaticText7+StaticText8",
                       "StaticText5", "StaticText6", "Rectangle7+Rectangle8+StaticText9",
                       "StaticText10", "StaticText11", "StaticText12", "StaticText13+StaticText14",
                       "StaticText15",
                       "Rectangle3+Rectangle4+Rectangle5+Rectangle6+StaticText19+StaticText20+"
                       "StaticText21+StaticText22+StaticText23+StaticText24+StaticText27+"
                       "StaticText28+StaticText29+PushButton1+PushButton3"};
    // The tenth click brings in PushButton2, the button that drives the lower part of the page.
    // That part is walked in bracketPanelStartsAtTheLastStep().
    QTest::newRow("Revision4 upper")
        << "Revision4" << "PushButton1"
        << QStringList{"StaticText6", "StaticText17+StaticText25", "StaticText2", "StaticText7",
                       "StaticText4", "StaticText3", "StaticText8", "StaticText5",
                       "StaticText15+StaticText26", "StaticText9+PushButton2+Rectangle3"};
}

void TestRevisionPages::continueTakesExactlyItsSteps() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QStringList, groups);
    PageWindow* p = PageEngine::page(page);
    QVERIFY(p);
    for (int i = 0; i < groups.size(); ++i) {
        // Both directions are taken from this snapshot: what the click added and what it removed.
        // A step that showed its group but hid an earlier one would pass the first check and fail
        // the second.
        const QSet<QString> before = visibleControls(*p);
        press(p, button);
        QSet<QString> shown = visibleControls(*p) - before;
        QSet<QString> gone = before - visibleControls(*p);
        const QStringList want = groups[i].split(QLatin1Char('+'));
        // Compared as sets, so the order of names within a group has no meaning; the order of the
        // groups does.
        QCOMPARE(shown, QSet<QString>(want.begin(), want.end()));
        if (i + 1 < groups.size())
            QVERIFY(gone.isEmpty());
        else
            QCOMPARE(gone, QSet<QString>{button}); // the last step takes the button away
    }
}

void TestRevisionPages::aFreshPageShowsOnlyItsOpening_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Revision") << "Revision"
                              << QStringList{"StaticText1", "StaticText2", "StaticText3",
                                             "StaticText4", "StaticText16", "StaticText17",
                                             "StaticText18", "StaticText30", "StaticText31",
                                             "PushButton2", "CButton", "NextButton"};
    QTest::newRow("Revision4") << "Revision4"
                               << QStringList{"StaticText1", "StaticText18", "Rectangle2",
                                              "StaticText12", "PushButton1", "StaticText45",
                                              "BackButton", "CButton", "NextButton"};
}

void TestRevisionPages::aFreshPageShowsOnlyItsOpening() {
    QFETCH(QString, page);
    QFETCH(QStringList, shown);
    // Set before the page is built, with a value other than the 0 it is put back to at the end.
    // The state is shared by the whole program, so it would otherwise carry over into later tests.
    module1().N = 7; // a revision page has no opening rule
    PageWindow* p = PageEngine::page(page);
    QCOMPARE(visibleControls(*p), QSet<QString>(shown.begin(), shown.end()));
    for (const char* b : {"CButton", "NextButton"})
        QVERIFY(!p->pushButton(QLatin1String(b)).Default());
    module1().N = 0;
}

void TestRevisionPages::aWaitingStepHoldsItsButton() {
    FakeAnimation::started = 0;
    // Registered before the page is asked for, because the page file below names its behaviour and
    // its "call" by these strings.
    PageEngine::addBehaviour(
        PageBehaviourKind::of<FakeAnimation>(QStringLiteral("FakeAnimation"), {{"Start", &FakeAnimation::Start}}));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages")));
    QFile f(dir.filePath(QStringLiteral("pages/Animated.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The smallest page that shows the rule: a first step that waits and calls Start, and a second
    // one that does neither. T1 and T2 begin hidden, so a step that ran can be told by its text
    // being visible.
    f.write(R"({"page": "Animated", "kind": "revision", "behaviour": "FakeAnimation",
        "window": {"width": 680, "height": 510},
        "items": [{"kind": "PushButton", "name": "Go", "rect": [1, 1, 62, 18], "text": "Continue"},
                  {"name": "T1", "rect": [1, 30, 50, 20], "text": "one", "visible": false},
                  {"name": "T2", "rect": [1, 60, 50, 20], "text": "two", "visible": false},
                  {"kind": "PushButton", "name": "CButton", "role": "close", "rect": [554, 480, 52, 20], "text": "Close"}],
        "reveal": {"Go": [{"show": "T1", "marker": "T1", "wait": true, "call": "Start"}, {"show": "T2"}]}})");
    // Closed before the page is built, so that the buffered text is on disk when the file is read.
    f.close();
    // Declared after dir, so the resources folder is switched back before the temporary one is
    // deleted.
    ScopedResourcesFolder folder{FolderItem(dir.path())};
    PageWindow* p = PageEngine::page(QStringLiteral("Animated"));
    QVERIFY(p);
    press(p, QStringLiteral("Go"));
    PushButton& go = p->pushButton(QStringLiteral("Go"));
    QCOMPARE(FakeAnimation::started, 1);
    QCOMPARE(go.Caption(), QStringLiteral("Wait"));
    QVERIFY(!go.Enabled());
    QCOMPARE(StateProbe::waitingButton(*p), QStringLiteral("Go"));
    // While it waits no second step can start.
    QTest::mouseClick(buttonOf(go), Qt::LeftButton);
    // T2 belongs to the second step. If the click on the waiting button had got through, it would
    // be visible by now.
    QVERIFY(!p->control(QStringLiteral("T2")).Visible());
    // Stands for the end of a real animation: it gives the button back its caption and enables it,
    // but it does not take the next step, which needs a click of its own.
    p->animationEnded();
    QCOMPARE(go.Caption(), QStringLiteral("Continue"));
    QVERIFY(go.Enabled());
    press(p, QStringLiteral("Go"));
    QVERIFY(p->control(QStringLiteral("T2")).Visible());
    QVERIFY(!go.Visible());
    // The frame buttons stay usable throughout; closing from its own handler is safe.
    press(p, QStringLiteral("CButton"));
    QVERIFY(p->isClosed());
    // Done here and not left to cleanup(), so that the window goes while its temporary folder
    // still exists and is still the resources folder.
    WindowRegistry::discardAll();
}

void TestRevisionPages::hoverMarksShowTheirNotes() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision4"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton1"));
    // The four marks come in with these five clicks: StaticText35 with the first, 32 with the
    // second, 34 with the fourth and 33 with the fifth.
    for (int i = 0; i < 5; ++i)
        press(p, QStringLiteral("PushButton2"));
    const struct {
        const char* mark;
        QStringList notes;
    } marks[] = {{"StaticText35", {"StaticText36"}},
                 {"StaticText32", {"StaticText37", "StaticText40", "StaticText41"}},
                 {"StaticText34", {"StaticText38"}},
                 {"StaticText33", {"StaticText39", "StaticText43"}}};
    for (const auto& m : marks) {
        StaticText& mark = p->staticText(QLatin1String(m.mark));
        QVERIFY(mark.Visible());
        const QSet<QString> before = visibleControls(*p);
        // The event is raised on the control directly, so the result does not depend on where the
        // real pointer is. Entering blanks the question mark and shows the notes; leaving must
        // restore both exactly.
        mark.raise(ControlEvent::MouseEnter);
        QCOMPARE(mark.Text(), QString());
        QCOMPARE(visibleControls(*p) - before, QSet<QString>(m.notes.begin(), m.notes.end()));
        mark.raise(ControlEvent::MouseExit);
        QCOMPARE(mark.Text(), QStringLiteral("?"));
        QCOMPARE(visibleControls(*p), before);
    }
}

void TestRevisionPages::multiplicationSumReplayed() {
    // 7 and 5 on rung 5, neither turned negative by its coin, letters a and b: the second
    // factor is made negative, and the question reads 7a  x  (-5b).
    PageWindow* p = PageEngine::page(QStringLiteral("Revision"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton2"));
    ScriptedRandomSource s;
    // Five values, taken in the order given in the comment above: the two numbers, a coin for
    // each, and the letters. A change in the order or number of draws in the page changes the sum
    // that comes out.
    s.rndValue(4.0 / 7).rndValue(0.0).rndValue(0.9).rndValue(0.9).rndValue(0.0);
    // Put in place after the ten opening clicks and just before the one that sets the sum, so the
    // script serves that sum alone.
    ScopedRandomSource scope(s);
    press(p, QStringLiteral("PushButton1"));
    QVERIFY(s.faults().isEmpty());
    QCOMPARE(s.remaining(), 0);
    auto* b = static_cast<SignedTermPractice*>(StateProbe::behaviour(*p));
    QCOMPARE(p->staticText(QStringLiteral("StaticText23")).Text(), QStringLiteral("7a  x  (-5b)"));
    // 7 x (-5) = -35. Letters may be multiplied in either order, so the product is kept in both
    // spellings and either one counts as right.
    QCOMPARE(b->Ans01, QStringLiteral("-35ab"));
    QCOMPARE(b->Ans02, QStringLiteral("-35ba"));
    QCOMPARE(p->staticText(QStringLiteral("StaticText28")).Text(), QStringLiteral("1."));
    QCOMPARE(p->staticText(QStringLiteral("StaticText27")).Text(), QStringLiteral("Type in your answer."));
    QVERIFY(p->textField(QStringLiteral("EditField1")).isShownInWindow());
    QVERIFY(p->staticText(QStringLiteral("StaticText25")).isShownInWindow());
    QVERIFY(p->pushButton(QStringLiteral("PushButton4")).isShownInWindow());
    QVERIFY(!p->pushButton(QStringLiteral("PushButton4")).Default());
    // While a sum is open its button is disabled, so a new sum cannot replace an unanswered one by
    // a click. checkerMessagesAndCounts() shows it coming back after the third wrong answer.
    QVERIFY(!p->pushButton(QStringLiteral("PushButton1")).Enabled());
}

void TestRevisionPages::divisionSumReplayed() {
    // s = 7, d = 5, neither turned, u = 0.7, letters a and b: 35ab ÷ (-5b) = -7a.
    PageWindow* p = PageEngine::page(QStringLiteral("Revision"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton2"));
    ScriptedRandomSource s;
    // One value more than for a multiplication: the 0.7 for u stands between the two coins and the
    // letters.
    s.rndValue(4.0 / 7).rndValue(0.0).rndValue(0.9).rndValue(0.9).rndValue(0.7).rndValue(0.0);
    ScopedRandomSource scope(s);
    press(p, QStringLiteral("PushButton3"));
    QVERIFY(s.faults().isEmpty());
    QCOMPARE(p->staticText(QStringLiteral("StaticText24")).Text(), QStringLiteral("35ab ÷ (-5b)"));
    // 35 comes from 7 x 5, and 35 divided by -5 is -7. The b cancels, so a single letter is left.
    QCOMPARE(static_cast<SignedTermPractice*>(StateProbe::behaviour(*p))->Ans03, QStringLiteral("-7a"));
}

void TestRevisionPages::halvesDefaultButtons() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton2"));
    // Both halves are given a sum, so both fields and both OK buttons are in use at once and could
    // compete for the default.
    press(p, QStringLiteral("PushButton1"));
    press(p, QStringLiteral("PushButton3"));
    PushButton& ok1 = p->pushButton(QStringLiteral("PushButton4"));
    PushButton& ok2 = p->pushButton(QStringLiteral("PushButton5"));
    type(p, QStringLiteral("EditField1"), QStringLiteral("1"));
    QVERIFY(ok1.Default());
    // Moving into the other field takes the default away; only typing there gives its own.
    p->textField(QStringLiteral("EditField2")).raise(ControlEvent::GotFocus);
    QVERIFY(!ok1.Default());
    QVERIFY(!ok2.Default());
    type(p, QStringLiteral("EditField2"), QStringLiteral("2"));
    QVERIFY(ok2.Default());
    // The two halves have different limits, 10 characters for a product and 8 for a quotient.
    QCOMPARE(limitText(p->textField(QStringLiteral("EditField1"))), 10);
    QCOMPARE(limitText(p->textField(QStringLiteral("EditField2"))), 8);
}

void TestRevisionPages::checkerMessagesAndCounts() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton2"));
    auto* b = static_cast<SignedTermPractice*>(StateProbe::behaviour(*p));
    StaticText& line = p->staticText(QStringLiteral("StaticText27"));
    StaticText& count = p->staticText(QStringLiteral("StaticText30"));
    const QColor blue = RGB(24, 34, 205);
    press(p, QStringLiteral("PushButton1"));
    // The sum on the screen was drawn at random. Writing over its two accepted answers makes the
    // marking predictable, and the question shown no longer matters.
    b->Ans01 = QStringLiteral("-35ab");
    b->Ans02 = QStringLiteral("-35ba");
    // Nothing typed: asked again, no try counted.
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(line.Text(), QStringLiteral("No answer? Key it in!"));
    QCOMPARE(b->Tr1, 0);
    // Three wrong answers: blue, red, then the answer shown in blue; 0 counted in red.
    type(p, QStringLiteral("EditField1"), QStringLiteral("35ab"));
    // The wrong text is typed once and marked three times. That works because the field keeps its
    // text after a wrong answer, which is checked after the second try.
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(line.Text(), QStringLiteral("Wrong. Please try again."));
    QCOMPARE(line.TextColor(), blue);
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(line.TextColor(), RGB(255, 0, 0));
    QCOMPARE(p->textField(QStringLiteral("EditField1")).Text(), QStringLiteral("35ab"));
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(line.Text(), QStringLiteral("Wrong. It's -35ab."));
    QCOMPARE(line.TextColor(), blue);
    // The first sum is now settled with none right. The count turns red when the share of right
    // answers is below one half, and 0 of 1 is.
    QCOMPARE(count.Text(), QStringLiteral("0"));
    QCOMPARE(count.TextColor(), RGB(255, 0, 0));
    QVERIFY(p->control(QStringLiteral("StaticText32")).Visible());
    // The third wrong answer closes the sum: the answer is given away, OK is hidden and the field
    // disabled, and the way on is the button for a new sum.
    QVERIFY(!p->pushButton(QStringLiteral("PushButton4")).Visible());
    QVERIFY(!p->textField(QStringLiteral("EditField1")).Enabled());
    QVERIFY(p->pushButton(QStringLiteral("PushButton1")).Enabled());
    // A right answer spelt otherwise: blanks, capitals, the other letter order.
    press(p, QStringLiteral("PushButton1"));
    b->Ans01 = QStringLiteral("35ab");
    b->Ans02 = QStringLiteral("35ba");
    // With the plus sign and the blank dropped and the capitals lowered this is 35ba, the second
    // accepted spelling.
    type(p, QStringLiteral("EditField1"), QStringLiteral("+35 BA"));
    ScriptedRandomSource praise;
    // The praise is chosen by a random value, and 0.85 leads to "Excellent!". The scope is kept
    // round the marking click so that setting the sum before it does not use the value up.
    praise.rndValue(0.85);
    {
        ScopedRandomSource scope(praise);
        press(p, QStringLiteral("PushButton4"));
    }
    QCOMPARE(line.Text(), QStringLiteral("Excellent!"));
    QCOMPARE(count.Text(), QStringLiteral("1"));
    QCOMPARE(count.TextColor(), RGB(0, 0, 255)); // 1 of 2 is not below one half
    // One right out of two sums set, the failed first one included.
    QCOMPARE(b->R1, 0.5);
}

void TestRevisionPages::fiftySumsAHalf() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton2"));
    auto* b = static_cast<SignedTermPractice*>(StateProbe::behaviour(*p));
    for (int i = 1; i <= 50; ++i) {
        // Called directly, since the button is disabled while a sum is unanswered and a click
        // would do nothing. This passes through fifty sums without answering one.
        b->PushButton1_Action();
        QCOMPARE(p->staticText(QStringLiteral("StaticText28")).Text(), QStringLiteral("%1.").arg(i));
    }
    // Q3 holds the sums set so far. Turning it into a set drops repeats, so a size of 50 means
    // that none came twice.
    QCOMPARE(QSet<QString>(b->Q3.begin(), b->Q3.end()).size(), 50); // all different
    b->PushButton1_Action();
    // The 51st call still moves the counter on but adds no sum, which is why Nr and the size of Q3
    // differ by one.
    QCOMPARE(b->Nr, 51);
    QCOMPARE(b->Q3.size(), 50);
    QCOMPARE(p->staticText(QStringLiteral("StaticText23")).Text(), QStringLiteral("Enough practice!"));
    QCOMPARE(p->staticText(QStringLiteral("StaticText27")).Text(), QStringLiteral("Move on..."));
    QVERIFY(!p->pushButton(QStringLiteral("PushButton1")).Enabled());
    // The other half goes on.
    press(p, QStringLiteral("PushButton3"));
    // The division half keeps its own number and starts at 1, although the multiplication half has
    // used up its fifty.
    QCOMPARE(p->staticText(QStringLiteral("StaticText29")).Text(), QStringLiteral("1."));
}

void TestRevisionPages::bracketPanelStartsAtTheLastStep() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision4"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton1"));
    // The five steps of the lower part. The sixth click on the same button has nothing more to
    // show and sets the first sum instead.
    const QStringList groups{"StaticText11+StaticText13+StaticText35+StaticText42",
                             "StaticText10+StaticText14+StaticText16+StaticText32",
                             "StaticText27+StaticText28", "StaticText29+StaticText30+StaticText34",
                             "StaticText31+StaticText33"};
    for (const QString& g : groups) {
        const QSet<QString> before = visibleControls(*p);
        press(p, QStringLiteral("PushButton2"));
        const QStringList want = g.split(QLatin1Char('+'));
        QCOMPARE(visibleControls(*p) - before, QSet<QString>(want.begin(), want.end()));
    }
    // 4, 4 on rung 4, signs kept then the second turned, y 5 positive, first kind.
    ScriptedRandomSource s;
    s.rndValue(5.0 / 11).rndValue(2.0 / 8).rndValue(0.9).rndValue(0.9).rndValue(0.2).rndValue(0.9).rndValue(0.1);
    {
        // The scope covers the sixth click alone, so all seven values go to the first sum.
        ScopedRandomSource scope(s);
        press(p, QStringLiteral("PushButton2"));
    }
    QVERIFY(s.faults().isEmpty());
    // This sum has just the one letter: 7x with -4x added comes to 3x.
    QCOMPARE(p->staticText(QStringLiteral("StaticText20")).Text(), QStringLiteral("7x + (-4x)"));
    QCOMPARE(p->staticText(QStringLiteral("StaticText23")).Text(), QStringLiteral("1."));
    QCOMPARE(p->staticText(QStringLiteral("StaticText24")).Text(), QStringLiteral("Type in your answer."));
    // Unlike on Revision, the buttons that led here leave the screen once practice starts. From
    // now on PushButton4 does both jobs, as "OK" for marking and as "Next Sum" for going on.
    QVERIFY(!p->pushButton(QStringLiteral("PushButton2")).Visible());
    QVERIFY(!p->pushButton(QStringLiteral("PushButton3")).Visible());
    PushButton& ok = p->pushButton(QStringLiteral("PushButton4"));
    QVERIFY(ok.isShownInWindow());
    QCOMPARE(ok.Caption(), QStringLiteral("OK"));
    for (const char* c : {"StaticText19", "StaticText20", "StaticText21", "StaticText22",
                          "StaticText23", "StaticText24", "Rectangle1", "EditField1"})
        QVERIFY2(p->control(QLatin1String(c)).isShownInWindow(), c);
    // The field takes every key, brackets too, and typing makes OK the default.
    type(p, QStringLiteral("EditField1"), QStringLiteral("(3x)[]"));
    // Typed and not marked: this checks what the field lets in, and the brackets would have been
    // missing had it filtered its keys.
    QCOMPARE(p->textField(QStringLiteral("EditField1")).Text(), QStringLiteral("(3x)[]"));
    QVERIFY(ok.Default());
}

void TestRevisionPages::bracketCheckerNextSumAndRespacing() {
    PageWindow* p = PageEngine::page(QStringLiteral("Revision4"));
    for (int i = 0; i < 10; ++i)
        press(p, QStringLiteral("PushButton1"));
    // Five clicks for the steps and a sixth that sets the first sum. That sum is random, so its
    // answers are replaced below.
    for (int i = 0; i < 6; ++i)
        press(p, QStringLiteral("PushButton2"));
    auto* b = static_cast<BracketPractice*>(StateProbe::behaviour(*p));
    b->Ans01 = QStringLiteral("-11x-5y");
    b->Ans02 = QStringLiteral("-5y-11x");
    StaticText& line = p->staticText(QStringLiteral("StaticText24"));
    press(p, QStringLiteral("PushButton4"));
    // An empty field costs no try here either: three wrong answers are still needed after this
    // before the answer is shown. The wording differs from that of Revision by a capital A, and
    // the text is compared exactly.
    QCOMPARE(line.Text(), QStringLiteral("No Answer? Key it in!"));
    for (int i = 0; i < 3; ++i) {
        type(p, QStringLiteral("EditField1"), QStringLiteral("11x"));
        press(p, QStringLiteral("PushButton4"));
    }
    QCOMPARE(line.Text(), QStringLiteral("Wrong. It's -11x - 5y."));
    // The stored answer itself is respaced for showing, from -11x-5y to -11x - 5y, so Ans01 no
    // longer has its compact form once the answer has been given away.
    QCOMPARE(b->Ans01, QStringLiteral("-11x - 5y"));
    PushButton& ok = p->pushButton(QStringLiteral("PushButton4"));
    // The same button has changed its job, and its caption tells which one it has. It is no longer
    // the default, and the field stays disabled until the next sum is set.
    QCOMPARE(ok.Caption(), QStringLiteral("Next Sum"));
    QVERIFY(!ok.Default());
    QVERIFY(!p->textField(QStringLiteral("EditField1")).Enabled());
    QCOMPARE(p->staticText(QStringLiteral("StaticText45")).Text(), QStringLiteral("0"));
    QVERIFY(p->control(QStringLiteral("StaticText46")).Visible());
    // "Next Sum" sets the next sum and checks nothing, whatever the field holds.
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(b->N1, 2);
    // The tries start again from 0 with the new sum, so the three wrong answers to the first one
    // do not count against it.
    QCOMPARE(b->Tr3, 0);
    QCOMPARE(ok.Caption(), QStringLiteral("OK"));
    QCOMPARE(p->staticText(QStringLiteral("StaticText23")).Text(), QStringLiteral("2."));
    QVERIFY(p->textField(QStringLiteral("EditField1")).Enabled());
    // A right answer with its unit coefficient written: '1x' where 'x' is accepted.
    b->Ans01 = QStringLiteral("x-5y");
    b->Ans02 = QStringLiteral("-5y+x");
    // Without its blanks this reads -5y+1x, and with 1x taken as x it is -5y+x, the second
    // accepted answer.
    type(p, QStringLiteral("EditField1"), QStringLiteral("-5y + 1x"));
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(b->Score, 1);
    QCOMPARE(p->staticText(QStringLiteral("StaticText45")).Text(), QStringLiteral("1"));
    // One right of two sums set, the same half that is shown in blue on Revision.
    QCOMPARE(p->staticText(QStringLiteral("StaticText45")).TextColor(), RGB(0, 0, 255));
    // After 50 sums the page offers no more.
    b->N1 = 50;
    // After the right answer this press asks for a further sum. With N1 put at 50 by hand it would
    // be the 51st, so the closing message comes without fifty sums being played.
    press(p, QStringLiteral("PushButton4"));
    QCOMPARE(p->staticText(QStringLiteral("StaticText20")).Text(), QStringLiteral("Enough practice!"));
    QCOMPARE(line.Text(), QStringLiteral("Move on..."));
    // Here the button and the sum's number are hidden at the end, whereas Revision leaves its
    // button in view but disabled.
    QVERIFY(!ok.Visible());
    QVERIFY(!p->control(QStringLiteral("StaticText23")).Visible());
}

QTEST_MAIN(TestRevisionPages)
#include "tst_revisionpages.moc"
