/*
 * Shows and edits the school's name, the instructions and three options in a modal window.
 * Event_Open loads the particulars file into Module1 and the controls. While the window is open,
 * the handlers mark changes, redraw the paper and show or hide the second option. The OK button
 * carries the edits back: it reads the controls, shortens the texts to fit, updates Module1, saves
 * the file, closes the window and then brings the test window up to date. Module1 is the state
 * shared with the test window.
 */
#include "testpaper/partwindow.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menuenabling.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/papereditor.h"
#include "testpaper/particularsfile.h"
#include "testpaper/testwindow.h"

namespace tq {

namespace {

// The default instructions as the window's text area starts with them: one carriage
// return between lines.
QString initialInstructions() {
    return ReplaceAll(ParticularsFile::DefaultInstructions(), EndOfLine(), QStringLiteral("\r"));
}

} // namespace

WindowLayout PartWindow::windowLayout() const {
    WindowLayout l;
    l.window.title(QStringLiteral("Particulars"))
        .frame(FrameKind::MovableModal)
        .size(680, 460)
        .closeButton(false)
        .resizable(false)
        .minimizeButton(false)
        .maximizeButton(false)
        .placement(3)
        .menuBar(true);
    const QString helv = QStringLiteral("Helvetica");
    const QString sys = QStringLiteral("System");
    l.controls = {
        ctl::StaticText("StaticText3", 65, 20, 60, 20).text("School:").font(helv, 12).bold()
            .right().tab(6),
        ctl::TextField("SchoolField", 132, 20, 409, 22).font(helv, 12).tab(5),
        ctl::StaticText("StaticText1", 40, 73, 80, 20).text("Instructions:").font(helv, 12)
            .bold().right().tab(4),
        ctl::TextArea("InstrField", 45, 98, 596, 223).text(initialInstructions())
            .font(QStringLiteral("Times"), 12).tab(0),
        ctl::CheckBox("CheckBox1", 45, 338, 480, 20)
            .caption("Randomise the order of the questions for candidates").font(sys).tab(7),
        ctl::CheckBox("CheckBox2", 45, 361, 480, 20)
            .caption("Revert to original order when printing answer script").font(sys)
            .hidden().tab(9),
        ctl::CheckBox("CheckBox3", 45, 389, 480, 20)
            .caption("Print answer key with answer script").font(sys).tab(10),
        ctl::PushButton("PushButton1", 558, 416, 80, 20).caption("OK").font(sys).tab(8),
    };
    using W = PartWindow;
    // Each entry ties a control, by the exact name given in the list above, to an event and its
    // handler. CheckBox2 and CheckBox3 have none: their values are read when OK is pressed.
    l.bindings = {
        {"InstrField", "Open", &W::InstrField_Open},
        {"SchoolField", "TextChange", &W::SchoolField_TextChange},
        {"SchoolField", "Open", &W::SchoolField_Open},
        {"SchoolField", "KeyDown", &W::SchoolField_KeyDown},
        {"CheckBox1", "Action", &W::CheckBox1_Action},
        {"PushButton1", "Action", &W::PushButton1_Action},
    };
    return l;
}

QString PartWindow::CutMessage() {
    return QStringLiteral("The school name or the instructions were too long for the "
                          "particulars file and have been shortened.");
}

QString PartWindow::NotSavedMessage() {
    return QStringLiteral("The particulars could not be saved.");
}

void PartWindow::SchoolField_Open() {
    if (!module1().School.isEmpty())
        textField("SchoolField").SetText(module1().School);
}

void PartWindow::InstrField_Open() {
    // With no instructions in Module1, the field keeps the default text the layout gave it.
    if (!module1().Instructions.isEmpty())
        textArea("InstrField").SetText(module1().Instructions);
}

bool PartWindow::SchoolField_KeyDown(const QString& key) {
    Q_UNUSED(key);
    // Set for each key that arrives here, even one that leaves the text as it was.
    module1().TextHasChanged = true;
    return false;
}

// Uses the test window's instance without a check, so that window must exist while this one is
// open.
void PartWindow::SchoolField_TextChange() { TestWindow::instance()->editor().refreshPaper(); }

void PartWindow::CheckBox1_Action() {
    if (checkBox("CheckBox1").Value()) {
        // The second option matters only for a shuffled paper, so it is offered only while this
        // box is ticked.
        module1().TextHasChanged = true;
        checkBox("CheckBox2").SetVisible(true);
    } else {
        checkBox("CheckBox2").SetVisible(false);
    }
}

void PartWindow::Event_Open() {
    Module1& m = module1();
    ParticularsFile::Particulars p;
    const ParticularsFile::Status status = ParticularsFile::Load(&p);
    // Only a damaged file is reported. A missing folder or file is an ordinary case and passes
    // silently, and in all three Module1 and the controls are left as they stand.
    if (status == ParticularsFile::Status::Damaged)
        MsgBox(ParticularsFile::DamagedMessage());
    if (status != ParticularsFile::Status::Read)
        return;
    m.tqp = ParticularsFile::location();
    m.School = p.school;
    m.Instructions = p.instructions;
    m.RdmQOrder = p.shuffle;
    m.RevertQOrder = p.original;
    m.PAnsKey = p.key;
    textField("SchoolField").SetText(m.School);
    textArea("InstrField").SetText(m.Instructions);
    if (m.RdmQOrder == 1) {
        checkBox("CheckBox1").SetValue(true);
        checkBox("CheckBox2").SetValue(m.RevertQOrder == 1);
    } else {
        checkBox("CheckBox1").SetValue(false);
    }
    // The file may hold any 16-bit number for this option; only 1 ticks the box, so 2 shows as
    // unticked.
    checkBox("CheckBox3").SetValue(m.PAnsKey == 1);
}

void PartWindow::PushButton1_Action() {
    Module1& m = module1();
    ParticularsFile::Particulars p;
    p.school = textField("SchoolField").Text().trimmed();
    p.instructions = textArea("InstrField").Text().trimmed();
    // Cut before anything is stored, so that Module1, the test window and the file all get the
    // same shortened texts.
    const bool cut = ParticularsFile::Fit(p);
    m.School = p.school;
    m.InstructForNew = p.instructions;
    if (checkBox("CheckBox1").Value()) {
        m.RdmQOrder = 1;
        m.RevertQOrder = checkBox("CheckBox2").Value() ? 1 : 0;
    } else {
        // RevertQOrder is not touched here, so the value it already had is what goes into the
        // file.
        m.RdmQOrder = 0;
    }
    m.PAnsKey = checkBox("CheckBox3").Value() ? 1 : 0;
    p.shuffle = m.RdmQOrder;
    p.original = m.RevertQOrder;
    p.key = m.PAnsKey;
    m.tqp = ParticularsFile::location();
    QString why;
    // Module1 has its new values by now, so after a failed write they still hold for this session;
    // only the file lacks them.
    const bool failed = ParticularsFile::Save(p, &why) == ParticularsFile::Status::WriteFailed;
    // Everything needed from the controls has been read by this point; what follows works on
    // Module1, local values and the test window.
    Close();
    TestWindow* test = TestWindow::instance();
    test->textField("SchoolField").SetText(m.School);
    // With m.N at 0 the flag is cleared, even if typing in the school field had set it.
    if (m.N > 0) {
        test->pushButton("SaveButton").SetEnabled(true);
        m.TextHasChanged = true;
    } else {
        m.TextHasChanged = false;
    }
    // The instructions for new papers also become those of the current one, and the three options
    // are copied to their Rec fields, before the refresh below.
    m.Instructions = m.InstructForNew;
    m.RnQOrderRec = m.RdmQOrder;
    m.RvtQOrderRec = m.RevertQOrder;
    m.PAnsKeyRec = m.PAnsKey;
    // The same value as PaperView::RestingTop: the paper is scrolled back to its top before it is
    // redrawn.
    m.yDocFirstLine = 48;
    test->Refresh(true);
    EnableMenuItems();
    // The messages wait until the window is closed and the test window refreshed. Both can appear,
    // the shortening first.
    if (cut)
        MsgBox(CutMessage());
    if (failed)
        MsgBox(why.isEmpty() ? NotSavedMessage() : NotSavedMessage() + EndOfLine() + why);
}

} // namespace tq
