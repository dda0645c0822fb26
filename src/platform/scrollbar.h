#pragma once

#include "platform/control.h"

class QScrollBar;

namespace tq {

// A scroll bar, vertical when it is taller than wide.  ValueChanged is raised whenever the
// value changes, by the user or from code.
class ScrollBar : public Control {
    Q_OBJECT

public:
    ScrollBar(Window& window, const ControlSettings& settings);

    int Value() const;
    void SetValue(int value); // kept within the range
    // A new upper end of the range (the lower end stays); a value beyond it is brought back
    // to it, raising ValueChanged.
    void SetMaximum(int maximum);
    void SetPageStep(int step);

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    QScrollBar* m_bar;
};

} // namespace tq
