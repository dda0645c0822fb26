/*
 * Opens the printer dialog through the installed PrintService, or through the Qt one while none is
 * installed. The service is looked up at each call, so a change takes effect from the next one.
 */
#include "platform/printservice.h"

#include "platform/modalwatch.h"
#include "platform/printersetup.h"
#include "platform/qtprintservice.h"

namespace tq {

namespace {

PrintService& realService() {
    static QtPrintService service;
    return service;
}

} // namespace

PrintService*& installedPrintService() {
    static PrintService* installed = nullptr;
    return installed;
}

PrintService& printService() {
    PrintService* installed = installedPrintService();
    return installed ? *installed : realService();
}

std::optional<Graphics> OpenPrinterDialog(const PrinterSetup* setup, PrintCopies copies) {
    const ModalWatch::Scope open;
    return printService().openPrinterDialog(setup, copies);
}

std::optional<Graphics> OpenPrinterDialogOn(const QString& pageSetup, PrintCopies copies) {
    if (pageSetup.isEmpty())
        return OpenPrinterDialog(nullptr, copies);
    PrinterSetup setup;
    // A text that cannot be read leaves the defaults in `setup`, and the dialog then gets those.
    setup.setSetupString(pageSetup);
    return OpenPrinterDialog(&setup, copies);
}

} // namespace tq
