#pragma once

#include "platform/control.h"

class QAbstractButton;

namespace tq {

// What the button kinds share (push buttons, check boxes, radio buttons): a Qt button
// shows the control, its caption is the control's Text, and it raises Action.
class ButtonControl : public Control {
    Q_OBJECT

public:
    QString Text() const override { return m_caption; }
    void SetText(const QString& text) override;

    bool supportsEvent(ControlEvent event) const override;

protected:
    ButtonControl(Window& window, const ControlSettings& settings);

    // The Qt button that shows the control; the kind's constructor makes it and hands it
    // over once.
    void setButton(QAbstractButton* button);
    QAbstractButton* button() const { return m_button; }
    // The caption from the table row.
    void applySettings(const ControlSettings& settings) override;

private:
    QAbstractButton* m_button = nullptr;
    QString m_caption;
};

} // namespace tq
