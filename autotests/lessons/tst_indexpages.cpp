// The indices lesson chain: every code the index generators set for positive indices
// opens its page alone; the tutorial walks from the last revision page through the
// twelve pages and back, and the last page leads on into the negative-indices pages only
// when the topic has negative indices.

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

QStringList shownButtons(PageWindow* p) {
    QStringList shown;
    for (const char* b : {"BButton", "CButton", "NButton"})
        if (p->pushButton(QLatin1String(b)).isShownInWindow())
            shown << QLatin1String(b);
    return shown;
}

QStringList lessonPages() {
    QStringList pages;
    for (int code = 201; code <= 212; ++code)
        pages << QStringLiteral("HelpWindow%1").arg(code);
    return pages;
}

} // namespace

class TestIndexPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::preparePages(); }
    void init() { module1() = Module1(); }
    void cleanup() { WindowRegistry::discardAll(); }

    void everyCodeOpensItsPageAlone_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("topic");
        for (int code = 201; code <= 212; ++code)
            for (int topic : {2, 3})
                QTest::newRow(qPrintable(QStringLiteral("code %1, %2").arg(code).arg(
                    topic == 2 ? "positive indices" : "negative indices")))
                    << code << topic;
    }
    void everyCodeOpensItsPageAlone() {
        QFETCH(int, code);
        QFETCH(int, topic);
        const QString page = QStringLiteral("HelpWindow%1").arg(code);
        module1().N = 4;
        module1().w = code;
        module1().NveIndices = topic == 3 ? 1 : 0;
        QCOMPARE(HelpPageDispatch::pageName(code, topic), page);
        QCOMPARE(HelpPageDispatch::open(code, topic), page);
        QCOMPARE(openPages(), QStringList{page});
        PageWindow* p = PageEngine::openPage(page);
        QVERIFY(p && p->Visible());
        QCOMPARE(StateProbe::data(*p).code, code);
        QCOMPARE(p->surface()->width(), 450);
        QCOMPARE(p->surface()->height(), 425);
        QCOMPARE(shownButtons(p), QStringList{"CButton"});
        QVERIFY(p->pushButton(QStringLiteral("CButton")).Default());
        QVERIFY(p->pressDefaultButton());
        QVERIFY(openPages().isEmpty());
    }

    // Teach Me opens the first revision page; its Next and the next two lead into the
    // chain.  From the last revision page Next walks every lesson page, Back walks them
    // back to it.
    void tutorialWalksTheChainBothWays_data() {
        QTest::addColumn<int>("nveIndices");
        QTest::newRow("Indices (Positive Only): the chain ends at the last page") << 0;
        QTest::newRow("Indices (with Negative): the last page leads on") << 1;
    }
    void tutorialWalksTheChainBothWays() {
        QFETCH(int, nveIndices);
        module1().NveIndices = nveIndices;
        const int topic = nveIndices == 1 ? 3 : 2;
        QCOMPARE(HelpPageDispatch::open(0, topic), QString("Revision21"));
        click(PageEngine::openPage("Revision21"), "NextButton");
        click(PageEngine::openPage("Revision22"), "NextButton");
        click(PageEngine::openPage("Revision23"), "NextButton");
        const QStringList walk = lessonPages();
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QCOMPARE(openPages(), QStringList{walk[i]});
            PageWindow* p = PageEngine::openPage(walk[i]);
            const bool last = i == walk.size() - 1;
            const QStringList expected = last && nveIndices == 0 ? QStringList{"BButton", "CButton"}
                                                                 : QStringList{"BButton", "CButton", "NButton"};
            QCOMPARE(shownButtons(p), expected);
            QVERIFY(!p->pushButton(QStringLiteral("CButton")).Default());
            if (!last)
                click(p, QStringLiteral("NButton"));
        }
        PageWindow* last = PageEngine::openPage(walk.last());
        // The negative-indices chain begins at its first page, whichever helper's file
        // holds it; where it is there, Next opens it and its Back comes back here.
        QCOMPARE(StateProbe::data(*last).next.resolve([](const QString& c) { return PageEngine::condition(c); }),
                 nveIndices == 1 ? QString("HelpWindow300") : QString());
        if (nveIndices == 1 && PageEngine::exists(QStringLiteral("HelpWindow300"))) {
            click(last, QStringLiteral("NButton"));
            QCOMPARE(openPages(), QStringList{"HelpWindow300"});
            PageWindow* first = PageEngine::openPage(QStringLiteral("HelpWindow300"));
            const QString back = StateProbe::data(*first).roles.value(QStringLiteral("back"));
            click(first, back);
            QCOMPARE(openPages(), QStringList{walk.last()});
        }
        for (qsizetype i = walk.size() - 1; i >= 0; --i) {
            QCOMPARE(openPages(), QStringList{walk[i]});
            click(PageEngine::openPage(walk[i]), QStringLiteral("BButton"));
        }
        QCOMPARE(openPages(), QStringList{"Revision23"});
        click(PageEngine::openPage("Revision23"), "CButton");
        QVERIFY(openPages().isEmpty());
    }

    // Every page of the chain is placed alike but one, which the window system places by
    // its own rule.
    void eachPageHasItsPlacement_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("placement");
        for (const QString& page : lessonPages())
            QTest::newRow(qPrintable(page)) << page << (page == QLatin1String("HelpWindow211") ? 0 : 3);
    }
    void eachPageHasItsPlacement() {
        QFETCH(QString, page);
        QFETCH(int, placement);
        const std::shared_ptr<const PageData> data = PageEngine::data(page);
        QVERIFY(data);
        QCOMPARE(data->window.Placement, placement);
    }

    // The last page reads the topic when it is built: Next shows only with negative
    // indices, and only in the tutorial.
    void theLastPagesNextFollowsTheTopic_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("nveIndices");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("tutorial, positive indices") << 0 << 0 << QStringList{"BButton", "CButton"};
        QTest::newRow("tutorial, negative indices") << 0 << 1 << QStringList{"BButton", "CButton", "NButton"};
        QTest::newRow("help, positive indices") << 5 << 0 << QStringList{"CButton"};
        QTest::newRow("help, negative indices") << 5 << 1 << QStringList{"CButton"};
    }
    void theLastPagesNextFollowsTheTopic() {
        QFETCH(int, n);
        QFETCH(int, nveIndices);
        QFETCH(QStringList, shown);
        module1().N = n;
        module1().NveIndices = nveIndices;
        PageWindow* p = PageEngine::page(QStringLiteral("HelpWindow212"));
        QVERIFY(p);
        QCOMPARE(shownButtons(p), shown);
        QCOMPARE(p->pushButton(QStringLiteral("NButton")).Caption(), QString("Next"));
    }
};

QTEST_MAIN(TestIndexPages)
#include "tst_indexpages.moc"
