#pragma once

#include "platform/control.h"

class QToolButton;

namespace tq {

// A pair of small arrows, one over the other: the upper raises Up, the lower Down.
class UpDownArrows : public Control {
    Q_OBJECT

public:
    UpDownArrows(Window& window, const ControlSettings& settings);

    bool supportsEvent(ControlEvent event) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeArrows();

    QWidget* m_box;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace tq
