#pragma once

// Shared by the report tests: a recording printer page whose widths are easy to work out
// by hand, one-line descriptions of what was drawn, and sessions made up slot by slot.

#include "platform/graphics.h"
#include "support/recordingprintpage.h"
#include "state/module1.h"
#include "typeset/typesetprobe.h"

#include <QStringList>
#include <memory>

namespace tq::reportprobe {

// Every character, blanks too, half the text size wide: "Times" 10 is 5 a character,
// size 8 is 4, size 12 is 6, whatever the font.
inline double halfSize(const TextStyle& s, const QString& t) { return 0.5 * s.size * t.size(); }

// As a "Times" face measures: a blank a quarter of the size, every other character half
// of it ("Times" 10 is 5 a character and 2.5 a blank, size 8 is 4 a digit), so that an
// index of two digits or more is wider than the blanks its answer leaves for it.
inline double timesLike(const TextStyle& s, const QString& t) {
    double w = 0;
    for (const QChar c : t)
        w += (c == u' ' ? 0.25 : 0.5) * s.size;
    return w;
}

inline std::shared_ptr<RecordingPrintPage> page(double width = 612, double height = 792) {
    auto rec = std::make_shared<RecordingPrintPage>(width, height);
    rec->setWidthFunction(&halfSize);
    return rec;
}

// "text" x,y Font size, then b, i, u for bold, italic, underline, then "red" for a
// coloured piece, "wrap N" for a wrap width and "p N" from the second page on.
inline QString describe(const RecordingGraphicsBackend::Record& r) {
    QString s = probe::describe(r);
    if (r.style.color == QColor(220, 0, 0))
        s += QStringLiteral(" red");
    else if (r.style.color != QColor(0, 0, 0))
        s += u' ' + r.style.color.name();
    if (r.wrap != 0)
        s += QStringLiteral(" wrap %1").arg(r.wrap);
    if (r.page > 1)
        s += QStringLiteral(" p%1").arg(r.page);
    return s;
}

inline QStringList pieces(const RecordingGraphicsBackend& rec) {
    QStringList out;
    for (const auto& r : rec.strings())
        out << describe(r);
    return out;
}

// The pieces drawn on page `n`.
inline QStringList piecesOnPage(const RecordingGraphicsBackend& rec, int n) {
    QStringList out;
    for (const auto& r : rec.strings())
        if (r.page == n)
            out << describe(r);
    return out;
}

// The first record of `text`, or a record with page 0 when there is none.
inline RecordingGraphicsBackend::Record find(const RecordingGraphicsBackend& rec,
                                             const QString& text) {
    for (const auto& r : rec.strings())
        if (r.text == text)
            return r;
    RecordingGraphicsBackend::Record none;
    none.page = 0;
    return none;
}

// A state module with the mark glyphs set and no sums.
inline void startSession(Module1& m) {
    m = Module1();
    m.MaxNo = 200;
    m.Fon = QStringLiteral("Zapf Dingbats");
    m.Tik = QStringLiteral("\u2713");
    m.Cros = QStringLiteral("\u2717");
    m.L = QStringLiteral("Multiplication");
}

// Adds an expression sum in display form with no raised index or multiplication sign:
// question, model answer and typed answer as they stand.
inline SumSlot& addPlainSum(Module1& m, const QString& question, const QString& model,
                            const QString& typed, bool right = true) {
    m.N = m.N + 1;
    SumSlot& s = m.slot(m.N);
    s.Qn = m.N;
    s.Q1 = question;
    s.An1 = model;
    s.YA = typed;
    s.Tick = right ? m.Tik : m.Cros;
    return s;
}

} // namespace tq::reportprobe
