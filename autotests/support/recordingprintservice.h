#pragma once

#include "platform/printservice.h"
#include "support/recordingprintpage.h"

#include <QPageLayout>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tq {

// A print service for tests: no dialog opens.  The print dialog answers with a
// RecordingPrintPage (or cancels), the page-setup dialog confirms (or cancels) a chosen
// layout, and every call is logged:
//     "setup"                 the page-setup dialog
//     "print:<SetupString>"   the print dialog opened on a setup
//     "print:"                the print dialog opened on none
class RecordingPrintService final : public PrintService {
public:
    // ---- what the dialogs answer ----
    bool cancelPrint = false;
    bool cancelPageSetup = false;
    // The paper "picked" in the print dialog; unset: the setup's paper (or a new
    // PrinterSetup's when opened on none).
    std::optional<QSizeF> paper;
    // The layout the page-setup dialog confirms; unset: what it was opened on.
    std::optional<QPageLayout> pageSetupChoice;
    // Called on every new page before it is handed out (to set metrics, make it fail).
    std::function<void(RecordingPrintPage&)> preparePage;

    // ---- what happened ----
    QStringList log;
    PrintCopies copiesAsked = PrintCopies::ByPrinter; // of the last print dialog
    std::shared_ptr<RecordingPrintPage> lastPage;

    bool pageSetupDialog(PrinterSetup& setup) override;
    std::optional<Graphics> openPrinterDialog(const PrinterSetup* setup,
                                              PrintCopies copies) override;
};

} // namespace tq
