#pragma once

// What the help window's and the about box's tests share: how a label's text lies in its
// box at the fonts the program really draws with.

#include "platform/controls.h"
#include "support/stateprobe.h"
#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
#include "platform/window.h"

#include <QStringList>

namespace tq {

inline TextStyle styleOf(const Control& c) {
    TextStyle s;
    s.font = c.TextFont();
    s.size = c.TextSize();
    s.bold = c.Bold();
    s.italic = c.Italic();
    return s;
}

// The lines a label shows, as it draws them (wrapped at its width when multi-line).
inline QStringList shownLines(const StaticText& label) {
    const TextStyle style = styleOf(label);
    return LineBreaker::lines(label.Text(), StateProbe::Multiline(label) ? label.Width() : 0.0,
                              [&style](const QString& s) { return FontMapper::width(style, s); });
}

// Why a label's text does not fit its box ("" when it fits): a line wider than the box,
// a line broken by the label's own wrapping, or more lines than the box is high.
inline QString misfit(const StaticText& label) {
    const TextStyle style = styleOf(label);
    const QStringList hard = LineBreaker::lines(label.Text(), 0.0, {});
    for (const QString& line : hard) {
        const double w = FontMapper::width(style, line);
        if (w > label.Width())
            return QStringLiteral("%1: \"%2\" is %3 wide in a box %4 wide")
                .arg(label.Name(), line)
                .arg(w)
                .arg(label.Width());
    }
    const double high = hard.size() * FontMapper::lineHeight(style);
    if (high > label.Height())
        return QStringLiteral("%1: %2 lines are %3 high in a box %4 high")
            .arg(label.Name())
            .arg(hard.size())
            .arg(high)
            .arg(label.Height());
    return {};
}

} // namespace tq
