#pragma once

#include <QString>

namespace tq {

// The kinds of control a window table can hold.  SpriteSurface is listed so that tables
// can name it; its factory is registered by the sprite code (WindowBuilder::registerKind).
enum class ControlKind {
    StaticText,
    PushButton,
    TextField,
    TextArea,
    RadioButton,
    CheckBox,
    PopupMenu,
    Canvas,
    ImageWell,
    ScrollBar,
    UpDownArrows,
    TabPanel,
    Separator,
    Line,
    Rectangle,
    Timer,
    SpriteSurface,
};

QString controlKindName(ControlKind kind);

} // namespace tq
