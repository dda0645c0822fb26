/*
 * Answers the print and page-setup dialogs from public fields, logging each call before the cancel
 * check so that cancelled dialogs are logged too.
 */
#include "support/recordingprintservice.h"
#include "support/stateprobe.h"

#include "platform/printersetup.h"

namespace tq {

bool RecordingPrintService::pageSetupDialog(PrinterSetup& setup) {
    log << QStringLiteral("setup");
    if (cancelPageSetup)
        return false;
    if (pageSetupChoice)
        setup.setPageLayout(*pageSetupChoice);
    return true;
}

std::optional<Graphics> RecordingPrintService::openPrinterDialog(const PrinterSetup* setup,
                                                                PrintCopies copies) {
    copiesAsked = copies;
    log << QStringLiteral("print:") + (setup ? setup->SetupString() : QString());
    if (cancelPrint)
        return std::nullopt;
    const PrinterSetup defaults;
    const PrinterSetup& opened = setup ? *setup : defaults;
    // A chosen paper replaces only the size; the margins still come from the setup. A 600 x 800
    // paper with 36-point margins leaves a printed area of 528 x 728.
    const QSizeF size = paper.value_or(QSizeF(StateProbe::pageLayout(opened).fullRectPoints().size()));
    lastPage = std::make_shared<RecordingPrintPage>(size.width(), size.height());
    lastPage->setPageRect(QRectF(QPointF(0, 0), size)
                              .marginsRemoved(StateProbe::pageLayout(opened).margins(QPageLayout::Point)));
    // Runs last, so it can override the page rectangle set above.
    if (preparePage)
        preparePage(*lastPage);
    return Graphics(lastPage);
}

} // namespace tq
