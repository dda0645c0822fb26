#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tq {

// Breaks a text into the lines DrawString shows it on, so that drawing (any surface) and
// StringHeight agree line for line.  Every hard line break (CR, LF or CR LF) starts a
// line.  With a wrap width > 0 a line is also broken at blanks so that each piece fits
// that width: the blanks at a break are dropped, blanks elsewhere (leading ones too) stay,
// and a word wider than the width on its own is cut between characters (at least one
// character per line).  An empty text has no lines.
class LineBreaker {
public:
    using WidthFunction = std::function<double(const QString&)>;
    // `width` is only asked when wrapWidth > 0.
    static QStringList lines(const QString& text, double wrapWidth, const WidthFunction& width);
    static bool hasLineBreak(const QString& text);
    // The widest of the text's lines without wrapping: what StringWidth gives.
    static double widestLine(const QString& text, const WidthFunction& width);
};

} // namespace tq
