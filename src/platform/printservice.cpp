#include "platform/printservice.h"

#include "platform/printersetup.h"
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

std::optional<Graphics> OpenPrinterDialogOn(const QString& pageSetup, PrintCopies copies) {
    if (pageSetup.isEmpty())
        return OpenPrinterDialog(nullptr, copies);
    PrinterSetup setup;
    setup.setSetupString(pageSetup);
    return OpenPrinterDialog(&setup, copies);
}

} // namespace tq
