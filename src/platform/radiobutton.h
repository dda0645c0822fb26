#pragma once

#include "platform/buttoncontrol.h"

namespace tq {

// A radio button.  Radio buttons with the same parent control (or all on the window
// itself) form one group: choosing one clears the others.  A click raises Action, and so
// does setting Value to true from code, also when the button was already chosen.
class RadioButton : public ButtonControl {
    Q_OBJECT

public:
    RadioButton(Window& window, const ControlSettings& settings);

    bool Value() const;
    void SetValue(bool value);

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    void choose();
    void clearGroup();
};

} // namespace tq
