/*
 * Animates two worked examples in which tiles of opposite sign cancel, both driven by the same
 * routines and a table apiece. A press moves the shared stage z along: at 0 it lays out the still
 * picture, at 1 it starts the moving one, at 4 it writes the answer, and later presses reveal the
 * explanation. In between, frame and collision events of the moving surface hand z and the tiles'
 * roles to TileCancelRun. Continue is disabled while a picture runs and given back by its frame
 * handler. The examples also share the sprite slots, so one must be finished before the other
 * starts.
 */
#include "revision/tilecancelling.h"

#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/controls.h"
#include "revision/examplecontinue.h"

#include <vector>

namespace tq {

// One example of the page: its controls, its tiles and the groups its presses reveal.
struct TileCancelling::Example {
    struct Tile {
        // Picks the array, not the letter on the tile: the b tile of example6 sits in PSprite too.
        bool gain; // PSprite or NSprite
        // Numbered from 1; the still tile and its moving counterpart use the same slot in turn.
        int index;
        // Called when the tile is laid, not when the table is built.
        TileCancelRun::Loader picture;
        int x;
        int stillY;
        // In both tables 18 pixels more than stillY for a rising tile, such as 44 against 26, and
        // equal to it for a standing one.
        int movingY;
        // With 0 layMoving makes no SetGroup call for the tile.
        int group; // on the moving picture
    };
    QString button;
    QString stillSurface;
    QString movingSurface;
    QStringList tileGroup;   // shown with the still picture
    std::vector<Tile> tiles; // in the order they are made
    // Roles on the moving picture: indices into the standing and rising arrays.
    bool gainsStand;
    std::vector<int> standing;
    std::vector<int> rising;
    // Numbers of rising tiles: in example5 1 to 4 of the six, which leaves 5 and 6 for the result
    // of -2a.
    std::vector<int> cancelling;
    // A rising tile's number as well; in both tables it is a tile with group 0.
    int lead;
    TileCancelRun::Loader banner;
    // Also listed in tileGroup, so it has been shown before the end of the run changes its text.
    QString resultLabel;
    // Kept apart from explanation.answer, which goes to another label and may be spaced
    // differently: "+3a + b" here, "+ 3a + b" there.
    QString result;
    QStringList resultGroup; // shown when the run ends
    ExampleContinue explanation; // the answer, then the explanation a group a press
};

namespace {

using Example = TileCancelling::Example;
const auto step = &ExampleContinue::step;

// +4a - 6a: four gain tiles stand, six loss tiles rise and four of them cancel.
const Example& example5() {
    // The last explanation group shows PushButton2, the button of the second example, and the same
    // press sets z back to 0 for it.
    static const Example e{
        "PushButton1",
        "SpriteSurface1",
        "SpriteSurface2",
        {"StaticText12", "StaticText31", "StaticText44", "Line1"},
        {
            {true, 1, &APositive, 0, 0, 0, 1},
            {true, 2, &APositive, 30, 0, 0, 1},
            {true, 3, &APositive, 60, 0, 0, 1},
            {true, 4, &APositive, 90, 0, 0, 1},
            {false, 1, &ANegative, 0, 26, 44, -1},
            {false, 2, &ANegative, 30, 26, 44, -1},
            {false, 3, &ANegative, 60, 26, 44, -1},
            {false, 4, &ANegative, 90, 26, 44, -1},
            {false, 5, &ANegative, 120, 26, 44, -1},
            {false, 6, &ANegative, 150, 26, 44, 0},
        },
        true,
        {1, 2, 3, 4},
        {1, 2, 3, 4, 5, 6},
        {1, 2, 3, 4},
        6,
        &Banner,
        "StaticText44",
        QStringLiteral("\u20132a"),
        {"Line2", "Line5"},
        {"StaticText3",
         QStringLiteral("\u20132a"),
         {
             step("StaticText47", {"Rectangle1", "StaticText47", "StaticText48"}),
             step("StaticText50", {"StaticText49", "StaticText50"}),
             step("StaticText56", {"StaticText51", "StaticText52", "StaticText53",
                                   "StaticText54", "StaticText55", "StaticText56"}),
             step("StaticText113", {"StaticText113"}),
             step("", {"StaticText57", "StaticText2", "StaticText4", "PushButton2"}),
         },
         true},
    };
    return e;
}

// -2a + 5a + b: two loss tiles stand, five gain tiles and a b tile rise, two cancel.
const Example& example6() {
    // Rising tiles 1 and 2 cancel, leaving 3, 4 and 5 for +3a and tile 6 for b. The last press
    // leaves z alone, as this example hands the stage to no other.
    static const Example e{
        "PushButton2",
        "SpriteSurface3",
        "SpriteSurface4",
        {"StaticText5", "StaticText7", "StaticText80", "Line3"},
        {
            {false, 1, &ANegative, 0, 0, 0, -1},
            {false, 2, &ANegative, 30, 0, 0, -1},
            {true, 1, &APositive, 0, 26, 44, -1},
            {true, 2, &APositive, 30, 26, 44, -1},
            {true, 3, &APositive, 60, 26, 44, 0},
            {true, 4, &APositive, 90, 26, 44, 0},
            {true, 5, &APositive, 120, 26, 44, 0},
            {true, 6, &BPositive, 150, 29, 47, 0},
        },
        false,
        {1, 2},
        {1, 2, 3, 4, 5, 6},
        {1, 2},
        5,
        &Banner2,
        "StaticText80",
        "+3a + b",
        {"Line4", "Rectangle2"},
        {"StaticText4",
         "+ 3a + b",
         {
             step("StaticText94", {"StaticText93", "StaticText94"}),
             step("StaticText96", {"StaticText95", "StaticText96"}),
             step("StaticText102", {"StaticText97", "StaticText98", "StaticText99",
                                    "StaticText100", "StaticText101", "StaticText102"}),
             step("StaticText114", {"StaticText114", "StaticText108"}),
             step("StaticText103", {"StaticText103"}),
             step("StaticText106", {"StaticText104", "StaticText106"}),
             step("", {"StaticText105", "StaticText107"}),
         },
         false},
    };
    return e;
}

} // namespace

TileCancelling::TileCancelling(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind TileCancelling::kind() {
    using B = TileCancelling;
    return PageBehaviourKind::of<B>("TileCancelling",
                                    {
                                        {"PushButton1_Action", &B::PushButton1_Action},
                                        {"PushButton2_Action", &B::PushButton2_Action},
                                        {"SpriteSurface1_Open", &B::SpriteSurface1_Open},
                                        {"SpriteSurface2_Open", &B::SpriteSurface2_Open},
                                        {"SpriteSurface3_Open", &B::SpriteSurface3_Open},
                                        {"SpriteSurface4_Open", &B::SpriteSurface4_Open},
                                        {"SpriteSurface1_NextFrame", &B::SpriteSurface1_NextFrame},
                                        {"SpriteSurface2_NextFrame", &B::SpriteSurface2_NextFrame},
                                        {"SpriteSurface3_NextFrame", &B::SpriteSurface3_NextFrame},
                                        {"SpriteSurface4_NextFrame", &B::SpriteSurface4_NextFrame},
                                        {"SpriteSurface2_Collision", &B::SpriteSurface2_Collision},
                                        {"SpriteSurface4_Collision", &B::SpriteSurface4_Collision},
                                    });
}

void TileCancelling::PushButton1_Action() { press(example5()); }
void TileCancelling::PushButton2_Action() { press(example6()); }

void TileCancelling::setWhiteBackdrop(const QString& surface) {
    page().spriteSurface(surface).SetBackdrop(white());
}
void TileCancelling::SpriteSurface1_Open() { setWhiteBackdrop("SpriteSurface1"); }
void TileCancelling::SpriteSurface2_Open() { setWhiteBackdrop("SpriteSurface2"); }
void TileCancelling::SpriteSurface3_Open() { setWhiteBackdrop("SpriteSurface3"); }
void TileCancelling::SpriteSurface4_Open() { setWhiteBackdrop("SpriteSurface4"); }

// Surfaces 1 and 3 hold the still pictures, 2 and 4 the moving ones, a pair per example.
void TileCancelling::SpriteSurface1_NextFrame() { stillFrame(example5()); }
void TileCancelling::SpriteSurface3_NextFrame() { stillFrame(example6()); }
void TileCancelling::SpriteSurface2_NextFrame() { movingFrame(example5()); }
void TileCancelling::SpriteSurface4_NextFrame() { movingFrame(example6()); }

void TileCancelling::SpriteSurface2_Collision(const Sprite&, const Sprite&) {
    // The two sprites that met are not looked at; the step works from the example's roles and the
    // stage.
    TileCancelRun::collisionStep(roles(example5()), z);
}
void TileCancelling::SpriteSurface4_Collision(const Sprite&, const Sprite&) {
    TileCancelRun::collisionStep(roles(example6()), z);
}

// The example's state is read from the answer in the question line and the explanation's
// groups, then from the stage of the pictures.
void TileCancelling::press(const Example& e) {
    PageWindow& p = page();
    PushButton& button = p.pushButton(e.button);
    // Asked before z is read, since z no longer tells the steps apart once the answer is written.
    // If example5 left z at 4, the first press of PushButton2 would write its answer without any
    // pictures.
    if (e.explanation.revealNext(p, button, z))
        return;
    // press() itself sets just 1 and 2; the run's steps are handed z and take it further.
    if (z == 4) {
        p.control(e.explanation.answerLabel).SetText(e.explanation.answer);
    } else if (z == 1) {
        // Set before Run(), so that the frame handlers meet the new stage and stillFrame no longer
        // reacts.
        z = 2;
        ExampleContinue::wait(button);
        layMoving(e);
        p.spriteSurface(e.movingSurface).Run();
    } else {
        // A press with z at 2 would also land here and start over; the disabled button prevents it
        // during the run.
        z = 1;
        // Until the still picture's one frame has been drawn: a press in between would
        // start the moving picture while the still one has not stopped.
        ExampleContinue::wait(button);
        layStill(e);
        p.spriteSurface(e.stillSurface).Run();
        for (const QString& name : e.tileGroup)
            p.control(name).SetVisible(true);
    }
}

void TileCancelling::layStill(const Example& e) {
    SpriteSurface& surface = page().spriteSurface(e.stillSurface);
    for (const Example::Tile& t : e.tiles) {
        Sprite& slot = t.gain ? PSprite[t.index] : NSprite[t.index];
        slot = surface.NewSprite(t.picture(), t.x, t.stillY);
    }
}

void TileCancelling::layMoving(const Example& e) {
    SpriteSurface& surface = page().spriteSurface(e.movingSurface);
    for (const Example::Tile& t : e.tiles) {
        // Overwrites the slots that held the still tiles, so from here on roles() names the tiles
        // of the moving surface.
        Sprite& slot = t.gain ? PSprite[t.index] : NSprite[t.index];
        slot = surface.NewSprite(t.picture(), t.x, t.movingY);
    }
    // Groups are given in a second pass, once the whole picture is laid. In example5 gain tiles 1
    // to 4 get 1, loss tiles 1 to 5 get -1 and loss tile 6 is passed over.
    for (const Example::Tile& t : e.tiles) {
        if (t.group != 0)
            (t.gain ? PSprite[t.index] : NSprite[t.index]).SetGroup(t.group);
    }
}

void TileCancelling::stillFrame(const Example& e) {
    // A frame arriving at another stage must not enable Continue, since the moving picture may be
    // running.
    if (z != 1)
        return;
    // One frame is enough to draw a picture that does not move, so the first one ends the run.
    page().spriteSurface(e.stillSurface).Stop();
    ExampleContinue::giveBack(page().pushButton(e.button));
}

void TileCancelling::movingFrame(const Example& e) {
    PageWindow& p = page();
    // Until frameStep returns true the run goes on and Continue stays a disabled "Wait".
    if (!TileCancelRun::frameStep(p.spriteSurface(e.movingSurface), roles(e), z, BSprite))
        return;
    p.control(e.resultLabel).SetText(e.result);
    for (const QString& name : e.resultGroup)
        p.control(name).SetVisible(true);
    ExampleContinue::giveBack(p.pushButton(e.button));
}

TileCancelRun::Roles TileCancelling::roles(const Example& e) const {
    // With gainsStand true, standing number 2 is PSprite[2] and rising number 2 is NSprite[2];
    // with false the arrays change places. The roles are built anew for each event because
    // layMoving refills the slots.
    const auto& standing = e.gainsStand ? PSprite : NSprite;
    const auto& rising = e.gainsStand ? NSprite : PSprite;
    TileCancelRun::Roles r;
    for (int i : e.standing)
        r.standing.push_back(standing[i]);
    for (int i : e.rising)
        r.rising.push_back(rising[i]);
    // Taken from the rising array; the standing partners have the same numbers and the same x,
    // such as tile 2 of both kinds at 30.
    for (int i : e.cancelling)
        r.cancelling.push_back(rising[i]);
    r.lead = rising[e.lead];
    r.banner = e.banner;
    return r;
}

} // namespace tq
