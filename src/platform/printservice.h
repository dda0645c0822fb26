#pragma once

#include "platform/graphics.h"

#include <optional>

namespace tq {

class PrinterSetup;

// Who makes the copies chosen in the print dialog.
enum class PrintCopies {
    ByPrinter, // the printing system repeats the job; the page asks for one copy (Copies 1)
    ByProgram, // the program draws every copy (Copies the choice); the job is printed once
};

// Where the page-setup and print dialogs go.  The program runs Qt's dialogs on a real
// printer (QtPrintService, the default); a test installs another service so that no
// modal dialog opens: one that answers with recording pages (RecordingPrintService), or
// one that prints to a PDF file through the real printer path (PdfPrintService).
class PrintService {
public:
    virtual ~PrintService() = default;
    // The page-setup dialog, opened on `setup`; true when confirmed, and `setup` then
    // holds the choice.  A cancel leaves `setup` as it was.
    virtual bool pageSetupDialog(PrinterSetup& setup) = 0;
    // The print dialog, opened on `setup` (or on the printer's defaults when null); the
    // page to draw on (the first of the job, its Width and Height the paper chosen in
    // the dialog, in points) or nothing when the user cancelled.
    virtual std::optional<Graphics> openPrinterDialog(const PrinterSetup* setup,
                                                      PrintCopies copies) = 0;
};

// The service in force (never null).
PrintService& printService();
// The service installed in place of the Qt dialogs and printer (not owned); null: none.
PrintService*& installedPrintService();

// The print dialog with `setup` (null: none) and no parent window; the printer page, or
// nothing when the user cancelled.  The job is sent when the last copy of the page is gone,
// or at FinishPrintJob.  The program is in a modal while the dialog is open (ModalWatch).
std::optional<Graphics> OpenPrinterDialog(const PrinterSetup* setup = nullptr,
                                          PrintCopies copies = PrintCopies::ByPrinter);
// The same, opened on a set-up saved as PrinterSetup::SetupString; an empty `pageSetup`
// opens on the printer's defaults.
std::optional<Graphics> OpenPrinterDialogOn(const QString& pageSetup,
                                            PrintCopies copies = PrintCopies::ByPrinter);

} // namespace tq
