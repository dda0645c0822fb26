#pragma once

#include "platform/control.h"

namespace tq {

class PaintedWidget;

// A filled rectangle with a border drawn inside its box.  Controls placed on it
// (InitialParent) are shown only while it is shown and their own Visible is set.
class Rectangle : public Control {
    Q_OBJECT

public:
    Rectangle(Window& window, const ControlSettings& settings);

    void SetFillColor(const QColor& color);

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }

private:
    friend class StateProbe; // the tests' reads

    void paint(QPainter& painter);

    PaintedWidget* m_box;
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
};

} // namespace tq
