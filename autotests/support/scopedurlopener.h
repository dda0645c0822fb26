#pragma once

#include "platform/urlopener.h"

namespace tq {

// Swaps an opener in for the system's browser for the lifetime of the guard.
class ScopedUrlOpener {
public:
    explicit ScopedUrlOpener(UrlOpener& opener) : m_previous(installedUrlOpener()) { installedUrlOpener() = &opener; }
    ~ScopedUrlOpener() { installedUrlOpener() = m_previous; }
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    UrlOpener* m_previous;
};

} // namespace tq
