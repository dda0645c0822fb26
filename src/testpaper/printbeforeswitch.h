#pragma once

#include "platform/windowregistry.h"
#include "testpaper/promptbox.h"

namespace tq {

// Offered when practice is left for a test activity while the session's results are
// unprinted: "Print" prints the report and stays in practice, "Don't Print" switches to
// the activity waiting in Module1.Flag3, "Cancel" stays.
class PrintBeforeSwitch : public PromptBox {
    Q_OBJECT

public:
    PrintBeforeSwitch() = default;
    static PrintBeforeSwitch* instance() { return windowInstance<PrintBeforeSwitch>(); }

    void PrintButton_Action();
    void DontPrintbutton_Action();
    void CancelButton_Action();

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
