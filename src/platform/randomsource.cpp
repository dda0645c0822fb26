/*
 * Hands out the installed source if there is one, otherwise a single generator, seeded at its
 * first use.
 */
#include "platform/randomsource.h"

#include "platform/generatorrandomsource.h"

namespace tq {

namespace {

GeneratorRandomSource& systemSource() {
    static GeneratorRandomSource source(QRandomGenerator::securelySeeded());
    return source;
}

} // namespace

// Returned by reference so that a caller can assign it; an installed source must live until the
// pointer is changed back.
RandomSource*& installedRandomSource() {
    static RandomSource* installed = nullptr;
    return installed;
}

RandomSource& randomSource() {
    RandomSource* installed = installedRandomSource();
    return installed ? *installed : systemSource();
}

} // namespace tq
