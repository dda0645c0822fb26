/*
 * Passes alerts to the current sink, holding a modal scope while a message is open.
 */
#include "platform/dialogs.h"

#include "platform/alertsink.h"
#include "platform/modalwatch.h"

namespace tq {

void MsgBox(const QString& text) {
    const ModalWatch::Scope open;
    alertSink().msgBox(text);
}
void Beep() {
    alertSink().beep();
}

} // namespace tq
