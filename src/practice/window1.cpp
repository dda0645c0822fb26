/*
 * Builds the home window, where topic, level, name and date are chosen, and handles its events.
 * The layout names the controls and binds their events to methods, which look the controls up
 * again by those names. Choices are written to the shared Module1, from which other windows and
 * the marking read them. The two start buttons need both a level and a name that begins with a
 * letter, and the level and name handlers work together to keep that rule. Closing the window may
 * first be held up by a quit or save question, and going to two players hides it.
 */
#include "practice/window1.h"

#include "pictures/pictures.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fontmapper.h"
#include "practice/helppagedispatch.h"
#include "practice/infobox.h"
#include "practice/levelcaption.h"
#include "practice/quitdialogbox.h"
#include "practice/quitdialogbox2.h"
#include "practice/window2.h"
#include "state/module1.h"

namespace tq {

namespace {

const QColor Yellow = hex(0xFFFE26);
const QColor PaleYellow = hex(0xFFFE7A);
const QColor StatusYellow = hex(0xFFEA18);
const QColor LightGrey = hex(0xEEEEEE);

// A static inside a function is built on first use, so a prompt can be set at any time during
// start-up. It starts empty, which is why Event_CancelClose tests it before calling it.
Window1::SavePrompt& savePrompt() {
    static Window1::SavePrompt prompt;
    return prompt;
}
const QColor HintRed = hex(0xF63F1B);
const QColor White = hex(0xFFFFFF);
const QColor Black = hex(0x000000);

} // namespace

// Describes the window as data. A control's name here is the key for its binding and for each
// lookup in the handlers, so a renamed control must be changed in all three places. ContinueButton
// and OKButton lie on almost the same spot, as do PrintButton and PushButton1; showing both of a
// pair would cover one with the other. The six wells share one name and are told apart by their
// numbers 1 to 6, which ResetWells relies on.
WindowLayout Window1::windowLayout() const {
    WindowLayout l;
    l.window.title(QStringLiteral("TermoQuill"))
        .frame(FrameKind::Document)
        .size(733, 550)
        .minSize(64, 64)
        .maxSize(800, 600)
        .resizable(false)
        .closeButton(true)
        .placement(1)
        .back(White)
        .backdrop(&TQBack4)
        .menuBar(true)
        .visible(true);

    const QString sys = QStringLiteral("System");
    const QString helv = QStringLiteral("Helvetica");
    // A few labels are a little taller than the fonts they were first sized for: the
    // fonts they are drawn in need the room for their descenders.
    l.controls = {
        ctl::PopupMenu("PopupMenu1", 33, 106, 170, 20)
            .items(LevelCaption::topics())
            .listIndex(0)
            .font(sys, 12)
            .tab(0),
        ctl::Canvas("Canvas4", 236, 340, 265, 22).hidden().noTabStop().tab(1),
        ctl::PushButton("ContinueButton", 591, 378, 76, 20).caption("Continue").font(sys, 12)
            .hidden().tab(2),
        ctl::PushButton("InfoButton", 65, 50, 76, 20).caption("Info").font(sys, 12).tab(3),
        ctl::RadioButton("RadioButton1", 150, 136, 18, 18).font("Arial", 12).bold().tab(4),
        ctl::StaticText("StaticText6", 42, 83, 188, 21).text("SELECT TOPIC AND TYPE:")
            .font(sys, 12).color(Yellow).tab(5),
        ctl::Rectangle("Rectangle1", 132, 53, 53, 55).fill(White).border(3)
            .borderColor(HintRed).hidden(),
        ctl::StaticText("StaticText1", 131, 58, 54, 48).text("Click a\rButton\rBelow")
            .font(sys, 12).color(HintRed).centred().multiline().hidden().tab(7),
        ctl::RadioButton("RadioButton2", 150, 165, 18, 18).font("Arial", 12).bold().tab(8),
        ctl::RadioButton("RadioButton3", 150, 194, 18, 18).font("Arial", 12).bold().tab(9),
        ctl::TextField("NameField", 231, 180, 380, 24).font(sys, 12).limit(40).tab(10),
        ctl::TextField("ClassField", 421, 220, 120, 22).font(sys, 12).limit(12).tab(11),
        ctl::TextField("DateField", 267, 220, 86, 22).font(sys, 12).limit(11).tab(12),
        ctl::PushButton("StartButton", 578, 245, 98, 20).caption("Practise Now").font(sys, 12)
            .defaultButton().disabled().tab(13),
        ctl::Canvas("Canvas3", 236, 371, 285, 36).noTabStop().tab(14),
        ctl::TextField("Answer1", 232, 376, 287, 26).font(helv, 15).bold().limit(50)
            .minusAsHyphen().disabled().tab(15),
        ctl::ImageWell("ImageWell1", 1, 208, 490, 32, 32).picture(&Incol1).tab(16),
        ctl::ImageWell("ImageWell1", 2, 265, 490, 32, 32).picture(&Incol2).tab(17),
        ctl::ImageWell("ImageWell1", 3, 321, 490, 32, 32).picture(&Incol3).tab(18),
        ctl::ImageWell("ImageWell1", 4, 378, 490, 32, 32).picture(&Incol4).tab(19),
        ctl::ImageWell("ImageWell1", 5, 434, 490, 32, 32).picture(&Incol5).tab(20),
        ctl::ImageWell("ImageWell1", 6, 491, 490, 32, 32).picture(&Incol6).tab(21),
        ctl::PushButton("HelpButton", 591, 494, 76, 20).caption("").font(sys, 12).tab(22),
        // Wide enough for the four digits of the top score (200 sums at 10 marks), grown
        // to the left so that the right-aligned marks keep their place.
        ctl::StaticText("ScoreText", 594, 129, 56, 24).font(sys, 20).bold().color(Black)
            .right().multiline().tab(23),
        ctl::Timer("Timer1", 2, 1000),
        ctl::StaticText("TimerText", 596, 321, 60, 19).font(sys, 16).color(Black).centred()
            .tab(25),
        ctl::PushButton("PrintButton", 65, 246, 100, 20).caption("Print  Report").font(sys, 12)
            .hidden().tab(26),
        ctl::PushButton("QuitButton", 588, 50, 76, 20).caption("Quit").font(sys, 12).hidden()
            .tab(27),
        ctl::StaticText("RorWStaticText", 51, 419, 631, 23).font(helv, 14).bold()
            .color(StatusYellow).centred().multiline().tab(28),
        ctl::StaticText("StaticText4", 229, 156, 258, 21).text("Please type in your name:")
            .font(helv, 14).color(LightGrey).tab(30),
        ctl::StaticText("StaticText5", 99, 374, 118, 21).text("Your answer:").font(sys, 14)
            .color(Yellow).right().hidden().tab(31),
        ctl::StaticText("StaticText7", 237, 266, 88, 21).text("Simplify").font(helv, 14)
            .color(Yellow).hidden().tab(32),
        ctl::StaticText("StaticText3", 28, 219, 177, 19).font(helv, 12).color(PaleYellow)
            .centred().multiline().tab(33),
        ctl::Rectangle("Rectangle2", 234, 287, 288, 36).fill(White).border(1)
            .borderColor(Black),
        ctl::Canvas("Canvas1", 238, 290, 283, 31).parent("Rectangle2").noTabStop().tab(0),
        ctl::Rectangle("Rectangle3", 192, 287, 37, 36).fill(White).border(1)
            .borderColor(Black),
        ctl::StaticText("EquationNumber", 197, 296, 32, 22).font(helv, 15).bold().color(Black)
            .parent("Rectangle3").tab(0),
        ctl::StaticText("StaticText12", 186, 453, 179, 22).text("The correct answer is")
            .font(helv, 14).color(StatusYellow).right().hidden().tab(36),
        ctl::Canvas("Canvas2", 370, 445, 183, 33).noTabStop().tab(37),
        ctl::StaticText("StaticText8", 581, 297, 88, 21).text("Timer").font(helv, 14)
            .color(LightGrey).centred().tab(38),
        ctl::StaticText("StaticText9", 199, 221, 62, 21).text("Date:").font(helv, 14)
            .color(LightGrey).right().tab(39),
        ctl::StaticText("StaticText10", 29, 295, 155, 21).text("Question Number:")
            .font(helv, 14).color(LightGrey).right().hidden().tab(40),
        ctl::StaticText("StaticText15", 340, 221, 75, 21).text("Class:").font(helv, 14)
            .color(LightGrey).right().tab(41),
        ctl::StaticText("StaticText16", 425, 247, 111, 21).text("(Optional)").font(helv, 12)
            .color(LightGrey).centred().multiline().tab(42),
        ctl::PushButton("OKButton", 591, 379, 76, 20).caption("OK").font(sys, 12)
            .defaultButton().hidden().tab(43),
        ctl::StaticText("StaticText17", 78, 493, 118, 21).text("Awards:").font(sys, 14)
            .color(White).right().tab(44),
        ctl::StaticText("StaticText18", 568, 100, 118, 21).text("Scoreboard").font(sys, 14)
            .color(White).centred().tab(45),
        ctl::PushButton("PushButton1", 64, 245, 89, 20).caption("2 Players").font(sys, 12)
            .disabled().tab(46),
        // The easy-sums box and its label keep the platform's own text size.
        ctl::CheckBox("EasyCkBox", 214, 107, 20, 20).font(sys).tab(59),
        ctl::StaticText("EasyText", 232, 107, 100, 20).text(" Easy Sums").font(sys)
            .color(White).tab(60),
    };

    using W = Window1;
    // Ties a control name and an event name to a method. Both names are plain strings, so the
    // compiler does not notice a misspelt one.
    l.bindings = {
        {"PopupMenu1", "Change", &W::PopupMenu1_Change},
        {"PopupMenu1", "Open", &W::PopupMenu1_Open},
        {"Canvas4", "Paint", &W::Canvas4_Paint},
        {"ContinueButton", "Action", &W::ContinueButton_Action},
        {"InfoButton", "Action", &W::InfoButton_Action},
        {"RadioButton1", "MouseExit", &W::RadioButton1_MouseExit},
        {"RadioButton1", "MouseEnter", &W::RadioButton1_MouseEnter},
        {"RadioButton1", "Action", &W::RadioButton1_Action},
        {"RadioButton2", "MouseExit", &W::RadioButton2_MouseExit},
        {"RadioButton2", "MouseEnter", &W::RadioButton2_MouseEnter},
        {"RadioButton2", "Action", &W::RadioButton2_Action},
        {"RadioButton3", "MouseExit", &W::RadioButton3_MouseExit},
        {"RadioButton3", "MouseEnter", &W::RadioButton3_MouseEnter},
        {"RadioButton3", "Action", &W::RadioButton3_Action},
        {"NameField", "TextChange", &W::NameField_TextChange},
        {"DateField", "Open", &W::DateField_Open},
        {"StartButton", "MouseExit", &W::StartButton_MouseExit},
        {"StartButton", "MouseEnter", &W::StartButton_MouseEnter},
        {"StartButton", "Action", &W::StartButton_Action},
        {"Canvas3", "Paint", &W::Canvas3_Paint},
        {"Answer1", "KeyDown", &W::Answer1_KeyDown},
        {"HelpButton", "Action", &W::HelpButton_Action},
        {"Timer1", "Action", &W::Timer1_Action},
        {"PrintButton", "MouseExit", &W::PrintButton_MouseExit},
        {"PrintButton", "MouseEnter", &W::PrintButton_MouseEnter},
        {"PrintButton", "Action", &W::PrintButton_Action},
        {"QuitButton", "Action", &W::QuitButton_Action},
        {"Canvas1", "Paint", &W::Canvas1_Paint},
        {"Canvas2", "Paint", &W::Canvas2_Paint},
        {"OKButton", "Action", &W::OKButton_Action},
        {"PushButton1", "MouseExit", &W::PushButton1_MouseExit},
        {"PushButton1", "MouseEnter", &W::PushButton1_MouseEnter},
        {"PushButton1", "Action", &W::PushButton1_Action},
    };
    return l;
}

// ---- window events ------------------------------------------------------------------

void Window1::Event_Open() {
    // The mark font and its tick and cross signs go into Module1 because marking copies Tik and
    // Cros into the slots and the reports draw with Fon. They have to be there before the first
    // sum is marked.
    Module1& m = module1();
    const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
    m.Fon = glyphs.font;
    m.Tik = glyphs.tick;
    m.Cros = glyphs.cross;

    // The layout leaves this caption empty, so the button has no words until this runs.
    pushButton("HelpButton").SetCaption(QStringLiteral("Teach Me"));
    StaticText& status = staticText("RorWStaticText");
    // The layout gives this line the yellow used for status messages; the opening text is shown in
    // white instead.
    status.SetTextColor(White);
    status.SetText(OpeningText());
}

// Losing the front place and gaining it both raise the flags, since what the canvases show may
// have to be drawn afresh after either.
void Window1::Event_Deactivate() { raiseRefreshFlags(); }
void Window1::Event_Activate() { raiseRefreshFlags(); }

// Returning true keeps the window open. The two questions are tried in order and at most one is
// put per attempt; whichever is shown takes over, and this attempt to close ends there.
bool Window1::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    Module1& m = module1();
    // Applies while the window is visible. Once PushButton1_Action has hidden it, a close goes
    // straight on to the question about unsaved changes.
    if (!m.switch_ && Visible()) {
        Beep();
        QuitDialogBox2::instance()->Show();
        return true;
    }
    // A paper with unsaved changes is asked about before the program goes.  The prompt's
    // pending action is the quit itself, whatever an earlier command left in flag2.
    if (m.TextHasChanged && savePrompt()) {
        Beep();
        // Has to be set before the prompt runs, since the prompt acts on the pending action it
        // finds there.
        m.flag2 = PendingAction::Quit;
        savePrompt()();
        return true;
    }
    return false;
}

// Replaces the prompt for the whole program, as it is held outside the window. Passing an empty
// one turns the question about unsaved changes off.
void Window1::setSavePrompt(SavePrompt prompt) { savePrompt() = std::move(prompt); }

// Closing the home window ends the program.
void Window1::Event_Close() { Quit(); }

// The four flags are raised together by whatever may make the drawn contents stale: activation, a
// change of topic, a chosen level or an edited name.
void Window1::raiseRefreshFlags() {
    Module1& m = module1();
    m.RFresh1 = true;
    m.RFresh2 = true;
    m.RFresh3 = true;
    m.RFresh4 = true;
}

int Window1::topicIndex() const { return popupMenu("PopupMenu1").ListIndex(); }

// The result can be empty. An empty optional equals no topic, so comparisons such as those in
// PopupMenu1_Change are simply false and need no separate test.
std::optional<Topic> Window1::topic() const { return topicOfListRow(topicIndex()); }

void Window1::ResetWells() {
    using Loader = const QImage& (*)();
    // Holds functions, not pictures, so an image is fetched when a well is reset. The wells count
    // from 1 and the array from 0: well 3 takes blanks[2], which is Incol3, the same picture the
    // layout gave it.
    constexpr Loader blanks[WellCount] = {Incol1, Incol2, Incol3, Incol4, Incol5, Incol6};
    for (int i = 1; i <= WellCount; ++i)
        imageWell("ImageWell1", i).SetImage(blanks[i - 1]());
}

// ---- topic, level and name ----------------------------------------------------------

void Window1::PopupMenu1_Open() { popupMenu("PopupMenu1").SetListIndex(0); }

void Window1::PopupMenu1_Change() {
    Module1& m = module1();
    // Cleared first, so that it is 1 after this handler for the negative indices topic and 0 for
    // the others, whatever was chosen before.
    m.NveIndices = 0;
    const std::optional<Topic> topic = this->topic();
    // Two players and easy sums are offered for expressions alone.
    if (topic == Topic::Expressions) {
        pushButton("PushButton1").SetVisible(true);
        checkBox("EasyCkBox").SetVisible(true);
        staticText("EasyText").SetVisible(true);
    } else {
        pushButton("PushButton1").SetVisible(false);
        checkBox("EasyCkBox").SetVisible(false);
        // Hiding the box does not untick it. A tick left behind would still be read by the
        // "EasyCkBox" condition of the page links, and would come back when the user returned to
        // expressions.
        checkBox("EasyCkBox").SetValue(false);
        staticText("EasyText").SetVisible(false);
        if (topic == Topic::IndicesNegative)
            m.NveIndices = 1;
    }
    raiseRefreshFlags();
}

// Shared by the three level buttons. It stores the level and moves the user on to the name field;
// a name already typed then completes the conditions for starting. When the name comes second,
// NameField_TextChange enables the start buttons instead.
void Window1::levelChosen(int level, const QString& buttonName) {
    // The level is stored when the button is actually on; an action that leaves it off changes
    // nothing but the refresh flags.
    if (radioButton(buttonName).Value()) {
        module1().Level = level;
        TextField& name = textField("NameField");
        name.SetEnabled(true);
        name.SetFocus();
        // Testing for an empty name is enough here, because NameField_TextChange has already
        // cleared a name that does not begin with a letter.
        if (!name.Text().isEmpty()) {
            pushButton("StartButton").SetEnabled(true);
            pushButton("PushButton1").SetEnabled(true);
        }
    }
    raiseRefreshFlags();
}

void Window1::RadioButton1_Action() { levelChosen(1, QStringLiteral("RadioButton1")); }
void Window1::RadioButton2_Action() { levelChosen(2, QStringLiteral("RadioButton2")); }
void Window1::RadioButton3_Action() { levelChosen(3, QStringLiteral("RadioButton3")); }

// Previews the caption of the level under the pointer without choosing it. The topic is read
// afresh because captions depend on it, and the matching exit handler puts back the chosen level's
// caption.
void Window1::RadioButton1_MouseEnter() {
    if (radioButton("RadioButton1").Enabled())
        staticText("StaticText3").SetText(LevelCaption::of(1, topicIndex()));
}
void Window1::RadioButton2_MouseEnter() {
    if (radioButton("RadioButton2").Enabled())
        staticText("StaticText3").SetText(LevelCaption::of(2, topicIndex()));
}
void Window1::RadioButton3_MouseEnter() {
    if (radioButton("RadioButton3").Enabled())
        staticText("StaticText3").SetText(LevelCaption::of(3, topicIndex()));
}

// Reads the buttons rather than Module1.Level, so the caption follows what is seen to be chosen.
// With none on, level 0 is passed to LevelCaption.
void Window1::showChosenLevel() {
    int level = 0;
    if (radioButton("RadioButton1").Value())
        level = 1;
    else if (radioButton("RadioButton2").Value())
        level = 2;
    else if (radioButton("RadioButton3").Value())
        level = 3;
    staticText("StaticText3").SetText(LevelCaption::of(level, topicIndex()));
}

void Window1::RadioButton1_MouseExit() { showChosenLevel(); }
void Window1::RadioButton2_MouseExit() { showChosenLevel(); }
void Window1::RadioButton3_MouseExit() { showChosenLevel(); }

// Lets the start buttons work when the name begins with a plain letter, A to Z or a to z, and a
// level is chosen. Only the first character counts: "Ann3" is accepted, since A is 65, while
// "3Ann" begins with 51 and the whole field is emptied.
void Window1::NameField_TextChange() {
    PushButton& start = pushButton("StartButton");
    PushButton& twoPlayers = pushButton("PushButton1");
    // Both start from disabled, so an emptied or refused name leaves them off without a branch of
    // its own.
    start.SetEnabled(false);
    twoPlayers.SetEnabled(false);
    TextField& name = textField("NameField");
    const QString text = name.Text();
    const int code = text.isEmpty() ? 0 : text.at(0).unicode();
    const bool acceptable = (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
    if (acceptable) {
        start.SetEnabled(true);
        twoPlayers.SetEnabled(true);
    } else if (!text.isEmpty()) {
        // Emptying the field raises this handler once more, with an empty name.
        name.SetText(QString());
    }
    // Comes last so that it overrules a good name: without a level the buttons stay off until
    // levelChosen turns them on.
    if (module1().Level == 0) {
        start.SetEnabled(false);
        twoPlayers.SetEnabled(false);
    }
    raiseRefreshFlags();
}

void Window1::DateField_Open() {
    Module1& m = module1();
    // The date itself is kept in Module1 and its short form is put in the field. The user may then
    // edit the text, and PushButton1_Action takes the report's date from the field, not from `da`.
    m.da = Today();
    textField("DateField").SetText(ShortDate(m.da));
}

void Window1::StartButton_MouseEnter() {
    // A disabled button beside a name that is filled in means that the level is still missing, so
    // the hint points at the level buttons. With no name typed the hint stays away, as the name is
    // wanted first.
    if (!pushButton("StartButton").Enabled() && !textField("NameField").Text().isEmpty()) {
        rectangle("Rectangle1").SetVisible(true);
        staticText("StaticText1").SetVisible(true);
    }
}

void Window1::StartButton_MouseExit() {
    // Hidden without testing the button again, since it may have been enabled while the hint was
    // showing.
    rectangle("Rectangle1").SetVisible(false);
    staticText("StaticText1").SetVisible(false);
}

// ---- Info, Teach Me / Help Me, two players, quitting --------------------------------

void Window1::InfoButton_Action() { InfoBox::instance()->Show(); }

void Window1::HelpButton_Action() {
    Module1& m = module1();
    // The page is opened before the counters are touched, from the state `w` and the topic row as
    // they stand at the press.
    HelpPageDispatch::open(m.w, topicIndex());
    // Help asked for before the first sum costs nothing, so the help marks go back to 0. Once a
    // sum has been given, the use of help is recorded instead.
    if (m.N == 0)
        m.Helpmarks = 0;
    else
        m.HelpUse = true;
}

void Window1::PushButton1_MouseEnter() {
    // The same rule as for StartButton, with which it shares the hint: the two buttons are enabled
    // and disabled together.
    if (!pushButton("PushButton1").Enabled() && !textField("NameField").Text().isEmpty()) {
        rectangle("Rectangle1").SetVisible(true);
        staticText("StaticText1").SetVisible(true);
    }
}

void Window1::PushButton1_MouseExit() {
    rectangle("Rectangle1").SetVisible(false);
    staticText("StaticText1").SetVisible(false);
}

// Hands the session over to the two-player window. Name, date and level text must be in Module1
// before that window is built, because it takes its particulars at that moment.
void Window1::PushButton1_Action() {
    Module1& m = module1();
    m.Nam = textField("NameField").Text();
    m.DateS = textField("DateField").Text();
    const bool easy = checkBox("EasyCkBox").Value();
    // Row 0 is the expressions topic, the one for which this button is shown, so the caption does
    // not depend on the list.
    const QString level = LevelCaption::of(m.Level, 0);
    // For a level from 1 to 3 the caption is stored, with " (Easy)" added when the box is ticked.
    // At another level L keeps its earlier text.
    if (m.Level >= 1 && m.Level <= 3)
        m.L = easy ? level + QStringLiteral(" (Easy)") : level;
    // A two-player window built earlier only to be looked at (the menus do) holds the
    // particulars of that moment: it gives way to one built with these.
    if (windowIsLive<Window2>() && !Window2::instance()->Visible())
        Window2::instance()->closeQuietly();
    // The new window is shown before this one is hidden, so the program is not left without a
    // window in between. This one is hidden, not closed, because closing it would end the program.
    Window2::instance()->Show();
    Hide();
}

void Window1::QuitButton_Action() {
    // Takes away the other ways on, and the button itself, while the question is open, so that no
    // second command can be started beside it.
    pushButton("PrintButton").SetVisible(false);
    pushButton("ContinueButton").SetVisible(false);
    pushButton("QuitButton").SetVisible(false);
    Beep();
    // The dialog depends on whether the report has been printed: flag2 holds ReportPrinted after a
    // print run that went through, and any other value leads to QuitDialogBox.
    if (module1().flag2 == PendingAction::ReportPrinted)
        QuitDialogBox2::instance()->Show();
    else
        QuitDialogBox::instance()->Show();
}

} // namespace tq
