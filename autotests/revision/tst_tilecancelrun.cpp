#include "pictures/pictures.h"
#include "support/stateprobe.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "support/recordingalertsink.h"
#include "platform/resourcesfolder.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "shownsprites.h"
#include "revision/picturecycle.h"
#include "revision/tilecancelrun.h"
#include "support/fakeclock.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedresourcesfolder.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace tq;

namespace {

// A page with one moving picture laid out as on the expressions revision page: Example 5
// (four gain tiles standing, six loss tiles rising, four of them cancelling) or Example 6
// (two loss tiles standing, five gain tiles and a b tile rising, two cancelling).
class CancelPage : public Window {
public:
    static CancelPage* instance() { return windowInstance<CancelPage>(); }

    std::array<Sprite, 7> PSprite;
    std::array<Sprite, 7> NSprite;
    Sprite BSprite;
    int z = 0;
    int example = 5;
    int collisions = 0;
    int finishes = 0;

    SpriteSurface& surface() const { return spriteSurface("SpriteSurface2"); }

    // What the second Continue press of the example does before it runs the surface.
    void startMovingPicture(int exampleNumber, bool groups = true) {
        example = exampleNumber;
        z = 2;
        SpriteSurface& s = surface();
        if (example == 5) {
            for (int i = 1; i <= 4; ++i)
                PSprite[i] = s.NewSprite(APositive(), 30 * (i - 1), 0);
            for (int i = 1; i <= 6; ++i)
                NSprite[i] = s.NewSprite(ANegative(), 30 * (i - 1), 44);
            for (int i = 1; groups && i <= 5; ++i)
                NSprite[i].SetGroup(-1);
            for (int i = 1; groups && i <= 4; ++i)
                PSprite[i].SetGroup(1);
        } else {
            NSprite[1] = s.NewSprite(ANegative(), 0, 0);
            NSprite[2] = s.NewSprite(ANegative(), 30, 0);
            for (int i = 1; i <= 5; ++i)
                PSprite[i] = s.NewSprite(APositive(), 30 * (i - 1), 44);
            PSprite[6] = s.NewSprite(BPositive(), 150, 47);
            for (Sprite* tile : {&NSprite[1], &NSprite[2], &PSprite[1], &PSprite[2]}) {
                if (groups)
                    tile->SetGroup(-1);
            }
        }
        s.Run();
    }

    TileCancelRun::Roles roles() const {
        if (example == 5) {
            return {{PSprite.begin() + 1, PSprite.begin() + 5},
                    {NSprite.begin() + 1, NSprite.begin() + 7},
                    {NSprite.begin() + 1, NSprite.begin() + 5},
                    NSprite[6],
                    &Banner};
        }
        return {{NSprite.begin() + 1, NSprite.begin() + 3},
                {PSprite.begin() + 1, PSprite.begin() + 7},
                {PSprite.begin() + 1, PSprite.begin() + 3},
                PSprite[5],
                &Banner2};
    }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(300, 120).hidden();
        l.controls = {ctl::make(ControlKind::SpriteSurface, "SpriteSurface2", 2, 40, 190, 52)};
        l.bindings = {
            {"SpriteSurface2", "Open", &CancelPage::SpriteSurface2_Open},
            {"SpriteSurface2", "NextFrame", &CancelPage::SpriteSurface2_NextFrame},
            {"SpriteSurface2", "Collision", &CancelPage::SpriteSurface2_Collision},
        };
        return l;
    }

private:
    void SpriteSurface2_Open() { surface().SetBackdrop(white()); }
    void SpriteSurface2_NextFrame() {
        if (TileCancelRun::frameStep(surface(), roles(), z, BSprite))
            ++finishes;
    }
    void SpriteSurface2_Collision(const Sprite&, const Sprite&) {
        ++collisions;
        TileCancelRun::collisionStep(roles(), z);
    }
};

} // namespace

class TestTileCancelRun : public QObject {
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

    bool step(SpriteSurface& s) {
        m_clock.setTicks(m_clock.ticks() + StateProbe::FrameSpeed(s));
        return s.pump();
    }
    // Frames until the surface stops; the frame numbers at which `stage` first took each
    // value go into `stageAt`.
    int runToEnd(CancelPage& page, std::map<int, int>* stageAt = nullptr) {
        int frames = 0;
        while (StateProbe::isRunning(page.surface()) && frames < 200 && step(page.surface())) {
            ++frames;
            if (stageAt && !stageAt->count(page.z))
                (*stageAt)[page.z] = frames;
        }
        return frames;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        m_clock.setTicks(100);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
    }

    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clockScope.reset();
    }

    // Runs first, before any picture has been kept: with no picture files at all every
    // tile shows the stand-in, the run still ends in frame 45 with the Continue button's
    // finish, and the page reports the fault once.
    void missingPicturesStillEndTheRun() {
        QTemporaryDir empty;
        ScopedResourcesFolder noPictures{FolderItem(empty.path())};
        RecordingAlertSink alerts;
        ScopedAlertSink alertScope(alerts);
        CancelPage* page = CancelPage::instance();
        page->startMovingPicture(5);
        std::map<int, int> stageAt;
        QCOMPARE(runToEnd(*page, &stageAt), 45);
        QCOMPARE(page->finishes, 1);
        QCOMPARE(page->z, 4);
        QCOMPARE(page->collisions, 1);
        QCOMPARE(stageAt[3], 21); // the 24-pixel stand-in is met at y 23
        QCOMPARE(alerts.messages, QStringList{SpriteSurface::missingPictureMessage()});
        QCOMPARE(shown(page->surface()), QList<Shown>({{"stand-in", 120, 0},
                                                       {"stand-in", 150, 0},
                                                       {"stand-in", 5, 30}}));
        QVERIFY(white().isNull()); // nothing was kept while the files were missing
    }

    // The phases frame by frame: the collision where a 22-pixel tile is first overlapped,
    // the burst from the next frame, the clear in frame 34 and the finish in frame 45.
    void phasesOfEachExample_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<QList<Shown>>("end");
        QTest::newRow("Example 5: +4a - 6a")
            << 5 << QList<Shown>({{"ANegative", 120, 0}, {"ANegative", 150, 0}, {"Banner", 5, 30}});
        QTest::newRow("Example 6: -2a + 5a + b")
            << 6 << QList<Shown>({{"APositive", 60, 0}, {"APositive", 90, 0},
                                  {"APositive", 120, 0}, {"BPositive", 150, 3},
                                  {"Banner2", 5, 30}});
    }
    void phasesOfEachExample() {
        QFETCH(int, example);
        QFETCH(QList<Shown>, end);
        CancelPage* page = CancelPage::instance();
        QCOMPARE(StateProbe::Backdrop(page->surface()).cacheKey(), white().cacheKey());
        page->startMovingPicture(example);
        const auto roles = page->roles();
        const Sprite first = roles.cancelling.front();
        const Sprite other = roles.rising.back(); // a tile that never cancels

        int frame = 0;
        while (frame < 22) {
            QVERIFY(step(page->surface()));
            ++frame;
        }
        QCOMPARE(page->z, 2);
        QCOMPARE(first.Y(), 22);
        QVERIFY(step(page->surface())); // frame 23: y 21 overlaps the 22-pixel tile above
        QCOMPARE(page->z, 3);
        QCOMPARE(page->collisions, 1);
        for (const Sprite& tile : roles.standing)
            QVERIFY(tile.isClosed());
        for (const Sprite& tile : roles.cancelling) {
            QCOMPARE(tile.Y(), 21 - TileCancelRun::Lift);
            QVERIFY(tile.Shows(NExplode()));
        }
        QVERIFY(StateProbe::isNil(page->BSprite)); // the banner comes with the first burst frame

        for (frame = 24; frame <= 30; ++frame)
            QVERIFY(step(page->surface()));
        // Frame 30: seven burst steps on from NExplode; one banner on show.
        for (const Sprite& tile : roles.cancelling)
            QVERIFY(tile.Shows(NExplode8()));
        QVERIFY(page->BSprite.Shows(example == 5 ? Banner() : Banner2()));
        QCOMPARE(page->BSprite.bounds().topLeft(), QPoint(5, 30));
        int banners = 0;
        for (const auto& s : StateProbe::shownFrame(page->surface()))
            banners += pictureName(s.image).startsWith("Banner");
        QCOMPARE(banners, 1);

        for (; frame <= 33; ++frame)
            QVERIFY(step(page->surface()));
        QCOMPARE(first.Y(), 1);
        QVERIFY(!first.isClosed());
        QVERIFY(step(page->surface())); // frame 34: the clear
        for (const Sprite& tile : roles.cancelling)
            QVERIFY(tile.isClosed());
        QCOMPARE(roles.lead.Y(), 10);

        QCOMPARE(runToEnd(*page), 11); // frames 35 to 45
        QCOMPARE(page->finishes, 1);
        QCOMPARE(page->z, 4);
        QVERIFY(!StateProbe::isRunning(page->surface()));
        QCOMPARE(roles.lead.Y(), 0);
        QVERIFY(!other.isClosed());
        QCOMPARE(shown(page->surface()), end);
        QCOMPARE(page->collisions, 1);
    }

    // Without groups nothing meets: the rise runs on, the cancelling tiles are closed
    // unburst in frame 44 with the lead tile, and the standing tiles stay.
    void withoutCollisionTheRiseRunsOn() {
        CancelPage* page = CancelPage::instance();
        page->startMovingPicture(5, false);
        std::map<int, int> stageAt;
        QCOMPARE(runToEnd(*page, &stageAt), 45);
        QCOMPARE(page->collisions, 0);
        QVERIFY(!stageAt.count(3));
        QCOMPARE(page->finishes, 1);
        QVERIFY(StateProbe::isNil(page->BSprite));
        QCOMPARE(shown(page->surface()),
                 QList<Shown>({{"APositive", 0, 0}, {"APositive", 30, 0}, {"APositive", 60, 0},
                               {"APositive", 90, 0}, {"ANegative", 120, 0}, {"ANegative", 150, 0}}));
    }

    // The burst repeats every 14 frames; a tile showing a picture outside it starts over.
    void explosionCyclesThroughFourteenPictures() {
        SpriteSurface& s = CancelPage::instance()->surface();
        Sprite tile = s.NewSprite(APositive(), 0, 0);
        QStringList seen;
        for (int i = 0; i < 16; ++i) {
            PictureCycle::explosion().step(tile);
            seen << pictureName(tile.Image());
        }
        QCOMPARE(seen.mid(0, 3), QStringList({"NExplode", "NExplode2", "NExplode3"}));
        QCOMPARE(seen.mid(12, 4), QStringList({"NExplode13", "NExplode14", "NExplode", "NExplode2"}));
        tile.SetImage(NExplode5().copy()); // equal pixels, another picture
        PictureCycle::explosion().step(tile);
        QVERIFY(tile.Shows(NExplode()));
    }

    // Closing the page in any frame of the run: no crash, no frame after the close, the
    // surface gone with the page.
    void closingInEveryFrame() {
        for (int closeAfter = 0; closeAfter <= 46; ++closeAfter) {
            for (int example : {5, 6}) {
                QPointer<CancelPage> page = CancelPage::instance();
                page->startMovingPicture(example);
                for (int i = 0; i < closeAfter && StateProbe::isRunning(page->surface()); ++i)
                    QVERIFY(step(page->surface()));
                QPointer<SpriteSurface> surface = &page->surface();
                const int frames = StateProbe::framesRun(*surface);
                page->Close();
                QVERIFY(!StateProbe::isRunning(*surface));
                QVERIFY(!step(*surface));
                QCOMPARE(StateProbe::framesRun(*surface), frames);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(!page && !surface, qPrintable(QString::number(closeAfter)));
            }
        }
    }
};

QTEST_MAIN(TestTileCancelRun)
#include "tst_tilecancelrun.moc"
