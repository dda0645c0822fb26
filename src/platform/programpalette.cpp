/*
 * Greys out the text and grounds of disabled controls by moving each colour channel a fixed share
 * towards another colour. setControlText calls setText for each text role, and setText takes its
 * disabled colour from disabledText. The background is read from the palette being changed, so its
 * colours have to be in place before the text is set.
 */
#include "platform/programpalette.h"

namespace tq {

QColor ProgramPalette::disabledText(const QColor& text, const QColor& background) {
    // Black on white gives 0 + (1 - 0) * 0.55 = 0.55 in each channel. Alpha is not mixed: the
    // result is opaque.
    const auto mix = [](double a, double b) { return a + (b - a) * DisabledShare; };
    QColor out;
    out.setRgbF(float(mix(text.redF(), background.redF())),
                float(mix(text.greenF(), background.greenF())),
                float(mix(text.blueF(), background.blueF())));
    return out;
}

QColor ProgramPalette::disabledField(const QColor& ground) {
    const QColor grey(DimGrey);
    const auto mix = [](double a, double b) { return a + (b - a) * FieldDimShare; };
    QColor out;
    out.setRgbF(float(mix(ground.redF(), grey.redF())), float(mix(ground.greenF(), grey.greenF())),
                float(mix(ground.blueF(), grey.blueF())));
    return out;
}

void ProgramPalette::setText(QPalette& palette, QPalette::ColorRole role, const QColor& text,
                             QPalette::ColorRole background) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role,
                     disabledText(text, palette.color(QPalette::Disabled, background)));
}

void ProgramPalette::setControlText(QPalette& palette, const QColor& text) {
    setText(palette, QPalette::WindowText, text, QPalette::Window);
    setText(palette, QPalette::ButtonText, text, QPalette::Button);
    setText(palette, QPalette::Text, text, QPalette::Base);
}

} // namespace tq
