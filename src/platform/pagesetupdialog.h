#pragma once

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;

namespace tq {

// The program's page setup: the paper, its orientation and the margins, on a page layout.
// It serves the printer and the PDF path alike (the window system's page-setup dialog
// refuses printers that are not native ones, and the PDF printer is such a one).
class PageSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit PageSetupDialog(const QPageLayout& layout, QWidget* parent = nullptr);

    // The layout as chosen so far.
    QPageLayout pageLayout() const;

    // The papers offered, in the order of the list.
    static const QList<QPageSize::PageSizeId>& papers();

private:
    QPageLayout m_opened;
    QComboBox* m_paper;
    QComboBox* m_orientation;
    QDoubleSpinBox* m_margins[4];
};

} // namespace tq
