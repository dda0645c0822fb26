/*
 * Measures text by adding up fixed advances from a table instead of asking a font. A width request
 * first looks for a row matching the style, then turns each character into a position in that row
 * and sums the entries in 64ths of a pixel. A style without a row borrows the first row and scales
 * the result. The shared surface routes its measurements through the same calculation, so both
 * ways in give the same numbers.
 */
#include "typeset/storedtextwidths.h"

#include "platform/metricsbackend.h"

#include <array>
#include <memory>

namespace tq {

namespace {

constexpr char16_t FirstAscii = u' ';
constexpr char16_t LastAscii = u'~';
// 126 - 32 + 1 = 95 characters, at positions 0 to 94; the en dash and the division sign follow at
// 95 and 96.
constexpr int AsciiCount = LastAscii - FirstAscii + 1;
constexpr char16_t EnDash = u'\u2013';
constexpr char16_t Divide = u'\u00f7';
constexpr int EntryCount = AsciiCount + 2;
// Advances are whole 64ths of a pixel, as the fonts' unhinted advances are.
constexpr double UnitsPerPixel = 64.0;

// One row of the table. The first four fields are the key that find compares; the advances must
// stay in the order entryOf assumes. A row with too few numbers still compiles, with zeros filling
// its end, so count the entries after an edit.
struct StyleWidths {
    QString font;
    int size;
    bool bold;
    bool italic;
    std::array<int, EntryCount> advances; // blank to "~", then the en dash and "÷"
};

// Taken from Nimbus Roman and Nimbus Sans (fonts-urw-base35) at these pixel sizes; the
// stored-widths test checks every entry against the installed fonts.
const std::array<StyleWidths, 5>& table() {
    // Built on the first call and kept until the program ends, so the pointers find returns stay
    // valid. "Times" 14 has to remain first, because width takes the front row as its fallback.
    static const std::array<StyleWidths, 5> widths{{
    {QStringLiteral("Times"), 14, false, false, {223, 298, 365, 447, 447, 746, 697, 161, 298, 298, 447, 505, 223, 298, 223, 249,
        447, 447, 447, 447, 447, 447, 447, 447, 447, 447, 249, 249, 505, 505, 505, 397,
        825, 646, 597, 597, 646, 547, 498, 646, 646, 298, 348, 646, 547, 796, 646, 646,
        498, 646, 597, 498, 547, 646, 646, 845, 646, 646, 547, 298, 249, 298, 420, 447,
        298, 397, 447, 397, 447, 397, 298, 447, 447, 249, 249, 447, 249, 697, 447, 447,
        447, 447, 298, 348, 249, 447, 447, 646, 447, 447, 397, 430, 179, 430, 484, 447, 505}},
    {QStringLiteral("Helvetica"), 12, false, false, {213, 213, 272, 427, 427, 682, 512, 146, 255, 255, 298, 448, 213, 255, 213, 213,
        427, 427, 427, 427, 427, 427, 427, 427, 427, 427, 213, 213, 448, 448, 448, 427,
        779, 512, 512, 554, 554, 512, 469, 597, 554, 213, 384, 512, 427, 639, 554, 597,
        512, 597, 554, 512, 469, 554, 512, 724, 512, 512, 469, 213, 213, 213, 360, 427,
        255, 427, 427, 384, 427, 427, 213, 427, 427, 170, 170, 384, 170, 639, 427, 427,
        427, 427, 255, 384, 213, 427, 384, 554, 384, 384, 384, 256, 199, 256, 448, 427, 448}},
    {QStringLiteral("Times"), 16, true, true, {256, 398, 568, 512, 512, 852, 796, 284, 340, 340, 512, 583, 256, 340, 256, 284,
        512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 340, 340, 583, 583, 583, 512,
        851, 683, 683, 683, 739, 683, 683, 739, 796, 398, 512, 683, 625, 910, 739, 739,
        625, 739, 683, 569, 625, 739, 683, 910, 683, 625, 625, 340, 284, 340, 583, 512,
        340, 512, 512, 454, 512, 454, 340, 512, 569, 284, 284, 512, 284, 796, 569, 512,
        512, 512, 398, 398, 284, 569, 454, 683, 512, 454, 398, 356, 225, 356, 583, 512, 583}},
    {QStringLiteral("Times"), 12, false, true, {192, 255, 322, 384, 384, 639, 597, 164, 255, 255, 384, 518, 192, 255, 192, 213,
        384, 384, 384, 384, 384, 384, 384, 384, 384, 384, 255, 255, 518, 518, 518, 384,
        706, 469, 469, 512, 554, 469, 469, 554, 554, 255, 340, 512, 427, 639, 512, 554,
        469, 554, 469, 384, 427, 554, 469, 639, 469, 427, 427, 298, 213, 298, 324, 384,
        255, 384, 384, 340, 384, 340, 213, 384, 384, 213, 213, 340, 213, 554, 384, 384,
        384, 384, 298, 298, 213, 384, 340, 512, 340, 340, 298, 307, 211, 307, 415, 384, 518}},
    {QStringLiteral("Times"), 12, true, true, {192, 298, 426, 384, 384, 639, 597, 213, 255, 255, 384, 437, 192, 255, 192, 213,
        384, 384, 384, 384, 384, 384, 384, 384, 384, 384, 255, 255, 437, 437, 437, 384,
        638, 512, 512, 512, 554, 512, 512, 554, 597, 298, 384, 512, 469, 682, 554, 554,
        469, 554, 512, 427, 469, 554, 512, 682, 512, 469, 469, 255, 213, 255, 437, 384,
        255, 384, 384, 340, 384, 340, 255, 384, 427, 213, 213, 384, 213, 597, 427, 384,
        384, 384, 298, 298, 213, 427, 340, 512, 384, 340, 298, 267, 168, 267, 437, 384, 437}},
    }};
    return widths;
}

// Compares the font name without regard to case or outer blanks, but size, bold and italic must
// match exactly: "Times" 16 bold without italic has no row and gives null.
const StyleWidths* find(const TextStyle& style) {
    const QString font = style.font.trimmed().toLower();
    for (const StyleWidths& s : table()) {
        if (s.font.toLower() == font && s.size == style.size && s.bold == style.bold &&
            s.italic == style.italic)
            return &s;
    }
    return nullptr;
}

int entryOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= FirstAscii && u <= LastAscii)
        return u - FirstAscii;
    if (u == EnDash)
        return AsciiCount;
    if (u == Divide)
        return AsciiCount + 1;
    // Position 88. Every other character lands here, control characters included, so the result is
    // always a valid index. A character stored as two UTF-16 units passes through twice and counts
    // as two "x".
    return u'x' - FirstAscii;
}

} // namespace

double StoredTextWidths::width(const TextStyle& style, const QString& text) {
    const StyleWidths* s = find(style);
    double scale = 1.0;
    if (!s) {
        s = &table().front();
        // Scales by the ratio of sizes, with 12 standing in for a size of zero or less. "Times" 28
        // has no row, so "12" gives 894 units, 13.96875 pixels, times 28/14 = 27.9375.
        scale = double(style.size > 0 ? style.size : 12) / s->size;
    }
    // Summing whole units keeps the total exact; the conversion to pixels happens once, at the
    // end. Empty text gives 0.
    qint64 units = 0;
    for (const QChar c : text)
        units += s->advances[std::size_t(entryOf(c))];
    return double(units) / UnitsPerPixel * scale;
}

Graphics& StoredTextWidths::measurer() {
    // Set up once, on the first call. Later callers get the same object, still carrying the text
    // settings the previous one left.
    static Graphics surface = [] {
        auto backend = std::make_shared<MetricsBackend>();
        backend->setWidthFunction(&StoredTextWidths::width);
        return Graphics(backend);
    }();
    return surface;
}

} // namespace tq
