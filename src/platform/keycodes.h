#pragma once

#include <QString>

class QKeyEvent;

namespace tq {

// The key a KeyDown handler receives, as the program's tests on it expect: Chr(8)
// backspace, Chr(9) tab, Chr(13) return and enter, Chr(27) escape, Chr(28) to Chr(31) the
// arrows left, right, up, down, Chr(127) forward delete, Chr(1)/Chr(4) home/end,
// Chr(11)/Chr(12) page up/down; any other key as the character it types.  Empty for keys
// that type nothing (shift alone, function keys), which raise no KeyDown.
QString handlerKey(int qtKey, const QString& typedText);
QString handlerKey(const QKeyEvent& event);

} // namespace tq
