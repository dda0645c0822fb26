#pragma once

#include "platform/printservice.h"

namespace tq {

// Swaps a service in for the Qt print dialogs and printer for the lifetime of the guard.
class ScopedPrintService {
public:
    explicit ScopedPrintService(PrintService& service) : m_previous(installedPrintService()) { installedPrintService() = &service; }
    ~ScopedPrintService() { installedPrintService() = m_previous; }
    ScopedPrintService(const ScopedPrintService&) = delete;
    ScopedPrintService& operator=(const ScopedPrintService&) = delete;

private:
    PrintService* m_previous;
};

} // namespace tq
