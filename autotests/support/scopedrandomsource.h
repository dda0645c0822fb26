#pragma once

#include "platform/randomsource.h"

namespace tq {

// Swaps a source in for the program's for the lifetime of the guard, for tests that drive
// a whole window.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source) : m_previous(installedRandomSource()) { installedRandomSource() = &source; }
    ~ScopedRandomSource() { installedRandomSource() = m_previous; }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* m_previous;
};

} // namespace tq
