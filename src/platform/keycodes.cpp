/*
 * Maps a Qt key press to the one-character string a handler compares against, looking first in a
 * table of fixed codes and then at the typed text.
 */
#include "platform/keycodes.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace tq {

namespace {

constexpr std::array<std::pair<int, char16_t>, 15> kControlKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Left, 28},
    {Qt::Key_Right, 29},
    {Qt::Key_Up, 30},
    {Qt::Key_Down, 31},
    {Qt::Key_Delete, 127},
    {Qt::Key_Home, 1},
    {Qt::Key_End, 4},
    {Qt::Key_PageUp, 11},
    {Qt::Key_PageDown, 12},
}};

} // namespace

QString handlerKey(int qtKey, const QString& typedText) {
    // The key is matched before the text, so Home gives Chr(1) though it types nothing, while a
    // Ctrl+A whose text is Chr(1) matches no row and is dropped below instead of passing for Home.
    for (const auto& [key, code] : kControlKeys) {
        if (key == qtKey)
            return QString(QChar(code));
    }
    if (typedText.isEmpty())
        return QString();
    // Control characters that no row above names (Ctrl+letter) reach no handler as text.
    if (typedText.size() == 1 && typedText.at(0).unicode() < 0x20)
        return QString();
    return typedText;
}

QString handlerKey(const QKeyEvent& event) {
    return handlerKey(event.key(), event.text());
}

} // namespace tq
