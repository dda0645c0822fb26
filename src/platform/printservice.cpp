#include "platform/printservice.h"

#include "platform/qtprintservice.h"

namespace tq {

namespace {

PrintService* g_service = nullptr;

PrintService& realService() {
    static QtPrintService service;
    return service;
}

} // namespace

PrintService& printService() { return g_service ? *g_service : realService(); }

ScopedPrintService::ScopedPrintService(PrintService& service) : m_previous(g_service) {
    g_service = &service;
}

ScopedPrintService::~ScopedPrintService() { g_service = m_previous; }

std::optional<Graphics> OpenPrinterDialog(const PrinterSetup* setup, PrintCopies copies) {
    return printService().openPrinterDialog(setup, copies);
}

} // namespace tq
