/*
 * Answers both print dialogs without showing them, by copying the preset choices into the QPrinter
 * or returning false when told to cancel.
 */
#include "support/pdfprintservice.h"

#include <QPrinter>

namespace tq {

bool PdfPrintService::execPageSetupDialog(QPrinter& printer) {
    if (m_cancel)
        return false;
    if (m_pageSetup)
        printer.setPageLayout(*m_pageSetup);
    return true;
}

bool PdfPrintService::execPrintDialog(QPrinter& printer) {
    ++m_printDialogs;
    if (m_cancel)
        return false;
    // Read before the printer is changed below, so the layout it came with is put back when no
    // paper was chosen.
    const QPageLayout opened = printer.pageLayout();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_fileName);
    printer.setPageLayout(m_paper ? *m_paper : opened);
    if (m_range) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(m_range->first, m_range->second);
    }
    return true;
}

} // namespace tq
