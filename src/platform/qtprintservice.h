#pragma once

#include "platform/printservice.h"

#include <memory>

class QPrinter;

namespace tq {

// The real dialogs: the program's PageSetupDialog and QPrintDialog (whose "Print to File" writes a
// PDF), on a QPrinter at high resolution whose page is then scaled to points.  A
// subclass can answer the two dialogs itself and keep everything else of the path.
class QtPrintService : public PrintService {
public:
    bool pageSetupDialog(PrinterSetup& setup) override;
    std::optional<Graphics> openPrinterDialog(const PrinterSetup* setup,
                                              PrintCopies copies) override;

protected:
    // True when confirmed; the dialog leaves its choices on `printer`.
    virtual bool execPageSetupDialog(QPrinter& printer);
    virtual bool execPrintDialog(QPrinter& printer);
};

} // namespace tq
