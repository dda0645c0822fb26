#pragma once

#include <QString>

namespace tq {

// A modal alert; several lines are one text joined with EndOfLine().
void MsgBox(const QString& text);
void Beep();

} // namespace tq
