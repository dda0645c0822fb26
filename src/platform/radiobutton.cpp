#include "platform/radiobutton.h"

#include "platform/window.h"

#include <QRadioButton>

namespace tq {

namespace {

// A click on a chosen button leaves it chosen; the group is kept by RadioButton itself,
// since the buttons of several groups share one Qt parent.
class StickyRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

RadioButton::RadioButton(Window& window, const ControlSettings& settings)
    : ButtonControl(window, settings) {
    auto* radio = new StickyRadioButton(surface());
    radio->setAutoExclusive(false);
    connect(radio, &QRadioButton::clicked, this, [this] { choose(); });
    setButton(radio);
}

void RadioButton::applySettings(const ControlSettings& s) {
    ButtonControl::applySettings(s);
    button()->setChecked(s.Value != 0);
}

bool RadioButton::Value() const {
    return button()->isChecked();
}

void RadioButton::SetValue(bool value) {
    if (!value) {
        button()->setChecked(false);
        return;
    }
    choose();
}

void RadioButton::choose() {
    button()->setChecked(true);
    clearGroup();
    raise(ControlEvent::Action);
}

void RadioButton::clearGroup() {
    for (Control* c : window().controls()) {
        auto* other = qobject_cast<RadioButton*>(c);
        if (other && other != this && other->parentControl() == parentControl())
            other->button()->setChecked(false);
    }
}

} // namespace tq
