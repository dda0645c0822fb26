#pragma once

#include "platform/randomsource.h"

#include <QRandomGenerator>

namespace tq {

// A repeatable source for property tests and benchmarks: the same seed gives the same
// sequence of draws.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(quint32 seed) : m_generator(seed) {}
    int inRange(int low, int high) override {
        if (high <= low)
            return low;
        return int(m_generator.bounded(qint64(low), qint64(high) + 1));
    }
    double rnd() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

} // namespace tq
