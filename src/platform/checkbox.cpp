/*
 * Ties a check box's value to Qt's checked state and raises Action from the toggled signal.
 */
#include "platform/checkbox.h"

#include <QCheckBox>

namespace tq {

CheckBox::CheckBox(Window& window, const ControlSettings& settings)
    : ButtonControl(window, settings) {
    auto* box = new QCheckBox(surface());
    connect(box, &QCheckBox::toggled, this, [this] { raise(ControlEvent::Action); });
    setButton(box);
}

void CheckBox::applySettings(const ControlSettings& s) {
    ButtonControl::applySettings(s);
    // A non-zero Value toggles the new box, so Action is raised here if a handler is already
    // bound.
    button()->setChecked(s.Value != 0);
}

bool CheckBox::Value() const {
    return button()->isChecked();
}

void CheckBox::SetValue(bool value) {
    button()->setChecked(value);
}

} // namespace tq
