/*
 * Describes the test window as data and handles its opening, closing and quitting. windowLayout
 * joins two tables of control settings and ties named controls to handlers, adding the rows of the
 * editor and the sitting to its own. The controls also carry state: activity() works out what the
 * window is being used for from which labels show. Event_Open must fill Module1 before the paper
 * view is measured, because the scroll bar is fitted to the instructions stored there. Closing and
 * quitting are steered by two fields of Module1: TextHasChanged decides whether the quit dialog
 * appears, and flag2 carries the pending action that Event_Close later reads.
 */
#include "testpaper/testwindow.h"

#include "pictures/pictures.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/particularsfile.h"
#include "testpaper/quitdialogbox3.h"

namespace tq {

namespace {

// Colours by role in the tables below: Blue for the labels of the particulars and the sitting
// band, HeadingBlue for the topic heading, EditBlue for the labels of the editing column, Red for
// AlertText.
const QColor Blue = hex(0x0000FF);
const QColor HeadingBlue = hex(0x0B1BCC);
const QColor EditBlue = hex(0x004080);
const QColor Red = hex(0xFF0000);

const QString Sys = QStringLiteral("System");
const QString Helv = QStringLiteral("Helvetica");
const QString Times = QStringLiteral("Times");
const QString Arial = QStringLiteral("Arial");

} // namespace

// The first step: the particulars band, the topic and type selector, the marks, the paper
// view, the editing column, the sitting band and the status line, in creation order.
std::vector<ControlSettings> TestWindow::CreateControls0() {
    // A row's first argument is the name by which bindings and lookups such as
    // staticText("StaticText5") find the control, so a rename here has to be repeated there. The
    // radio buttons name Canvas2 as parent, yet their positions are the window's: Canvas2 covers x
    // 28 to 145 and y 55 to 143, and x 120 with y 61, 90 and 119 falls inside it. Counted from the
    // canvas's own corner, x 120 would lie beyond its width of 117. StaticText5 starts hidden and
    // StaticText18 shown, which activity() relies on for a new window.
    return {
        ctl::StaticText("StaticText1", 326, 10, 171, 23).text("TermoQuill Test").font(Arial, 18)
            .bold().centred().tab(2),
        // The school's label and field lie above the window's top edge, out of sight.
        ctl::StaticText("StaticText2", 299, -155, 60, 20).text("School:").font(Helv, 12).bold()
            .right().tab(3),
        ctl::TextField("SchoolField", 366, -157, 409, 22).font(Helv, 12).noTabStop().tab(8),
        ctl::TextField("DateSpField", 189, 124, 128, 20).font(Times, 12).limit(35).tab(5),
        ctl::TextField("ClassSpField", 404, 124, 132, 20).font(Times, 12).limit(38).tab(6),
        ctl::TextField("NameSpField", 156, 97, 380, 20).font(Times, 12).limit(80).tab(4),
        ctl::ScrollBar("ScrollBar1", 610, 174, 16, 327).range(0, 0).value(0).steps(1, 1)
            .disabled().anchorTopBottom().tab(12),
        ctl::Canvas("Canvas1", 27, 174, 582, 327).anchorTopBottom().noTabStop().tab(24),
        ctl::Canvas("Canvas2", 28, 55, 117, 88).picture(&TQSelectType).hidden()
            .noTabStop().tab(14),
        ctl::RadioButton("RadioButton3", 120, 119, 18, 18).font(Arial, 12).bold().hidden()
            .parent("Canvas2").tab(0),
        ctl::RadioButton("RadioButton2", 120, 90, 18, 18).font(Arial, 12).bold().hidden()
            .parent("Canvas2").tab(1),
        ctl::RadioButton("RadioButton1", 120, 61, 18, 18).font(Arial, 12).bold().hidden()
            .parent("Canvas2").tab(2),
        ctl::StaticText("EasyText", 227, 25, 100, 20).text(" Easy Sums").font(Sys).hidden()
            .tab(15),
        ctl::CheckBox("EasyCkBox", 209, 25, 20, 20).font(Sys).hidden().tab(16),
        ctl::StaticText("StaticText5", 29, 4, 188, 21).text("SELECT TOPIC AND TYPE:")
            .font(Sys, 12).color(HeadingBlue).hidden().tab(17),
        ctl::PopupMenu("PopupMenu1", 28, 26, 170, 20)
            .items({"Algebraic Expressions", "Algebraic Fractions", "Indices (Positive Only)",
                    "Indices (with Negative)"})
            .listIndex(0).font(Sys, 12).hidden().tab(18),
        ctl::TextField("MxMkField", 747, 113, 55, 18).font(Times, 12).limit(8).hidden().tab(19),
        ctl::TextField("MarksField", 747, 87, 55, 18).font(Times, 12).limit(8).hidden().tab(1),
        ctl::StaticText("StaticText6", 642, 116, 100, 20).text("Max. Marks:").font(Helv, 12)
            .bold().right().hidden().tab(21),
        ctl::StaticText("StaticText7", 682, 90, 60, 20).text("Marks:").font(Helv, 12).bold()
            .right().hidden().tab(22),
        ctl::StaticText("AlertText", 192, 151, 440, 19).font(Helv, 12).color(Red).centred()
            .tab(20),
        ctl::StaticText("StaticText3", 27, 149, 167, 19).font(Helv, 12).multiline().tab(24),
        ctl::PushButton("EditButton", 668, 428, 120, 20).caption("Confirm Edit").font(Sys, 12)
            .disabled().helpTag("Key in a Question Number.").anchorBottom().tab(25),
        ctl::TextField("EditField3", 750, 398, 54, 22).font(Helv, 12).limit(8).hidden()
            .disabled().anchorBottom().tab(26),
        ctl::StaticText("StaticText8", 683, 399, 60, 20).text("Marks:").font(Helv, 12).bold()
            .color(EditBlue).right().anchorBottom().tab(27),
        ctl::TextField("EditField1", 750, 368, 54, 22).font(Helv, 12).limit(3).hidden()
            .disabled().anchorBottom().tab(28),
        ctl::StaticText("StaticText9", 636, 367, 106, 23).text("Question No:").font(Helv, 12)
            .bold().color(EditBlue).right().anchorBottom().tab(29),
        ctl::StaticText("StaticText10", 652, 346, 149, 20).text("Edit").font(Helv, 14).bold()
            .underline().color(EditBlue).centred().anchorBottom().tab(30),
        ctl::StaticText("StaticText22", 736, 307, 68, 20).text("New Sum").font(Helv, 12).bold()
            .color(EditBlue).hidden().anchorBottom().tab(31),
        ctl::TextField("EditField4", 692, 308, 38, 18).font(Helv, 12).limit(3).hidden()
            .anchorBottom().tab(32),
        ctl::StaticText("StaticText12", 642, 307, 48, 20).text("Add").font(Helv, 12).bold()
            .color(EditBlue).right().hidden().anchorBottom().tab(33),
        ctl::PushButton("AddButton", 668, 276, 120, 20).caption("Add New Sum").font(Sys, 12)
            .hidden().disabled().defaultButton().anchorBottom().tab(34),
        ctl::PushButton("DeleteButton", 668, 242, 120, 20).caption("Delete Last Sum")
            .font(Sys, 12).disabled().anchorBottom().tab(35),
        ctl::PushButton("PrintButton", 668, 185, 120, 20).caption("Print Test Paper")
            .font(Sys, 12).disabled().anchorBottom().tab(36),
        ctl::StaticText("StaticText14", 92, 511, 88, 21).text("Simplify:").font(Helv, 12)
            .color(Blue).hidden().anchorBottom().tab(39),
        ctl::Canvas("Canvas4", 91, 532, 283, 31).anchorBottom().noTabStop().tab(42),
        ctl::Canvas("Canvas3", 91, 570, 283, 22).hidden().anchorBottom().noTabStop().tab(43),
        ctl::TextField("Answer1", 390, 567, 283, 26).font(Helv, 15).bold().limit(50)
            .minusAsHyphen().hidden().disabled().anchorBottom().tab(51),
        ctl::StaticText("StaticText15", 390, 511, 118, 21).text("Your answer:").font(Helv, 12)
            .color(Blue).hidden().anchorBottom().tab(45),
        ctl::StaticText("StaticText18", 156, 81, 258, 17).text("Candidate Name:")
            .font(Helv, 12).color(Blue).tab(46),
        ctl::StaticText("StaticText16", 325, 124, 75, 21).text("Class:").font(Helv, 12)
            .color(Blue).right().tab(47),
        ctl::StaticText("StaticText17", 123, 124, 62, 20).text("Date:").font(Helv, 12)
            .color(Blue).right().tab(48),
        ctl::Canvas("Canvas5", 390, 532, 283, 31).anchorBottom().noTabStop().tab(49),
        ctl::TextField("TextField1", 30, 538, 38, 22).font(Arial, 14).bold().right()
            .anchorBottom().tab(50),
        ctl::PushButton("OKButton1", 709, 569, 80, 20).caption("OK").font(Sys).hidden()
            .disabled().anchorBottom().tab(51),
        ctl::StaticText("MaxMarksText", 646, 144, 157, 19).font(Helv, 12).right().tab(52),
        ctl::PushButton("StartButton", 709, 536, 80, 20).caption("Start").font(Sys).hidden()
            .disabled().anchorBottom().tab(53),
        ctl::StaticText("RorWStaticText", 45, 552, 618, 22).font(Helv, 12).bold().centred()
            .multiline().anchorBottom().tab(54),
        ctl::TextField("DurationMin", 748, 23, 30, 22).text("0").font(Arial, 14).bold().right()
            .tab(3),
        ctl::TextField("DurationHr", 703, 23, 27, 22).text("0").font(Arial, 14).bold().right()
            .tab(2),
    };
}

// The second step: the duration and elapsed-time labels, the candidate's and examiner's
// buttons, the test clock, the paper's title and the order of a script's sums.
std::vector<ControlSettings> TestWindow::CreateControls1() {
    // StaticText13 has to start hidden: activity() takes it, once visible, as the sign of a
    // sitting. WSTField starts with the title for a new paper, and since saveFile stores the
    // field's text as the paper's title, an untouched field saves that default. The two entries of
    // DisplayPopUp are known by their position, 0 being the candidate's order, so they cannot be
    // swapped freely.
    return {
        ctl::StaticText("StaticText19", 781, 24, 34, 20).text("min").font(Arial, 12).tab(58),
        ctl::StaticText("StaticText20", 733, 24, 34, 20).text("h").font(Arial, 12).tab(11),
        ctl::StaticText("StaticText23", 630, 24, 65, 20).text("Duration:").font(Arial, 12)
            .right().tab(60),
        ctl::StaticText("StaticText24", 781, 54, 34, 20).text("min").font(Arial, 12).tab(61),
        ctl::TextField("TimerMin", 748, 53, 30, 22).text("0").font(Arial, 14).bold().readOnly()
            .right().tab(62),
        ctl::StaticText("StaticText21", 733, 54, 34, 20).text("h").font(Arial, 12).disabled()
            .tab(63),
        ctl::TextField("TimerHr", 703, 53, 27, 22).text("0").font(Arial, 14).bold().readOnly()
            .right().tab(64),
        ctl::StaticText("StaticText25", 600, 54, 95, 20).text("Elapsed Time:").font(Arial, 12)
            .right().tab(65),
        ctl::PushButton("HandUp", 668, 230, 120, 20).caption("Hand Up Paper").font(Sys, 12)
            .disabled().anchorBottom().tab(66),
        ctl::UpDownArrows("LittleArrows1", 72, 538, 13, 23).anchorBottom().noTabStop().tab(67),
        ctl::Timer("Timer3", 0, 1000),
        ctl::Separator("Separator1", 668, 336, 134, 2).anchorBottom().tab(68),
        ctl::CheckBox("CheckBox8", 668, 211, 136, 21).caption("Print Answer Key").font(Helv, 12)
            .checked().hidden().anchorBottom().tab(69),
        ctl::PushButton("QuitButton", 668, 552, 120, 20).caption("Quit").font(Sys, 12).hidden()
            .anchorBottom().tab(70),
        ctl::CheckBox("CkBoxFinal", 642, 508, 172, 20).caption("Final (No more changes)")
            .font(Arial, 12).checked(false).hidden()
            .helpTag("Check this to prevent further editing after saving.").anchorBottom()
            .tab(72),
        ctl::Separator("Separator2", 668, 459, 134, 2).anchorBottom().tab(73),
        ctl::StaticText("StaticText13", 0, 507, 73, 30).text("Question\rNumber:")
            .font(Helv, 12).color(Blue).right().multiline().hidden().anchorBottom().tab(40),
        ctl::PushButton("CandidateQuit", 668, 174, 120, 20).caption("Quit").font(Sys, 12)
            .hidden().anchorBottom().tab(74),
        ctl::TextField("WSTField", 191, 55, 345, 20).text(NewPaperTitle()).font(Helv, 12)
            .tab(75),
        ctl::StaticText("StaticText26", 124, 55, 60, 20).text("Title:").font(Helv, 12)
            .color(Blue).right().tab(76),
        ctl::PushButton("PrintAScript", 658, 489, 140, 20).caption("Print Answer Script")
            .font(Sys, 12).hidden().disabled().anchorBottom().tab(77),
        ctl::PushButton("SaveButton", 668, 472, 120, 20).caption("Save").font(Sys, 12).hidden()
            .disabled().anchorBottom().tab(1),
        ctl::PopupMenu("DisplayPopUp", 27, 527, 320, 20)
            .items({"Sums in the same order as in the candidate's paper",
                    "Sums in the same order as in the examiner's paper"})
            .listIndex(0).font(Helv, 12).hidden().tab(81),
    };
}

// Builds the complete description of the window: frame, controls, then bindings. It is const and
// touches no control, as none exists yet; whatever depends on live controls waits for Event_Open
// or the Open handlers.
WindowLayout TestWindow::windowLayout() const {
    WindowLayout l;
    // The minimum height equals the opening height of 605, so the window can grow downwards but
    // not shrink. Rows anchored to the bottom, such as PrintButton at y 185, therefore never slide
    // up over fixed ones such as MaxMarksText, which ends at y 163.
    l.window.title(UntitledTitle())
        .frame(FrameKind::Document)
        .size(822, 605)
        .minSize(800, 605)
        .maxSize(32000, 32000)
        .resizable(true)
        .closeButton(true)
        .minimizeButton(true)
        .maximizeButton(false)
        .placement(0)
        .menuBar(true)
        .hidden();
    l.controls = CreateControls0();
    // The temporary vector lives until the loop ends, so its rows can be moved out instead of
    // copied. They go behind those of the first table, which keeps the creation order.
    for (ControlSettings& row : CreateControls1())
        l.controls.push_back(std::move(row));

    // Only the handlers of the window's life, its files and its start-up state are bound
    // here; the editor, the sitting and the paper view bind theirs as they come.
    using W = TestWindow;
    // This assignment replaces the whole list, so it has to come before bindEditor and the
    // sitting's rows are added. Controls and events are given as text, which the compiler cannot
    // check against the tables. EditField4 is bound in two places: its Open here, its KeyDown and
    // TextChange in bindEditor.
    l.bindings = {
        {"PopupMenu1", "Open", &W::PopupMenu1_Open},
        {"EditField4", "Open", &W::EditField4_Open},
        {"QuitButton", "Action", &W::QuitButton_Action},
        {"SaveButton", "Action", &W::SaveButton_Action},
        {"PrintButton", "Action", &W::PrintButton_Action},
        {"PrintAScript", "Action", &W::PrintAScript_Action},
    };
    bindEditor(l.bindings);
    // Unlike bindEditor, which appends to the list it is given, sittingBindings returns a list of
    // its own, whose rows are moved over here.
    for (Binding& b : sittingBindings())
        l.bindings.push_back(std::move(b));
    return l;
}

// The order of the tests matters, as the first match wins. A hidden StaticText18 means checking
// scripts only after the other two labels are found hidden. In a window fresh from the tables,
// StaticText5 and StaticText13 are hidden and StaticText18 shows, so all three tests fail and the
// result is None. Code that shows or hides one of these labels for another reason changes the
// activity, and with it how saving, opening and quitting behave.
ActivityMode TestWindow::activity() const {
    if (staticText("StaticText5").Visible())
        return ActivityMode::PrepareTest;
    if (staticText("StaticText13").Visible())
        return ActivityMode::SitTest;
    if (!staticText("StaticText18").Visible())
        return ActivityMode::CheckAScripts;
    return ActivityMode::None;
}

// ---- life-cycle -------------------------------------------------------------------------

void TestWindow::Event_Open() {
    Module1& m = module1();
    // Finds the decimal point in use by formatting a whole number with an optional tenth: 8 has no
    // tenth to print, so the text ends at the point and its last character is kept.
    m.DecPt = Format(8, QStringLiteral("-#.#")).right(1);
    m.TQVerNo = 500;
    // Damaged particulars are reported, but the opening goes on with whatever m then holds. The
    // read has to stay ahead of the lines below, which copy their values from m.
    if (ParticularsFile::Read(m) == ParticularsFile::Status::Damaged)
        MsgBox(ParticularsFile::DamagedMessage());
    // Records three settings as they stand at opening, in fields of their own, so that a later
    // change to RdmQOrder, RevertQOrder or PAnsKey leaves these values as they were.
    m.RnQOrderRec = m.RdmQOrder;
    m.RvtQOrderRec = m.RevertQOrder;
    m.PAnsKeyRec = m.PAnsKey;
    // Has to be set before ActivateScrollBar, which measures the height of Instructions wrapped to
    // the view. With no sums in the paper, that call disables the bar and puts the paper's top at
    // 48.
    m.Instructions = m.InstructForNew;
    ActivateScrollBar();
}

// Returning true holds the close back, false lets it go ahead. An unchanged paper closes at once
// with flag2 untouched, so a BackToPractice set earlier still reaches Event_Close. The program's
// quitting and a plain close are treated alike.
bool TestWindow::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    Module1& m = module1();
    if (!m.TextHasChanged)
        return false;
    Beep();
    // Clears an action left from an earlier request before the dialog appears. A stale
    // BackToPractice would make Event_Close leave the program running after an ordinary close.
    m.flag2 = PendingAction::None;
    QuitDialogBox3::instance()->Show();
    return true;
}

// Closing the test window ends the program, except on the way back to practice.
void TestWindow::Event_Close() {
    // Each other value of flag2, None included, ends the program.
    if (module1().flag2 != PendingAction::BackToPractice)
        Quit();
}

void TestWindow::PopupMenu1_Open() { popupMenu("PopupMenu1").SetListIndex(0); }

// The table gives this field no text, so the number of sums to add starts at 1 here.
void TestWindow::EditField4_Open() { textField("EditField4").SetText(QStringLiteral("1")); }

// The result can be ignored: saveFile itself shows a failure and disables the button after a save.
void TestWindow::SaveButton_Action() { saveFile(false); }

// The examiner's quit: asks to save a changed paper while the candidate's name shows
// (preparing, sitting); while checking scripts the windows' close checks ask instead.
void TestWindow::QuitButton_Action() {
    Module1& m = module1();
    // Set before the dialog shows, so that the pending action is already Quit while it is open.
    m.flag2 = PendingAction::Quit;
    // While scripts are checked, a changed paper passes this test and goes on to Quit().
    // Event_CancelClose then finds TextHasChanged still true, sets flag2 back to None and asks.
    if (m.TextHasChanged && activity() != ActivityMode::CheckAScripts) {
        QuitDialogBox3::instance()->Show();
        return;
    }
    m.switch_ = true;
    Quit();
}

} // namespace tq
