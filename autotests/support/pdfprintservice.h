#pragma once

#include "platform/qtprintservice.h"

#include <QPageLayout>
#include <QString>
#include <optional>
#include <utility>

namespace tq {

// The real printer path with the dialogs answered: the print "dialog" sends the job to
// a PDF file, and the page-setup "dialog" confirms the layout it is given.  Everything
// after the dialog (QPrinter, page scaling, page feeds, finishing the job) is the path
// the program prints on.
class PdfPrintService final : public QtPrintService {
public:
    explicit PdfPrintService(QString fileName) : m_fileName(std::move(fileName)) {}

    // The paper the user "picks" in the print dialog, overriding what it was opened on.
    void choosePaper(const QPageLayout& layout) { m_paper = layout; }
    // What the page-setup "dialog" confirms (nothing: it confirms what it was opened on).
    void choosePageSetup(const QPageLayout& layout) { m_pageSetup = layout; }
    // The pages "chosen" in the print dialog (none: all of them).
    void choosePageRange(int first, int last) { m_range = {first, last}; }
    // The next dialogs are cancelled.
    void setCancel(bool cancel) { m_cancel = cancel; }

    QString fileName() const { return m_fileName; }
    int printDialogs() const { return m_printDialogs; }

protected:
    bool execPageSetupDialog(QPrinter& printer) override;
    bool execPrintDialog(QPrinter& printer) override;

private:
    QString m_fileName;
    std::optional<QPageLayout> m_paper;
    std::optional<QPageLayout> m_pageSetup;
    std::optional<std::pair<int, int>> m_range;
    bool m_cancel = false;
    int m_printDialogs = 0;
};

} // namespace tq
