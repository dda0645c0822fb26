#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

namespace tq {

// The page that explains the program: the topics, the three types of sums, the lessons and
// help, the scoring, the report and the tests.  While it is open the practice window's
// Teach Me / Help Me and Info buttons are disabled.
class InfoBox : public Window {
    Q_OBJECT

public:
    InfoBox() = default;
    static InfoBox* instance() { return windowInstance<InfoBox>(); }

    void PushButton1_Action();
    bool Event_MouseDown(int x, int y) override;
    void Event_Close() override;
    void Event_Open() override;

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
