#pragma once

#include <QColor>
#include <QPalette>

namespace tq {

// The program's colours for the text of its controls.  A control that can be used shows
// its own text colour; a disabled one shows that colour greyed half way into the
// background it stands on, so a pupil can tell at a glance which buttons answer.  Every
// control sets its text colours through here.
class ProgramPalette {
public:
    // `role` gets `text` while active or inactive and the greyed colour while disabled,
    // greyed against `background` of the same palette.
    static void setText(QPalette& palette, QPalette::ColorRole role, const QColor& text,
                        QPalette::ColorRole background);

    // The control text roles (window text on Window, button text on Button, field text
    // on Base) all set to `text`.
    static void setControlText(QPalette& palette, const QColor& text);

    // `text` moved DisabledShare of the way to `background`.
    static QColor disabledText(const QColor& text, const QColor& background);

    // The ground of a disabled text field: its own ground dimmed FieldDimShare of the way
    // to DimGrey, so that an empty field that takes no typing does not look like one that
    // does.
    static QColor disabledField(const QColor& ground);

    static constexpr double DisabledShare = 0.55;
    static constexpr double FieldDimShare = 0.12;
    static constexpr QRgb DimGrey = 0x808080;
};

} // namespace tq
