/*
 * Counts the UTF-8 bytes of a UTF-16 string without converting it, and cuts a string at the last
 * grapheme boundary within a budget.
 */
#include "platform/utf8limiter.h"

#include <QTextBoundaryFinder>

namespace tq {

namespace {

// UTF-8 bytes of one UTF-16 code unit run; a lone surrogate is written as U+FFFD (3).
int utf8Bytes(QStringView text) {
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A pair is two code units but one character, so the second unit is skipped.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

} // namespace

int Utf8Limiter::ByteLength(const QString& text) { return utf8Bytes(text); }

bool Utf8Limiter::Fits(const QString& text, int maxBytes) { return utf8Bytes(text) <= maxBytes; }

QString Utf8Limiter::Cut(const QString& text, int maxBytes) {
    if (maxBytes <= 0)
        return QString();
    if (Fits(text, maxBytes))
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    int used = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next != -1;
         next = graphemes.toNextBoundary()) {
        // Only the new grapheme is measured. With a budget of 4, "a÷–" adds 1, 2 and 3; the total
        // 6 is over, so end stays at 2 and "a÷" is returned.
        used += utf8Bytes(QStringView(text).mid(end, next - end));
        if (used > maxBytes)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace tq
