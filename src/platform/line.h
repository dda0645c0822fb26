#pragma once

#include "platform/control.h"

namespace tq {

class PaintedWidget;

// A straight line from (X1, Y1) to (X2, Y2) in window coordinates, BorderWidth thick, in
// LineColor.  It takes no clicks.
class Line : public Control {
    Q_OBJECT

public:
    Line(Window& window, const ControlSettings& settings);

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }

private:
    friend class StateProbe; // the tests' reads

    void place();
    void paint(QPainter& painter);

    PaintedWidget* m_stroke;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    int m_width = 1;
    QColor m_color = Qt::black;
};

} // namespace tq
