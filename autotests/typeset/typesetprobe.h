#pragma once

// Shared by the typesetting tests: a recording surface with widths that are easy to
// work out by hand, and a one-line description of every piece drawn.

#include "platform/graphics.h"
#include "support/recordinggraphicsbackend.h"

#include <QStringList>
#include <memory>

namespace tq::probe {

// Every character `perPoint` x the text size wide (0.5: "Times" 16 is 8 a character,
// size 12 is 6).  `blankWidth` >= 0 gives blanks that width whatever the size.
inline std::shared_ptr<RecordingGraphicsBackend> recorder(double perPoint,
                                                          double blankWidth = -1) {
    auto rec = std::make_shared<RecordingGraphicsBackend>();
    rec->setWidthFunction([perPoint, blankWidth](const TextStyle& s, const QString& t) {
        double w = 0;
        for (const QChar c : t)
            w += (c == u' ' && blankWidth >= 0) ? blankWidth : perPoint * s.size;
        return w;
    });
    return rec;
}

// "text" x,y Font size, then b, i, u for bold, italic, underline.
inline QString describe(const RecordingGraphicsBackend::Record& r) {
    QString flags;
    if (r.style.bold)
        flags += u'b';
    if (r.style.italic)
        flags += u'i';
    if (r.style.underline)
        flags += u'u';
    QString s = QStringLiteral("\"%1\" %2,%3 %4 %5")
                    .arg(r.text)
                    .arg(r.x)
                    .arg(r.y)
                    .arg(r.style.font)
                    .arg(r.style.size);
    if (!flags.isEmpty())
        s += u' ' + flags;
    return s;
}

inline QStringList pieces(const RecordingGraphicsBackend& rec) {
    QStringList out;
    for (const auto& r : rec.strings())
        out << describe(r);
    return out;
}

// The colours of the pieces drawn, one per piece.
inline QStringList colours(const RecordingGraphicsBackend& rec) {
    QStringList out;
    for (const auto& r : rec.strings())
        out << r.style.color.name();
    return out;
}

} // namespace tq::probe
