#pragma once

#include "platform/control.h"

class QRadioButton;

namespace tq {

// A radio button.  Radio buttons with the same parent control (or all on the window
// itself) form one group: choosing one clears the others.  A click raises Action, and so
// does setting Value to true from code, also when the button was already chosen.
class RadioButton : public Control {
    Q_OBJECT

public:
    RadioButton(Window& window, const ControlSettings& settings);

    QString Text() const override { return m_caption; }
    void SetText(const QString& text) override;
    bool Value() const;
    void SetValue(bool value);

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    void choose();
    void clearGroup();

    QRadioButton* m_button;
    QString m_caption;
};

} // namespace tq
