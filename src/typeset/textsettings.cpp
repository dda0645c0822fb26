/*
 * Carries optional text settings to a surface and offers small helpers that build such sets.
 */
#include "typeset/textsettings.h"

namespace tq {

// Tests whether each setting is present, not its value, so a stored false does switch bold off.
void TextSettings::applyTo(Graphics& g) const {
    if (font)
        g.TextFont = *font;
    if (size)
        g.TextSize = *size;
    if (bold)
        g.Bold = *bold;
    if (italic)
        g.Italic = *italic;
    if (underline)
        g.Underline = *underline;
    if (color)
        g.ForeColor = *color;
    if (oldRenderer)
        g.UseOldRenderer = *oldRenderer;
}

// Changes this object and returns it, so calls can be chained; copy the result when the chain
// starts from a temporary.
TextSettings& TextSettings::withBold(bool on) {
    bold = on;
    return *this;
}

TextSettings& TextSettings::withItalic(bool on) {
    italic = on;
    return *this;
}

TextSettings& TextSettings::withColor(const QColor& c) {
    color = c;
    return *this;
}

TextSettings& TextSettings::withOldRenderer(bool on) {
    oldRenderer = on;
    return *this;
}

TextSettings Font(const QString& name, int size) {
    TextSettings s;
    s.font = name;
    s.size = size;
    return s;
}

TextSettings SizeOnly(int size) {
    TextSettings s;
    s.size = size;
    return s;
}

} // namespace tq
