#pragma once

#include "platform/buttoncontrol.h"

namespace tq {

// A check box.  Its Action is raised whenever its value changes: by a click, and by
// setting Value from code (at once, nested in the assignment).
class CheckBox : public ButtonControl {
    Q_OBJECT

public:
    CheckBox(Window& window, const ControlSettings& settings);

    bool Value() const;
    void SetValue(bool value);

protected:
    void applySettings(const ControlSettings& settings) override;
};

} // namespace tq
