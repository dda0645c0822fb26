/*
 * Shows a page layout in combo and spin boxes and builds a new one from them on request. The
 * constructor fills the controls from the given layout and keeps it as m_opened; pageLayout reads
 * the controls back and turns to m_opened for an unchanged paper or for margins that are refused.
 * OK and Cancel just end the dialog with a result and change no layout.
 */
#include "platform/pagesetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace tq {

const QList<QPageSize::PageSizeId>& PageSetupDialog::papers() {
    static const QList<QPageSize::PageSizeId> list{
        QPageSize::A4,  QPageSize::Letter, QPageSize::Legal, QPageSize::A3,
        QPageSize::A5,  QPageSize::B5,     QPageSize::Executive,
    };
    return list;
}

PageSetupDialog::PageSetupDialog(const QPageLayout& layout, QWidget* parent)
    : QDialog(parent), m_opened(layout), m_paper(new QComboBox(this)),
      m_orientation(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* form = new QFormLayout;

    for (const QPageSize::PageSizeId id : papers())
        m_paper->addItem(QPageSize::name(id), int(id));
    // The lookup goes by the id stored as item data, not by the displayed name; findData gives -1
    // when the id is not listed.
    int current = m_paper->findData(int(layout.pageSize().id()));
    if (current < 0) {
        // A paper the list does not hold stays on offer, first, as it was opened.
        m_paper->insertItem(0, layout.pageSize().name(), int(layout.pageSize().id()));
        current = 0;
    }
    m_paper->setCurrentIndex(current);
    form->addRow(QStringLiteral("Paper size:"), m_paper);

    m_orientation->addItem(QStringLiteral("Portrait"), int(QPageLayout::Portrait));
    m_orientation->addItem(QStringLiteral("Landscape"), int(QPageLayout::Landscape));
    // Index 0 is Portrait and 1 is Landscape, the order in which they were added above.
    m_orientation->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    form->addRow(QStringLiteral("Orientation:"), m_orientation);

    const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
    const double values[4] = {mm.left(), mm.top(), mm.right(), mm.bottom()};
    const char* const labels[4] = {"Left margin (mm):", "Top margin (mm):",
                                   "Right margin (mm):", "Bottom margin (mm):"};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = new QDoubleSpinBox(this);
        m_margins[i]->setRange(0.0, 100.0);
        // Range and decimals are set before the value, which is fitted to them: 12.74 becomes
        // 12.7, and 120 becomes 100.
        m_margins[i]->setDecimals(1);
        m_margins[i]->setValue(values[i]);
        form->addRow(QString::fromLatin1(labels[i]), m_margins[i]);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

QPageLayout PageSetupDialog::pageLayout() const {
    const auto id = QPageSize::PageSizeId(m_paper->currentData().toInt());
    // An id alone does not carry the dimensions of a custom paper, so an unchanged choice reuses
    // the size the dialog was opened with.
    const QPageSize size = id == m_opened.pageSize().id() ? m_opened.pageSize() : QPageSize(id);
    const auto orientation = QPageLayout::Orientation(m_orientation->currentData().toInt());
    const QMarginsF margins(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(),
                            m_margins[3]->value());
    // Starts with zero margins, because setMargins reports whether the paper takes the values and
    // the constructor does not.
    QPageLayout out(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Margins the paper cannot take leave the margins as they were opened.
    if (!out.setMargins(margins))
        out.setMargins(m_opened.margins(QPageLayout::Millimeter));
    return out;
}

} // namespace tq
