#pragma once

#include "platform/windowregistry.h"
#include "testpaper/promptbox.h"

#include <QString>

namespace tq {

// The hand-up confirmation of a sitting.  Opened by "Hand Up Paper" before the time is
// over, by the Activity menu's hand-up item, and by the candidate's quit (Module1.flag2
// Quit, its quit form) when some sum has an answer.  "Hand Up" saves the script as
// marked and turns the window into the marked script; "Don't Hand Up" saves it as it
// stands; "Cancel" saves nothing.  A save that does not happen never ends the program.
class ConfirmHandUp : public PromptBox {
    Q_OBJECT

public:
    ConfirmHandUp() = default;
    static ConfirmHandUp* instance() { return windowInstance<ConfirmHandUp>(); }

    static QString PlainQuestion() {
        return QStringLiteral("Are you sure you want to hand up the answer script?");
    }
    static QString QuitQuestion() {
        return QStringLiteral("Would you like to hand up your answer script before you quit?");
    }

    void HandupButton_Action();
    void DontHandup_Action();
    void CancelButton_Action();
    void Event_Open() override;

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
