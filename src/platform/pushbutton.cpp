/*
 * Wraps a QPushButton so that a click and a call of Push() both end in the same Action event.
 */
#include "platform/pushbutton.h"

#include <QPushButton>

namespace tq {

PushButton::PushButton(Window& window, const ControlSettings& settings)
    : ButtonControl(window, settings) {
    auto* button = new QPushButton(surface());
    // Inside a QDialog Qt makes push buttons auto-default, and a focused one would then take
    // Return from the default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &PushButton::Push);
    setButton(button);
}

void PushButton::applySettings(const ControlSettings& s) {
    ButtonControl::applySettings(s);
    SetDefault(s.Default);
    m_cancel = s.Cancel;
}

void PushButton::SetDefault(bool on) {
    m_default = on;
    static_cast<QPushButton*>(button())->setDefault(on);
}

void PushButton::Push() {
    raise(ControlEvent::Action);
}

} // namespace tq
