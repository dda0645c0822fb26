// Walking the lesson pages in both modes: the opening rule, the buttons shown and the
// default, Next and Back with the easy-sums box both ways, never two pages open, a page
// reopened built afresh, no close box and no key that closes a page.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "platform/controls.h"
#include "platform/resourcesfolder.h"
#include "platform/windowregistry.h"
#include "practice/tutorialpages.h"
#include "state/module1.h"
#include "support/scopedresourcesfolder.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QPushButton>
#include <QTest>

using namespace tq;
using tq::testing::click;
using tq::testing::openPages;

namespace {

// Stands for the easy-sums box. The condition registered in initTestCase() reads it at each call,
// so a test ticks the box by assigning here, even while a page is open.
bool g_easy = false;

} // namespace

// The mode follows module1().N. A fresh Module1 gives tutorial mode; a test that wants help mode
// sets N to a number such as 3, 4 or 12 before it asks for the page. Qt Test calls init() and
// cleanup() around each data row, so rows do not depend on their order.
class TestPageWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::preparePages();
        // The walk reads the box through this condition; the practice window's own box
        // is tested with the help button.
        PageEngine::setCondition(QStringLiteral("EasyCkBox"), [] { return g_easy; });
    }
    // Replaces the whole shared state, not just N: the help-mode rows also write w, and either
    // value left behind would reach the next row.
    void init() {
        module1() = Module1();
        g_easy = false;
    }
    // Runs even when a failed check has returned from the test early, so a page left open by one
    // row cannot upset the openPages() comparisons of the next.
    void cleanup() { WindowRegistry::discardAll(); }

    void helpModeShowsCloseAlone_data();
    void helpModeShowsCloseAlone();
    // Shares the help-mode rows, since both modes are judged on the same pages and measure the
    // buttons from the same closeLeft.
    void tutorialModeShowsBackAndNext_data() { helpModeShowsCloseAlone_data(); }
    void tutorialModeShowsBackAndNext();
    void linksLeadWhereTheChainGoes_data();
    void linksLeadWhereTheChainGoes();
    void aWalkNeverHasTwoPagesOpen_data();
    void aWalkNeverHasTwoPagesOpen();
    void aPageComeBackToIsFresh();
    void onlyItsButtonsClosePage();
    void returnPressesCloseInHelpMode();
    void groupBButtonsFollowTheSameRule_data();
    void groupBButtonsFollowTheSameRule();
};

// closeLeft is the x of Close on that page, 332 or 333; the tutorial test works out the places of
// Back and Next from it. code is the page's own number, which the help-mode test also puts in w to
// see that Close leaves it alone.
void TestPageWalk::helpModeShowsCloseAlone_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("closeLeft");
    QTest::addColumn<int>("code");
    QTest::newRow("HelpWindow1") << "HelpWindow1" << 332 << 1;
    QTest::newRow("HelpWindow1A") << "HelpWindow1A" << 333 << 21;
    QTest::newRow("HelpWindow1B") << "HelpWindow1B" << 333 << 22;
    QTest::newRow("HelpWindow1C") << "HelpWindow1C" << 333 << 23;
    QTest::newRow("HelpWindow2") << "HelpWindow2" << 332 << 2;
    QTest::newRow("HelpWindow2a") << "HelpWindow2a" << 332 << 25;
}

void TestPageWalk::helpModeShowsCloseAlone() {
    QFETCH(QString, page);
    QFETCH(int, closeLeft);
    QFETCH(int, code);
    // Set before the page is asked for, because the page takes its mode from N when it is built.
    module1().N = 4;
    module1().w = code;
    PageWindow* p = PageEngine::page(page);
    QVERIFY(p && p->Visible());
    QCOMPARE(StateProbe::data(*p).code, code);
    PushButton& close = p->pushButton(QStringLiteral("CButton"));
    QVERIFY(close.isShownInWindow());
    QVERIFY(close.Default());
    QCOMPARE(close.widget()->x(), closeLeft);
    QCOMPARE(close.widget()->y(), 404);
    QCOMPARE(close.Caption(), QStringLiteral("Close"));
    QVERIFY(!p->pushButton(QStringLiteral("BackButton")).Visible());
    QVERIFY(!p->pushButton(QStringLiteral("NextButton")).Visible());
    // Close opens nothing and changes no shared value.
    click(p, QStringLiteral("CButton"));
    // Only the list of open pages and the shared state are looked at from here on; the page itself
    // may be gone after the click.
    QVERIFY(openPages().isEmpty());
    QCOMPARE(module1().N, 4);
    QCOMPARE(module1().w, code);
}

void TestPageWalk::tutorialModeShowsBackAndNext() {
    QFETCH(QString, page);
    QFETCH(int, closeLeft);
    PageWindow* p = PageEngine::page(page);
    QVERIFY(p);
    // No button is the default in this mode, not even Close, which is what makes Return do nothing
    // on a tutorial page.
    for (const char* b : {"BackButton", "CButton", "NextButton"}) {
        PushButton& button = p->pushButton(QLatin1String(b));
        QVERIFY2(button.isShownInWindow(), b);
        QVERIFY2(!button.Default(), b);
    }
    // The buttons stand 59 apart with Close in the middle: Close at 332 puts Back at 273 and Next
    // at 391, and Close at 333 puts them at 274 and 392.
    QCOMPARE(p->pushButton(QStringLiteral("BackButton")).widget()->x(), closeLeft - 59);
    QCOMPARE(p->pushButton(QStringLiteral("NextButton")).widget()->x(), closeLeft + 59);
    QCOMPARE(p->pushButton(QStringLiteral("BackButton")).Caption(), QStringLiteral("Back"));
    QCOMPARE(p->pushButton(QStringLiteral("NextButton")).Caption(), QStringLiteral("Next"));
}

// Of the lesson links tried with the box ticked, Next on HelpWindow1C is the one whose target
// changes, from HelpWindow2 to HelpWindow3. The other rows with easy set show that Back on
// HelpWindow2 and Next on HelpWindow2a lead to the same page as ever.
void TestPageWalk::linksLeadWhereTheChainGoes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("target");
    const QString next = QStringLiteral("NextButton");
    const QString back = QStringLiteral("BackButton");
    QTest::newRow("1 back leaves for the revision pages") << "HelpWindow1" << back << false << "Revision4";
    QTest::newRow("1 next") << "HelpWindow1" << next << false << "HelpWindow1A";
    QTest::newRow("1A back") << "HelpWindow1A" << back << false << "HelpWindow1";
    QTest::newRow("1A next") << "HelpWindow1A" << next << false << "HelpWindow1B";
    QTest::newRow("1B back") << "HelpWindow1B" << back << false << "HelpWindow1A";
    QTest::newRow("1B next") << "HelpWindow1B" << next << false << "HelpWindow1C";
    QTest::newRow("1C back") << "HelpWindow1C" << back << false << "HelpWindow1B";
    QTest::newRow("1C next, hard sums") << "HelpWindow1C" << next << false << "HelpWindow2";
    QTest::newRow("1C next, easy sums") << "HelpWindow1C" << next << true << "HelpWindow3";
    QTest::newRow("2 back") << "HelpWindow2" << back << false << "HelpWindow1C";
    QTest::newRow("2 back, easy sums too") << "HelpWindow2" << back << true << "HelpWindow1C";
    QTest::newRow("2 next") << "HelpWindow2" << next << false << "HelpWindow2a";
    QTest::newRow("2a back") << "HelpWindow2a" << back << false << "HelpWindow2";
    QTest::newRow("2a next, whatever the box") << "HelpWindow2a" << next << true << "HelpWindow3";
    QTest::newRow("Revision4 next") << "Revision4" << next << false << "HelpWindow1";
    QTest::newRow("Revision4 back") << "Revision4" << back << false << "Revision3";
    QTest::newRow("Revision next") << "Revision" << next << false << "Revision2";
}

void TestPageWalk::linksLeadWhereTheChainGoes() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(bool, easy);
    QFETCH(QString, target);
    PageWindow* p = PageEngine::page(page);
    QVERIFY(p);
    // A QPointer turns null if the page object is deleted, so the check after the click accepts
    // both a deleted page and one that is closed but still in memory.
    QPointer<PageWindow> old = p;
    // The box is read at the click, not when the page was built.
    g_easy = easy;
    click(p, button);
    QVERIFY(old.isNull() || old->isClosed());
    // A page of the chain that has no data yet opens nothing.
    const QStringList expected = PageEngine::exists(target) ? QStringList{target} : QStringList{};
    // Comparing the whole list proves two things at once: the target is open, and neither the page
    // left nor a second window is.
    QCOMPARE(openPages(), expected);
    if (!expected.isEmpty())
        QVERIFY(PageEngine::openPage(target)->Visible());
    // The link itself names the page whatever exists.
    const PageLink& link = button == QLatin1String("NextButton") ? StateProbe::data(*p).next : StateProbe::data(*p).back;
    // This condition answers with the row's value whatever name it is asked, so the link is
    // checked apart from the engine's registered conditions and also where the target could not be
    // opened.
    QCOMPARE(link.resolve([easy](const QString&) { return easy; }), target);
}

// The easy walk stops at HelpWindow1C because Next there jumps over HelpWindow2 and HelpWindow2a.
// Both walks therefore reach HelpWindow3 with their last Next.
void TestPageWalk::aWalkNeverHasTwoPagesOpen_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QStringList>("walk");
    QTest::newRow("hard sums") << false
                               << QStringList{"HelpWindow1", "HelpWindow1A", "HelpWindow1B",
                                              "HelpWindow1C", "HelpWindow2", "HelpWindow2a"};
    QTest::newRow("easy sums skip the two pages on unlike terms")
        << true << QStringList{"HelpWindow1", "HelpWindow1A", "HelpWindow1B", "HelpWindow1C"};
}

// Starts one page before the walk, on Revision4, so that the first lesson page is also reached by
// a link. Each step first checks that exactly one page is open and then clicks on it, so a page
// that failed to close shows at the very next step.
void TestPageWalk::aWalkNeverHasTwoPagesOpen() {
    QFETCH(bool, easy);
    QFETCH(QStringList, walk);
    g_easy = easy;
    QVERIFY(PageEngine::open(QStringLiteral("Revision4")));
    click(PageEngine::openPage(QStringLiteral("Revision4")), QStringLiteral("NextButton"));
    for (const QString& page : walk) {
        QCOMPARE(openPages(), QStringList{page});
        click(PageEngine::openPage(page), QStringLiteral("NextButton"));
    }
    // The chain goes on into the pages on multiplying terms.
    QCOMPARE(openPages(), QStringList{QStringLiteral("HelpWindow3")});
    click(PageEngine::openPage(QStringLiteral("HelpWindow3")), QStringLiteral("CButton"));
    QVERIFY(openPages().isEmpty());
    // And back again, each page in tutorial mode.
    QVERIFY(PageEngine::open(walk.last()));
    // Stops at index 1, because each pass clicks Back on walk[i] and lands on walk[i - 1]. The
    // hard walk runs i from 5 down to 1 and leaves HelpWindow1 open; its own Back leads out of the
    // list to Revision4 and is clicked after the loop.
    for (qsizetype i = walk.size() - 1; i > 0; --i) {
        QCOMPARE(openPages(), QStringList{walk[i]});
        click(PageEngine::openPage(walk[i]), QStringLiteral("BackButton"));
    }
    click(PageEngine::openPage(walk.first()), QStringLiteral("BackButton"));
    QCOMPARE(openPages(), QStringList{QStringLiteral("Revision4")});
}

void TestPageWalk::aPageComeBackToIsFresh() {
    // A revision page half revealed, left by Next and come back to by Back.
    QVERIFY(PageEngine::open(QStringLiteral("Revision4")));
    PageWindow* r = PageEngine::openPage(QStringLiteral("Revision4"));
    // Three presses are enough to bring up StaticText2. The check after them makes sure there is
    // something revealed to lose; without it the later checks for hidden texts could pass on a
    // page that never changed.
    for (int i = 0; i < 3; ++i)
        click(r, QStringLiteral("PushButton1"));
    QVERIFY(r->control(QStringLiteral("StaticText2")).Visible());
    click(r, QStringLiteral("NextButton"));
    click(PageEngine::openPage(QStringLiteral("HelpWindow1")), QStringLiteral("BackButton"));
    PageWindow* again = PageEngine::openPage(QStringLiteral("Revision4"));
    QVERIFY(again && again != r);
    QVERIFY(!again->control(QStringLiteral("StaticText6")).Visible());
    QVERIFY(!again->control(QStringLiteral("StaticText2")).Visible());
    QVERIFY(again->pushButton(QStringLiteral("PushButton1")).isShownInWindow());
    // A lesson page first walked, then opened by Help Me, chooses its mode afresh.
    click(again, QStringLiteral("NextButton"));
    click(PageEngine::openPage(QStringLiteral("HelpWindow1")), QStringLiteral("CButton"));
    // HelpWindow1 was built in tutorial mode a moment ago in this same test. N changes only after
    // that page is closed, so a mode remembered from the first building would show up here as a
    // visible Back button.
    module1().N = 3;
    PageWindow* alone = PageEngine::page(QStringLiteral("HelpWindow1"));
    QVERIFY(!alone->pushButton(QStringLiteral("BackButton")).Visible());
    QVERIFY(alone->pushButton(QStringLiteral("CButton")).Default());
    // Asking for an open page returns it: no second window.
    QCOMPARE(PageEngine::page(QStringLiteral("HelpWindow1")), alone);
    QCOMPARE(openPages().size(), 1);
}

void TestPageWalk::onlyItsButtonsClosePage() {
    PageWindow* p = PageEngine::page(QStringLiteral("HelpWindow1"));
    QVERIFY(!(p->surface()->window()->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(p->surface()->window()->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(p->surface()->window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Escape, a close request from the window system: the page stays.
    QTest::keyClick(p->surface()->window(), Qt::Key_Escape);
    QVERIFY(!p->pressCancelButton());
    QCloseEvent event;
    // sendEvent() delivers the event before it returns, so the checks below see its full effect
    // without running the event loop.
    QCoreApplication::sendEvent(p->surface()->window(), &event);
    QVERIFY(!p->isClosed());
    QCOMPARE(openPages(), QStringList{QStringLiteral("HelpWindow1")});
    QVERIFY(p->Visible());
    // Return presses no button in tutorial mode.
    QVERIFY(!p->pressDefaultButton());
    QVERIFY(!p->isClosed());
}

void TestPageWalk::returnPressesCloseInHelpMode() {
    module1().N = 12;
    PageWindow* p = PageEngine::page(QStringLiteral("HelpWindow2a"));
    QPointer<PageWindow> watch = p;
    // The key goes to the window and not to the button, so this tests the default button at work
    // and not a click.
    QTest::keyClick(p->surface()->window(), Qt::Key_Return);
    QVERIFY(watch.isNull() || watch->isClosed());
    QVERIFY(openPages().isEmpty());
}

// next holds raw JSON text that is pasted into the page file, so a page name carries its own
// quotes while null and the if-object do not. In the NveIndices row the condition is expected not
// to hold, which leaves null and so no Next. shown lists the buttons in the order the test
// collects them: BButton, CButton, NButton.
void TestPageWalk::groupBButtonsFollowTheSameRule_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("a page of the chain") << 0 << "\"HelpWindow102\"" << QStringList{"BButton", "CButton", "NButton"} << "";
    QTest::newRow("the last page: no Next") << 0 << "null" << QStringList{"BButton", "CButton"} << "";
    QTest::newRow("Next only with negative indices")
        << 0 << R"({"if": "NveIndices", "then": "HelpWindow301", "else": null})" << QStringList{"BButton", "CButton"} << "";
    QTest::newRow("help mode") << 3 << "\"HelpWindow102\"" << QStringList{"CButton"} << "CButton";
}

// Builds a resources folder holding a single page, so the rule is tested on buttons named BButton
// and NButton without relying on the installed pages.
void TestPageWalk::groupBButtonsFollowTheSameRule() {
    QFETCH(int, n);
    QFETCH(QString, next);
    QFETCH(QStringList, shown);
    QFETCH(QString, defaultButton);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages")));
    QFile f(dir.filePath(QStringLiteral("pages/HelpWindow101.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Back and Next are written as not visible and Close is left as it is, so a row that expects
    // all three proves that the engine turns the other two on by role. %1 takes the row's link.
    f.write(QStringLiteral(R"({"page": "HelpWindow101", "kind": "lesson", "code": 101,
        "window": {"width": 450, "height": 425, "back": "#FAFFB5"},
        "links": {"back": "Revision14", "next": %1},
        "items": [{"kind": "PushButton", "name": "CButton", "role": "close", "rect": [332, 402, 52, 18], "text": "Close"},
                  {"kind": "PushButton", "name": "NButton", "role": "next", "rect": [391, 402, 52, 18], "text": "Next", "visible": false},
                  {"kind": "PushButton", "name": "BButton", "role": "back", "rect": [273, 402, 52, 18], "text": "Back", "visible": false}]})")
                .arg(next)
                .toUtf8());
    // Closing writes out the buffered text; the engine must find the complete file when it reads
    // the page below.
    f.close();
    // Must be in force before the page is asked for, and is declared after dir so that it is
    // undone before the temporary folder is removed.
    ScopedResourcesFolder folder{FolderItem(dir.path())};
    module1().N = n;
    PageWindow* p = PageEngine::page(QStringLiteral("HelpWindow101"));
    QVERIFY(p);
    QStringList visible;
    for (const char* b : {"BButton", "CButton", "NButton"})
        if (p->pushButton(QLatin1String(b)).Visible())
            visible << QLatin1String(b);
    QCOMPARE(visible, shown);
    // Compares every button with the row's expectation, so an extra default button fails as well
    // as a missing one.
    for (const char* b : {"BButton", "CButton", "NButton"})
        QCOMPARE(p->pushButton(QLatin1String(b)).Default(), defaultButton == QLatin1String(b));
    // Done here and not left to cleanup(), which runs after folder and dir have gone: the page is
    // discarded while the folder it came from still exists.
    WindowRegistry::discardAll();
}

QTEST_MAIN(TestPageWalk)
#include "tst_pagewalk.moc"
