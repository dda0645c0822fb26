#pragma once

#include "platform/windowregistry.h"
#include "state/pendingaction.h"
#include "testpaper/promptbox.h"

#include <QString>

namespace tq {

// The save-changes prompt of the test activities.  Whoever finds the paper changed
// records the action it wanted in Module1.flag2, shows the prompt and returns; "Save"
// saves first and "Don't Save" goes straight on to that action, "Cancel" drops it.
class QuitDialogBox3 : public PromptBox {
    Q_OBJECT

public:
    QuitDialogBox3() = default;
    static QuitDialogBox3* instance() { return windowInstance<QuitDialogBox3>(); }

    // The question for a pending action.
    static QString QuestionFor(PendingAction pendingAction);

    void SaveButton_Action();
    void DontSavebutton_Action();
    void CancelButton_Action();
    void Event_Open() override;

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
