#pragma once

// Where the texts of a built window stand and how well they read: the lines of a static
// text as StaticText draws them, and the contrast of two colours as the accessibility
// guidelines define it.  Shared by the tests that walk windows.

#include "platform/control.h"
#include "support/stateprobe.h"
#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
#include "platform/statictext.h"
#include "platform/window.h"

#include <QColor>
#include <QFontMetricsF>
#include <QDir>
#include <QPixmap>
#include <QRectF>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tq::textink {

struct Ink {
    QRectF box;   // the text's own box, in the window
    QRectF drawn; // the lines as drawn, in the window
    QList<QRectF> lines; // each line that shows, as drawn
};

inline TextStyle styleOf(const Control& c) {
    TextStyle s;
    s.font = c.TextFont();
    s.size = c.TextSize() > 0 ? c.TextSize() : FontMapper::DefaultSize;
    s.bold = c.Bold();
    s.italic = c.Italic();
    s.underline = c.Underline();
    return s;
}

inline QRect inWindow(const Window& w, const Control& c) {
    const QWidget* widget = c.widget();
    return QRect(widget->mapTo(w.surface(), QPoint(0, 0)), widget->size());
}

// The lines as StaticText sets them: the first baseline one ascent below the box's top
// (the pages' tight ascent for tight lines), one line height apart, each line aligned in
// the box.  Across, a line takes its advance width; up and down, the ink of its glyphs.
inline Ink inkOf(const Window& w, const StaticText& t) {
    const TextStyle style = styleOf(t);
    const QRect box = inWindow(w, t);
    const auto width = [&style](const QString& s) { return FontMapper::width(style, s); };
    const QStringList lines =
        LineBreaker::lines(t.Text(), StateProbe::Multiline(t) ? box.width() : 0.0, width);
    const double ascent =
        StateProbe::TightLines(t) ? FontMapper::tightAscent(style) : FontMapper::ascent(style);
    const double step =
        StateProbe::TightLines(t) ? FontMapper::tightLineHeight(style) : FontMapper::lineHeight(style);
    const QFontMetricsF metrics(FontMapper::font(style));
    QRectF drawn;
    QList<QRectF> shownLines;
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF glyphs = metrics.tightBoundingRect(lines[i]);
        if (lines[i].trimmed().isEmpty() || glyphs.isEmpty())
            continue; // a blank line shows nothing
        const double lineWidth = width(lines[i]);
        double left = box.left();
        if (StateProbe::TextAlign(t) == 1)
            left += (box.width() - lineWidth) / 2.0;
        else if (StateProbe::TextAlign(t) == 2)
            left += box.width() - lineWidth;
        const double baseline = box.top() + ascent + i * step;
        const QRectF line(left, baseline + glyphs.top(), lineWidth, glyphs.height());
        drawn |= line;
        shownLines << line;
    }
    return {QRectF(box), drawn, shownLines};
}

inline double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
           0.0722 * channel(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With TQ_SCREENSHOTS set to a folder, keeps a picture of `window` there as `name`.png,
// for looking at the windows as a pupil sees them (run under a real X server).
inline void keepScreenshot(const Window& window, const QString& name) {
    const QString folder = qEnvironmentVariable("TQ_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    window.surface()->window()->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

} // namespace tq::textink
