#pragma once

#include <QString>

namespace tq {

// Keeps texts within a byte budget of UTF-8, the measure of a document's length-prefixed
// texts (255 bytes).  Characters outside ASCII take two to four bytes, so a limit in
// characters would not do: "÷" takes two bytes and "–" three.
class Utf8Limiter {
public:
    static constexpr int DocumentTextBytes = 255;

    static int ByteLength(const QString& text);
    static bool Fits(const QString& text, int maxBytes = DocumentTextBytes);
    // The longest start of `text` that fits, cut between whole characters as the reader
    // sees them (a letter keeps its accents, a surrogate pair is never split).
    static QString Cut(const QString& text, int maxBytes = DocumentTextBytes);
};

} // namespace tq
