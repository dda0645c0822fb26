// The page of gains and losses that cancel: each Continue press of its two examples, the
// still and the moving pictures frame by frame, the answers, the explanation groups, and
// closing the page at every stage of a run.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "lessons/pageprobe.h"
#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "pageclicks.h"
#include "shownsprites.h"
#include "practice/tutorialpages.h"
#include "revision/tilecancelling.h"
#include "state/module1.h"
#include "support/fakeclock.h"
#include "support/scopedclock.h"

#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace tq;
using tq::testing::visibleControls;

namespace {

// The result is compared with shown() as a list, so order counts as much as position. Give the xs
// in the order in which the surface holds its tiles, and join rows with + in that same order. For
// example, row("ANegative", {120, 150}, 0) gives two entries, first the tile at 120, then the one
// at 150.
QList<Shown> row(const QString& picture, std::initializer_list<int> xs, int y) {
    QList<Shown> out;
    for (int x : xs)
        out << Shown{picture, x, y};
    return out;
}

} // namespace

// Frames are driven by hand here. A test moves m_clock on and pumps a surface, so a run of 45
// frames takes no real time and can be left between two frames. The slots share the clock and no
// page: init() and cleanup() run around every test function and data row, and each row opens its
// own page.
class TestRevision3 : public QObject {
    Q_OBJECT

private:
    // Declared before m_clockScope because members are destroyed in reverse order: the scope built
    // on this clock must go first.
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

    PageWindow* open() {
        PageWindow* p = PageEngine::page("Revision3");
        return p;
    }
    // The cast is unchecked. It holds for Revision3, whose behaviour is a TileCancelling; a page
    // with another behaviour would give undefined results here.
    static TileCancelling& behaviour(PageWindow* p) {
        return *static_cast<TileCancelling*>(StateProbe::behaviour(*p));
    }
    // Tells whether the click was taken instead of failing by itself, so a test can also assert
    // that a waiting button refuses it.
    static bool press(PageWindow* p, const QString& button) { return clickShown(p, button); }
    // The leading :: is needed, since this member hides the free function of the same name. The
    // result is the number of frames run: 1 for a still picture, 45 for a moving one.
    int runToEnd(SpriteSurface& s) { return ::runToEnd(m_clock, s); }

private slots:
    void initTestCase() {
        // Test mode comes first, so that whatever looks up its folder through QStandardPaths from
        // here on gets the test locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
        TutorialPages::install();
    }
    void init() {
        m_clock.setTicks(10);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
    }
    void cleanup() {
        WindowRegistry::discardAll();
        // No event loop runs between test functions, so objects waiting on deleteLater() would
        // live on into the next one. They are flushed here while the fake clock is still in force;
        // the clock scope goes last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clockScope.reset();
    }

    void aFreshPageShowsTwelveControls() {
        PageWindow* p = open();
        QVERIFY(p);
        // Of the 57 controls 12 show at first. The two Continue buttons are gone at the end of the
        // walk, which leaves 55.
        QCOMPARE(p->controls().size(), std::size_t(57));
        QCOMPARE(visibleControls(*p),
                 QSet<QString>({"StaticText1", "BackButton", "CButton", "NextButton",
                                "SpriteSurface1", "SpriteSurface2", "SpriteSurface3",
                                "SpriteSurface4", "StaticText17", "StaticText86", "StaticText3",
                                "PushButton1"}));
        QCOMPARE(p->pushButton("PushButton1").Caption(), QString("Continue"));
        QCOMPARE(p->control("StaticText86").Text(), QString("+4a \u2013 6a ="));
        QCOMPARE(p->control("StaticText113").Text(),
                 "+4a - 6a = -2a  is the same as  4a - 6a = -2a\r" + QString(43, ' ') +
                     "or  -6a + 4a = -2a.");
        for (int i = 1; i <= 4; ++i) {
            SpriteSurface& s = p->spriteSurface(QStringLiteral("SpriteSurface%1").arg(i));
            // Equal cache keys mean that the backdrop shares its data with white(). This is
            // stricter than looking alike: a separate white picture of the same size would fail.
            QCOMPARE(StateProbe::Backdrop(s).cacheKey(), white().cacheKey());
            // A frame falls due after 4 ticks, which is why leavingAtEveryStageOfARun() moves the
            // clock on by 4 for each pump.
            QCOMPARE(StateProbe::FrameSpeed(s), 4);
            QVERIFY(StateProbe::shownFrame(s).empty());
        }
    }

    // The whole walk: eight presses of Example 5, ten of Example 6, with both runs
    // stepped frame by frame.
    void bothExamplesPressByPress() {
        PageWindow* p = open();
        TileCancelling& b = behaviour(p);
        PushButton& c1 = p->pushButton("PushButton1");

        // 1: the still picture, one frame; the button waits for it.
        QVERIFY(press(p, "PushButton1"));
        QCOMPARE(StateProbe::stage(b), 1);
        QCOMPARE(c1.Caption(), QString("Wait"));
        QVERIFY(!press(p, "PushButton1"));
        QCOMPARE(runToEnd(p->spriteSurface("SpriteSurface1")), 1);
        QCOMPARE(c1.Caption(), QString("Continue"));
        QVERIFY(c1.Enabled());
        // +4a is drawn as four gain tiles and -6a below it as six loss tiles, 30 apart, so the
        // last loss tile stands at 5 x 30 = 150.
        QCOMPARE(shown(p->spriteSurface("SpriteSurface1")),
                 row("APositive", {0, 30, 60, 90}, 0) +
                     row("ANegative", {0, 30, 60, 90, 120, 150}, 26));
        for (const char* n : {"StaticText12", "StaticText31", "StaticText44", "Line1"})
            QVERIFY2(p->control(n).Visible(), n);

        // 2: the moving picture, 45 frames.
        QVERIFY(press(p, "PushButton1"));
        QCOMPARE(StateProbe::stage(b), 2);
        QCOMPARE(c1.Caption(), QString("Wait"));
        QVERIFY(!c1.Enabled());
        QVERIFY(!press(p, "PushButton1"));
        SpriteSurface& run5 = p->spriteSurface("SpriteSurface2");
        // The end of the run itself moves the stage from 2 to 4, fills in the answer line and
        // gives the button back. No press comes between this line and those checks.
        QCOMPARE(runToEnd(run5), 45);
        QCOMPARE(StateProbe::stage(b), 4);
        QCOMPARE(p->control("StaticText44").Text(), QString("\u20132a"));
        QVERIFY(p->control("Line2").Visible());
        QVERIFY(p->control("Line5").Visible());
        QCOMPARE(c1.Caption(), QString("Continue"));
        QVERIFY(c1.Enabled());
        // Four gains cancel the losses at 0, 30, 60 and 90. The losses at 120 and 150 remain,
        // which is the -2a of the answer.
        QCOMPARE(shown(run5), row("ANegative", {120, 150}, 0) + row("Banner", {5}, 30));
        // The still picture stays as it was, though its tiles were let go.
        QCOMPARE(shown(p->spriteSurface("SpriteSurface1")).size(), 10);

        // 3: the answer; 4 to 7: the explanation; 8: Example 6 comes.
        QVERIFY(press(p, "PushButton1"));
        QCOMPARE(p->control("StaticText3").Text(), QString("\u20132a"));
        const QList<QStringList> groups5 = {
            {"Rectangle1", "StaticText47", "StaticText48"},
            {"StaticText49", "StaticText50"},
            {"StaticText51", "StaticText52", "StaticText53", "StaticText54", "StaticText55",
             "StaticText56"},
            {"StaticText113"},
            {"StaticText57", "StaticText2", "StaticText4", "PushButton2"},
        };
        for (const QStringList& group : groups5) {
            // The snapshot is taken before the press, so the difference holds just the newly shown
            // controls. A control that vanishes would not appear in it, hence the separate check
            // on c1 after the loop.
            const QSet<QString> before = visibleControls(*p);
            QVERIFY(press(p, "PushButton1"));
            QCOMPARE(visibleControls(*p) - before, QSet<QString>(group.begin(), group.end()));
        }
        QVERIFY(!c1.Visible());
        // Back at 0, the stage lets Example 6 run through the same steps from the start with its
        // own button and surfaces.
        QCOMPARE(StateProbe::stage(b), 0);

        // Example 6.
        PushButton& c2 = p->pushButton("PushButton2");
        QVERIFY(press(p, "PushButton2"));
        QCOMPARE(runToEnd(p->spriteSurface("SpriteSurface3")), 1);
        // The signs are swapped round here: two losses on top, five gains below them and one b
        // tile at the end of the lower row, for -2a + 5a + b.
        QCOMPARE(shown(p->spriteSurface("SpriteSurface3")),
                 row("ANegative", {0, 30}, 0) + row("APositive", {0, 30, 60, 90, 120}, 26) +
                     row("BPositive", {150}, 29));
        for (const char* n : {"StaticText5", "StaticText7", "StaticText80", "Line3"})
            QVERIFY2(p->control(n).Visible(), n);

        QVERIFY(press(p, "PushButton2"));
        QCOMPARE(c2.Caption(), QString("Wait"));
        SpriteSurface& run6 = p->spriteSurface("SpriteSurface4");
        QCOMPARE(runToEnd(run6), 45);
        QCOMPARE(StateProbe::stage(b), 4);
        QCOMPARE(p->control("StaticText80").Text(), QString("+3a + b"));
        QVERIFY(p->control("Line4").Visible());
        QVERIFY(p->control("Rectangle2").Visible());
        QVERIFY(!p->control("StaticText103").Visible()); // the box shows, not its notes
        QCOMPARE(c2.Caption(), QString("Continue"));
        // The gains at 0 and 30 went with the two losses, leaving 5 - 2 = 3. What remains has
        // moved up by 26 into the top row: the a tiles from 26 to 0, the b tile from 29 to 3.
        QCOMPARE(shown(run6), row("APositive", {60, 90, 120}, 0) + row("BPositive", {150}, 3) +
                                  row("Banner2", {5}, 30));
        // Example 5's two loss tiles are still held where Example 6 left them.
        QVERIFY(StateProbe::lossTiles(b)[5].Shows(ANegative()));
        // The tiles are counted from 1: the sixth of a row spaced by 30 stands at (6 - 1) x 30 =
        // 150. Example 6 uses two losses, so tiles 5 and 6 keep their state from Example 5.
        QCOMPARE(StateProbe::lossTiles(b)[6].X(), 150);

        QVERIFY(press(p, "PushButton2"));
        QCOMPARE(p->control("StaticText4").Text(), QString("+ 3a + b"));
        const QList<QStringList> groups6 = {
            {"StaticText93", "StaticText94"},
            {"StaticText95", "StaticText96"},
            {"StaticText97", "StaticText98", "StaticText99", "StaticText100", "StaticText101",
             "StaticText102"},
            {"StaticText114", "StaticText108"},
            {"StaticText103"},
            {"StaticText104", "StaticText106"},
            {"StaticText105", "StaticText107"},
        };
        for (const QStringList& group : groups6) {
            const QSet<QString> before = visibleControls(*p);
            QVERIFY(press(p, "PushButton2"));
            QCOMPARE(visibleControls(*p) - before, QSet<QString>(group.begin(), group.end()));
        }
        // The total checked below adds up as follows. Example 5 takes the 12 opening controls to
        // 12 + 4 + 2 + 16 = 34, or 33 without its button; Example 6 makes that 33 + 4 + 2 + 17 =
        // 56, or 55 without its own.
        QVERIFY(!c2.Visible());
        QCOMPARE(StateProbe::stage(b), 4);
        // Everything shows but the two Continue buttons.
        QCOMPARE(visibleControls(*p).size(), 55);
    }

    // Leaving the page at any frame of either run, by any of its three buttons: no frame
    // after the close, nothing left running, and the page comes back fresh.
    void leavingAtEveryStageOfARun_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Close") << "CButton";
        QTest::newRow("Back") << "BackButton";
        QTest::newRow("Next") << "NextButton";
    }
    void leavingAtEveryStageOfARun() {
        QFETCH(QString, button);
        for (int example : {5, 6}) {
            // A run has 45 frames, so the upper bound of 46 also covers leaving after it has
            // ended. Close is tried at each frame count, Back and Next at every fifth to keep the
            // number of pages built down.
            for (int frames = 0; frames <= 46; frames += (button == "CButton" ? 1 : 5)) {
                QPointer<PageWindow> p = open();
                if (example == 6) {
                    // The eight presses that finish Example 5. The first two start a run, and the
                    // next press is refused until that run has ended, so both surfaces are run out
                    // after each press.
                    for (int i = 0; i < 8; ++i) {
                        press(p, "PushButton1");
                        runToEnd(p->spriteSurface("SpriteSurface1"));
                        runToEnd(p->spriteSurface("SpriteSurface2"));
                    }
                }
                const QString cont = example == 5 ? "PushButton1" : "PushButton2";
                QVERIFY(press(p, cont));
                runToEnd(p->spriteSurface(example == 5 ? "SpriteSurface1" : "SpriteSurface3"));
                QVERIFY(press(p, cont));
                // Guarded pointers turn null when their objects are deleted, which is how the
                // checks further down can tell that the page and its surface are really gone.
                QPointer<SpriteSurface> run =
                    &p->spriteSurface(example == 5 ? "SpriteSurface2" : "SpriteSurface4");
                for (int i = 0; i < frames && StateProbe::isRunning(*run); ++i) {
                    m_clock.setTicks(m_clock.ticks() + 4);
                    QVERIFY(run->pump());
                }
                // Noted before the button is pressed. The clock is then moved a full frame on, so
                // a run that was still alive would have a frame due and would raise this count.
                const int framesRun = StateProbe::framesRun(*run);
                QVERIFY(press(p, button));
                QVERIFY(!StateProbe::isRunning(*run));
                m_clock.setTicks(m_clock.ticks() + 4);
                QVERIFY(!run->pump());
                QCOMPARE(StateProbe::framesRun(*run), framesRun);
                WindowRegistry::discardAll(); // the neighbour that Back or Next opened
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(!p);
                QVERIFY(!run);
                PageWindow* fresh = open();
                QCOMPARE(StateProbe::stage(behaviour(fresh)), 0);
                QCOMPARE(visibleControls(*fresh).size(), 12);
                // The fresh page has to go too, or the next round would begin with a page left
                // open.
                WindowRegistry::discardAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    void navigation_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Back") << "BackButton" << "Revision2";
        QTest::newRow("Next") << "NextButton" << "Revision4";
        QTest::newRow("Close") << "CButton" << "";
    }
    void navigation() {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QPointer<PageWindow> p = open();
        QVERIFY(press(p, button));
        QVERIFY(p->isClosed());
        // openPage() is asked for pages already open and gives null for the closed one, whereas
        // page() is what open() uses to get one.
        QVERIFY(!PageEngine::openPage("Revision3"));
        // The neighbour is looked for just when the engine knows a page of that name, so this test
        // does not depend on which other pages are installed.
        if (!opens.isEmpty() && PageEngine::exists(opens))
            QVERIFY(PageEngine::openPage(opens));
    }
};

QTEST_MAIN(TestRevision3)
#include "tst_revision3.moc"
