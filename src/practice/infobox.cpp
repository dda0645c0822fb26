/*
 * Builds a fixed page of explanatory text and keeps two buttons of the practice window in step
 * with it. The text functions only supply strings; windowLayout places them in boxes at fixed
 * positions and ties the OK button to its handler. Opening disables the two buttons and closing
 * enables them again. The OK button and a mouse press both go through Close(), so neither handler
 * touches the practice window itself.
 */
#include "practice/infobox.h"

#include "platform/controls.h"
#include "practice/window1.h"

namespace tq {

namespace {

const QString NL = QStringLiteral("\n");

QString introText() {
    return QStringLiteral(
               "TermoQuill helps to teach basic algebraic expressions, algebraic fractions "
               "and indices. It offers a large variety of sums for practice, and its Test "
               "Module makes it easy to conduct tests on these topics.") +
           NL + NL + QStringLiteral("TYPE OF SUMS:") + NL +
           QStringLiteral("1. Red     - Limited to sums on addition and subtraction of simple "
                          "algebraic terms or algebraic fractions or indices.");
}

QString type2Text() {
    // The line is broken by hand after "multiplication", and the 18 blanks indent the rest beneath
    // it. A change of wording or font means choosing the break and the indent again.
    return QStringLiteral("2. Yellow - Limited to sums on multiplication and division of simple "
                          "algebraic terms or algebraic fractions, or multiplication ") +
           NL + QString(18, QLatin1Char(' ')) + QStringLiteral("of indices.") + NL;
}

QString type3Text() {
    return QStringLiteral("3. Green - Miscellaneous examples on simplifying expressions or "
                          "algebraic fractions or indices.");
}

QString lessonsText() {
    return QStringLiteral("LESSONS:") + NL +
           QStringLiteral("Click the \"Teach Me\" button before clicking \"Practise Now\" to "
                          "learn the various methods.");
}

QString helpText() {
    return QStringLiteral("SMART HELP:") + NL +
           QStringLiteral("Click the \"Help Me\" button whenever you need help with the sum "
                          "presented.");
}

QString scoreText() {
    return QStringLiteral("SCORE:") + NL +
           QStringLiteral("Correct answer:  10 marks (9 marks if you used Help.)") + NL +
           QStringLiteral("Wrong answer:    0");
}

QString reportText() {
    return QStringLiteral("REPORT:") + NL +
           QStringLiteral("After practising, click \"Print Report\" to print a copy of the "
                          "report. Make sure the printer is on first. You can also print "
                          "from the File menu.");
}

// Has a box of its own straight under the report paragraph, which ends at 294 + 49 = 343, the top
// of this one.
QString saveText() {
    return QStringLiteral(
        "To save a copy, click \"Print Report\" and then choose \"Save as PDF...\".");
}

// Seven lines as laid out: the heading, three items, two blank lines between them, and the
// hand-broken end of the last item, indented by 43 blanks.
QString testsText() {
    return QStringLiteral("TESTS:") + NL +
           QStringLiteral("Setting a Test - A teacher selects the questions and gets a test "
                          "ready with a few mouse clicks.") +
           NL + NL +
           QStringLiteral("Conducting a Test - Candidates enter their answers on the computer "
                          "and the paper is marked automatically at the end of the test.") +
           NL + NL +
           QStringLiteral("Checking Answer Scripts - A teacher checks the answer scripts on the "
                          "computer, where the marks are shown, or looks at") +
           NL + QString(43, QLatin1Char(' ')) + QStringLiteral("scripts printed on paper.");
}

} // namespace

// The window has no close box, so the OK button and a mouse press are the ways out that this class
// provides.
WindowLayout InfoBox::windowLayout() const {
    WindowLayout l;
    l.window.title(QStringLiteral("TermoQuill - Info"))
        .frame(FrameKind::MovableModal)
        .size(720, 520)
        .closeButton(false)
        .resizable(false)
        .placement(3)
        .back(hex(0xFEF5FE))
        .hidden();
    const QString helv = QStringLiteral("Helvetica");
    // Box heights come to 16 a line and 1 over: 17 for one line, 33 for two, 49 for three, 113 for
    // seven. Positions are fixed, so a text that grows by a line needs a taller box and every box
    // below it moved down. The last box ends at 360 + 113 = 473, one above the button's top at
    // 474.
    auto para = [&helv](const char* name, int left, int top, int width, int height,
                        const QString& text) {
        return ctl::StaticText(QString::fromLatin1(name), left, top, width, height)
            .text(text)
            .font(helv, 12)
            .multiline();
    };
    // The rows follow the page from top to bottom, each box just tall enough for its
    // lines in the font it is drawn in, a couple of pixels between the sections.  The
    // tests paragraph is a little wider than the rest so that its second item keeps to
    // one line and the page ends above the OK button.
    l.controls = {
        ctl::StaticText("StaticText2", 197, 13, 197, 28).text("TermoQuill")
            .font(QStringLiteral("System"), 16).centred().color(hex(0x1822CD)),
        para("StaticText1", 33, 42, 650, 81, introText()),
        para("StaticText4", 33, 123, 650, 33, type2Text()),
        para("StaticText5", 33, 156, 650, 17, type3Text()),
        para("StaticText8", 33, 175, 650, 33, lessonsText()),
        para("StaticText9", 33, 208, 650, 33, helpText()),
        para("StaticText10", 33, 243, 650, 49, scoreText()),
        para("StaticText6", 33, 294, 650, 49, reportText()),
        para("StaticText7", 32, 343, 530, 17, saveText()),
        para("StaticText11", 30, 360, 688, 113, testsText()),
        ctl::PushButton("PushButton1", 623, 474, 60, 20).caption("OK")
            .font(QStringLiteral("System"), 12).defaultButton().cancelButton(),
    };
    // The name must match the one given to the button in the control list above.
    l.bindings = {{"PushButton1", "Action", &InfoBox::PushButton1_Action}};
    return l;
}

// Expects the practice window to exist already, since its buttons are reached through its
// instance.
void InfoBox::Event_Open() {
    Window1* w = Window1::instance();
    w->pushButton("HelpButton").SetEnabled(false);
    w->pushButton("InfoButton").SetEnabled(false);
}

// Undoes Event_Open. Both buttons come back enabled whatever state they were in before, as no
// earlier state is kept.
void InfoBox::Event_Close() {
    Window1* w = Window1::instance();
    w->pushButton("HelpButton").SetEnabled(true);
    w->pushButton("InfoButton").SetEnabled(true);
}

void InfoBox::PushButton1_Action() { Close(); }

// The position plays no part: a press that arrives here closes the page wherever it falls.
bool InfoBox::Event_MouseDown(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    Close();
    return false;
}

} // namespace tq
