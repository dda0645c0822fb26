/*
 * Supplies the pieces a derived prompt puts into its own layout.
 */
#include "testpaper/promptbox.h"

#include "platform/graphics.h"

namespace tq {

WindowSettings PromptBox::frame(const QString& title) {
    WindowSettings w;
    w.title(title)
        .frame(FrameKind::MovableModal)
        .size(430, 122)
        .closeButton(false)
        .resizable(false)
        .placement(3);
    return w;
}

// The button spans 221 to 299, clear of side buttons ending at 145 and starting at 311; tab 4
// follows the prompts' own 0 to 3.
ControlSettings PromptBox::cancelButton(int top) {
    return ctl::PushButton("CancelButton", 221, top, 78, 20)
        .caption("Cancel")
        .font(QStringLiteral("System"), 12)
        .cancelButton()
        .tab(4);
}

void PromptBox::Event_Paint(Graphics& g) {
    g.DrawCautionIcon(10, 12);
}

} // namespace tq
