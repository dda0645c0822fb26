#pragma once

#include "platform/buttoncontrol.h"

namespace tq {

// A push button.  A click raises Action; so does Push() from code, at once and to its
// end, also while the button is hidden or disabled.  The window's default button is
// pressed by Return and its cancel button by Escape (while shown and enabled).
class PushButton : public ButtonControl {
    Q_OBJECT

public:
    PushButton(Window& window, const ControlSettings& settings);

    QString Caption() const { return Text(); }
    void SetCaption(const QString& caption) { SetText(caption); }
    bool Default() const { return m_default; }
    void SetDefault(bool on);
    bool Cancel() const { return m_cancel; }

    void Push();

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace tq
