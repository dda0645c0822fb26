/*
 * Carries settings between a PrinterSetup and a QPrinter made anew for each call. Both public
 * methods build the printer, apply the set-up, run one of the exec hooks and then use what the
 * hook left on the printer. An override of a hook therefore has to write its choices there.
 */
#include "platform/qtprintservice.h"

#include "platform/pagesetupdialog.h"
#include "platform/printerpagebackend.h"
#include "platform/printersetup.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tq {

bool QtPrintService::pageSetupDialog(PrinterSetup& setup) {
    QPrinter printer(QPrinter::HighResolution);
    setup.applyTo(printer);
    if (!execPageSetupDialog(printer))
        return false;
    setup = PrinterSetup::fromPrinter(printer);
    return true;
}

std::optional<Graphics> QtPrintService::openPrinterDialog(const PrinterSetup* setup,
                                                          PrintCopies copies) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (setup)
        setup->applyTo(*printer);
    if (!execPrintDialog(*printer))
        return std::nullopt;
    // The backend takes over the printer, which has to outlive this call because the page is drawn
    // later.
    return Graphics(std::make_shared<PrinterPageBackend>(std::move(printer), copies));
}

bool QtPrintService::execPageSetupDialog(QPrinter& printer) {
    PageSetupDialog dialog(printer.pageLayout());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after a confirmation, so a cancel leaves the printer's layout untouched.
    printer.setPageLayout(dialog.pageLayout());
    return true;
}

bool QtPrintService::execPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tq
