#pragma once

#include "lessons/pagewindow.h"
#include "platform/canvas.h"
#include "platform/imagewell.h"
#include "platform/line.h"
#include "platform/printerpagebackend.h"
#include "platform/printersetup.h"
#include "platform/rectangle.h"
#include "platform/sprite.h"
#include "platform/spritesurface.h"
#include "platform/statictext.h"
#include "platform/textlimitvalidator.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "practice/window2.h"
#include "revision/countinghop.h"
#include "revision/tilecancelling.h"
#include "revision/tilecounting.h"

#include <array>

#include <QColor>
#include <QImage>

#include <optional>
#include <vector>

namespace tq {

// What controls, windows and pages hold that no Qt object behind them tells: the settings
// a drawn control paints with, a timer's mode, the state of a sprite run, the data and
// behaviour of a page, a two-player side, the printer setup.  What a Qt object does tell
// is read from it (support/controlprobe.h).  Only the tests read these, and they only
// read; each class read names StateProbe a friend.
class StateProbe {
public:
    // Timer: 0 off, 1 fires once, 2 fires every Period milliseconds.
    static int Mode(const Timer& t) { return t.m_mode; }

    // StaticText: 0 left, 1 centred, 2 right; whether it wraps at its width; whether its
    // lines stand at the tight height; the colour behind it, if any.
    static int TextAlign(const StaticText& t) { return t.m_align; }
    static bool Multiline(const StaticText& t) { return t.m_multiline; }
    static bool TightLines(const StaticText& t) { return t.m_tightLines; }
    static std::optional<QColor> BackColor(const StaticText& t) { return t.m_back; }
    // Window: the colour its surface is filled with, if any.
    static std::optional<QColor> BackColor(const Window& w) { return w.m_backColor; }

    static QColor FillColor(const Rectangle& r) { return r.m_fill; }

    // Line: from (X1, Y1) to (X2, Y2) in window coordinates, BorderWidth thick.
    static int X1(const Line& l) { return l.m_x1; }
    static int Y1(const Line& l) { return l.m_y1; }
    static int X2(const Line& l) { return l.m_x2; }
    static int Y2(const Line& l) { return l.m_y2; }
    static int BorderWidth(const Line& l) { return l.m_width; }
    static QColor LineColor(const Line& l) { return l.m_color; }

    static QImage Backdrop(const Canvas& c) { return c.m_backdrop; }
    static QImage Backdrop(const SpriteSurface& s) { return s.m_backdrop; }
    // SpriteSurface: ticks from one frame to the next; whether it runs; the frames run
    // since it was built; the sprites of the last frame drawn, bottom first.
    static int FrameSpeed(const SpriteSurface& s) { return s.m_frameSpeed; }
    static bool isRunning(const SpriteSurface& s) { return s.m_running; }
    static int framesRun(const SpriteSurface& s) { return s.m_framesRun; }
    static const std::vector<SpriteSurface::ShownSprite>& shownFrame(const SpriteSurface& s) {
        return s.m_shown;
    }

    // Sprite: a handle to no sprite; two handles to the same sprite.
    static bool isNil(const Sprite& s) { return !s.m_data; }
    static bool sameSprite(const Sprite& a, const Sprite& b) { return a.m_data == b.m_data; }

    // Most characters the user can type; 0 or less is no limit.
    static int limit(const TextLimitValidator& v) { return v.m_limit; }

    static QImage Image(const ImageWell& w) { return w.m_image.get(); }
    // The settings the window was built with.
    static const WindowSettings& settings(const Window& w) { return w.m_settings; }

    // Printing: the paper, orientation and margins chosen; the printer a page prints on.
    static QPageLayout pageLayout(const PrinterSetup& s) { return s.m_layout; }
    static const QPrinter& printer(const PrinterPageBackend& p) { return *p.m_printer; }

    // PageWindow: the page as read from its file; what runs its handlers (null for a page
    // without); the button whose step's animation is running ("" when none).
    static const PageData& data(const PageWindow& p) { return *p.m_data; }
    static PageBehaviour* behaviour(const PageWindow& p) { return p.m_behaviour.get(); }
    static QString waitingButton(const PageWindow& p) { return p.m_waiting; }

    // Window2: player `player` (1 or 2).
    static const TwoPlayerSide& side(const Window2& w, int player) {
        return w.m_sides[Window2::index(player)];
    }

    // The revision pages' sprites and stage, for the tests that look at a run.
    static const Sprite& hopper(const CountingHop& b) { return b.HSprite; }
    static int stage(const CountingHop& b) { return b.z; }
    static int counter(const CountingHop& b) { return b.Counter; }
    static const std::array<Sprite, 7>& lossTiles(const TileCancelling& b) { return b.NSprite; }
    static int stage(const TileCancelling& b) { return b.z; }
    static const std::array<Sprite, 7>& gainTiles(const TileCounting& b) { return b.PSprite; }
    static const std::array<Sprite, 8>& lossTiles(const TileCounting& b) { return b.NSprite; }
    static const Sprite& dog(const TileCounting& b) { return b.HSprite; }
    static const Sprite& runningTotal(const TileCounting& b) { return b.DSprite[1]; }
    static const Sprite& label(const TileCounting& b) { return b.NoSprite; }
    static int stage(const TileCounting& b) { return b.z; }
};

// Two sprite handles are equal when they stand for the same sprite.
inline bool operator==(const Sprite& a, const Sprite& b) {
    return StateProbe::sameSprite(a, b);
}

} // namespace tq
