#pragma once

#include <QString>

namespace tq {

// A modal alert; several lines are one text joined with EndOfLine().  The program is in a
// modal while it is open (ModalWatch).
void MsgBox(const QString& text);
void Beep();

} // namespace tq
