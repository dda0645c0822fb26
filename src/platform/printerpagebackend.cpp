#include "platform/printerpagebackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <cstdio>

namespace tq {

namespace {

// Whether `path` holds a whole PDF as the printer writes one: it ends in the end-of-file
// mark, and the cross-reference table named just before it is where it says.  The
// printer does not check its own writes, so a file cut short by a full disk shows here.
bool wholePdf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    const qint64 tailSize = std::min<qint64>(size, 1024);
    if (!f.seek(size - tailSize))
        return false;
    const QByteArray tail = f.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool number = false;
    const qint64 table =
        tail.mid(at + 9, tail.size() - 5 - (at + 9)).trimmed().toLongLong(&number);
    if (!number || table < 0 || table >= size || !f.seek(table))
        return false;
    return f.read(4) == "xref";
}

} // namespace

PrinterPageBackend::PrinterPageBackend(std::unique_ptr<QPrinter> printer, PrintCopies copies)
    : PainterGraphicsBackend(nullptr, 0, 0), m_printer(std::move(printer)) {
    // The copy count can only change before the painter starts the job.
    if (copies == PrintCopies::ByProgram) {
        m_copies = std::max(1, m_printer->copyCount());
        m_printer->setCopyCount(1);
    }
    // The origin at the sheet's corner: the layouts measure from the paper's edges.
    m_printer->setFullPage(true);
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        writeAside();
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

void PrinterPageBackend::writeAside() {
    QString target = m_printer->outputFileName();
    if (QFileInfo(target).isSymLink()) {
        target = QFileInfo(target).canonicalFilePath(); // the file the link names is replaced
        if (target.isEmpty())
            return;
    }
    const QFileInfo placed(target);
    // A device or a pipe is written as it is; so is a file in a folder that takes no new
    // files, and a file that may not be written is refused by the printer as it would be.
    if ((placed.exists() && (!placed.isFile() || !placed.isWritable())) ||
        !QFileInfo(placed.absolutePath()).isWritable())
        return;
    m_target = target;
    m_partFile = placed.absolutePath() + QStringLiteral("/.") + placed.fileName() +
                 QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    m_printer->setOutputFileName(m_partFile);
}

bool PrinterPageBackend::putInPlace(bool whole) {
    bool placed = whole && wholePdf(m_partFile);
    if (placed && QFile::exists(m_target))
        QFile::setPermissions(m_partFile, QFile::permissions(m_target));
    placed = placed && std::rename(QFile::encodeName(m_partFile).constData(),
                                   QFile::encodeName(m_target).constData()) == 0;
    if (!placed)
        QFile::remove(m_partFile);
    m_printer->setOutputFileName(m_target);
    m_partFile.clear();
    return placed;
}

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

QRectF PrinterPageBackend::pageRect() const {
    const QPageLayout layout = m_printer->pageLayout();
    return QRectF(layout.fullRectPoints()).marginsRemoved(layout.margins(QPageLayout::Point));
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
    if (!m_partFile.isEmpty())
        ok = putInPlace(ok);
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
    // What the job had written is half a document: nothing of it stays behind, and the
    // file it was to replace is left as it was.
    if (!m_partFile.isEmpty())
        putInPlace(false);
}

} // namespace tq
