/*
 * Splits text into display lines, using a caller's function to measure widths. lines makes all
 * hard breaks alike and passes each paragraph to breakParagraph, which fills lines greedily from
 * the alternating runs of blanks and words, leaving words that are too wide to cutWord. widestLine
 * goes through lines with wrapping off, so both split at the same hard breaks.
 */
#include "platform/linebreaker.h"

#include <algorithm>

namespace tq {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Runs of blanks and of non-blanks, alternating, in order.
QStringList runs(const QString& paragraph) {
    QStringList out;
    qsizetype start = 0;
    // The loop goes one past the last character so that the final run is emitted too: "ab  c"
    // gives "ab", "  " and "c".
    for (qsizetype i = 1; i <= paragraph.size(); ++i) {
        if (i == paragraph.size() || isBlank(paragraph[i]) != isBlank(paragraph[start])) {
            out << paragraph.mid(start, i - start);
            start = i;
        }
    }
    return out;
}

// Emits every full-width piece of `word` into `out` and returns the last piece, which fits.
QString cutWord(QString word, double wrapWidth, const LineBreaker::WidthFunction& width,
                QStringList& out) {
    // At 10 per character and a wrap width of 35, "abcdefgh" emits "abc" and "def" and returns
    // "gh". A single character is never cut, however wide, so the loop ends.
    while (word.size() > 1 && width(word) > wrapWidth) {
        qsizetype n = 1;
        while (n < word.size() && width(word.left(n + 1)) <= wrapWidth)
            ++n;
        out << word.left(n);
        word = word.mid(n);
    }
    return word;
}

void breakParagraph(const QString& paragraph, double wrapWidth,
                    const LineBreaker::WidthFunction& width, QStringList& out) {
    // The wrap width is tested first, so that without wrapping `width` is not called and may be
    // empty, as widestLine passes it.
    if (wrapWidth <= 0 || paragraph.isEmpty() || width(paragraph) <= wrapWidth) {
        out << paragraph;
        return;
    }
    QString line;      // what is placed on the current line so far
    bool hasWord = false;
    QString blanks;    // blanks waiting between the line and the next word
    for (const QString& run : runs(paragraph)) {
        if (isBlank(run[0])) {
            if (hasWord)
                blanks = run;
            else
                line += run; // indentation before the first word stays with it
            continue;
        }
        // At 10 per character and a wrap width of 45, "  ab cd" first places "  ab" (40). Adding "
        // cd" would make 70, so "  ab" is emitted and "cd" starts the next line without the blank.
        const QString candidate = line + blanks + run;
        if (!hasWord || width(candidate) <= wrapWidth) {
            line = hasWord ? candidate : cutWord(candidate, wrapWidth, width, out);
        } else {
            out << line;
            line = cutWord(run, wrapWidth, width, out);
        }
        hasWord = true;
        blanks.clear();
    }
    // Blanks at the paragraph's end are kept, even where they take the line past the wrap width.
    out << line + blanks;
}

} // namespace

bool LineBreaker::hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

double LineBreaker::widestLine(const QString& text, const WidthFunction& width) {
    if (!hasLineBreak(text))
        return width(text);
    double widest = 0.0;
    for (const QString& line : lines(text, 0, {}))
        widest = std::max(widest, width(line));
    return widest;
}

QStringList LineBreaker::lines(const QString& text, double wrapWidth,
                               const WidthFunction& width) {
    QStringList out;
    if (text.isEmpty())
        return out;
    QString normal = text;
    // CR LF must be replaced before a lone CR, or "a\r\nb" would gain an empty line between its
    // two.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty pieces are kept, so "a\n" gives two lines, the second empty.
    for (const QString& paragraph : normal.split(QLatin1Char('\n')))
        breakParagraph(paragraph, wrapWidth, width, out);
    return out;
}

} // namespace tq
