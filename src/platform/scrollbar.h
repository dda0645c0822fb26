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
    void SetValue(int value); // kept within the range of its table row

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    QScrollBar* m_bar;
};

} // namespace tq
