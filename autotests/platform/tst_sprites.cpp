#include "platform/clock.h"
#include "support/stateprobe.h"
#include "platform/controls.h"
#include "platform/nilobjectexception.h"
#include "support/recordingalertsink.h"
#include "support/recordinggraphicsbackend.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "support/fakeclock.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace tq;

namespace {

// A page with one sprite surface whose handlers a test supplies.
class SpritePage : public Window {
public:
    static SpritePage* instance() { return windowInstance<SpritePage>(); }

    static inline std::function<void(SpritePage&)> onFrame;
    static inline std::function<void(SpritePage&, const Sprite&, const Sprite&)> onCollision;
    static inline int opens = 0;

    SpriteSurface& surface() const { return spriteSurface("Surface"); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(240, 120).hidden();
        l.controls = {ctl::make(ControlKind::SpriteSurface, "Surface", 2, 64, 190, 52)};
        l.bindings = {
            {"Surface", "Open", &SpritePage::Surface_Open},
            {"Surface", "NextFrame", &SpritePage::Surface_NextFrame},
            {"Surface", "Collision", &SpritePage::Surface_Collision},
        };
        return l;
    }

private:
    void Surface_Open() { ++opens; }
    void Surface_NextFrame() {
        if (onFrame)
            onFrame(*this);
    }
    void Surface_Collision(const Sprite& a, const Sprite& b) {
        if (onCollision)
            onCollision(*this, a, b);
    }
};

// A picture of its own size, the same object wherever it is passed.
QImage tile(int w = 28, int h = 22, QColor color = Qt::blue) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestSprites : public QObject {
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

    // One frame's worth of ticks, then the pump a running surface's timer would make.
    bool step(SpriteSurface& s) {
        m_clock.setTicks(m_clock.ticks() + StateProbe::FrameSpeed(s));
        return s.pump();
    }
    int stepUntilStopped(SpriteSurface& s, int limit = 1000) {
        int frames = 0;
        while (StateProbe::isRunning(s) && frames < limit && step(s))
            ++frames;
        return frames;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        m_clock.setTicks(1000);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
        SpritePage::onFrame = nullptr;
        SpritePage::onCollision = nullptr;
        SpritePage::opens = 0;
    }

    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clockScope.reset();
    }

    // Run returns at once; a frame comes each FrameSpeed ticks of the clock, never sooner,
    // and a late pump runs one frame, not the ones it missed.
    void framesComeEveryFrameSpeedTicks_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("layout pace 4") << 4;
        QTest::newRow("slow pace 40") << 40;
        QTest::newRow("every tick") << 1;
    }
    void framesComeEveryFrameSpeedTicks() {
        QFETCH(int, speed);
        SpritePage* page = SpritePage::instance();
        QCOMPARE(SpritePage::opens, 1);
        SpriteSurface& s = page->surface();
        QCOMPARE(StateProbe::FrameSpeed(s), 4);
        s.SetFrameSpeed(speed);
        Sprite dog = s.NewSprite(tile(), -22, 22);
        QStringList log;
        SpritePage::onFrame = [&](SpritePage&) {
            dog.SetX(dog.X() + 30);
            log << QString::number(dog.X());
            if (dog.X() > 138)
                page->surface().Stop();
        };
        s.Run();
        QVERIFY(StateProbe::isRunning(s));
        QCOMPARE(StateProbe::framesRun(s), 0);
        QVERIFY(StateProbe::shownFrame(s).empty()); // nothing drawn before the first frame

        m_clock.setTicks(m_clock.ticks() + speed - 1);
        QVERIFY(!s.pump());
        m_clock.setTicks(m_clock.ticks() + 1);
        QVERIFY(s.pump());
        QVERIFY(!s.pump()); // the next one is a whole FrameSpeed away
        QCOMPARE(log, QStringList{"8"});
        QCOMPARE(StateProbe::shownFrame(s).size(), std::size_t(1));
        QCOMPARE(StateProbe::shownFrame(s)[0].x, 8);
        QCOMPARE(StateProbe::shownFrame(s)[0].y, 22);

        m_clock.setTicks(m_clock.ticks() + 10 * speed); // late: one frame only
        QVERIFY(s.pump());
        QVERIFY(!s.pump());
        QCOMPARE(stepUntilStopped(s), 4);
        QCOMPARE(log, QStringList({"8", "38", "68", "98", "128", "158"}));
        QVERIFY(!StateProbe::isRunning(s));
        QCOMPARE(StateProbe::framesRun(s), 6);
    }

    // Without a fake clock the surface's own timer brings the frames while the event loop
    // runs; Run itself has returned long before.
    void framesArriveByThemselvesFromTheEventLoop() {
        m_clockScope.reset();
        SpritePage* page = SpritePage::instance();
        SpriteSurface& s = page->surface();
        s.SetFrameSpeed(1);
        int frames = 0;
        SpritePage::onFrame = [&](SpritePage& p) {
            if (++frames == 3)
                p.surface().Stop();
        };
        s.Run();
        QCOMPARE(frames, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!StateProbe::isRunning(s), 10000);
        QCOMPARE(frames, 3);
    }

    // Which pairs meet: group 0 never, -n with n and -n, two positive groups never; the
    // pictures must overlap, touching edges is no collision.
    void collisionsFollowTheGroups_data() {
        QTest::addColumn<int>("groupA");
        QTest::addColumn<int>("groupB");
        QTest::addColumn<int>("yB"); // A stands at y 0, 22 high
        QTest::addColumn<bool>("collide");
        QTest::newRow("-1 meets 1") << -1 << 1 << 21 << true;
        QTest::newRow("1 meets -1") << 1 << -1 << 21 << true;
        QTest::newRow("-1 meets -1") << -1 << -1 << 10 << true;
        QTest::newRow("1 passes 1") << 1 << 1 << 10 << false;
        QTest::newRow("0 passes -1") << 0 << -1 << 10 << false;
        QTest::newRow("-1 passes 0") << -1 << 0 << 10 << false;
        QTest::newRow("-1 passes 2") << -1 << 2 << 10 << false;
        QTest::newRow("-2 meets 2") << -2 << 2 << 10 << true;
        QTest::newRow("edges touch") << -1 << 1 << 22 << false;
    }
    void collisionsFollowTheGroups() {
        QFETCH(int, groupA);
        QFETCH(int, groupB);
        QFETCH(int, yB);
        QFETCH(bool, collide);
        SpriteSurface& s = SpritePage::instance()->surface();
        Sprite a = s.NewSprite(tile(), 0, 0);
        Sprite b = s.NewSprite(tile(), 10, yB);
        a.SetGroup(groupA);
        b.SetGroup(groupB);
        QList<QPair<int, int>> met;
        SpritePage::onCollision = [&](SpritePage&, const Sprite& x, const Sprite& y) {
            met << qMakePair(x == a ? 0 : x == b ? 1 : -1, y == a ? 0 : y == b ? 1 : -1);
        };
        s.Run();
        QVERIFY(step(s));
        QCOMPARE(met.size(), collide ? 1 : 0);
        if (collide)
            QCOMPARE(met.first(), qMakePair(0, 1)); // in the order the sprites were made
        QVERIFY(step(s));
        QCOMPARE(met.size(), collide ? 2 : 0); // overlapping still: again each frame
    }

    // The frame handler runs before the overlap test, so a move made in the frame collides
    // in that same frame.
    void aMoveInTheFrameCollidesInThatFrame() {
        SpriteSurface& s = SpritePage::instance()->surface();
        Sprite gain = s.NewSprite(tile(), 0, 0);
        Sprite loss = s.NewSprite(tile(), 0, 44);
        gain.SetGroup(1);
        loss.SetGroup(-1);
        int frame = 0;
        int collidedIn = 0;
        SpritePage::onFrame = [&](SpritePage&) {
            ++frame;
            loss.SetY(loss.Y() - 1);
        };
        SpritePage::onCollision = [&](SpritePage& p, const Sprite&, const Sprite&) {
            collidedIn = frame;
            p.surface().Stop();
        };
        s.Run();
        stepUntilStopped(s);
        QCOMPARE(collidedIn, 23); // y 21 is the first height under a 22-pixel tile
        QCOMPARE(loss.Y(), 21);
    }

    // A sprite closed inside a Collision handler takes no further part in the frame: it
    // meets nothing more and is not drawn; closing it again changes nothing.
    void closedInsideCollisionLeavesTheFrame_data() {
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("shown");
        QTest::newRow("the bursting tile closes") << true << QStringList{"L+G1"} << 2;
        QTest::newRow("the gain tiles close") << false << QStringList({"L+G1", "L+G2"}) << 1;
    }
    void closedInsideCollisionLeavesTheFrame() {
        QFETCH(bool, closeFirst);
        QFETCH(QStringList, expected);
        QFETCH(int, shown);
        SpriteSurface& s = SpritePage::instance()->surface();
        Sprite loss = s.NewSprite(tile(), 10, 10);
        Sprite gain1 = s.NewSprite(tile(), 0, 0);
        Sprite gain2 = s.NewSprite(tile(), 20, 0);
        loss.SetGroup(-1);
        gain1.SetGroup(1);
        gain2.SetGroup(1);
        const auto name = [&](const Sprite& x) {
            return x == loss ? "L" : x == gain1 ? "G1" : "G2";
        };
        QStringList met;
        SpritePage::onCollision = [&](SpritePage&, const Sprite& x, const Sprite& y) {
            met << QStringLiteral("%1+%2").arg(name(x), name(y));
            Sprite gone = closeFirst ? x : y;
            gone.Close();
            gone.Close();
        };
        s.Run();
        QVERIFY(step(s));
        QCOMPARE(met, expected);
        QCOMPARE(int(StateProbe::shownFrame(s).size()), shown);
        QCOMPARE(loss.isClosed(), closeFirst);
        QCOMPARE(gain2.isClosed(), !closeFirst);
    }

    // A stopped surface keeps showing its backdrop and its last frame: later moves, closes,
    // released sprites and redraws change nothing until it runs again.
    void stoppedSurfaceKeepsItsLastFrame() {
        SpriteSurface& s = SpritePage::instance()->surface();
        const QImage white = tile(190, 52, Qt::white);
        const QImage gainPicture = tile();
        s.SetBackdrop(white);
        Sprite gain = s.NewSprite(gainPicture, 30, 0);
        Sprite label = s.NewSprite(tile(30, 11, Qt::green), 142, 19);
        int frames = 0;
        SpritePage::onFrame = [&](SpritePage& p) {
            label.SetY(label.Y() - 1);
            if (++frames == 2)
                p.surface().Stop();
        };
        s.Run();
        QCOMPARE(stepUntilStopped(s), 2);

        gain.SetX(100);
        gain.Close();
        label = Sprite(); // the last handle goes
        Sprite late = s.NewSprite(gainPicture, 0, 0);
        QVERIFY(!step(s));
        QCOMPARE(StateProbe::framesRun(s), 2);

        auto rec = std::make_shared<RecordingGraphicsBackend>(190, 52);
        Graphics g(rec);
        s.draw(g);
        const auto pictures = rec->ofKind(RecordingGraphicsBackend::Op::DrawPicture);
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(QPointF(pictures[0].x, pictures[0].y), QPointF(0, 0));
        QCOMPARE(QSizeF(pictures[0].w, pictures[0].h), QSizeF(190, 52));
        QCOMPARE(QPointF(pictures[1].x, pictures[1].y), QPointF(30, 0));
        QCOMPARE(QPointF(pictures[2].x, pictures[2].y), QPointF(142, 17));
        QVERIFY(StateProbe::shownFrame(s)[0].image.cacheKey() == gainPicture.cacheKey());

        // Running again draws the sprites as they now are: the closed and the released
        // ones are gone for good, the new one joins.
        SpritePage::onFrame = [&](SpritePage& p) { p.surface().Stop(); };
        s.Run();
        QVERIFY(step(s));
        QCOMPARE(StateProbe::shownFrame(s).size(), std::size_t(1));
        QCOMPARE(StateProbe::shownFrame(s)[0].x, 0);
        QCOMPARE(late.X(), 0);
    }

    // The surface's drawing as the widget paints it: a white strip without a backdrop.
    void surfaceWithoutBackdropIsWhite() {
        SpriteSurface& s = SpritePage::instance()->surface();
        auto rec = std::make_shared<RecordingGraphicsBackend>(190, 52);
        Graphics g(rec);
        s.draw(g);
        QCOMPARE(rec->records.size(), 1);
        QCOMPARE(rec->records[0].op, RecordingGraphicsBackend::Op::FillRect);
        QCOMPARE(rec->records[0].style.color, QColor(Qt::white));
        QCOMPARE(QSizeF(rec->records[0].w, rec->records[0].h), QSizeF(190, 52));
    }

    // Pictures are told apart by identity: the loader's own picture, not an equal copy.
    void picturesAreComparedByIdentity() {
        SpriteSurface& s = SpritePage::instance()->surface();
        const QImage kept = tile();
        const QImage sameObject = kept;
        const QImage equalCopy = kept.copy();
        Sprite sprite = s.NewSprite(kept, 0, 0);
        QVERIFY(sprite.Shows(kept));
        QVERIFY(sprite.Shows(sameObject));
        QVERIFY(!sprite.Shows(equalCopy));
        QVERIFY(!sprite.Shows(QImage()));
        sprite.SetImage(equalCopy);
        QVERIFY(sprite.Shows(equalCopy));
        QVERIFY(!sprite.Shows(kept));
    }

    // A picture that could not be loaded gives the stand-in picture, never a sprite with
    // no image; the page reports it once, however often it happens, and the run goes on.
    void missingPictureGetsAStandInReportedOncePerPage() {
        RecordingAlertSink alerts;
        ScopedAlertSink scope(alerts);
        SpritePage* page = SpritePage::instance();
        SpriteSurface& s = page->surface();
        Sprite tileA = s.NewSprite(QImage(), 0, 44);
        Sprite tileB = s.NewSprite(tile(), 0, 0);
        tileA.SetGroup(-1);
        tileB.SetGroup(1);
        QVERIFY(!tileA.Image().isNull());
        QVERIFY(tileA.Shows(SpriteSurface::standInPicture()));
        QCOMPARE(alerts.messages, QStringList{SpriteSurface::missingPictureMessage()});

        int collisions = 0;
        SpritePage::onFrame = [&](SpritePage& p) {
            tileA.SetY(tileA.Y() - 1);
            tileB.SetImage(QImage()); // every frame, as an explosion step would
            if (tileA.Y() == 0)
                p.surface().Stop();
        };
        SpritePage::onCollision = [&](SpritePage&, const Sprite&, const Sprite&) {
            ++collisions;
        };
        s.Run();
        QCOMPARE(stepUntilStopped(s), 44);
        QVERIFY(collisions > 0);
        QVERIFY(!tileB.Image().isNull());
        QCOMPARE(alerts.messages.size(), 1);

        // A page built afresh reports again.
        page->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SpritePage::instance()->surface().NewSprite(QImage(), 0, 0);
        QCOMPARE(alerts.messages.size(), 2);
    }

    // Closing the page mid-run, from outside a frame or from inside either event, ends the
    // run: no frame after the close, no timer left, and the sprites' handles stay usable
    // after the page has gone.
    void closingThePageMidRunEndsTheRun_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("between frames") << "between";
        QTest::newRow("inside NextFrame") << "frame";
        QTest::newRow("inside Collision") << "collision";
        QTest::newRow("deleted inside NextFrame") << "delete";
    }
    void closingThePageMidRunEndsTheRun() {
        QFETCH(QString, where);
        QPointer<SpritePage> page = SpritePage::instance();
        QPointer<SpriteSurface> s = &page->surface();
        Sprite gain = s->NewSprite(tile(), 0, 0);
        Sprite loss = s->NewSprite(tile(), 0, 30);
        gain.SetGroup(1);
        loss.SetGroup(-1);
        int frames = 0;
        int collisions = 0;
        SpritePage::onFrame = [&](SpritePage& p) {
            ++frames;
            loss.SetY(loss.Y() - 1);
            if (frames == 3 && where == "frame")
                p.Close();
            if (frames == 3 && where == "delete")
                WindowRegistry::discardAll();
        };
        SpritePage::onCollision = [&](SpritePage& p, const Sprite&, const Sprite&) {
            ++collisions;
            if (where == "collision")
                p.Close();
        };
        s->Run();
        for (int i = 0; i < 3; ++i)
            step(*s);
        if (where == "between")
            page->Close();
        for (int i = 0; s && i < 20; ++i)
            step(*s);
        const int framesAtClose = frames;
        QVERIFY(framesAtClose <= 9);
        if (s)
            QVERIFY(!StateProbe::isRunning(*s));
        QCOMPARE(collisions, where == "collision" ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page);
        QVERIFY(!s);
        QCOMPARE(frames, framesAtClose);
        // The handles outlive the page.
        loss.SetY(0);
        loss.SetImage(QImage());
        QVERIFY(!loss.Image().isNull());
        loss.Close();
        QVERIFY(loss.isClosed());
    }

    // A sprite handle that holds no sprite throws NilObjectException on any use.
    void nilSpriteThrows() {
        Sprite none;
        QVERIFY(StateProbe::isNil(none));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.X());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.SetY(3));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.Close());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.Image());
    }
};

QTEST_MAIN(TestSprites)
#include "tst_sprites.moc"
