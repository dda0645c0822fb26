/*
 * Hands out random draws from one script, which range(), ranges() and rndValue() fill and
 * inRange() and rnd() read in order. A draw that does not fit the script still returns a number,
 * and the mismatch is added to a list of faults.
 */
#include "support/scriptedrandomsource.h"

namespace tq {

ScriptedRandomSource::ScriptedRandomSource(const QList<int>& inRangeValues) {
    ranges(inRangeValues);
}

ScriptedRandomSource& ScriptedRandomSource::range(int value) {
    m_script.append({Draw::Kind::InRange, double(value)});
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::ranges(const QList<int>& values) {
    for (int v : values)
        range(v);
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::rndValue(double value) {
    m_script.append({Draw::Kind::Rnd, value});
    return *this;
}

int ScriptedRandomSource::inRange(int low, int high) {
    m_asked.append(QStringLiteral("%1..%2").arg(low).arg(high));
    if (m_next >= m_script.size()) {
        m_faults.append(QStringLiteral("draw %1: script ran out (InRange(%2, %3))")
                            .arg(m_next + 1).arg(low).arg(high));
        // Counting goes on past the end, so later faults keep their own numbers: with a two-value
        // script, the third and fourth draws report 3 and 4.
        ++m_next;
        return low;
    }
    // After the increment m_next is this draw's number counted from 1, so the messages below use
    // it as it is.
    const Draw d = m_script[m_next++];
    if (d.kind != Draw::Kind::InRange)
        m_faults.append(QStringLiteral("draw %1: InRange(%2, %3) asked, Rnd scripted")
                            .arg(m_next).arg(low).arg(high));
    const int v = int(d.value);
    if (v < low || v > high)
        m_faults.append(QStringLiteral("draw %1: %2 outside InRange(%3, %4)")
                            .arg(m_next).arg(v).arg(low).arg(high));
    return v;
}

double ScriptedRandomSource::rnd() {
    if (m_next >= m_script.size()) {
        m_faults.append(QStringLiteral("draw %1: script ran out (Rnd)").arg(m_next + 1));
        ++m_next;
        return 0.0;
    }
    const Draw d = m_script[m_next++];
    if (d.kind != Draw::Kind::Rnd)
        m_faults.append(QStringLiteral("draw %1: Rnd asked, InRange scripted").arg(m_next));
    if (d.value < 0.0 || d.value >= 1.0)
        m_faults.append(QStringLiteral("draw %1: Rnd value %2 outside [0, 1)")
                            .arg(m_next).arg(d.value));
    return d.value;
}

} // namespace tq
