#include "revision/tilecounting.h"

#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/controls.h"
#include "revision/examplecontinue.h"
#include "revision/picturecycle.h"

#include <optional>
#include <vector>

namespace tq {

namespace {

using Loader = PictureCycle::Loader;

// The dog walks along this line of its surface, under the row of tiles.
constexpr int DogY = 22;
// Where the running total stands: the right end of the surface.
constexpr int TotalX = 192;
constexpr int TotalY = 0;
// The pace of the join run, in ticks from frame to frame.
constexpr int JoinSpeed = 4;

const QColor DimmedGrey(190, 190, 190);

} // namespace

// One example of the page: its controls, the tiles of its join run, its count runs and
// the groups its presses reveal.
struct TileCounting::Example {
    struct Placed {
        int index; // into the example's tile array (unused for a label)
        Loader picture;
        int x;
        int y;
    };
    // Tiles that rise together, with their label, until the lead tile stands at `rest`.
    struct Join {
        int stage;                // z while they rise
        std::vector<Placed> made; // in the order they are made
        std::vector<int> rising;
        int lead;
        int rest;     // the lead tile's Y when the tiles have arrived
        Placed label; // rides with them, closed when they arrive
        QString term; // the dimmed term, black again when they arrive
    };
    // A dog that hops along tiles, counting each into the running total.
    struct Count {
        int pressedAt;         // the stage at which a press starts it
        int stage;             // z while it runs
        int after;             // z once the dog has passed `limit`
        int speed;             // ticks from frame to frame
        int dogX;              // where its dog is made
        bool newDog;           // the dog of the count before is closed first
        bool newTotal;         // the running total is made with this count
        int limit;             // the dog hops while its X is at most this
        std::optional<int> gapAt; // where the dog steps over a gap between terms
        int gap;
        int hop;
        int stopAbove; // the run stops once the dog's X is past this
        std::vector<int> order; // the tiles counted, one a frame
        Loader plain;
        Loader counted;
    };

    QString button;
    QString surface;
    bool lossArray; // the tiles live in NSprite, not PSprite
    QStringList dimmed;
    std::vector<Join> joins;   // one run: each join begins when the one before has arrived
    std::vector<Count> counts;
    Loader totalPicture;       // the running total when it is made
    PictureCycle totals;       // its pictures, counting up
    int answerStage;           // the stage at which a press writes the answer
    ExampleContinue explanation;
};

namespace {

using Example = TileCounting::Example;
const auto step = &ExampleContinue::step;

// +4a + 2a: two gain tiles join four, the dog counts six.
const Example& example1() {
    static const Example e{
        "PushButton1",
        "SpriteSurface1",
        false,
        {"StaticText13"},
        {{1,
          {{1, &APositive, 0, 0},
           {2, &APositive, 30, 0},
           {3, &APositive, 60, 0},
           {4, &APositive, 90, 0},
           {5, &APositive, 130, 30},
           {6, &APositive, 160, 30}},
          {5, 6},
          5,
          0,
          {0, &P2a, 142, 19},
          "StaticText13"}},
        {{1, 2, 3, 40, -22, false, true, 138, 98, 10, 30, 143, {1, 2, 3, 4, 5, 6}, &APositive,
          &APositive2}},
        &Pos6a,
        {&Pos1a, &Pos2a, &Pos3a, &Pos4a, &Pos5a, &Pos6a},
        3,
        {"StaticText16",
         "= +6a",
         {
             step("StaticText34", {"StaticText33", "StaticText34"}),
             step("StaticText36", {"StaticText35", "StaticText36"}),
             step("StaticText42", {"StaticText37", "StaticText38", "StaticText39",
                                   "StaticText40", "StaticText41", "StaticText42"}),
             step("", {"PushButton2", "StaticText18", "StaticText24", "StaticText25",
                       "StaticText32", "Line1", "Rectangle1"}),
         },
         true},
    };
    return e;
}

// -3a - 2a: two loss tiles join three, the dog counts five.
const Example& example2() {
    static const Example e{
        "PushButton2",
        "SpriteSurface2",
        false,
        {"StaticText24"},
        {{1,
          {{1, &ANegative, 0, 0},
           {2, &ANegative, 30, 0},
           {3, &ANegative, 60, 0},
           {4, &ANegative, 100, 30},
           {5, &ANegative, 130, 30}},
          {4, 5},
          5,
          0,
          {0, &N2a, 112, 20},
          "StaticText24"}},
        {{1, 2, 3, 40, -22, false, true, 108, 68, 10, 30, 113, {1, 2, 3, 4, 5}, &ANegative,
          &ANegative2}},
        &Neg5a,
        {&Neg1a, &Neg2a, &Neg3a, &Neg4a, &Neg5a},
        3,
        {"StaticText32",
         QStringLiteral("= \u20135a"),
         {
             step("StaticText44", {"StaticText43", "StaticText44"}),
             step("StaticText46", {"StaticText45", "StaticText46"}),
             step("StaticText52", {"StaticText47", "StaticText48", "StaticText49",
                                   "StaticText50", "StaticText51", "StaticText52"}),
             step("StaticText53", {"StaticText55", "StaticText53", "StaticText62", "Separator1"}),
             step("StaticText54", {"StaticText54", "StaticText57", "StaticText75"}),
             step("", {"StaticText76", "StaticText77", "StaticText78", "StaticText79",
                       "StaticText80", "Line2", "PushButton3"}),
         },
         true},
    };
    return e;
}

// +3a + 2b + a: the b tiles rise to just under the row, then an a tile joins the row; the
// dog counts the a tiles, jumping the b tiles, and a second dog counts the b tiles.
const Example& example3() {
    static const Example e{
        "PushButton3",
        "SpriteSurface3",
        false,
        {"StaticText78", "StaticText80"},
        {{1,
          {{1, &APositive, 0, 0},
           {2, &APositive, 30, 0},
           {3, &APositive, 60, 0},
           {4, &BPositive, 95, 30},
           {5, &BPositive, 125, 30}},
          {4, 5},
          4,
          3,
          {0, &P2b, 106, 18},
          "StaticText78"},
         {4, {{6, &APositive, 155, 30}}, {6}, 6, 0, {0, &Pa, 155, 20}, "StaticText80"}},
        {{4, 2, 3, 30, -22, false, true, 138, 68, 64, 30, 144, {1, 2, 3, 6}, &APositive,
          &APositive2},
         {3, 5, 5, 50, 72, true, false, 104, std::nullopt, 0, 30, 104, {4, 5}, &BPositive,
          &BPositive2}},
        &Pos4a2b,
        {&Pos1a, &Pos2a, &Pos3a, &Pos4a, &Pos4a1b, &Pos4a2b},
        5,
        {"StaticText79",
         "= 4a + 2b",
         {
             step("StaticText94", {"StaticText91", "StaticText93", "StaticText94", "StaticText95"}),
             step("StaticText92", {"StaticText92"}),
             step("StaticText96", {"StaticText96"}),
             step("", {"StaticText56", "StaticText99", "StaticText100", "StaticText101",
                       "StaticText102", "Rectangle2", "Line3", "PushButton4"}),
         },
         true},
    };
    return e;
}

// -3a - 2b - 2a: as Example 3 with losses, two a tiles joining, on tiles 26 to 30 apart.
const Example& example4() {
    static const Example e{
        "PushButton4",
        "SpriteSurface4",
        true,
        {"StaticText100", "StaticText101"},
        {{1,
          {{1, &ANegative, 0, 0},
           {2, &ANegative, 26, 0},
           {3, &ANegative, 53, 0},
           {4, &BNegative, 83, 30},
           {5, &BNegative, 108, 30}},
          {4, 5},
          4,
          3,
          {0, &N2b, 91, 18},
          "StaticText100"},
         {4,
          {{6, &ANegative, 134, 30}, {7, &ANegative, 162, 30}},
          {6, 7},
          6,
          0,
          {0, &N2a, 145, 20},
          "StaticText101"}},
        {{4, 2, 3, 30, -22, false, true, 154, 62, 52, 28, 144, {1, 2, 3, 6, 7}, &ANegative,
          &ANegative2},
         {3, 5, 5, 50, 64, true, false, 104, std::nullopt, 0, 26, 104, {4, 5}, &BNegative,
          &BNegative2}},
        &Neg5a2b,
        {&Neg1a, &Neg2a, &Neg3a, &Neg4a, &Neg5a, &Neg5a1b, &Neg5a2b},
        5,
        {"StaticText102",
         QStringLiteral("= \u20135a \u2013 2b"),
         {
             step("StaticText106",
                  {"StaticText107", "StaticText103", "StaticText105", "StaticText106"}),
             step("StaticText104", {"StaticText104"}),
             step("", {"StaticText108"}),
         },
         false},
    };
    return e;
}

} // namespace

TileCounting::TileCounting(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind TileCounting::kind() {
    using B = TileCounting;
    return PageBehaviourKind::of<B>("TileCounting",
                                    {
                                        {"SpriteSurface1_Open", &B::SpriteSurface1_Open},
                                        {"SpriteSurface2_Open", &B::SpriteSurface2_Open},
                                        {"SpriteSurface3_Open", &B::SpriteSurface3_Open},
                                        {"SpriteSurface4_Open", &B::SpriteSurface4_Open},
                                        {"SpriteSurface1_NextFrame", &B::SpriteSurface1_NextFrame},
                                        {"SpriteSurface2_NextFrame", &B::SpriteSurface2_NextFrame},
                                        {"SpriteSurface3_NextFrame", &B::SpriteSurface3_NextFrame},
                                        {"SpriteSurface4_NextFrame", &B::SpriteSurface4_NextFrame},
                                        {"PushButton1_MouseEnter", &B::PushButton1_MouseEnter},
                                        {"PushButton2_MouseEnter", &B::PushButton2_MouseEnter},
                                        {"PushButton3_MouseEnter", &B::PushButton3_MouseEnter},
                                        {"PushButton4_MouseEnter", &B::PushButton4_MouseEnter},
                                        {"PushButton1_Action", &B::PushButton1_Action},
                                        {"PushButton2_Action", &B::PushButton2_Action},
                                        {"PushButton3_Action", &B::PushButton3_Action},
                                        {"PushButton4_Action", &B::PushButton4_Action},
                                    });
}

void TileCounting::SpriteSurface1_Open() { open(example1()); }
void TileCounting::SpriteSurface2_Open() { open(example2()); }
void TileCounting::SpriteSurface3_Open() { open(example3()); }
void TileCounting::SpriteSurface4_Open() { open(example4()); }
void TileCounting::SpriteSurface1_NextFrame() { frame(example1()); }
void TileCounting::SpriteSurface2_NextFrame() { frame(example2()); }
void TileCounting::SpriteSurface3_NextFrame() { frame(example3()); }
void TileCounting::SpriteSurface4_NextFrame() { frame(example4()); }
void TileCounting::PushButton1_MouseEnter() { dim(example1()); }
void TileCounting::PushButton2_MouseEnter() { dim(example2()); }
void TileCounting::PushButton3_MouseEnter() { dim(example3()); }
void TileCounting::PushButton4_MouseEnter() { dim(example4()); }
void TileCounting::PushButton1_Action() { press(example1()); }
void TileCounting::PushButton2_Action() { press(example2()); }
void TileCounting::PushButton3_Action() { press(example3()); }
void TileCounting::PushButton4_Action() { press(example4()); }

void TileCounting::open(const Example& e) {
    page().spriteSurface(e.surface).SetBackdrop(white());
}

// Before the example starts, the terms still to join are greyed; each turns black again
// when its tiles arrive.
void TileCounting::dim(const Example& e) {
    if (z != 0)
        return;
    for (const QString& name : e.dimmed)
        page().control(name).SetTextColor(DimmedGrey);
}

Sprite& TileCounting::tile(const Example& e, int index) {
    return e.lossArray ? NSprite.at(index) : PSprite.at(index);
}

void TileCounting::press(const Example& e) {
    PageWindow& p = page();
    PushButton& button = p.pushButton(e.button);
    if (e.explanation.revealNext(p, button, z))
        return;
    if (z == e.answerStage) {
        p.control(e.explanation.answerLabel).SetText(e.explanation.answer);
        return;
    }
    SpriteSurface& surface = p.spriteSurface(e.surface);
    for (const Example::Count& c : e.counts) {
        if (z != c.pressedAt)
            continue;
        z = c.stage;
        if (c.newDog)
            HSprite.Close();
        ExampleContinue::wait(button);
        HSprite = surface.NewSprite(Dog(), c.dogX, DogY);
        if (c.newTotal)
            DSprite[1] = surface.NewSprite(e.totalPicture(), TotalX, TotalY);
        surface.SetFrameSpeed(c.speed);
        surface.Run();
        return;
    }
    if (z == 0) {
        z = e.joins.front().stage;
        ExampleContinue::wait(button);
        layJoin(e, 0);
        surface.SetFrameSpeed(JoinSpeed);
        surface.Run();
    }
    // Otherwise a run is under way (its button says "Wait"): nothing.
}

void TileCounting::layJoin(const Example& e, std::size_t join) {
    SpriteSurface& surface = page().spriteSurface(e.surface);
    const Example::Join& j = e.joins[join];
    for (const Example::Placed& t : j.made)
        tile(e, t.index) = surface.NewSprite(t.picture(), t.x, t.y);
    NoSprite = surface.NewSprite(j.label.picture(), j.label.x, j.label.y);
}

void TileCounting::frame(const Example& e) {
    const bool ended = joinFrame(e) | countFrame(e);
    if (!ended)
        return;
    page().spriteSurface(e.surface).Stop();
    ExampleContinue::giveBack(page().pushButton(e.button));
}

bool TileCounting::joinFrame(const Example& e) {
    // The joins follow one another within one run: the frame after one has arrived makes
    // the next one's tiles, which already rise in that frame.
    for (std::size_t k = 0; k < e.joins.size(); ++k) {
        const Example::Join& j = e.joins[k];
        if (z != j.stage)
            continue;
        const bool rising = tile(e, j.lead).Y() > j.rest;
        if (rising) {
            for (int i : j.rising) {
                Sprite& t = tile(e, i);
                t.SetY(t.Y() - 1);
            }
        } else if (k + 1 < e.joins.size()) {
            z = e.joins[k + 1].stage;
            layJoin(e, k + 1);
            continue;
        }
        if (tile(e, j.lead).Y() > j.rest) {
            NoSprite.SetY(NoSprite.Y() - 1);
        } else {
            NoSprite.Close();
            page().control(j.term).SetTextColor(Qt::black);
        }
    }
    const Example::Join& last = e.joins.back();
    return z == last.stage && tile(e, last.lead).Y() == last.rest;
}

bool TileCounting::countFrame(const Example& e) {
    for (const Example::Count& c : e.counts) {
        if (z != c.stage || HSprite.X() > c.limit)
            continue;
        if (c.gapAt && HSprite.X() == *c.gapAt)
            HSprite.SetX(HSprite.X() + c.gap);
        e.totals.step(DSprite[1]);
        HSprite.SetX(HSprite.X() + c.hop);
        if (HSprite.X() > c.limit)
            z = c.after;
        // One tile a frame: the first in the count's order not yet counted.
        for (int i : c.order) {
            Sprite& t = tile(e, i);
            if (t.Shows(c.plain())) {
                t.SetImage(c.counted());
                break;
            }
        }
        break;
    }
    for (const Example::Count& c : e.counts) {
        if (z == c.after && HSprite.X() > c.stopAbove)
            return true;
    }
    return false;
}

} // namespace tq
