#pragma once

#include <QString>

namespace tq {

// The kinds of control a window table can hold.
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
