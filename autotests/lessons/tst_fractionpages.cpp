// The fractions chain: Teach Me walks from the first revision page to the last lesson page
// and back, each revision page's Continue reveals its working step by step (changing its
// notes where it should) and is gone after the last step, and Help Me opens every
// fractions lesson page alone by its code.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "lessons/pageprobe.h"
#include "lessons/pagewindow.h"
#include "platform/controls.h"
#include "platform/statictext.h"
#include "platform/windowregistry.h"
#include "practice/helppagedispatch.h"
#include "state/module1.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace tq;
using tq::testing::visibleControls;
using tq::testing::openPages;

namespace {

// Walk order matters: each page's next button must open the entry after it and its back button the
// entry before. The last name really begins with a small h, and pages are compared by exact,
// case-sensitive name.
const QStringList kChain{"Revision11",    "Revision12",    "Revision13",    "Revision14",
                         "HelpWindow101", "HelpWindow102", "HelpWindow103", "HelpWindow104",
                         "HelpWindow105", "HelpWindow106", "HelpWindow107", "HelpWindow108",
                         "HelpWindow109", "HelpWindow110", "HelpWindow111", "helpWindow112"};

bool isRevision(const QString& page) { return page.startsWith(QLatin1String("Revision")); }
// The two kinds of page name their frame buttons differently, so the button to press depends on
// the page being left, not on the one it leads to: Revision14 goes on by NextButton, and
// HelpWindow101 goes back to it by BButton.
QString nextOf(const QString& page) { return isRevision(page) ? "NextButton" : "NButton"; }
QString backOf(const QString& page) { return isRevision(page) ? "BackButton" : "BButton"; }

// A failed QVERIFY returns from this helper only. The test is marked as failed, but the caller
// runs on with its next line, so later failures in the same row may just follow from this one.
void click(PageWindow* page, const QString& button) {
    QVERIFY(page);
    PushButton& b = page->pushButton(button);
    QVERIFY2(b.isShownInWindow() && b.Enabled(),
             qPrintable(page->pageName() + QStringLiteral(": ") + button + QStringLiteral(" is not shown")));
    QTest::mouseClick(buttonOf(b), Qt::LeftButton);
}

// Both families of names are looked for on every page, so a revision page that showed an NButton
// would turn up as an extra entry. The result follows the order of this name list, not the page's
// order of controls.
QStringList shownFrameButtons(PageWindow* p) {
    QStringList shown;
    for (const char* b : {"BackButton", "BButton", "CButton", "NextButton", "NButton"})
        for (Control* c : p->controls())
            if (c->Name() == QLatin1String(b) && static_cast<PushButton*>(c)->isShownInWindow())
                shown << QLatin1String(b);
    return shown;
}

// Splitting an empty string yields one empty name, so group("") is a set holding "" and not an
// empty set. Callers with nothing to list must test for that themselves.
QSet<QString> group(const QString& joined) {
    QSet<QString> names;
    for (const QString& n : joined.split(QLatin1Char('+')))
        names.insert(n);
    return names;
}

// "StaticText13-StaticText27" spelt out.
QString range(const char* stem, int first, int last) {
    QStringList names;
    // Both ends are included: stem "StaticText" with 40 and 42 gives
    // "StaticText40+StaticText41+StaticText42". There is no leading or trailing "+", so rows that
    // add more names supply their own.
    for (int k = first; k <= last; ++k)
        names << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(k);
    return names.join(QLatin1Char('+'));
}

} // namespace

class TestFractionPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::preparePages(); }
    // QtTest runs init and cleanup around each data row, so every row starts from a default
    // Module1. A row that fails returns early with its page still open, which is why windows are
    // discarded in cleanup and not at the end of a test.
    void init() { module1() = Module1(); }
    void cleanup() { WindowRegistry::discardAll(); }

    void continueRevealsStepByStep_data();
    void continueRevealsStepByStep();
    void notesFollowTheWorking_data();
    void notesFollowTheWorking();
    void teachMeWalksTheChainBothWays();
    void helpMeOpensEachLessonPageAlone_data();
    void helpMeOpensEachLessonPageAlone();
};

// groups and hidden run in parallel: entry i of each belongs to click i + 1. They must be equally
// long, since the test indexes hidden by the positions of groups.
void TestFractionPages::continueRevealsStepByStep_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("groups"); // each click's newly shown controls, "+"-joined
    QTest::addColumn<QStringList>("hidden"); // each click's newly hidden content controls
    // QStringList(9) is nine empty strings, one for each click, meaning that no click hides any
    // content.
    QTest::newRow("Revision11: nine clicks")
        << "Revision11"
        << QStringList{"StaticText5", "Rectangle1+Rectangle2+StaticText45",
                       "StaticText6+StaticText7+StaticText8+StaticText9+Line1+Line2+Line3", "StaticText10",
                       "StaticText39", "StaticText11+StaticText12+" + range("StaticText", 40, 44),
                       range("StaticText", 13, 27) + "+StaticText34",
                       range("StaticText", 28, 33) + "+StaticText46", range("StaticText", 35, 38)}
        << QStringList(9);
    // StaticText21, 22 and 29 appear on the fifth click and go on the sixth, as 13, 14 and 15
    // appear. StaticText23, shown with them, stays.
    QTest::newRow("Revision12: ten clicks, the sixth moving a fraction")
        << "Revision12"
        << QStringList{"StaticText5+StaticText6+StaticText8+StaticText30", "StaticText7+StaticText9+StaticText45",
                       "StaticText39", "StaticText11+StaticText12+" + range("StaticText", 40, 44),
                       "StaticText10+StaticText16+StaticText21+StaticText22+StaticText23+StaticText29",
                       "StaticText13+StaticText14+StaticText15", range("StaticText", 24, 27),
                       "StaticText28+StaticText32+StaticText33+StaticText34",
                       "StaticText20+StaticText35+StaticText36+StaticText37",
                       "StaticText17+StaticText18+StaticText19+StaticText38"}
        << QStringList{"", "", "", "", "", "StaticText21+StaticText22+StaticText29", "", "", "", ""};
    // Only names are compared here, so StaticText46 is listed once, at click 2, although its
    // wording changes at clicks 3 and 4. Such changes are covered by notesFollowTheWorking.
    QTest::newRow("Revision13: eleven clicks")
        << "Revision13"
        << QStringList{range("StaticText", 4, 8), "Line1+Line2+StaticText24+StaticText25+StaticText46",
                       "Line3+Line4+StaticText26+StaticText27", "StaticText18+StaticText22+StaticText23",
                       "StaticText28+StaticText32+StaticText33+StaticText38",
                       "StaticText9+StaticText10+StaticText34+StaticText35+StaticText36+StaticText37+StaticText39",
                       "StaticText48+" + range("StaticText", 51, 55) + "+StaticText16", "Line5+Line6",
                       "Line7+Line8+StaticText19+StaticText20", "StaticText13+StaticText14+StaticText15+StaticText17",
                       "StaticText21+StaticText29+StaticText30+StaticText31"}
        << QStringList(11);
    QTest::newRow("Revision14: nine clicks")
        << "Revision14"
        << QStringList{range("StaticText", 4, 9) + "+StaticText46", "Line1+Line2+StaticText50",
                       "StaticText10+StaticText13+StaticText14+StaticText38", range("StaticText", 15, 21),
                       range("StaticText", 22, 28), range("StaticText", 29, 35), "StaticText51+Line3+Line4",
                       "StaticText36+StaticText37+StaticText39",
                       "StaticText45+StaticText47+StaticText48+StaticText49"}
        << QStringList(9);
}

void TestFractionPages::continueRevealsStepByStep() {
    QFETCH(QString, page);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, hidden);
    QVERIFY(PageEngine::open(page));
    PageWindow* p = PageEngine::openPage(page);
    QVERIFY(p);
    // Kept for two uses: no control of a later step may be in it, and the reopened page must match
    // it exactly.
    const QSet<QString> opening = visibleControls(*p);
    // Only the frame, the heading, the question and Continue show at first.
    QVERIFY(opening.contains(QStringLiteral("PushButton2")));
    for (const QString& g : groups)
        for (const QString& n : group(g))
            QVERIFY2(!opening.contains(n), qPrintable(n + QStringLiteral(" shows before its click")));
    for (int i = 0; i < groups.size(); ++i) {
        // Taken afresh before each click, so the differences below belong to that click alone.
        const QSet<QString> before = visibleControls(*p);
        click(p, QStringLiteral("PushButton2"));
        QSet<QString> now = visibleControls(*p);
        QSet<QString> gone = before - now;
        // Continue's own disappearance is not listed in the hidden column, so it is taken out here
        // and checked separately below.
        gone.remove(QStringLiteral("PushButton2"));
        // Comparing whole sets catches a control that fails to appear as well as one that appears
        // too early.
        QCOMPARE(now - before, group(groups[i]));
        QCOMPARE(gone, hidden[i].isEmpty() ? QSet<QString>() : group(hidden[i]));
        // With nine groups this expects Continue to be visible after clicks 1 to 8 and gone after
        // click 9.
        QCOMPARE(p->pushButton(QStringLiteral("PushButton2")).Visible(), i + 1 < groups.size());
    }
    // The frame's buttons stay and still lead on.
    QVERIFY(p->pushButton(QStringLiteral("NextButton")).isShownInWindow());
    QVERIFY(p->pushButton(QStringLiteral("CButton")).isShownInWindow());
    // Closed and opened again, the page starts from its opening state.
    click(p, QStringLiteral("CButton"));
    QVERIFY(openPages().isEmpty());
    QVERIFY(PageEngine::open(page));
    // The window is looked up again after reopening, since p belongs to the page that was closed.
    PageWindow* again = PageEngine::openPage(page);
    QVERIFY(again);
    QCOMPARE(visibleControls(*again), opening);
}

// The length of texts sets how many clicks are made, so a row may stop before the page's last
// step.
void TestFractionPages::notesFollowTheWorking_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("texts"); // after each click: colour and text, "" where not shown
    // The trailing space matches the one the test puts between colour and text. QColor::name()
    // gives lower-case hex, so the digits here must be lower case too.
    const QString blue = QStringLiteral("#0000ff "), red = QStringLiteral("#ff0000 ");
    QTest::newRow("Revision13, Example 1")
        << "Revision13" << "StaticText46"
        << QStringList{"", blue + "[Cancel by 5.]", red + "[Cancel by 4b.]",
                       blue + "[Multiply numerators and denominators separately.]"};
    // The last text is repeated because the eleventh click must leave the note as the tenth made
    // it.
    QTest::newRow("Revision13, Example 2")
        << "Revision13" << "StaticText16"
        << QStringList{"", "", "", "", "", "", blue + "[Convert to multiplication.]", blue + "[Cancel by b.]",
                       red + "[Cancel by 9c.]", blue + "[Cancel by b, then cancel by 9c.]",
                       blue + "[Cancel by b, then cancel by 9c.]"};
    QTest::newRow("Revision14, Example 1")
        << "Revision14" << "StaticText46"
        << QStringList{blue + "[Factorise 10a + 15.]", red + "[Cancel by (2a + 3).]",
                       blue + "[Factorise and cancel by (2a + 3).]"};
    // The dash in these texts is an en dash, and a plain hyphen would not compare equal.
    QTest::newRow("Revision14, Example 2")
        << "Revision14" << "StaticText35"
        << QStringList{"", "", "", "", "", blue + QString::fromUtf8("[Factorise 20a – 25.]"),
                       red + QString::fromUtf8("[Cancel by (4a – 5).]"),
                       blue + QString::fromUtf8("[Factorise and cancel by (4a – 5).]"),
                       blue + QString::fromUtf8("[Factorise and cancel by (4a – 5).]")};
}

void TestFractionPages::notesFollowTheWorking() {
    QFETCH(QString, page);
    QFETCH(QString, note);
    QFETCH(QStringList, texts);
    PageWindow* p = PageEngine::page(page);
    QVERIFY(p);
    StaticText& n = p->staticText(note);
    for (const QString& expected : texts) {
        click(p, QStringLiteral("PushButton2"));
        // A hidden note reads as empty whatever text it holds, while a shown one always carries
        // its colour, so the two cannot be confused.
        const QString seen = n.Visible() ? n.TextColor().name() + QLatin1Char(' ') + n.Text() : QString();
        QCOMPARE(seen, expected);
    }
}

void TestFractionPages::teachMeWalksTheChainBothWays() {
    module1().N = 0;
    module1().w = 0;
    // Teach Me on "Algebraic Fractions" (topic 1) before the first sum.
    QCOMPARE(HelpPageDispatch::open(0, 1), QStringLiteral("Revision11"));
    for (qsizetype i = 0; i < kChain.size(); ++i) {
        // Exactly one page may be open at each stop, so moving on must also close the page just
        // left.
        QCOMPARE(openPages(), QStringList{kChain[i]});
        PageWindow* p = PageEngine::openPage(kChain[i]);
        QStringList expected;
        if (i > 0)
            expected << backOf(kChain[i]);
        expected << QStringLiteral("CButton");
        if (i + 1 < kChain.size())
            expected << nextOf(kChain[i]);
        // Both lists are sorted because only the choice of buttons matters. Revision11 expects
        // CButton and NextButton, Revision12 adds BackButton, and the last page expects BButton
        // and CButton.
        std::sort(expected.begin(), expected.end());
        QStringList shown = shownFrameButtons(p);
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, expected);
        // On the walk CButton must not be the default button, unlike on a lesson page opened alone
        // by Help Me.
        QVERIFY(!p->pushButton(QStringLiteral("CButton")).Default());
        if (i + 1 < kChain.size())
            click(p, nextOf(kChain[i]));
    }
    // Stops before index 0, as the first page has no back button. The signed index comes from the
    // signed size().
    for (qsizetype i = kChain.size() - 1; i > 0; --i) {
        QCOMPARE(openPages(), QStringList{kChain[i]});
        click(PageEngine::openPage(kChain[i]), backOf(kChain[i]));
    }
    QCOMPARE(openPages(), QStringList{QStringLiteral("Revision11")});
    click(PageEngine::openPage(QStringLiteral("Revision11")), QStringLiteral("CButton"));
    QVERIFY(openPages().isEmpty());
    // Walking through the pages must not count as progress in the module's N.
    QCOMPARE(module1().N, 0);
}

void TestFractionPages::helpMeOpensEachLessonPageAlone_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("page");
    // The codes the fraction generators set: 101 to 112, one page each.
    for (int code = 101; code <= 112; ++code)
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(code)))
            << code << (code == 112 ? QStringLiteral("helpWindow112") : QStringLiteral("HelpWindow%1").arg(code));
}

void TestFractionPages::helpMeOpensEachLessonPageAlone() {
    QFETCH(int, code);
    QFETCH(QString, page);
    // N is set to a value other than its code and other than 0, so the checks at the end would
    // notice either field being reset or overwritten.
    module1().N = 4;
    module1().w = code;
    QCOMPARE(HelpPageDispatch::open(code, 1), page);
    QCOMPARE(openPages(), QStringList{page});
    PageWindow* p = PageEngine::openPage(page);
    QCOMPARE(StateProbe::data(*p).code, code);
    QCOMPARE(shownFrameButtons(p), QStringList{QStringLiteral("CButton")});
    QVERIFY(p->pushButton(QStringLiteral("CButton")).Default());
    // Closes the page through its default button instead of a mouse click, which works only if
    // CButton really is the default.
    QVERIFY(p->pressDefaultButton());
    QVERIFY(openPages().isEmpty());
    QCOMPARE(module1().w, code);
    QCOMPARE(module1().N, 4);
}

QTEST_MAIN(TestFractionPages)
#include "tst_fractionpages.moc"
