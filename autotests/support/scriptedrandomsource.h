#pragma once

#include "platform/randomsource.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tq {

// Returns listed values in order, so that a test can replay a worked example draw for
// draw.  Each `inRange` draw takes the next listed whole number and records a fault when
// it lies outside the bounds asked for; each `rnd` draw takes the next listed number.
// Running out of values is a fault too (the draw then gives the low bound, or 0).
class ScriptedRandomSource final : public RandomSource {
public:
    struct Draw {
        enum class Kind { InRange, Rnd } kind;
        double value;
    };

    ScriptedRandomSource() = default;
    // Convenience: a script of InRange draws only.
    explicit ScriptedRandomSource(const QList<int>& inRangeValues);

    ScriptedRandomSource& range(int value);           // next InRange draw
    ScriptedRandomSource& ranges(const QList<int>& values);
    ScriptedRandomSource& rndValue(double value);     // next rnd() draw

    int inRange(int low, int high) override;
    double rnd() override;

    // Faults met so far (bounds, kind mismatches, running out); empty when all went well.
    const QStringList& faults() const { return m_faults; }
    // Draws left unused.
    int remaining() const { return int(m_script.size() - m_next); }
    // The bounds of every InRange draw made, in order, as "low..high".
    const QStringList& askedBounds() const { return m_asked; }

private:
    QList<Draw> m_script;
    qsizetype m_next = 0;
    QStringList m_faults;
    QStringList m_asked;
};

} // namespace tq
