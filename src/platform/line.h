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

    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    int BorderWidth() const { return m_width; }
    QColor LineColor() const { return m_color; }

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }

private:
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
