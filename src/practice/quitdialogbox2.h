#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

namespace tq {

// The quit confirmation that only closes when the pupil stays: the practice window's close
// box, the Quit button once the report is printed.  The print reminder hides when there
// is nothing to print.
class QuitDialogBox2 : public Window {
    Q_OBJECT

public:
    QuitDialogBox2() = default;
    static QuitDialogBox2* instance() { return windowInstance<QuitDialogBox2>(); }

    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(Graphics& g) override;
    void Event_Open() override;

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
