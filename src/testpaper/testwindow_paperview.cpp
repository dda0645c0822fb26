// The test window's paper view: the paint of the paper canvas, its scroll bar and the
// order of display while a script is checked.

#include "testpaper/testwindow.h"

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperview.h"

namespace tq {

void TestWindow::Canvas1_Paint(Graphics& g) {
    Module1& m = module1();
    PaperViewInput in;
    in.activity = activity();
    in.displayListIndex = popupMenu("DisplayPopUp").ListIndex();
    in.title = textField("WSTField").Text();
    in.name = textField("NameSpField").Text();
    in.klass = textField("ClassSpField").Text();
    in.date = textField("DateSpField").Text();
    in.maxMarks = textField("MxMkField").Text();
    in.durationHr = textField("DurationHr").Text();
    in.durationMin = textField("DurationMin").Text();
    in.typeChosen = radioButton("RadioButton1").Value() || radioButton("RadioButton2").Value() ||
                    radioButton("RadioButton3").Value();
    Canvas& view = canvas("Canvas1");
    in.width = view.Width();
    in.height = view.Height();
    // A shuffled paper sat for the first time gets its candidate's order before it is
    // first shown; the rest of the window reads the fields and marks of what was shown.
    if (in.activity == ActivityMode::PrepareTest || m.N > 0)
        drawQuestionOrder();
    const PaperViewLayout layout = PaperView::layOut(g, m, in);
    PaperView::keep(m, layout);
    PaperView::paint(g, m, layout);
    const PaperViewOutput& out = layout.controls;
    if (out.alertText)
        staticText("AlertText").SetText(*out.alertText);
    staticText("MaxMarksText").SetText(out.maxMarksText);
    if (out.addEnabled) {
        pushButton("AddButton").SetEnabled(*out.addEnabled);
        textField("EditField4").SetEnabled(*out.addEnabled);
    }
}

bool TestWindow::ScrollBar1_MouseDown(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    Module1& m = module1();
    m.UdDisplay = true;
    m.UdDisplay2 = true;
    return false;
}

void TestWindow::ScrollBar1_ValueChanged() {
    Module1& m = module1();
    ScrollBar& bar = scrollBar("ScrollBar1");
    m.yDocFirstLine = ToInteger(PaperView::RestingTop - m.AveHeight * bar.Value());
    if (m.yDocFirstLine < PaperView::RestingTop)
        bar.SetEnabled(true);
    if (m.UdDisplay)
        canvas("Canvas1").Refresh();
}

void TestWindow::DisplayPopUp_Change() {
    Module1& m = module1();
    canvas("Canvas1").SetBackdrop(QImage());
    ActivateScrollBar();
    scrollBar("ScrollBar1").SetValue(0);
    m.yDocFirstLine = PaperView::RestingTop;
}

} // namespace tq
