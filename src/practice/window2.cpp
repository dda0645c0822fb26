/*
 * Lays out the two-player window and runs it from sign-in to the first sum, and handles leaving
 * it. Player 1's name and class come from the practice window's session when the window opens;
 * player 2 types theirs, and PushButton5 checks the name before StartButton appears. Starting
 * opens the session and pushes player 1's continue button. Code that serves either player finds
 * its controls through a table of names, which must agree with the layout. Closing is held back by
 * a quit dialog unless the module's switch_ flag is set.
 */
#include "practice/window2.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menuenabling.h"
#include "platform/text.h"
#include "practice/quitdialogbox2.h"
#include "practice/window1.h"
#include "state/module1.h"

namespace tq {

namespace {

const QColor Blue = hex(0x0000FF);
const QColor Heading = hex(0x1822CD);
const QColor Navy = hex(0x004080);
const QColor ScoreHeading = hex(0x0000AB);
// The active and idle pairs each give a text and a fill colour for the player badges. setBadge
// switches between them, and the layout uses the same values for the opening look.
const QColor ActiveText = hex(0xFF0000);
const QColor ActiveFill = hex(0xFFF8F1);
const QColor IdleText = hex(0xF0D5C3);
const QColor IdleFill = hex(0xF8F8F8);

} // namespace

// The number put into the text is that of otherOf(player), not of the player passed in, since the
// message asks whether the other one is ready to print.
QString Window2::MaximumText(int player) {
    return QStringLiteral("Maximum number of sums reached. Please print reports if Player %1 "
                          "is ready.")
        .arg(otherOf(player));
}

// Maps a player to the names of their controls, so one routine can work for both sides. The
// strings fill Panel by position, so both rows must follow the order of its fields. The numbering
// is not regular: player 2's counterpart of Canvas4 is Canvas6, and that of StaticText6 is
// StaticText8, so names cannot be built from the player number. Any value other than 2 gives
// player 1's row.
const Window2::Panel& Window2::panel(int player) {
    static const Panel one{"Answer1",        "OKButton1",    "ContinueButton1", "RorWStaticText1",
                           "P1Text",         "P1Rectangle",  "Canvas1",         "EquationNumber1",
                           "Canvas4",        "CorrectText1", "CorrectCanvas1",  "StaticText6",
                           "StaticText10",   "StaticText12", "ScoreText1"};
    static const Panel two{"Answer2",        "OKButton2",    "ContinueButton2", "RorWStaticText2",
                           "P2Text",         "P2Rectangle",  "Canvas2",         "EquationNumber2",
                           "Canvas6",        "CorrectText2", "CorrectCanvas2",  "StaticText8",
                           "StaticText11",   "StaticText14", "ScoreText2"};
    return player == 2 ? two : one;
}

// Describes the window in three steps: its frame, its controls, and the handlers bound to them by
// name. Player 1 has the upper half and player 2 the lower, divided by Line1, with matching
// controls about 260 pixels apart: the badge frames, for instance, sit at 34 and 294. Moving a
// control on one side usually means moving its partner too.
WindowLayout Window2::windowLayout() const {
    WindowLayout l;
    l.window.title(QStringLiteral("TermoQuill"))
        .frame(FrameKind::Document)
        .size(733, 550)
        .minSize(64, 64)
        .maxSize(32000, 32000)
        .resizable(false)
        .closeButton(true)
        .placement(1)
        .back(hex(0xDBCBEF))
        .menuBar(true)
        .visible(false);

    const QString sys = QStringLiteral("System");
    const QString helv = QStringLiteral("Helvetica");
    // The badge labels are two pixels taller than the fonts they were first sized for:
    // the bold face they are drawn in needs the room below its baseline.
    int tab = 0;
    // Gives each wrapped control the next tab number, so the order of the list is the tab order:
    // NameField2 gets 0, ClassField2 gets 1. A braced list is evaluated from left to right, which
    // makes this dependable. Rectangles and the line are not wrapped and use up no number.
    const auto t = [&tab](ControlSettings c) { return c.tab(tab++); };
    // A frame is listed before the controls that name it as parent, and those controls still use
    // window coordinates: Rectangle10 starts at 220, 438 and its canvas at 226, 440. OKButton1 and
    // ContinueButton1 lie one pixel apart, as do player 2's pair, so only one of each pair should
    // be visible at a time. All four start hidden.
    l.controls = {
        t(ctl::TextField("NameField2", 220, 295, 380, 24).font(helv, 12).limit(40)),
        t(ctl::TextField("ClassField2", 220, 326, 120, 22).font(helv, 12).limit(12)),
        ctl::Rectangle("Rectangle10", 220, 438, 298, 34),
        t(ctl::Canvas("AnsCanvas2", 226, 440, 289, 26).parent("Rectangle10").noTabStop()),
        t(ctl::TextField("Answer2", 222, 442, 291, 26).parent("Rectangle10").font(helv, 15)
              .bold().limit(20).minusAsHyphen().disabled()),
        ctl::Rectangle("Rectangle9", 220, 178, 298, 34),
        t(ctl::Canvas("AnsCanvas1", 226, 180, 289, 26).parent("Rectangle9").noTabStop()),
        t(ctl::TextField("Answer1", 222, 182, 291, 26).parent("Rectangle9").font(helv, 15)
              .bold().limit(20).minusAsHyphen().disabled()),
        ctl::Rectangle("P2Rectangle", 30, 294, 76, 26).fill(ActiveFill),
        t(ctl::StaticText("P2Text", 30, 298, 76, 22).parent("P2Rectangle").text("Player 2")
              .font(helv, 15).bold().centred().color(ActiveText)),
        ctl::Rectangle("P1Rectangle", 30, 34, 76, 26).fill(IdleFill),
        t(ctl::StaticText("P1Text", 30, 38, 76, 22).parent("P1Rectangle").text("Player 1")
              .font(helv, 15).bold().centred().color(IdleText)),
        t(ctl::PushButton("QuitButton", 633, 514, 76, 20).caption("Quit").font(sys, 12)),
        t(ctl::StaticText("StaticText1", 266, 3, 201, 30).text("TermoQuill").font(helv, 16)
              .bold().centred().color(Heading)),
        t(ctl::PushButton("PushButton2", 13, 248, 120, 20).caption("Back To 1 Player")
              .font(sys, 12)),
        ctl::Line("Line1", 0, 281, 733, 281).border(3).lineColor(hex(0x999999)),
        t(ctl::StaticText("StaticText4", 148, 37, 66, 23).text("Name:").font(helv, 14).right()),
        t(ctl::StaticText("StaticText15", 138, 68, 75, 21).text("Class:").font(helv, 14)
              .right()),
        t(ctl::StaticText("StaticText16", 347, 328, 111, 21).text("(Optional)").font(helv, 12)),
        t(ctl::StaticText("StaticText5", 148, 296, 66, 23).text("Name:").font(helv, 14).right()),
        ctl::Rectangle("Rectangle3", 220, 35, 380, 24),
        t(ctl::StaticText("NameText1", 225, 38, 375, 21).parent("Rectangle3").text("Name:")
              .font(helv, 12)),
        t(ctl::StaticText("StaticText7", 138, 327, 75, 21).text("Class:").font(helv, 14)
              .right()),
        ctl::Rectangle("Rectangle4", 220, 67, 120, 22),
        t(ctl::StaticText("ClassText1", 223, 68, 115, 21).parent("Rectangle4").text("Class:")
              .font(helv, 12)),
        ctl::Rectangle("Rectangle5", 265, 113, 253, 26),
        t(ctl::Canvas("Canvas1", 269, 115, 248, 21).parent("Rectangle5").noTabStop()),
        ctl::Rectangle("Rectangle6", 220, 113, 37, 26),
        t(ctl::StaticText("EquationNumber1", 225, 117, 32, 20).parent("Rectangle6")
              .font(helv, 15).bold()),
        t(ctl::StaticText("StaticText10", 58, 117, 155, 20).text("Question Number:")
              .font(helv, 14).right().hidden()),
        ctl::Rectangle("Rectangle7", 265, 372, 253, 26),
        t(ctl::Canvas("Canvas2", 269, 374, 248, 21).parent("Rectangle7").noTabStop()),
        ctl::Rectangle("Rectangle8", 220, 372, 37, 26),
        t(ctl::StaticText("EquationNumber2", 225, 376, 32, 20).parent("Rectangle8")
              .font(helv, 15).bold()),
        t(ctl::StaticText("StaticText11", 57, 376, 155, 20).text("Question Number:")
              .font(helv, 14).right().hidden()),
        t(ctl::Canvas("Canvas4", 228, 153, 265, 22).noTabStop().hidden()),
        t(ctl::StaticText("StaticText12", 64, 183, 148, 23).text("Player 1 answer:")
              .font(helv, 14).bold().right().color(Heading).hidden()),
        t(ctl::Canvas("Canvas6", 227, 413, 265, 22).noTabStop().hidden()),
        t(ctl::StaticText("StaticText14", 57, 443, 155, 23).text("Player 2 answer:")
              .font(helv, 14).bold().right().color(Heading).hidden()),
        t(ctl::StaticText("RorWStaticText1", 52, 221, 631, 23).font(helv, 14).bold().centred()
              .color(Blue).multiline()),
        t(ctl::StaticText("CorrectText1", 172, 246, 179, 22).text("The correct answer is")
              .font(helv, 14).right().color(Navy).hidden()),
        t(ctl::Canvas("CorrectCanvas1", 356, 244, 183, 23).noTabStop()),
        t(ctl::StaticText("RorWStaticText2", 52, 481, 631, 23).font(helv, 14).bold().centred()
              .color(Blue).multiline()),
        t(ctl::StaticText("CorrectText2", 172, 508, 179, 22).text("The correct answer is")
              .font(helv, 14).right().color(Navy).hidden()),
        t(ctl::Canvas("CorrectCanvas2", 356, 506, 183, 23).noTabStop()),
        t(ctl::PushButton("ContinueButton1", 634, 187, 76, 20).caption("Continue").font(sys, 12)
              .hidden()),
        t(ctl::PushButton("OKButton1", 633, 186, 76, 20).caption("OK").font(sys, 12).hidden()),
        t(ctl::PushButton("ContinueButton2", 634, 446, 76, 20).caption("Continue").font(sys, 12)
              .hidden()),
        t(ctl::PushButton("OKButton2", 633, 445, 76, 20).caption("OK").font(sys, 12).hidden()),
        t(ctl::PushButton("PushButton5", 633, 296, 76, 20).caption("OK").font(sys, 12)
              .defaultButton()),
        ctl::Rectangle("Rectangle11", 635, 98, 66, 29).border(2),
        // The scoreboards take four digits inside their frames, grown to the left so that
        // the right-aligned marks keep their place.
        t(ctl::StaticText("ScoreText1", 637, 101, 56, 21).parent("Rectangle11").font(sys, 20)
              .bold().right().multiline()),
        ctl::Rectangle("Rectangle12", 635, 357, 66, 29).border(2),
        t(ctl::StaticText("ScoreText2", 637, 360, 56, 21).parent("Rectangle12").font(sys, 20)
              .bold().right().multiline()),
        t(ctl::StaticText("StaticText20", 610, 76, 118, 21).text("Scoreboard 1").font(helv, 14)
              .centred().color(ScoreHeading)),
        t(ctl::StaticText("StaticText21", 610, 335, 118, 21).text("Scoreboard 2").font(helv, 14)
              .centred().color(ScoreHeading)),
        t(ctl::PushButton("StartButton", 633, 246, 76, 20).caption("Start").font(sys, 12)
              .hidden()),
        // Wide enough for the longest type of sums, "Multiplication and Division (Easy)";
        // the title's letters stand clear to its right.
        t(ctl::StaticText("StaticText3", 31, 8, 257, 19).font(helv, 12).color(Blue)),
        t(ctl::StaticText("StaticText6", 267, 95, 88, 21).text("Simplify").font(helv, 12)
              .color(Navy).hidden()),
        t(ctl::StaticText("StaticText8", 267, 354, 88, 21).text("Simplify").font(helv, 12)
              .color(Navy).hidden()),
        t(ctl::PushButton("PrintButton", 621, 271, 100, 20).caption("Print Reports")
              .font(sys, 12).hidden()),
    };

    using W = Window2;
    // Ties control events to methods by the control's name. Renaming a control means changing it
    // in the list above, here, in panel() and wherever a method looks it up by its string.
    l.bindings = {
        {"NameField2", "TextChange", &W::NameField2_TextChange},
        {"AnsCanvas2", "Paint", &W::AnsCanvas2_Paint},
        {"Answer2", "LostFocus", &W::Answer2_LostFocus},
        {"Answer2", "GotFocus", &W::Answer2_GotFocus},
        {"Answer2", "KeyDown", &W::Answer2_KeyDown},
        {"AnsCanvas1", "Paint", &W::AnsCanvas1_Paint},
        {"Answer1", "LostFocus", &W::Answer1_LostFocus},
        {"Answer1", "GotFocus", &W::Answer1_GotFocus},
        {"Answer1", "KeyDown", &W::Answer1_KeyDown},
        {"QuitButton", "Action", &W::QuitButton_Action},
        {"PushButton2", "Action", &W::PushButton2_Action},
        {"Canvas1", "Paint", &W::Canvas1_Paint},
        {"Canvas2", "Paint", &W::Canvas2_Paint},
        {"Canvas4", "Paint", &W::Canvas4_Paint},
        {"Canvas6", "Paint", &W::Canvas6_Paint},
        {"CorrectCanvas1", "Paint", &W::CorrectCanvas1_Paint},
        {"CorrectCanvas2", "Paint", &W::CorrectCanvas2_Paint},
        {"ContinueButton1", "Action", &W::ContinueButton1_Action},
        {"OKButton1", "Action", &W::OKButton1_Action},
        {"ContinueButton2", "Action", &W::ContinueButton2_Action},
        {"OKButton2", "Action", &W::OKButton2_Action},
        {"PushButton5", "Action", &W::PushButton5_Action},
        {"StartButton", "Action", &W::StartButton_Action},
        {"StaticText3", "Open", &W::StaticText3_Open},
        {"PrintButton", "MouseExit", &W::PrintButton_MouseExit},
        {"PrintButton", "MouseEnter", &W::PrintButton_MouseEnter},
        {"PrintButton", "Action", &W::PrintButton_Action},
    };
    return l;
}

// ---- opening and closing --------------------------------------------------------------

void Window2::Event_Open() {
    // Player 1 has no fields to fill in: the name comes from the module and the class from the
    // practice window's own field. These labels are more than display, because PushButton5_Action
    // reads player 1's details back from them.
    staticText("NameText1").SetText(module1().Nam);
    staticText("ClassText1").SetText(Window1::instance()->textField("ClassField").Text());
    staticText("RorWStaticText2").SetText(SignInPrompt());
}

// Returning true keeps the window open and false lets it close. With switch_ clear, the close is
// refused and the quit dialog is shown instead. The answer is the same whether one window or the
// whole program is closing.
bool Window2::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    if (module1().switch_)
        return false;
    Beep();
    QuitDialogBox2::instance()->Show();
    return true;
}

// Closes without the quit dialog by raising switch_ for the length of the call, which makes
// Event_CancelClose agree. The flag is lowered again straight away; left up, it would let later
// closes through without asking.
void Window2::closeQuietly() {
    Module1& m = module1();
    m.switch_ = true;
    Close();
    m.switch_ = false;
}

// ---- sign-in, start and leaving ---------------------------------------------------------

void Window2::StaticText3_Open() {
    // The text is put together once, when the label opens, so module1().L must already be set by
    // then. A later change to it does not reach the label.
    staticText("StaticText3").SetText(QStringLiteral("Type of Sums: ") + module1().L);
}

// Accepts a name only if it begins with an unaccented letter, A to Z or a to z. StartButton is
// disabled first and enabled again only when that test passes, even though it is still hidden
// during sign-in.
void Window2::NameField2_TextChange() {
    PushButton& start = pushButton("StartButton");
    start.SetEnabled(false);
    TextField& name = textField("NameField2");
    const QString text = name.Text();
    // Only the first character counts. "Ann" gives 65 and passes; "4nn" gives 52, so the whole
    // field is emptied. An empty field gives 0, which fails the test but skips the clearing
    // branch, and that ends the repeated call after one round.
    const int code = text.isEmpty() ? 0 : text.at(0).unicode();
    if ((code >= 65 && code <= 90) || (code >= 97 && code <= 122))
        start.SetEnabled(true);
    else if (!text.isEmpty())
        name.SetText(QString()); // raises this handler once more, with an empty name
    // Comes last so that it overrides a good name: with no level chosen the session cannot be
    // started.
    if (module1().Level == 0)
        start.SetEnabled(false);
}

// Changes text and frame together, so a badge is never left half active. The names come from
// panel(), which lets the same lines serve both players.
void Window2::setBadge(int player, bool active) {
    const Panel& p = panel(player);
    staticText(p.badgeText).SetTextColor(active ? ActiveText : IdleText);
    rectangle(p.badgeFrame).SetFillColor(active ? ActiveFill : IdleFill);
}

// Player 2's sign-in. Both players' details are stored before the checks, so a refused press
// leaves them in m_sides until the next press overwrites them. Each refusal beeps, explains itself
// in player 2's status line and returns the focus to the name, with the sign-in controls
// unchanged.
void Window2::PushButton5_Action() {
    TwoPlayerPlayer& one = m_sides[0].player;
    TwoPlayerPlayer& two = m_sides[1].player;
    TextField& name2 = textField("NameField2");
    two.name = name2.Text();
    two.className = textField("ClassField2").Text();
    one.name = staticText("NameText1").Text();
    one.className = staticText("ClassText1").Text();

    StaticText& status2 = staticText("RorWStaticText2");
    // Tested before the comparison, so an empty field gets its own message even if player 1's name
    // is empty too.
    if (name2.Text().isEmpty()) {
        Beep();
        status2.SetText(NoNameText());
        name2.SetFocus();
        return;
    }
    if (TextEq(one.name, two.name)) {
        Beep();
        status2.SetText(SameNameText());
        name2.SetFocus();
        return;
    }
    // From here the sign-in is accepted, and the way back to one player is withdrawn.
    pushButton("PushButton2").SetVisible(false);
    status2.SetText(QString());
    staticText("RorWStaticText1").SetText(ReadyText());
    // Player 2's badge is active from the layout, so both badges are lit until StartButton_Action
    // turns player 2's idle.
    setBadge(1, true);
    // The names were copied above, so the fields are locked to keep what is on show equal to what
    // was stored.
    name2.SetEnabled(false);
    textField("ClassField2").SetEnabled(false);
    pushButton("PushButton5").SetVisible(false);
    // This only makes the button visible. Whether it can be pressed was settled by
    // NameField2_TextChange while the name was typed.
    pushButton("StartButton").SetVisible(true);
}

// The session is opened before the push, so that player 1's continue handler finds it ready. The
// first sum thus takes the same route as later ones, through ContinueButton1_Action, and needs no
// code of its own here.
void Window2::StartButton_Action() {
    PracticeSession(module1()).open();
    pushButton("ContinueButton1").Push();
    // Leaves player 1's badge as the only active one, matching the side whose button was just
    // pushed.
    setBadge(2, false);
    EnableMenuItems();
    pushButton("StartButton").SetVisible(false);
    pushButton("PushButton2").SetVisible(false);
}

// Shows the same dialog as an ordinary close does, and does not close the window itself.
void Window2::QuitButton_Action() {
    Beep();
    QuitDialogBox2::instance()->Show();
}

// The practice window is shown before this one goes, so the players are not left without a window.
// A plain Close() would be refused by Event_CancelClose and bring up the quit dialog, hence
// closeQuietly.
void Window2::PushButton2_Action() {
    Window1::instance()->Show();
    closeQuietly();
}

} // namespace tq
