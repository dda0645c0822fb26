// The page of gains and losses that add up: its four examples press by press, the join
// and count runs frame by frame, the answers, the explanation groups, the greying of the
// terms still to join, leaving the page at every frame of every run, a missing picture,
// and the chain it stands in.

#include "generators/expressionreader.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "lessons/pageengine.h"
#include "lessons/pageprobe.h"
#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/alertsink.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/folderitem.h"
#include "support/recordingalertsink.h"
#include "platform/resourcesfolder.h"
#include "platform/windowregistry.h"
#include "revision/tilecounting.h"
#include "pageclicks.h"
#include "shownsprites.h"
#include "support/fakeclock.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedresourcesfolder.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;
using tq::testing::ExpressionReader;
using tq::testing::openPages;
using tq::testing::Polynomial;

namespace {

// Hovering an unpressed Continue gives this colour to the terms still to join. The tests expect it
// to last until that term's label closes, when the text turns black.
const QColor Grey(190, 190, 190);

// Builds the expected entries for tiles that share a picture and a height, one entry per x. The
// pieces are joined with + and compared as lists, so both the order inside a row and the order of
// the rows count.
QList<Shown> row(const QString& picture, std::initializer_list<int> xs, int y) {
    QList<Shown> out;
    for (int x : xs)
        out << Shown{picture, x, y};
    return out;
}

// One frame of a count run as the example's table gives it: the dog after the frame, the
// running total, the tile counted in it (now in its counted picture) and the stage.
struct CountFrame {
    // In the tables the dog stands 6 to 9 pixels right of the tile it counts: the tile at x 30 in
    // Example 1 gives 38.
    int dogX;
    const char* total;
    // Index into the tile array handed to countRun. Rows need not use neighbouring indexes:
    // Example 3 goes from tile 3 straight to tile 6, past the b tiles at 4 and 5.
    int tile;
    // In a first count the stage turns from 2 to 3 in the very frame that counts the last tile.
    // The second counts of Examples 3 and 4 stay at 5 throughout.
    int stage;
};

// What each example needs to be walked: its button, surface, tile array and presses.
struct ExampleWalk {
    const char* button;
    const char* surface;
    // Presses from the fresh question until the button disappears. Example 1 takes 7: one for the
    // join, one for the count, one for the answer and four for the groups. Examples 3 and 4 need
    // one more for their second count.
    int presses;
};

// Indexed by example number less one. The examples have to be walked in this order, because the
// Continue button of the next one appears with the last group of the one before.
const ExampleWalk walks[] = {
    {"PushButton1", "SpriteSurface1", 7},
    {"PushButton2", "SpriteSurface2", 9},
    {"PushButton3", "SpriteSurface3", 8},
    {"PushButton4", "SpriteSurface4", 7},
};

} // namespace

// Each test opens its own page and drives it by presses and by a clock that moves only when a test
// moves it, so a run can be stopped and examined after any single frame. The private helpers hold
// the checks that the examples share; the slots supply the tables and texts.
class TestRevision2 : public QObject {
    Q_OBJECT

private:
    // Declared before the scope that is built on it, so that on destruction the scope goes first
    // and never outlives its clock.
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

    static PageWindow* open() { return PageEngine::page("Revision2"); }
    // The cast is unchecked, so this may be called only with a Revision2 page. The chain test,
    // which also opens other pages, calls it only after making sure that Revision2 is the one
    // opened.
    static TileCounting& behaviour(PageWindow* p) {
        return *static_cast<TileCounting*>(StateProbe::behaviour(*p));
    }
    // The result tells whether the click was taken. checkWaiting depends on a false result for a
    // disabled button.
    static bool press(PageWindow* p, const QString& button) {
        return clickShown(p, button);
    }
    // Delivers the enter event straight to the widget and synchronously, so the greying can be
    // checked on the next line without moving a real pointer or running the event loop.
    static void hover(PageWindow* p, const QString& button) {
        QPushButton* b = buttonOf(p->pushButton(button));
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(b, &enter);
    }
    // One frame, when the surface's clock says it is due.
    bool step(SpriteSurface& s) {
        // The speed is read again for each frame because it changes between runs: 4 ticks for a
        // join, 40, 30 or 50 for the counts checked here. Moving the clock by exactly one interval
        // makes one frame due. The result is false once the run has stopped.
        m_clock.setTicks(m_clock.ticks() + StateProbe::FrameSpeed(s));
        return s.pump();
    }
    // The :: is required: without it the name would find this member, which hides the free
    // function of the same name. The result is the number of frames that ran, such as 30 for
    // Example 1's join.
    int runToEnd(SpriteSurface& s) { return ::runToEnd(m_clock, s); }
    // Presses an example's Continue through to its end, runs and all.
    void walkExample(PageWindow* p, const ExampleWalk& w) {
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
        // caller carries on with a page that was walked part of the way.
        for (int i = 0; i < w.presses; ++i) {
            QVERIFY(press(p, w.button));
            // The button is disabled while a run lasts, so the run must be finished before the
            // next press can be taken. Presses that only show text start no run, and the call is
            // made for them as well.
            runToEnd(p->spriteSurface(w.surface));
        }
    }
    // The count run frame by frame against its table; the run stops in the last frame.
    void countRun(PageWindow* p, const ExampleWalk& w, const std::array<Sprite, 8>& tiles,
                  const QString& counted, const QList<CountFrame>& frames) {
        // Call this straight after the press that starts the count, before any frame has been
        // stepped, or the table is out of step with the run. The tiles may be copies: a copied
        // Sprite still shows the changes made to the page's own, which is how the counted picture
        // is seen below.
        TileCounting& b = behaviour(p);
        SpriteSurface& s = p->spriteSurface(w.surface);
        for (qsizetype k = 0; k < frames.size(); ++k) {
            const CountFrame& f = frames[k];
            QVERIFY(step(s));
            QCOMPARE(StateProbe::dog(b).X(), f.dogX);
            QCOMPARE(StateProbe::dog(b).Y(), 22);
            QCOMPARE(pictureName(StateProbe::runningTotal(b).Image()), QString(f.total));
            QCOMPARE(StateProbe::runningTotal(b).X(), 192);
            QCOMPARE(StateProbe::runningTotal(b).Y(), 0);
            // Only the tile counted in this frame is looked at here. That the others kept or
            // changed their pictures correctly is checked by the callers, from the whole surface
            // after the run.
            QCOMPARE(pictureName(tiles[f.tile].Image()), counted);
            QCOMPARE(StateProbe::stage(b), f.stage);
            // False only for the last row: with six rows the surface still runs after k = 0 to 4
            // and has stopped after k = 5. The run has to end inside its last frame, not one frame
            // later.
            QCOMPARE(StateProbe::isRunning(s), k + 1 < frames.size());
        }
        // A further interval passes, yet no frame may run. Only then is the button checked.
        QVERIFY(!step(s));
        checkGivenBack(p, w.button);
    }
    // The press at the end is a real attempt. It has to be refused, so the run goes on undisturbed
    // and the caller can step it from its first frame.
    static void checkWaiting(PageWindow* p, const QString& button) {
        PushButton& b = p->pushButton(button);
        QCOMPARE(b.Caption(), QString("Wait"));
        QVERIFY(!b.Enabled());
        QVERIFY(!press(p, button));
    }
    // The counterpart of checkWaiting, for use once a run has stopped: the caption and the enabled
    // state must both have been restored.
    static void checkGivenBack(PageWindow* p, const QString& button) {
        PushButton& b = p->pushButton(button);
        QCOMPARE(b.Caption(), QString("Continue"));
        QVERIFY(b.Enabled());
    }
    // The press that writes the answer, then the explanation a group a press.
    void answerAndSteps(PageWindow* p, const QString& button, const QString& label,
                        const QString& answer, const QList<QStringList>& groups) {
        // This press must come after the last run of the example. It changes the text of a label
        // that is already on show, so the answer is checked by its text and not by a newly visible
        // control.
        QVERIFY(press(p, button));
        QCOMPARE(p->control(label).Text(), answer);
        for (const QStringList& group : groups) {
            // Taken anew before each press, so that the difference below holds just the controls
            // this one press revealed. A control that vanishes does not show in the difference,
            // which is why the button's own disappearance is checked separately at the end.
            const QSet<QString> before = visibleControls(*p);
            QVERIFY(press(p, button));
            // Compared as sets, so the order of names within a group is free, but a missing or an
            // additional control fails.
            QCOMPARE(visibleControls(*p) - before, QSet<QString>(group.begin(), group.end()));
            QCOMPARE(p->control(label).Text(), answer);
        }
        // With the last group shown the button has nothing left to do and must be hidden.
        QVERIFY(!p->pushButton(button).Visible());
    }
    // Gives countRun the array of eight it takes. Begin and end come from two separate calls, so
    // the probe has to return a reference to one and the same array, and that array may hold no
    // more than eight sprites. Example 4 passes its loss tiles directly and needs no such copy.
    static std::array<Sprite, 8> gainTiles(const TileCounting& b) {
        std::array<Sprite, 8> t;
        std::copy(StateProbe::gainTiles(b).begin(), StateProbe::gainTiles(b).end(), t.begin());
        return t;
    }

private slots:
    void initTestCase() { testing::preparePages(); }
    void init() {
        // Each test starts from the same tick, so no test depends on how far an earlier one moved
        // the clock.
        m_clock.setTicks(10);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
    }
    // The order matters. The windows are discarded, then their deferred deletion is carried out at
    // once instead of waiting for an event loop, and only then is the fake clock taken away, so
    // the pages are destroyed while it is still in place.
    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clockScope.reset();
    }

    // Runs first, before any picture has been kept: with the gain tile's pictures missing
    // the tiles show the stand-in, both runs of Example 1 still end where they should,
    // and the fault is reported once for the page.
    void aMissingPictureIsStoodInForAndReportedOnce() {
        // Read before the scope below redirects the resources folder; afterwards the same call
        // would no longer lead to the real pictures.
        const QDir real(ResourcesFolder().path());
        QTemporaryDir copy;
        QVERIFY(QDir(copy.path()).mkdir("pages"));
        QVERIFY(QFile::copy(real.filePath("pages/Revision2.json"),
                            copy.filePath("pages/Revision2.json")));
        for (const QString& name : real.entryList({"*.gif"}, QDir::Files)) {
            // Both the plain and the counted picture are left out, so the tiles have nothing of
            // their own to show before or after the count.
            if (name != "APositive.gif" && name != "APositive2.gif")
                QVERIFY(QFile::copy(real.filePath(name), copy.filePath(name)));
        }
        // Lives outside the block so that its messages can still be read when both scopes have
        // ended.
        RecordingAlertSink alerts;
        {
            ScopedResourcesFolder noTiles{FolderItem(copy.path())};
            ScopedAlertSink alertScope(alerts);
            PageWindow* p = open();
            QVERIFY(p);
            QVERIFY(press(p, "PushButton1"));
            QCOMPARE(runToEnd(p->spriteSurface("SpriteSurface1")), 30);
            QVERIFY(press(p, "PushButton1"));
            QCOMPARE(runToEnd(p->spriteSurface("SpriteSurface1")), 6);
            checkGivenBack(p, "PushButton1");
            QCOMPARE(StateProbe::stage(behaviour(p)), 3);
            // The six tiles keep their places and only their picture is replaced, while the dog
            // and the total, whose files were copied, look as usual.
            QCOMPARE(shown(p->spriteSurface("SpriteSurface1")),
                     row("stand-in", {0, 30, 60, 90, 130, 160}, 0) +
                         QList<Shown>({{"Dog", 168, 22}, {"Pos6a", 192, 0}}));
            // Two of the seven presses are done, so five remain: the answer and four groups. None
            // of them starts a run.
            for (int i = 2; i < walks[0].presses; ++i)
                QVERIFY(press(p, "PushButton1"));
            QVERIFY(p->pushButton("PushButton2").Visible());
            QVERIFY(APositive().isNull()); // nothing was kept while the file was missing
            // The page has to be gone before the block ends, while the reduced folder and the
            // recording sink are still in force.
            WindowRegistry::discardAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Six tiles lack two pictures each, yet the list must hold a single message.
        QCOMPARE(alerts.messages, QStringList{SpriteSurface::missingPictureMessage()});
        // With the real folder back the same call must now find the picture, so the earlier
        // failure has not been remembered.
        QVERIFY(!APositive().isNull());
    }

    void aFreshPageShowsThirteenControls() {
        PageWindow* p = open();
        QVERIFY(p);
        // The cast gives both sides one type, as QCOMPARE requires. The 74 are made up of the 13
        // visible at first and those the groups reveal: 17, 24, 14 and 6 for the four examples.
        QCOMPARE(p->controls().size(), std::size_t(74));
        QCOMPARE(p->Title(), QString("TermoQuill"));
        QCOMPARE(visibleControls(*p),
                 QSet<QString>({"StaticText1", "StaticText17", "StaticText12", "StaticText13",
                                "StaticText16", "SpriteSurface1", "PushButton1",
                                "SpriteSurface2", "SpriteSurface3", "SpriteSurface4",
                                "BackButton", "CButton", "NextButton"}));
        QCOMPARE(StateProbe::stage(behaviour(p)), 0);
        for (int i = 1; i <= 4; ++i) {
            SpriteSurface& s = p->spriteSurface(QStringLiteral("SpriteSurface%1").arg(i));
            // Equal cache keys mean that the backdrop shares its data with the picture white()
            // returns, which is stricter than looking the same.
            QCOMPARE(StateProbe::Backdrop(s).cacheKey(), white().cacheKey());
            QCOMPARE(StateProbe::FrameSpeed(s), 4);
            QCOMPARE(s.Width(), 240);
            QCOMPARE(s.Height(), 52);
            // All four surfaces are visible from the start but stay empty until their example is
            // begun.
            QVERIFY(StateProbe::shownFrame(s).empty());
        }
        // The questions write their minus signs as en dashes, the explanations as hyphens;
        // the blanks are the texts' own.
        QCOMPARE(p->control("StaticText25").Text(), QString("\u20133a"));
        QCOMPARE(p->control("StaticText100").Text(), QString("\u2013 2b"));
        QCOMPARE(p->control("StaticText103").Text(), QString("-3a - 2b"));
        QCOMPARE(p->control("StaticText53").Text(), QString("-3a - 2a  =  -(3a + 2a)"));
        // The long run of blanks is the place of the red term, which is a control of its own.
        // everyWorkedStepEqualsTheOneBefore finds it by its length, so shortening it below five
        // blanks would break that test.
        QCOMPARE(p->control("StaticText94").Text(), QString("= 3a        + 2b"));
        QCOMPARE(p->control("StaticText106").Text(), QString("= -3a         - 2b"));
        QCOMPARE(p->control("StaticText50").Text(), QString("followed by a "));
        QCOMPARE(p->control("StaticText40").Text(), QString("followed by a"));
        QCOMPARE(p->control("StaticText16").Text(), QString("=  ?"));
        QCOMPARE(p->pushButton("PushButton1").Caption(), QString("Continue"));
    }

    // +4a + 2a: the join of 30 frames, the count of 6, the answer, three steps, then
    // Example 2's question.
    void example1GainTiles() {
        PageWindow* p = open();
        TileCounting& b = behaviour(p);
        SpriteSurface& s = p->spriteSurface("SpriteSurface1");
        hover(p, "PushButton1");
        QCOMPARE(p->control("StaticText13").TextColor(), Grey);

        QVERIFY(press(p, "PushButton1"));
        QCOMPARE(StateProbe::stage(b), 1);
        checkWaiting(p, "PushButton1");
        hover(p, "PushButton1"); // greys nothing once started
        // A copy that stays tied to this sprite, so its closing can still be seen when the run is
        // over.
        const Sprite label = StateProbe::label(b);
        // A reference to the page's own array, not a snapshot. The tiles are numbered from 1 here:
        // 1 to 4 stand still, 5 and 6 are the two that join.
        const auto& t = StateProbe::gainTiles(b);
        QCOMPARE(pictureName(label.Image()), QString("P2a"));
        for (int k = 1; k <= 30; ++k) {
            QVERIFY(step(s));
            // The joining tiles rise one pixel a frame from 30: they are at 29 after frame 1 and
            // at 0, level with the others, after frame 30.
            QCOMPARE(t[5].Y(), 30 - k);
            QCOMPARE(t[6].Y(), 30 - k);
            // The last frame is left out because the label is closed in it rather than moved. It
            // was at 19 - 29 = -10 after frame 29 and keeps that height, as checked below the
            // loop.
            if (k < 30) {
                QCOMPARE(label.Y(), 19 - k);
                QVERIFY(!label.isClosed());
                QCOMPARE(p->control("StaticText13").TextColor(), Grey);
                QVERIFY(StateProbe::isRunning(s));
            }
        }
        QVERIFY(label.isClosed());
        QCOMPARE(label.Y(), -10);
        QCOMPARE(p->control("StaticText13").TextColor(), QColor(Qt::black));
        QVERIFY(!StateProbe::isRunning(s));
        checkGivenBack(p, "PushButton1");
        QCOMPARE(shown(s), row("APositive", {0, 30, 60, 90, 130, 160}, 0));

        QVERIFY(press(p, "PushButton1"));
        QCOMPARE(StateProbe::stage(b), 2);
        QCOMPARE(StateProbe::FrameSpeed(s), 40);
        checkWaiting(p, "PushButton1");
        // Before the first frame the total already holds the picture of the final result. Frame 1
        // then replaces it with Pos1a, and the count works its way back up to it.
        QCOMPARE(pictureName(StateProbe::runningTotal(b).Image()), QString("Pos6a"));
        // The dog starts one step outside the surface: -22 + 30 = 8, its place at the first tile.
        QCOMPARE(StateProbe::dog(b).X(), -22);
        // The dog's steps follow the gaps between the tiles: 30 pixels as a rule, but 40 from tile
        // 4 to tile 5, because those stand at 90 and 130.
        countRun(p, walks[0], gainTiles(b), "APositive2",
                 {{8, "Pos1a", 1, 2}, {38, "Pos2a", 2, 2}, {68, "Pos3a", 3, 2},
                  {98, "Pos4a", 4, 2}, {138, "Pos5a", 5, 2}, {168, "Pos6a", 6, 3}});
        QCOMPARE(shown(s), row("APositive2", {0, 30, 60, 90, 130, 160}, 0) +
                               QList<Shown>({{"Dog", 168, 22}, {"Pos6a", 192, 0}}));

        answerAndSteps(p, "PushButton1", "StaticText16", "= +6a",
                       {{"StaticText33", "StaticText34"},
                        {"StaticText35", "StaticText36"},
                        {"StaticText37", "StaticText38", "StaticText39", "StaticText40",
                         "StaticText41", "StaticText42"},
                        {"PushButton2", "StaticText18", "StaticText24", "StaticText25",
                         "StaticText32", "Line1", "Rectangle1"}});
        // The stage is back at its starting value, which is what the next example begins from.
        QCOMPARE(StateProbe::stage(b), 0);
        // The finished picture stays as the last frame left it.
        QCOMPARE(shown(s).size(), 8);
    }

    // -3a - 2a: the join of 30 frames, the count of 5, the answer, five steps, then
    // Example 3's question.
    void example2LossTiles() {
        PageWindow* p = open();
        // Example 2 cannot be started on a fresh page, since its button appears only with the last
        // press of Example 1.
        walkExample(p, walks[0]);
        TileCounting& b = behaviour(p);
        SpriteSurface& s = p->spriteSurface("SpriteSurface2");
        hover(p, "PushButton2");
        QCOMPARE(p->control("StaticText24").TextColor(), Grey);

        QVERIFY(press(p, "PushButton2"));
        checkWaiting(p, "PushButton2");
        const Sprite label = StateProbe::label(b);
        QCOMPARE(pictureName(label.Image()), QString("N2a"));
        // The loss tiles of this example are held in the same array that Example 1 used for its
        // gains; the separate array for losses is read only in Example 4. Here tiles 1 to 3 stand
        // and 4 and 5 join.
        const auto& t = StateProbe::gainTiles(b);
        for (int k = 1; k <= 30; ++k) {
            QVERIFY(step(s));
            QCOMPARE(t[4].Y(), 30 - k);
            QCOMPARE(t[5].Y(), 30 - k);
            if (k < 30)
                QCOMPARE(label.Y(), 20 - k);
        }
        // This label starts one pixel lower than Example 1's, at 20, so it stops at 20 - 29 = -9.
        QVERIFY(label.isClosed());
        QCOMPARE(label.Y(), -9);
        QCOMPARE(p->control("StaticText24").TextColor(), QColor(Qt::black));
        QVERIFY(!step(s));
        checkGivenBack(p, "PushButton2");
        QCOMPARE(shown(s), row("ANegative", {0, 30, 60, 100, 130}, 0));

        QVERIFY(press(p, "PushButton2"));
        QCOMPARE(pictureName(StateProbe::runningTotal(b).Image()), QString("Neg5a"));
        checkWaiting(p, "PushButton2");
        // The wider step is now from tile 3 to tile 4: 68 to 108, matching tiles at 60 and 100.
        countRun(p, walks[1], gainTiles(b), "ANegative2",
                 {{8, "Neg1a", 1, 2}, {38, "Neg2a", 2, 2}, {68, "Neg3a", 3, 2},
                  {108, "Neg4a", 4, 2}, {138, "Neg5a", 5, 3}});
        QCOMPARE(shown(s), row("ANegative2", {0, 30, 60, 100, 130}, 0) +
                               QList<Shown>({{"Dog", 138, 22}, {"Neg5a", 192, 0}}));
        // Example 1's picture is untouched by Example 2 taking over the page's sprites.
        QCOMPARE(shown(p->spriteSurface("SpriteSurface1")),
                 row("APositive2", {0, 30, 60, 90, 130, 160}, 0) +
                     QList<Shown>({{"Dog", 168, 22}, {"Pos6a", 192, 0}}));

        answerAndSteps(p, "PushButton2", "StaticText32", "= \u20135a",
                       {{"StaticText43", "StaticText44"},
                        {"StaticText45", "StaticText46"},
                        {"StaticText47", "StaticText48", "StaticText49", "StaticText50",
                         "StaticText51", "StaticText52"},
                        {"StaticText55", "StaticText53", "StaticText62", "Separator1"},
                        {"StaticText54", "StaticText57", "StaticText75"},
                        {"StaticText76", "StaticText77", "StaticText78", "StaticText79",
                         "StaticText80", "Line2", "PushButton3"}});
        QCOMPARE(StateProbe::stage(b), 0);
    }

    // +3a + 2b + a: one join run of 57 frames in two phases, a count of 4 that jumps the
    // b tiles, a second count of 2 by a new dog, the answer, three steps, Example 4's
    // question.
    void example3LikeAndUnlikeGains() {
        PageWindow* p = open();
        walkExample(p, walks[0]);
        walkExample(p, walks[1]);
        TileCounting& b = behaviour(p);
        SpriteSurface& s = p->spriteSurface("SpriteSurface3");
        hover(p, "PushButton3");
        QCOMPARE(p->control("StaticText78").TextColor(), Grey);
        // One hover greys both terms that are still to join. They turn black one at a time, each
        // when its own phase ends.
        QCOMPARE(p->control("StaticText80").TextColor(), Grey);

        QVERIFY(press(p, "PushButton3"));
        QCOMPARE(StateProbe::FrameSpeed(s), 4);
        checkWaiting(p, "PushButton3");
        const auto& t = StateProbe::gainTiles(b);
        const Sprite bLabel = StateProbe::label(b);
        QCOMPARE(pictureName(bLabel.Image()), QString("P2b"));
        // First phase: the b tiles rise from 30 but come to rest at 3, not at 0, which takes 27
        // frames. The limit in std::max holds that resting height. The label goes from 18 to 18 -
        // 26 = -8 and is closed in frame 27.
        for (int k = 1; k <= 27; ++k) {
            QVERIFY(step(s));
            QCOMPARE(t[4].Y(), std::max(3, 30 - k));
            QCOMPARE(t[5].Y(), std::max(3, 30 - k));
            QCOMPARE(StateProbe::stage(b), 1);
            if (k < 27)
                QCOMPARE(bLabel.Y(), 18 - k);
        }
        QVERIFY(bLabel.isClosed());
        QCOMPARE(bLabel.Y(), -8);
        QCOMPARE(p->control("StaticText78").TextColor(), QColor(Qt::black));
        QCOMPARE(p->control("StaticText80").TextColor(), Grey);
        QCOMPARE(t[6].X(), 160); // still Example 1's last tile, not yet replaced
        QVERIFY(step(s)); // frame 28: the a tile and its label come, and already rise
        QCOMPARE(StateProbe::stage(b), 4);
        // Fetched again because the page now holds another label; bLabel still refers to the
        // closed one.
        const Sprite aLabel = StateProbe::label(b);
        QCOMPARE(pictureName(aLabel.Image()), QString("Pa"));
        QCOMPARE(t[6].X(), 155);
        QCOMPARE(t[6].Y(), 29);
        QCOMPARE(aLabel.Y(), 19);
        // Second phase, 30 frames long: the a tile is at 29 after frame 28 and at 57 - 57 = 0
        // after frame 57, so the whole run has 27 + 30 = 57 frames. The b tiles must stay at 3
        // meanwhile. The label's last move is in frame 56, to 47 - 56 = -9.
        for (int k = 29; k <= 57; ++k) {
            QVERIFY(step(s));
            QCOMPARE(t[6].Y(), 57 - k);
            QCOMPARE(t[4].Y(), 3);
            if (k < 57)
                QCOMPARE(aLabel.Y(), 47 - k);
        }
        QVERIFY(aLabel.isClosed());
        QCOMPARE(aLabel.Y(), -9);
        QCOMPARE(p->control("StaticText80").TextColor(), QColor(Qt::black));
        QVERIFY(!step(s));
        checkGivenBack(p, "PushButton3");
        QCOMPARE(shown(s), row("APositive", {0, 30, 60}, 0) + row("BPositive", {95, 125}, 3) +
                               row("APositive", {155}, 0));

        QVERIFY(press(p, "PushButton3"));
        QCOMPARE(StateProbe::FrameSpeed(s), 30);
        checkWaiting(p, "PushButton3");
        // Kept so that the next press can be shown to close this very dog and not merely to move
        // it.
        const Sprite firstDog = StateProbe::dog(b);
        // From tile 3 the dog jumps over both b tiles to tile 6, from 68 to 162. The check after
        // the run makes sure that a skipped tile still has its uncounted picture.
        countRun(p, walks[2], gainTiles(b), "APositive2",
                 {{8, "Pos1a", 1, 2}, {38, "Pos2a", 2, 2}, {68, "Pos3a", 3, 2},
                  {162, "Pos4a", 6, 3}});
        QCOMPARE(pictureName(t[4].Image()), QString("BPositive"));

        QVERIFY(press(p, "PushButton3"));
        QVERIFY(firstDog.isClosed());
        QCOMPARE(StateProbe::stage(b), 5);
        QCOMPARE(StateProbe::FrameSpeed(s), 50);
        checkWaiting(p, "PushButton3");
        // The second dog starts one step before the first b tile: 72 + 30 = 102.
        QCOMPARE(StateProbe::dog(b).X(), 72);
        // The total carries on from the four a tiles already counted, so the first row reads
        // Pos4a1b. The stage stays at 5 even in the last frame.
        countRun(p, walks[2], gainTiles(b), "BPositive2",
                 {{102, "Pos4a1b", 4, 5}, {132, "Pos4a2b", 5, 5}});
        // The comparison depends on order: with a second dog in play the total comes before the
        // dog, whereas after a single count the dog comes first.
        QCOMPARE(shown(s), row("APositive2", {0, 30, 60}, 0) + row("BPositive2", {95, 125}, 3) +
                               row("APositive2", {155}, 0) +
                               QList<Shown>({{"Pos4a2b", 192, 0}, {"Dog", 132, 22}}));

        answerAndSteps(p, "PushButton3", "StaticText79", "= 4a + 2b",
                       {{"StaticText91", "StaticText93", "StaticText94", "StaticText95"},
                        {"StaticText92"},
                        {"StaticText96"},
                        {"StaticText56", "StaticText99", "StaticText100", "StaticText101",
                         "StaticText102", "Rectangle2", "Line3", "PushButton4"}});
        QCOMPARE(StateProbe::stage(b), 0);
    }

    // -3a - 2b - 2a: as Example 3 with losses and two a tiles joining; the page walked to
    // its end shows everything but the four Continue buttons.
    void example4LikeAndUnlikeLosses() {
        PageWindow* p = open();
        for (int i = 0; i < 3; ++i)
            walkExample(p, walks[i]);
        TileCounting& b = behaviour(p);
        SpriteSurface& s = p->spriteSurface("SpriteSurface4");
        hover(p, "PushButton4");
        QCOMPARE(p->control("StaticText100").TextColor(), Grey);
        QCOMPARE(p->control("StaticText101").TextColor(), Grey);

        QVERIFY(press(p, "PushButton4"));
        checkWaiting(p, "PushButton4");
        // This example keeps its tiles in an array of their own. That is why tile 6 is still nil
        // before frame 28, where Example 3 found a tile left over from Example 1.
        const auto& t = StateProbe::lossTiles(b);
        const Sprite bLabel = StateProbe::label(b);
        QCOMPARE(pictureName(bLabel.Image()), QString("N2b"));
        for (int k = 1; k <= 27; ++k) {
            QVERIFY(step(s));
            QCOMPARE(t[4].Y(), std::max(3, 30 - k));
            QCOMPARE(t[5].Y(), std::max(3, 30 - k));
            if (k < 27)
                QCOMPARE(bLabel.Y(), 18 - k);
        }
        QVERIFY(bLabel.isClosed());
        QCOMPARE(p->control("StaticText100").TextColor(), QColor(Qt::black));
        QVERIFY(StateProbe::isNil(t[6]));
        QVERIFY(step(s)); // frame 28
        QCOMPARE(StateProbe::stage(b), 4);
        const Sprite aLabel = StateProbe::label(b);
        QCOMPARE(pictureName(aLabel.Image()), QString("N2a"));
        // Both a tiles come in the same frame and rise together under one label, so the second
        // phase is as long as Example 3's.
        QCOMPARE(t[6].Y(), 29);
        QCOMPARE(t[7].Y(), 29);
        QCOMPARE(aLabel.Y(), 19);
        for (int k = 29; k <= 57; ++k) {
            QVERIFY(step(s));
            QCOMPARE(t[6].Y(), 57 - k);
            QCOMPARE(t[7].Y(), 57 - k);
            if (k < 57)
                QCOMPARE(aLabel.Y(), 47 - k);
        }
        QVERIFY(aLabel.isClosed());
        QCOMPARE(aLabel.Y(), -9);
        QCOMPARE(p->control("StaticText101").TextColor(), QColor(Qt::black));
        QVERIFY(!step(s));
        checkGivenBack(p, "PushButton4");
        QCOMPARE(shown(s), row("ANegative", {0, 26, 53}, 0) + row("BNegative", {83, 108}, 3) +
                               row("ANegative", {134, 162}, 0));

        QVERIFY(press(p, "PushButton4"));
        QCOMPARE(StateProbe::FrameSpeed(s), 30);
        // The press already sets the picture of the whole result, a and b terms together, though
        // this first count gets only as far as Neg5a.
        QCOMPARE(pictureName(StateProbe::runningTotal(b).Image()), QString("Neg5a2b"));
        const Sprite firstDog = StateProbe::dog(b);
        // The tiles stand closer here, so the dog's usual step is 28. The jump over the b tiles is
        // 80, from 62 to 142.
        countRun(p, walks[3], t, "ANegative2",
                 {{6, "Neg1a", 1, 2}, {34, "Neg2a", 2, 2}, {62, "Neg3a", 3, 2},
                  {142, "Neg4a", 6, 2}, {170, "Neg5a", 7, 3}});
        QCOMPARE(pictureName(t[4].Image()), QString("BNegative"));

        QVERIFY(press(p, "PushButton4"));
        QVERIFY(firstDog.isClosed());
        QCOMPARE(StateProbe::FrameSpeed(s), 50);
        // The second count moves in steps of 26: from 64 to 90 and then to 116.
        QCOMPARE(StateProbe::dog(b).X(), 64);
        countRun(p, walks[3], t, "BNegative2",
                 {{90, "Neg5a1b", 4, 5}, {116, "Neg5a2b", 5, 5}});
        QCOMPARE(shown(s), row("ANegative2", {0, 26, 53}, 0) + row("BNegative2", {83, 108}, 3) +
                               row("ANegative2", {134, 162}, 0) +
                               QList<Shown>({{"Neg5a2b", 192, 0}, {"Dog", 116, 22}}));

        answerAndSteps(p, "PushButton4", "StaticText102", "= \u20135a \u2013 2b",
                       {{"StaticText107", "StaticText103", "StaticText105", "StaticText106"},
                        {"StaticText104"},
                        {"StaticText108"}});
        // Unlike the other examples, the last one does not put the stage back to 0.
        QCOMPARE(StateProbe::stage(b), 5);
        // All 74 controls less the four Continue buttons, each of which was hidden by the last
        // press of its example.
        QCOMPARE(visibleControls(*p).size(), 70);
        for (const ExampleWalk& w : walks)
            QVERIFY(!p->pushButton(w.button).Visible());
    }

    // Every worked line of the page, as the pupil reads it off the finished page (a red
    // term put into the gap its line leaves for it, the answers as the presses wrote
    // them), read with an independent reader: each side equals the one before.
    void everyWorkedStepEqualsTheOneBefore() {
        PageWindow* p = open();
        for (const ExampleWalk& w : walks)
            walkExample(p, w);
        const auto text = [p](const char* name) { return p->control(name).Text(); };
        // The red term fills the run of blanks its line leaves.
        const auto filled = [](QString line, const QString& term) {
            // Five blanks or more count as a gap, so ordinary spacing is left alone: "= 3a
            // + 2b" becomes "= 3a", the term, then "+ 2b". The line is passed by value, so the
            // text of the control itself is not altered.
            static const QRegularExpression gap(QStringLiteral(" {5,}"));
            return line.replace(gap, QStringLiteral(" %1 ").arg(term));
        };
        // Each inner list is one chain of expressions that must all be equal. The plain results at
        // the end of some chains tie them to a known value, so steps that agree with each other
        // but are all wrong would still fail.
        const QList<QStringList> chains = {
            {text("StaticText12") + " " + text("StaticText13"), text("StaticText16"),
             "6a"},
            {text("StaticText25") + " " + text("StaticText24"), text("StaticText32")},
            {text("StaticText53"), text("StaticText54"), "-5a"},
            {"3a + 2a", "5a"}, // the note of StaticText75
            {text("StaticText77") + " " + text("StaticText78") + " " + text("StaticText80"),
             text("StaticText91") + " " + text("StaticText93"),
             filled(text("StaticText94"), text("StaticText95")), text("StaticText92"),
             text("StaticText79")},
            {text("StaticText99") + " " + text("StaticText100") + " " + text("StaticText101"),
             text("StaticText103") + " " + text("StaticText105"),
             filled(text("StaticText106"), text("StaticText107")), text("StaticText104"),
             text("StaticText102")},
        };
        // The note has words around its sum and cannot be read as an expression, so the chain
        // above holds the sum written out by hand. This check keeps the two from drifting apart.
        QCOMPARE(text("StaticText75"), QString("[Add the two terms: 3a + 2a = 5a]"));
        for (const QStringList& chain : chains) {
            // Each text may hold several sides: split at its "=" signs.
            QStringList sides;
            // A text with a leading sign, such as "= +6a", yields an empty first piece, which is
            // dropped. "-3a - 2a  =  -(3a + 2a)" yields two sides.
            for (const QString& t : chain)
                for (const QString& side : t.split(u'='))
                    if (!side.trimmed().isEmpty())
                        sides << side.trimmed();
            // With fewer than two sides nothing would be compared and the chain would pass without
            // proving anything.
            QVERIFY2(sides.size() >= 2, qPrintable(chain.join(" / ")));
            // Empty for the first side, which has nothing before it. Comparing each later side
            // with its neighbour is enough to make the whole chain equal, and it names the first
            // step that breaks.
            std::optional<Polynomial> before;
            for (const QString& side : sides) {
                QString error;
                // The comparison is between polynomials, not texts, so differently ordered or
                // grouped terms with the same sum count as equal.
                const std::optional<Polynomial> value = ExpressionReader::read(side, &error);
                QVERIFY2(value, qPrintable(side + ": " + error));
                if (before)
                    QVERIFY2(*before == *value, qPrintable(sides.join(" = ")));
                before = value;
            }
        }
    }

    // Leaving the page at every frame of every run, by any of its three buttons: no frame
    // after the close, no surface left running, the page and its surfaces gone, and the
    // page built afresh the next time.
    void leavingAtEveryFrameOfEveryRun_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Close") << "CButton";
        QTest::newRow("Back") << "BackButton";
        QTest::newRow("Next") << "NextButton";
    }
    void leavingAtEveryFrameOfEveryRun() {
        QFETCH(QString, button);
        // Each example's runs: the press before each run and its frames.
        struct Run {
            // Index into walks, so 0 stands for Example 1.
            int example;
            int pressesBefore; // presses of the example before the one that starts it
            // The full length of the run. The loop stops one short of it, because the run ends in
            // its last frame and there would be no running surface left to leave.
            int frames;
        };
        // The lengths repeat those found in the example tests, so a change to a run has to be made
        // in both places. Examples 3 and 4 have three runs each because of their second count.
        const Run runs[] = {{0, 0, 30}, {0, 1, 6}, {1, 0, 30}, {1, 1, 5},
                            {2, 0, 57}, {2, 1, 4}, {2, 2, 2}, {3, 0, 57},
                            {3, 1, 5},  {3, 2, 2}};
        // Close is tried after each number of frames from 0 up to one less than the run's length.
        // Back and Next are tried at 0, 4, 8 and so on, which for the runs of two or four frames
        // means only before the first frame.
        const int stride = button == "CButton" ? 1 : 4;
        for (const Run& r : runs) {
            const ExampleWalk& w = walks[r.example];
            for (int frames = 0; frames < r.frames; frames += stride) {
                // The pointer turns null when the window is destroyed, which is how its end is
                // observed below. Each departure point needs a new page walked up to it, since the
                // previous one is gone.
                QPointer<PageWindow> p = open();
                for (int e = 0; e < r.example; ++e)
                    walkExample(p, walks[e]);
                for (int i = 0; i < r.pressesBefore; ++i) {
                    QVERIFY(press(p, w.button));
                    runToEnd(p->spriteSurface(w.surface));
                }
                QVERIFY(press(p, w.button));
                QPointer<SpriteSurface> run = &p->spriteSurface(w.surface);
                for (int i = 0; i < frames; ++i)
                    QVERIFY(step(*run));
                QVERIFY(StateProbe::isRunning(*run));
                const int framesRun = StateProbe::framesRun(*run);
                // The checks that follow depend on the surface still existing: closing only
                // schedules the deletion, which is carried out a few lines further on. They must
                // therefore stay ahead of the deferred deletes.
                QVERIFY(press(p, button));
                QVERIFY(!StateProbe::isRunning(*run));
                // The clock moves on by a full interval, so a frame would be due if the run were
                // still alive. The frame counter confirms that none was drawn.
                QVERIFY(!step(*run));
                QCOMPARE(StateProbe::framesRun(*run), framesRun);
                WindowRegistry::discardAll(); // the neighbour that Back or Next opened
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(!p);
                QVERIFY(!run);
                PageWindow* fresh = open();
                QCOMPARE(StateProbe::stage(behaviour(fresh)), 0);
                QCOMPARE(visibleControls(*fresh).size(), 13);
                // cleanup() runs only between test functions and data rows, so the loop has to
                // clear its own windows before the next page is opened.
                WindowRegistry::discardAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    // The chain: Revision's Next opens this page, its Back returns there, its Next goes on
    // to Revision3, whose Back comes back to a fresh page; one page open at a time.
    void theChainWalksThroughThePage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Revision next") << "Revision" << "NextButton" << "Revision2";
        QTest::newRow("Revision2 back") << "Revision2" << "BackButton" << "Revision";
        QTest::newRow("Revision2 next") << "Revision2" << "NextButton" << "Revision3";
        QTest::newRow("Revision3 back") << "Revision3" << "BackButton" << "Revision2";
        // An empty name means that no page may be left open after the press.
        QTest::newRow("Revision2 close") << "Revision2" << "CButton" << "";
    }
    void theChainWalksThroughThePage() {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QVERIFY(PageEngine::open(from));
        PageWindow* p = PageEngine::openPage(from);
        if (from == "Revision2")
            walkExample(p, walks[0]); // a page walked part of the way
        QVERIFY(p->pushButton(button).isShownInWindow());
        QVERIFY(press(p, button));
        // Comparing the whole list also shows that the page just left is no longer open.
        QCOMPARE(openPages(), opens.isEmpty() ? QStringList{} : QStringList{opens});
        // Only this page has the behaviour that the stage check casts to, so the check is limited
        // to the rows that lead here.
        if (opens == "Revision2") {
            PageWindow* fresh = PageEngine::openPage(opens);
            QCOMPARE(visibleControls(*fresh).size(), 13);
            QCOMPARE(StateProbe::stage(behaviour(fresh)), 0);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRevision2)
#include "tst_revision2.moc"
