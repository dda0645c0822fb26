#pragma once

#include "platform/control.h"
#include "platform/sprite.h"

#include <QImage>
#include <memory>
#include <vector>

class QTimer;

namespace tq {

class Graphics;
class PaintedWidget;

// A surface on which sprites move, frame by frame.  Run starts the frames and returns at
// once (the event loop goes on); a frame comes every FrameSpeed ticks of 1/60 s by the
// program's clock (platform/clock.h), so a test that installs a FakeClock moves the frames
// on itself: advance the clock, then pump().
//
// One frame: NextFrame runs first; then every pair of shown sprites whose groups collide
// and whose pictures overlap raises Collision, in the order the sprites were made (a
// sprite closed inside a Collision handler takes no further part in that frame); then
// the frame is drawn.  Stop ends the run after the frame it was called in has been drawn.
// A stopped surface goes on showing its backdrop and that last frame, whatever happens to
// the sprites later, until it runs again.  Closing the window ends a run for good: no
// frame is handled after the window has begun to close.
class SpriteSurface : public Control {
    Q_OBJECT

public:
    SpriteSurface(Window& window, const ControlSettings& settings);
    ~SpriteSurface() override;

    void SetBackdrop(const QImage& picture);
    // Ticks of 1/60 s from one frame to the next (at least 1).
    void SetFrameSpeed(int ticks);

    // A new sprite on this surface, in group 0; shown from the next frame drawn.
    Sprite NewSprite(const QImage& picture, int x, int y);
    void Run();
    void Stop();

    bool supportsEvent(ControlEvent event) const override;
    void windowClosing() override;

    // ---- the framework's side ------------------------------------------------------------
    // Runs the frame that the clock says is due; true when one ran.  The surface's own
    // timer calls it while the surface runs.
    bool pump();

    // What the surface shows: the sprites of the last frame drawn, bottom first.
    struct ShownSprite {
        QImage image;
        int x = 0;
        int y = 0;
    };
    // Draws the backdrop (white without one) and the last frame.
    void draw(Graphics& g) const;

    // The picture a sprite shows in place of one that could not be loaded.
    static const QImage& standInPicture();
    // The message that reports such a picture, once for each page.
    static QString missingPictureMessage();

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }

private:
    friend class Sprite;
    friend class StateProbe; // the tests' reads
    using SpriteData = Sprite::Data;

    // `picture`, or the stand-in when it is null (reported through `surface`'s window).
    static QImage pictureOrStandIn(SpriteSurface* surface, const QImage& picture);
    void reportMissingPicture();
    void frame();
    // The sprites still shown (closed and released ones leave for good), in creation order.
    std::vector<Sprite> liveSprites();
    // False when the surface went away or its window began to close inside a handler.
    bool testCollisions();
    void drawFrame();
    void paint(QPainter& painter);

    PaintedWidget* m_view;
    QTimer* m_pacer;
    QImage m_backdrop;
    int m_frameSpeed = 4;
    bool m_running = false;
    bool m_closed = false;
    bool m_inFrame = false;
    qint64 m_lastFrameAt = 0;
    int m_framesRun = 0;
    std::vector<std::weak_ptr<SpriteData>> m_sprites;
    std::vector<ShownSprite> m_shown;
};

} // namespace tq
