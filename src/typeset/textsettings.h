#pragma once

#include "platform/graphics.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tq {

// The text settings one typesetting step makes on a Graphics.  A setting left unset is
// not touched: the piece is set in whatever the surface carries from the step before,
// which is how the same steps give bold questions on a bold surface and regular ones on
// a plain one.
struct TextSettings {
    std::optional<QString> font;
    std::optional<int> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QColor> color;
    std::optional<bool> oldRenderer;

    void applyTo(Graphics& g) const;

    // Builders, so that a parameter table reads as a row: Font("Times", 16).Bold().Italic()
    TextSettings& withBold(bool on = true);
    TextSettings& withItalic(bool on = true);
    TextSettings& withColor(const QColor& c);
    TextSettings& withOldRenderer(bool on = true);

    bool operator==(const TextSettings&) const = default;
};

// Settings that name a font and a size.
TextSettings Font(const QString& name, int size);
// Settings that name only a size (the font name stays as the surface has it).
TextSettings SizeOnly(int size);

// Whether a typesetting routine puts its pieces on the surface or only moves its pen.
// Both modes make every setting and every measurement, so both end at the same pen.
enum class TypesetMode { Draw, Measure };

} // namespace tq
