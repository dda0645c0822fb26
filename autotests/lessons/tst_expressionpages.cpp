// The expressions chain from multiplying terms to brackets with squared terms: every code
// the expression generators set opens its page alone, and the tutorial walks the chain
// both ways with the easy-sums box ticked and clear.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "practice/helppagedispatch.h"
#include "state/module1.h"

#include <QPushButton>
#include <QTest>

using namespace tq;
using tq::testing::click;
using tq::testing::openPages;

namespace {

// The answer the "EasyCkBox" condition gives: the lambda set in init() reads it at each call, so a
// test can choose the value once init() has run.
bool g_easy = false;

// The names come out in the order of the list here, whatever order controls() has, because the
// outer loop runs over the names; the expected lists in both tests rely on that. The cast needs a
// control with one of these names to be a PushButton.
QStringList shownButtons(PageWindow* p) {
    QStringList shown;
    for (const char* b : {"BackButton", "CButton", "NextButton"})
        for (Control* c : p->controls())
            if (c->Name() == QLatin1String(b) && static_cast<PushButton*>(c)->isShownInWindow())
                shown << QLatin1String(b);
    return shown;
}

} // namespace

class TestExpressionPages : public QObject {
    Q_OBJECT

private slots:
    // Makes sure module1 exists before init() assigns to it.
    void initTestCase() { testing::preparePages(); }
    // Each row starts from a default state module, because the code test writes N and w into it.
    void init() {
        module1() = Module1();
        g_easy = false;
        // Help Me may install the practice window's own reading of the box; the walk
        // reads this one.
        PageEngine::setCondition(QStringLiteral("EasyCkBox"), [] { return g_easy; });
    }
    // QtTest runs this after a failed row too, so a page left open by an early return can't upset
    // the next row's openPages() checks.
    void cleanup() { WindowRegistry::discardAll(); }

    void everyGeneratorCodeOpensItsPageAlone_data();
    void everyGeneratorCodeOpensItsPageAlone();
    void tutorialWalksTheChainBothWays_data();
    void tutorialWalksTheChainBothWays();
};

void TestExpressionPages::everyGeneratorCodeOpensItsPageAlone_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("easy");
    // The codes the level-2 and level-3 expression generators give their sums.
    const QList<QPair<int, QString>> codes{{3, "HelpWindow3"},   {4, "HelpWindow4"},   {45, "HelpWindow4a"},
                                           {5, "HelpWindow5"},   {6, "HelpWindow6"},   {7, "HelpWindow7"},
                                           {8, "HelpWindow8"},   {9, "HelpWindow9"},   {10, "HelpWindow10"},
                                           {11, "HelpWindow11"}, {12, "HelpWindow12"}};
    // Each code gives two rows, such as "code 45" and "code 45, easy sums", so the 11 codes make
    // 22: the box must not change which page a code opens.
    for (const auto& [code, page] : codes)
        for (bool easy : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("code %1%2").arg(code).arg(easy ? ", easy sums" : "")))
                << code << page << easy;
}

void TestExpressionPages::everyGeneratorCodeOpensItsPageAlone() {
    QFETCH(int, code);
    QFETCH(QString, page);
    QFETCH(bool, easy);
    g_easy = easy;
    module1().N = 3;
    module1().w = code;
    QCOMPARE(HelpPageDispatch::pageName(code, 0), page);
    QCOMPARE(HelpPageDispatch::open(code, 0), page);
    PageWindow* p = PageEngine::openPage(page);
    QVERIFY(p && p->Visible());
    QCOMPARE(StateProbe::data(*p).code, code);
    // Opened by a code, the page stands outside the walk, so neither BackButton nor NextButton may
    // show.
    QCOMPARE(shownButtons(p), QStringList{QStringLiteral("CButton")});
    PushButton& close = p->pushButton(QStringLiteral("CButton"));
    QVERIFY(close.Default());
    QCOMPARE(close.widget()->x(), page == QLatin1String("HelpWindow12") ? 335 : 332);
    // The default button is the CButton checked above; pressing it must leave no page open and w
    // as it was set.
    QVERIFY(p->pressDefaultButton());
    QVERIFY(openPages().isEmpty());
    QCOMPARE(module1().w, code);
}

void TestExpressionPages::tutorialWalksTheChainBothWays_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("walk");
    QTest::newRow("hard sums: every page to the last")
        << false << "HelpWindow2a"
        << QStringList{"HelpWindow3", "HelpWindow4", "HelpWindow4a", "HelpWindow5", "HelpWindow6", "HelpWindow7",
                       "HelpWindow8", "HelpWindow9", "HelpWindow10", "HelpWindow11", "HelpWindow12"};
    // From HelpWindow1C the walk goes straight to HelpWindow3, leaves out HelpWindow4a and ends at
    // HelpWindow5.
    QTest::newRow("easy sums skip the pages of harder sums and stop at the order of calculations")
        << true << "HelpWindow1C" << QStringList{"HelpWindow3", "HelpWindow4", "HelpWindow5"};
}

void TestExpressionPages::tutorialWalksTheChainBothWays() {
    QFETCH(bool, easy);
    QFETCH(QString, before);
    QFETCH(QStringList, walk);
    g_easy = easy;
    QVERIFY(PageEngine::open(before));
    click(PageEngine::openPage(before), QStringLiteral("NextButton"));
    for (qsizetype i = 0; i < walk.size(); ++i) {
        // A single name here shows both that the next page opened and that the one just left has
        // closed.
        QCOMPARE(openPages(), QStringList{walk[i]});
        PageWindow* p = PageEngine::openPage(walk[i]);
        const bool last = i == walk.size() - 1;
        const QStringList expected = last ? QStringList{"BackButton", "CButton"}
                                          : QStringList{"BackButton", "CButton", "NextButton"};
        QCOMPARE(shownButtons(p), expected);
        // Unlike a page opened by a code, a page in the walk must not have CButton as its default.
        QVERIFY(!p->pushButton(QStringLiteral("CButton")).Default());
        if (!last)
            click(p, QStringLiteral("NextButton"));
    }
    // The forward loop clicks nothing on the last page, so it is still open here. BackButton on
    // walk[0] must lead to the starting page, which is checked after the loop.
    for (qsizetype i = walk.size() - 1; i >= 0; --i) {
        QCOMPARE(openPages(), QStringList{walk[i]});
        click(PageEngine::openPage(walk[i]), QStringLiteral("BackButton"));
    }
    QCOMPARE(openPages(), QStringList{before});
    // Close ends the walk.
    click(PageEngine::openPage(before), QStringLiteral("CButton"));
    QVERIFY(openPages().isEmpty());
}

QTEST_MAIN(TestExpressionPages)
#include "tst_expressionpages.moc"
