/*
 * Lays out a small fixed-size window and makes one of its labels behave as a link. The layout ties
 * control events to the handlers by name: entering and leaving recolour the label, and a press
 * followed by a release opens the page. The label's text and the page opened both come from
 * WebPageAddress(), which checks the stored setting.
 */
#include "help/aboutbox.h"

#include "pictures/pictures.h"
#include "platform/controls.h"
#include "platform/urlopener.h"

#include <QSettings>

namespace tq {

namespace {

QImage icon() {
    return TQIcon();
}

// LinkBlue is the link's resting colour, used by the layout and restored when the pointer leaves;
// the version line shares it.
const QColor LinkBlue = hex(0x0000FF);
const QColor LinkRed = hex(0xFF0000);

} // namespace

QString AboutBox::WebPageAddress() {
    // The settings are read on each call. A missing value becomes an empty string, and surrounding
    // blanks are trimmed before the check.
    const QString set = QSettings(QStringLiteral("TermoQuill"), QStringLiteral("TermoQuill"))
                            .value(QStringLiteral("WebPageAddress")).toString().trimmed();
    // The address is shown and opened as it stands: anything but a web page, which only
    // a hand-edited settings file can hold, gives way to the default.
    return IsWebAddress(set) ? set : DefaultWebPageAddress();
}

WindowLayout AboutBox::windowLayout() const {
    WindowLayout l;
    l.window.title(QString())
        .frame(FrameKind::MovableModal)
        .size(388, 328)
        .minSize(64, 64)
        .maxSize(32000, 32000)
        .placement(3)
        .back(hex(0xFFF2FE))
        .closeButton(false)
        .resizable(false)
        .menuBar(true)
        .visible(true);
    const QString sys = QStringLiteral("System");
    l.controls = {
        ctl::StaticText("StaticText1", 93, 72, 201, 30).text(QStringLiteral("TermoQuill"))
            .font(QStringLiteral("Helvetica"), 16).bold().color(hex(0x1822CD)).centred(),
        ctl::PushButton("PushButton1", 299, 298, 69, 20).caption(QStringLiteral("Close"))
            .font(sys, 12).cancelButton(),
        ctl::Canvas("Canvas1", 167, 21, 48, 48).picture(&icon).noTabStop(),
        ctl::StaticText("StaticText2", 125, 246, 143, 17).text(WebPageAddress()).font(sys, 10)
            .underline().color(LinkBlue).centred(),
        ctl::StaticText("StaticText4", 121, 103, 143, 17).text(VersionText()).font(sys, 10)
            .color(LinkBlue).centred(),
    };
    using W = AboutBox;
    // The first two strings must match a control name above and an event name exactly.
    l.bindings = {
        {"PushButton1", "Action", &W::PushButton1_Action},
        {"StaticText2", "MouseExit", &W::StaticText2_MouseExit},
        {"StaticText2", "MouseEnter", &W::StaticText2_MouseEnter},
        {"StaticText2", "MouseUp", &W::StaticText2_MouseUp},
        {"StaticText2", "MouseDown", &W::StaticText2_MouseDown},
    };
    return l;
}

void AboutBox::PushButton1_Action() { instance()->Close(); }

void AboutBox::StaticText2_MouseEnter() { staticText(QStringLiteral("StaticText2")).SetTextColor(LinkRed); }

void AboutBox::StaticText2_MouseExit() { staticText(QStringLiteral("StaticText2")).SetTextColor(LinkBlue); }

// Taking the press is what makes the release come to the link.
bool AboutBox::StaticText2_MouseDown(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    return true;
}

void AboutBox::StaticText2_MouseUp(int x, int y) {
    Q_UNUSED(x);
    Q_UNUSED(y);
    // The address is read again here, so a setting changed while the box is open takes effect on
    // the click although the label still shows the old text.
    ShowURL(WebPageAddress());
}

} // namespace tq
