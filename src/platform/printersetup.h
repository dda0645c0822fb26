#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

namespace tq {

// A printer setup: a paper (size and orientation, with the margins the page
// dialog showed) and the printer it was chosen for.  Its SetupString is a short text that
// holds all of it, so that a setup confirmed once can be kept for the run and handed to
// each later print.
//
// A printer page (OpenPrinterDialog) puts its origin at the sheet's top left corner and
// measures in points (72 to the inch), orientation applied.
class PrinterSetup {
public:
    // The defaults: the default printer's paper when one is known, otherwise
    // the paper of the system's measurement (A4, or Letter where inches are used),
    // portrait.
    PrinterSetup();

    QString SetupString() const;
    // Reads a text that SetupString gave.  A text it cannot read (empty, from another
    // program, damaged) leaves the setup as it was and returns false; a part it cannot
    // read (an unknown paper name) falls back to that part's default.
    bool setSetupString(const QString& text);

    // The page-setup dialog, run through the print service; true when the user confirmed
    // it, and then this setup holds the choice.  A cancel leaves the setup as it was.  The
    // program is in a modal while it is open (ModalWatch).
    bool PageSetupDialog();

    void setPageLayout(const QPageLayout& layout);

    // Hands paper, orientation, margins and printer to `printer`, and reads them back.
    void applyTo(QPrinter& printer) const;
    static PrinterSetup fromPrinter(const QPrinter& printer);

    static QPageLayout defaultLayout();

private:
    friend class StateProbe; // the tests' reads
    QPageLayout m_layout;
    QString m_printerName;
};

} // namespace tq
