#include "platform/printerpagebackend.h"

#include <QFile>
#include <QPrinter>

#include <algorithm>

namespace tq {

PrinterPageBackend::PrinterPageBackend(std::unique_ptr<QPrinter> printer, PrintCopies copies)
    : PainterGraphicsBackend(nullptr, 0, 0), m_printer(std::move(printer)) {
    // The copy count can only change before the painter starts the job.
    if (copies == PrintCopies::ByProgram) {
        m_copies = std::max(1, m_printer->copyCount());
        m_printer->setCopyCount(1);
    }
    // The origin at the sheet's corner: the layouts measure from the paper's edges.
    m_printer->setFullPage(true);
    const QRect sheet = m_printer->pageLayout().fullRectPoints();
    setSize(sheet.width(), sheet.height());
    if (!m_pagePainter.begin(m_printer.get())) {
        m_failed = true;
        return;
    }
    const double scale = m_printer->resolution() / PointsPerInch;
    m_pagePainter.scale(scale, scale);
    setPainter(&m_pagePainter);
}

PrinterPageBackend::~PrinterPageBackend() { finish(); }

bool PrinterPageBackend::nextPage() {
    if (m_failed || m_done)
        return false;
    if (!m_printer->newPage()) {
        m_failed = true;
        return false;
    }
    return true;
}

int PrinterPageBackend::copies() const { return m_copies; }

int PrinterPageBackend::firstPage() const {
    return m_printer->fromPage() > 0 ? m_printer->fromPage() : 1;
}

int PrinterPageBackend::lastPage() const {
    return m_printer->toPage() > 0 ? m_printer->toPage() : AllPages;
}

bool PrinterPageBackend::finish() {
    if (m_done)
        return m_result;
    m_done = true;
    setPainter(nullptr);
    bool ok = !m_failed;
    if (m_pagePainter.isActive())
        ok = m_pagePainter.end() && ok;
    const QPrinter::PrinterState state = m_printer->printerState();
    ok = ok && state != QPrinter::Error && state != QPrinter::Aborted;
    m_result = ok;
    return ok;
}

void PrinterPageBackend::abort() {
    if (m_done)
        return;
    m_done = true;
    m_result = false;
    setPainter(nullptr);
    m_printer->abort();
    if (m_pagePainter.isActive())
        m_pagePainter.end();
    // A file the job had begun is half a document: nothing of it should stay behind.
    if (m_printer->outputFormat() == QPrinter::PdfFormat &&
        !m_printer->outputFileName().isEmpty())
        QFile::remove(m_printer->outputFileName());
}

} // namespace tq
