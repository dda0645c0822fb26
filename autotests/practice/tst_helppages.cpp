// The practice window's help button opening real pages: Teach Me the topic's first
// revision page, Help Me the lesson page of the current sum's code, alone; the
// easy-sums box read by the lesson pages' links; a new session starting from the
// revision chain again.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "practice/practicesession.h"
#include "practice/tutorialpages.h"
#include "window1support.h"
#include "support/scopedrandomsource.h"

using namespace tq;
using tq::testing::openPages;

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }

    void teachMeOpensTheFirstRevisionPage_data();
    void teachMeOpensTheFirstRevisionPage();
    void helpMeOpensTheLessonPageAlone_data();
    void helpMeOpensTheLessonPageAlone();
    void theEasySumsBoxSteersTheWalk();
    void aNewSessionStartsFromTheRevisionChain();
    void teachMeLeadsIntoTheTilePages();

private:
    Window1Fixture fx;
};

void TestHelpPages::teachMeOpensTheFirstRevisionPage_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("continueButton");
    QTest::newRow("expressions") << 0 << QStringList{"Revision"} << "PushButton2";
    QTest::newRow("fractions") << 1 << QStringList{"Revision11"} << "PushButton2";
    QTest::newRow("indices") << 2 << QStringList{"Revision21"} << "PushButton1";
    QTest::newRow("indices with negative") << 3 << QStringList{"Revision21"} << "PushButton1";
}

void TestHelpPages::teachMeOpensTheFirstRevisionPage() {
    QFETCH(int, topic);
    QFETCH(QStringList, opened);
    QFETCH(QString, continueButton);
    Window1* w = fx.open();
    w->popupMenu("PopupMenu1").SetListIndex(topic);
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    QCOMPARE(openPages(), opened);
    if (!opened.isEmpty()) {
        PageWindow* p = PageEngine::openPage(opened.first());
        QVERIFY(p->Visible());
        QVERIFY(p->pushButton("NextButton").isShownInWindow());
        QVERIFY(p->pushButton(continueButton).isShownInWindow());
    }
    QCOMPARE(module1().Helpmarks, 0);
}

void TestHelpPages::helpMeOpensTheLessonPageAlone_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    QTest::newRow("1") << 1 << "HelpWindow1";
    QTest::newRow("2") << 2 << "HelpWindow2";
    QTest::newRow("21") << 21 << "HelpWindow1A";
    QTest::newRow("22") << 22 << "HelpWindow1B";
    QTest::newRow("23") << 23 << "HelpWindow1C";
    QTest::newRow("25") << 25 << "HelpWindow2a";
}

void TestHelpPages::helpMeOpensTheLessonPageAlone() {
    QFETCH(int, code);
    QFETCH(QString, page);
    SeededRandomSource source(5);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    module1().w = code;
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    QCOMPARE(openPages(), QStringList{page});
    PageWindow* p = PageEngine::openPage(page);
    QCOMPARE(StateProbe::data(*p).code, code);
    QVERIFY(p->pushButton("CButton").Default());
    QVERIFY(!p->pushButton("BackButton").Visible());
    QVERIFY(!p->pushButton("NextButton").Visible());
    QCOMPARE(module1().HelpUse, true);
    QTest::mouseClick(buttonOf(p->pushButton("CButton")), Qt::LeftButton);
    QVERIFY(openPages().isEmpty());
    QCOMPARE(module1().w, code);
}

void TestHelpPages::theEasySumsBoxSteersTheWalk() {
    TutorialPages::install();
    Window1* w = fx.open();
    for (bool easy : {true, false}) {
        w->checkBox("EasyCkBox").SetValue(easy);
        QVERIFY(PageEngine::open(QStringLiteral("HelpWindow1C")));
        PageWindow* p = PageEngine::openPage(QStringLiteral("HelpWindow1C"));
        QTest::mouseClick(buttonOf(p->pushButton("NextButton")), Qt::LeftButton);
        // Easy sums go straight on to multiplying terms.
        QCOMPARE(openPages(), QStringList{easy ? QStringLiteral("HelpWindow3") : QStringLiteral("HelpWindow2")});
        QCOMPARE(w->checkBox("EasyCkBox").Value(), easy); // read, never changed
        WindowRegistry::discardAll();
        w = fx.open();
    }
}

void TestHelpPages::aNewSessionStartsFromTheRevisionChain() {
    SeededRandomSource source(9);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    QVERIFY(module1().w != 0);
    // The session ends and a new one begins: no lesson code of the old session remains,
    // so Teach Me opens the revision chain afresh.
    PracticeSession::startClean(module1());
    QCOMPARE(module1().w, 0);
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    QCOMPARE(openPages(), QStringList{QStringLiteral("Revision")});
    PageWindow* p = PageEngine::openPage(QStringLiteral("Revision"));
    QVERIFY(!p->control("Rectangle1").Visible());
}

// Teach Me on the expressions topic enters the chain at its first page; Next walks on into
// the two pages of tiles and Back walks home again, one page open at a time.
void TestHelpPages::teachMeLeadsIntoTheTilePages() {
    Window1* w = fx.open();
    w->popupMenu("PopupMenu1").SetListIndex(0);
    QTest::mouseClick(buttonOf(w->pushButton("HelpButton")), Qt::LeftButton);
    const auto click = [](const QString& page, const char* button) {
        QTest::mouseClick(buttonOf(PageEngine::openPage(page)->pushButton(button)), Qt::LeftButton);
    };
    const QStringList forwards = {"Revision", "Revision2", "Revision3"};
    for (const QString& page : forwards) {
        QCOMPARE(openPages(), QStringList{page});
        if (page != forwards.last())
            click(page, "NextButton");
    }
    for (qsizetype i = forwards.size() - 1; i > 0; --i) {
        click(forwards[i], "BackButton");
        QCOMPARE(openPages(), QStringList{forwards[i - 1]});
    }
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
