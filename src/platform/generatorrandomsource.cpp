/*
 * Draws whole numbers and fractions from the Qt generator it holds, each draw advancing that
 * generator.
 */
#include "platform/generatorrandomsource.h"

namespace tq {

int GeneratorRandomSource::inRange(int low, int high) {
    if (high <= low)
        return low;
    // bounded() leaves out its upper end, hence the + 1; in 64 bits this cannot overflow even when
    // high is the largest int.
    return int(m_generator.bounded(qint64(low), qint64(high) + 1));
}

double GeneratorRandomSource::rnd() { return m_generator.generateDouble(); }

} // namespace tq
