/*
 * Drives sprite animation from a short polling timer and paints a snapshot of the result. The
 * timer calls pump(), which checks the clock and runs frame(): handlers may move sprites, pairs
 * are tested for collision, and drawFrame() copies the live sprites into m_shown. Painting reads
 * that copy and the backdrop, not the sprites themselves, so a repaint between frames shows the
 * last frame again. Handles own the sprites; the surface keeps weak references and prunes them as
 * it gathers the live ones.
 */
#include "platform/spritesurface.h"

#include "platform/alertsink.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/paintedwidget.h"
#include "platform/paintergraphicsbackend.h"
#include "platform/window.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace tq {

namespace {

// How often a running surface looks at the clock: well under one tick, so that a frame
// comes within a few milliseconds of its time.
constexpr int PollMilliseconds = 5;

// Marks a window whose missing picture has been reported already.
constexpr char MissingPictureReported[] = "tqMissingPictureReported";

} // namespace

SpriteSurface::SpriteSurface(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_view(new PaintedWidget(Control::surface())),
      m_pacer(new QTimer(this)) {
    // Click-to-stop is off on every surface: clicks pass through to the window.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_view->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_view);
    m_pacer->setTimerType(Qt::PreciseTimer);
    m_pacer->setInterval(PollMilliseconds);
    connect(m_pacer, &QTimer::timeout, this, &SpriteSurface::pump);
}

SpriteSurface::~SpriteSurface() = default;

void SpriteSurface::applySettings(const ControlSettings& s) {
    SetFrameSpeed(s.FrameSpeed);
    if (s.Picture)
        m_backdrop = s.Picture();
}

void SpriteSurface::SetBackdrop(const QImage& picture) {
    m_backdrop = picture;
    m_view->update();
}

void SpriteSurface::SetFrameSpeed(int ticks) {
    // At 0 or below, pump() would find a frame due at every poll.
    m_frameSpeed = std::max(1, ticks);
}

Sprite SpriteSurface::NewSprite(const QImage& picture, int x, int y) {
    auto data = std::make_shared<SpriteData>();
    data->surface = this;
    data->image = pictureOrStandIn(this, picture);
    data->x = x;
    data->y = y;
    // Stored as a weak reference, so the returned handle is the sole owner: a caller that drops it
    // loses the sprite.
    m_sprites.push_back(data);
    return Sprite(std::move(data));
}

void SpriteSurface::Run() {
    if (m_closed || m_running)
        return;
    m_running = true;
    // Counting from now puts the first frame a whole FrameSpeed after Run.
    m_lastFrameAt = Ticks();
    m_pacer->start();
}

void SpriteSurface::Stop() {
    // frame() tests m_closed but not this flag, which is why a frame that calls Stop is still
    // drawn.
    m_running = false;
    m_pacer->stop();
}

bool SpriteSurface::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::NextFrame || event == ControlEvent::Collision ||
           Control::supportsEvent(event);
}

void SpriteSurface::windowClosing() {
    m_closed = true;
    Stop();
}

bool SpriteSurface::pump() {
    // m_inFrame keeps a handler that runs a nested event loop from starting a second frame inside
    // the first.
    if (!m_running || m_closed || m_inFrame)
        return false;
    const qint64 now = Ticks();
    // With a FrameSpeed of 4 and the last frame at tick 100, tick 103 waits and 104 runs; if the
    // poll comes only at 109, the next is due at 113.
    if (now - m_lastFrameAt < m_frameSpeed)
        return false;
    // A late frame is not made up for: the next one comes a whole FrameSpeed after it.
    m_lastFrameAt = now;
    // The surface may be deleted in here, so no member is touched afterwards.
    frame();
    return true;
}

// A handler may close the window, or even delete it, while it runs: after each event the
// frame goes on only when the surface is still there and its window not closing.
void SpriteSurface::frame() {
    const QPointer<SpriteSurface> self(this);
    m_inFrame = true;
    ++m_framesRun;
    raise(ControlEvent::NextFrame);
    if (!self)
        return;
    if (!m_closed && testCollisions())
        drawFrame();
    // A Collision handler may have deleted the surface, so the pointer is tested again before the
    // member is written.
    if (self)
        m_inFrame = false;
}

std::vector<Sprite> SpriteSurface::liveSprites() {
    std::vector<Sprite> live;
    live.reserve(m_sprites.size());
    std::vector<std::weak_ptr<SpriteData>> kept;
    kept.reserve(m_sprites.size());
    for (const auto& weak : m_sprites) {
        std::shared_ptr<SpriteData> data = weak.lock();
        if (!data)
            continue;
        // The strong handle keeps the sprite alive while the caller works through the list, even
        // if a handler releases the last other one.
        Sprite sprite(std::move(data));
        if (sprite.isClosed())
            continue;
        kept.push_back(weak);
        live.push_back(std::move(sprite));
    }
    m_sprites = std::move(kept);
    return live;
}

bool SpriteSurface::testCollisions() {
    if (!hasHandler(ControlEvent::Collision))
        return true;
    const QPointer<SpriteSurface> self(this);
    const std::vector<Sprite> live = liveSprites();
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Sprite& a = live[i];
            const Sprite& b = live[j];
            // The list was gathered before any handler ran, so a sprite closed since then is still
            // in it and must be tested for here.
            if (a.isClosed())
                break;
            if (b.isClosed() || !Sprite::groupsCollide(a.Group(), b.Group()))
                continue;
            // Touching edges do not count: pictures 24 wide at x 0 and x 24 share no pixel column.
            if (!a.bounds().intersects(b.bounds()))
                continue;
            raiseCollision(a, b);
            if (!self || m_closed)
                return false;
        }
    }
    return true;
}

void SpriteSurface::drawFrame() {
    // Images and positions are copied, so moving or closing a sprite later leaves the painted
    // frame as it was.
    m_shown.clear();
    for (const Sprite& sprite : liveSprites())
        m_shown.push_back(ShownSprite{sprite.Image(), sprite.X(), sprite.Y()});
    m_view->update();
}

void SpriteSurface::draw(Graphics& g) const {
    if (m_backdrop.isNull()) {
        g.ForeColor = Qt::white;
        g.FillRect(0, 0, Width(), Height());
    } else {
        g.DrawPicture(m_backdrop, 0, 0);
    }
    for (const ShownSprite& s : m_shown)
        g.DrawPicture(s.image, s.x, s.y);
}

void SpriteSurface::paint(QPainter& painter) {
    Graphics g = makePainterGraphics(painter, m_view->width(), m_view->height());
    draw(g);
}

// ---- pictures that could not be loaded -----------------------------------------------

const QImage& SpriteSurface::standInPicture() {
    // Built once, at first use; sprites given it share one image and so one cache key.
    static const QImage picture = [] {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xC8, 0xC8, 0xC8));
        QPainter p(&image);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(0, 0, 23, 23);
        p.drawLine(0, 0, 23, 23);
        p.drawLine(0, 23, 23, 0);
        return image;
    }();
    return picture;
}

QString SpriteSurface::missingPictureMessage() {
    return QStringLiteral("A picture of this page could not be loaded from the program's "
                          "resources folder. A grey tile stands in for it.");
}

QImage SpriteSurface::pictureOrStandIn(SpriteSurface* surface, const QImage& picture) {
    if (!picture.isNull())
        return picture;
    if (surface)
        surface->reportMissingPicture();
    return standInPicture();
}

void SpriteSurface::reportMissingPicture() {
    Window& page = window();
    if (page.property(MissingPictureReported).toBool())
        return;
    // Set before the message goes out, so another null picture met meanwhile is not reported
    // again. The mark is on the window, so all its surfaces share one report.
    page.setProperty(MissingPictureReported, true);
    alertSink().msgBox(missingPictureMessage());
}

} // namespace tq
