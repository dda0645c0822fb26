#include "platform/dialogs.h"

#include "platform/alertsink.h"

namespace tq {

void MsgBox(const QString& text) {
    alertSink().msgBox(text);
}
void Beep() {
    alertSink().beep();
}

} // namespace tq
