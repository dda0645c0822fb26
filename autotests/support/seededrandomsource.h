#pragma once

#include "platform/generatorrandomsource.h"

#include <QRandomGenerator>

namespace tq {

// A repeatable source for property tests and benchmarks: the same seed gives the same
// sequence of draws.
class SeededRandomSource final : public GeneratorRandomSource {
public:
    explicit SeededRandomSource(quint32 seed) : GeneratorRandomSource(QRandomGenerator(seed)) {}
};

} // namespace tq
