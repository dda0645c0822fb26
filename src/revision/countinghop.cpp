#include "revision/countinghop.h"

#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/controls.h"

#include <array>

namespace tq {

namespace {

struct PageStrips {
    const char* page;
    std::array<CountingHop::Strip, 2> strips;
};

// The hop table: the first strip of the adding page starts under its working line at 8,
// the other three one hop to the left of theirs, 22 pixels off the strip's left edge.
constexpr std::array<PageStrips, 2> HopTable{{
    {"Revision21",
     {{{"SpriteSurface1", 8, 6, "StaticText22", "StaticText21", "Separator3"},
       {"SpriteSurface2", -22, 8, "StaticText33", "StaticText32", ""}}}},
    {"Revision23",
     {{{"SpriteSurface1", -22, 7, "StaticText22", "StaticText21", ""},
       {"SpriteSurface2", -22, 9, "StaticText39", "StaticText38", ""}}}},
}};

} // namespace

CountingHop::CountingHop(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind CountingHop::kind() {
    using B = CountingHop;
    return PageBehaviourKind::of<B>("CountingHop",
                                    {
                                        {"SpriteSurface1_Open", &B::SpriteSurface1_Open},
                                        {"SpriteSurface2_Open", &B::SpriteSurface2_Open},
                                        {"SpriteSurface1_NextFrame", &B::SpriteSurface1_NextFrame},
                                        {"SpriteSurface2_NextFrame", &B::SpriteSurface2_NextFrame},
                                        {"StartExample1", &B::StartExample1},
                                        {"StartExample2", &B::StartExample2},
                                        {"EndReveal", &B::EndReveal},
                                    });
}

const CountingHop::Strip& CountingHop::strip(int example) const {
    for (const PageStrips& p : HopTable)
        if (page().pageName() == QLatin1String(p.page))
            return p.strips[example - 1];
    // A page that names this behaviour without a row of its own runs the first page's.
    return HopTable.front().strips[example - 1];
}

void CountingHop::SpriteSurface1_Open() { page().spriteSurface(strip(1).surface).SetBackdrop(white()); }
void CountingHop::SpriteSurface2_Open() { page().spriteSurface(strip(2).surface).SetBackdrop(white()); }
void CountingHop::SpriteSurface1_NextFrame() { frame(1); }
void CountingHop::SpriteSurface2_NextFrame() { frame(2); }
void CountingHop::StartExample1() { start(1); }
void CountingHop::StartExample2() { start(2); }
void CountingHop::EndReveal() { z = 0; }

// The reveal step has already made Continue a disabled "Wait".
void CountingHop::start(int example) {
    const Strip& s = strip(example);
    SpriteSurface& surface = page().spriteSurface(s.surface);
    z = 2;
    Counter = 1;
    // Storing the new hopper releases the last one, which leaves its strip.
    HSprite = surface.NewSprite(Dog(), s.startX, 0);
    surface.SetFrameSpeed(RunFrameSpeed);
    surface.Run();
}

void CountingHop::frame(int example) {
    const Strip& s = strip(example);
    PageWindow& p = page();
    StaticText& index = p.staticText(s.indexText);
    if (z == 2 && Counter < s.hopLimit) {
        HSprite.SetX(HSprite.X() + Hop);
        index.SetVisible(true);
        index.SetTextColor(QColor(255, 0, 0));
        index.SetText(QString::number(Counter));
    } else {
        p.spriteSurface(s.surface).Stop();
        p.animationEnded();
        p.control(s.resultText).SetVisible(true);
        index.SetTextSize(CountedSize);
        if (*s.alsoShown)
            p.control(s.alsoShown).SetVisible(true);
    }
    ++Counter;
}

} // namespace tq
