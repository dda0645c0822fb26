// The test window's two ways into the printed paper: "Print Test Paper" and "Print
// Answer Script".  What is printed follows from the activity and the paper alone.

#include "platform/checkbox.h"
#include "platform/dialogs.h"
#include "platform/popupmenu.h"
#include "platform/pushbutton.h"
#include "platform/randomsource.h"
#include "platform/textfield.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"
#include "testpaper/paperprintout.h"
#include "testpaper/testwindow.h"

namespace tq {

void TestWindow::PrintButton_Action() { printPaper(); }

void TestWindow::PrintAScript_Action() { printPaper(); }

void TestWindow::printPaper() {
    PaperPrintForm form;
    const ActivityMode mode = activity();
    form.preparing = mode == ActivityMode::PrepareTest;
    form.sitting = mode == ActivityMode::SitTest;
    form.checkingScripts = !textField(QStringLiteral("NameSpField")).Visible();
    form.answerKeyTicked = checkBox(QStringLiteral("CheckBox8")).Value();
    form.displayOrder = popupMenu(QStringLiteral("DisplayPopUp")).ListIndex();
    Random random(randomSource());
    const PaperPrintout::Result r = PaperPrintout::Print(module1(), form, random);
    // The candidate can always leave after a print, printed or not.
    if (form.sitting)
        pushButton(QStringLiteral("CandidateQuit")).SetVisible(true);
    if (!r.message.isEmpty())
        MsgBox(r.message);
}

} // namespace tq
