#pragma once

#include "platform/paintergraphicsbackend.h"
#include "platform/printjob.h"
#include "platform/printservice.h"

#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;

namespace tq {

// A printer page: the surface of one print job on a QPrinter.  Its origin is the sheet's
// top left corner and its unit the point, whatever the printer's resolution, so Width
// and Height are the paper chosen in the print dialog, in points.  Copies, FirstPage
// and LastPage report the dialog's choice; Copies is 1 when the printing system makes
// the copies itself (PrintCopies::ByPrinter), and the choice when the program draws them
// (ByProgram: the printer is then asked for one copy of the job, never copies of copies).
//
// A printer that cannot be opened (a file that cannot be written) gives a page that
// draws nothing and whose job fails; so does a page feed the printer refuses.
//
// A job printed to a PDF file is written beside it under another name and moved in
// place only when it is whole: a file that was there before survives a job that fails
// (a full disk), is aborted or cannot start.
class PrinterPageBackend final : public PainterGraphicsBackend, public PrintJob {
public:
    PrinterPageBackend(std::unique_ptr<QPrinter> printer, PrintCopies copies);
    ~PrinterPageBackend() override;

    bool nextPage() override;
    int copies() const override;
    int firstPage() const override;
    int lastPage() const override;
    // The paper chosen less the printer's margins, from the sheet's corner, in points.
    QRectF pageRect() const override;

    bool finish() override;
    void abort() override;


    static constexpr double PointsPerInch = 72.0;

private:
    friend class StateProbe; // the tests' reads
    void writeAside();
    // Moves the written file over the one asked for when `whole` and the file is a
    // whole PDF; otherwise removes it.  True when it was moved.
    bool putInPlace(bool whole);

    std::unique_ptr<QPrinter> m_printer;
    QString m_target; // the PDF file asked for, while the job writes m_partFile
    QString m_partFile;
    QPainter m_pagePainter;
    int m_copies = 1;
    bool m_failed = false;
    bool m_done = false;
    bool m_result = false;
};

} // namespace tq
