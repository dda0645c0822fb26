#pragma once

#include "platform/control.h"

namespace tq {

class PaintedWidget;

// A groove across its box: horizontal when the box is wider than tall, else vertical.
class Separator : public Control {
    Q_OBJECT

public:
    Separator(Window& window, const ControlSettings& settings);

protected:
    bool wantsTabFocus() const override { return false; }

private:
    void paint(QPainter& painter);

    PaintedWidget* m_groove;
};

} // namespace tq
