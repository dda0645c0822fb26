#pragma once

#include "platform/randomsource.h"

#include <QRandomGenerator>

namespace tq {

// A random source over a Qt generator: the program's own (securely seeded) and the
// tests' repeatable ones (seeded by number) draw by this one rule.
class GeneratorRandomSource : public RandomSource {
public:
    explicit GeneratorRandomSource(QRandomGenerator generator) : m_generator(generator) {}
    int inRange(int low, int high) override;
    double rnd() override;

private:
    QRandomGenerator m_generator;
};

} // namespace tq
