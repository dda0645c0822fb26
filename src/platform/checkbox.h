#pragma once

#include "platform/control.h"

class QCheckBox;

namespace tq {

// A check box.  Its Action is raised whenever its value changes: by a click, and by
// setting Value from code (at once, nested in the assignment).
class CheckBox : public Control {
    Q_OBJECT

public:
    CheckBox(Window& window, const ControlSettings& settings);

    QString Text() const override { return m_caption; }
    void SetText(const QString& text) override;
    bool Value() const;
    void SetValue(bool value);

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    QCheckBox* m_box;
    QString m_caption;
};

} // namespace tq
