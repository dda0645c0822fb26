/*
 * Maps each control kind to its name as text, spelled like the enumerator.
 */
#include "platform/controlkind.h"

namespace tq {

QString controlKindName(ControlKind kind) {
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // kind has no name here. QStringLiteral lays the text out at compile time, so a call builds no
    // string data.
    switch (kind) {
    case ControlKind::StaticText:
        return QStringLiteral("StaticText");
    case ControlKind::PushButton:
        return QStringLiteral("PushButton");
    case ControlKind::TextField:
        return QStringLiteral("TextField");
    case ControlKind::TextArea:
        return QStringLiteral("TextArea");
    case ControlKind::RadioButton:
        return QStringLiteral("RadioButton");
    case ControlKind::CheckBox:
        return QStringLiteral("CheckBox");
    case ControlKind::PopupMenu:
        return QStringLiteral("PopupMenu");
    case ControlKind::Canvas:
        return QStringLiteral("Canvas");
    case ControlKind::ImageWell:
        return QStringLiteral("ImageWell");
    case ControlKind::ScrollBar:
        return QStringLiteral("ScrollBar");
    case ControlKind::UpDownArrows:
        return QStringLiteral("UpDownArrows");
    case ControlKind::TabPanel:
        return QStringLiteral("TabPanel");
    case ControlKind::Separator:
        return QStringLiteral("Separator");
    case ControlKind::Line:
        return QStringLiteral("Line");
    case ControlKind::Rectangle:
        return QStringLiteral("Rectangle");
    case ControlKind::Timer:
        return QStringLiteral("Timer");
    case ControlKind::SpriteSurface:
        return QStringLiteral("SpriteSurface");
    }
    // Reached only by a value outside the cases above, such as an integer cast to ControlKind; the
    // caller gets a null string, for which isEmpty() is true.
    return QString();
}

} // namespace tq
