/*
 * Keeps a page layout with a printer name and carries them between a setup text, a QPrinter and
 * the page-setup dialog. The text is a header followed by key=value parts joined by semicolons. It
 * is read back by key, and the members change only once the header and the sheet size have been
 * accepted.
 */
#include "platform/printersetup.h"

#include "platform/modalwatch.h"
#include "platform/printservice.h"

#include <QByteArray>
#include <QLocale>
#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QUrl>
#include <cmath>

namespace tq {

namespace {

const QString Header = QStringLiteral("TQPageSetup/1");
// The largest sheet side we take from a setup text, in points (about 3.5 m): beyond it a
// number is damage, not paper.
constexpr double MaxSide = 10000.0;

// Always writes a point as the decimal mark, whatever the locale; a decimal comma would clash with
// the commas between the margins.
QString number(double v) { return QString::number(v, 'g', 10); }

bool readNumber(const QString& text, double& out, double low, double high) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < low || v > high)
        return false;
    out = v;
    return true;
}

// Percent-encoding keeps separators out of the names: "Tray; 2" becomes "Tray%3B%202", so
// splitting at semicolons cannot cut it.
QString encode(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }
QString decode(const QString& s) { return QUrl::fromPercentEncoding(s.toLatin1()); }

} // namespace

QPageLayout PrinterSetup::defaultLayout() {
    QPageSize size;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull())
        size = printer.defaultPageSize();
    // A QPageSize built without arguments is invalid, so this covers both a missing default
    // printer and one that reports no usable paper.
    if (!size.isValid()) {
        size = QPageSize(QLocale::system().measurementSystem() == QLocale::MetricSystem
                             ? QPageSize::A4
                             : QPageSize::Letter);
    }
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

PrinterSetup::PrinterSetup() : m_layout(defaultLayout()) {}

void PrinterSetup::setPageLayout(const QPageLayout& layout) {
    // An invalid layout is ignored, so m_layout keeps the one it had.
    if (layout.isValid())
        m_layout = layout;
}

QString PrinterSetup::SetupString() const {
    // The paper's size before orientation is applied: A4 in landscape is still written as w=595
    // and h=842, and the orientation part does the turning.
    const QSizeF sheet = m_layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = m_layout.margins(QPageLayout::Point);
    QStringList parts{Header};
    parts << QStringLiteral("paper=") + encode(m_layout.pageSize().name());
    parts << QStringLiteral("w=") + number(sheet.width());
    parts << QStringLiteral("h=") + number(sheet.height());
    parts << QStringLiteral("orientation=") +
                 (m_layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                   : QStringLiteral("portrait"));
    parts << QStringLiteral("margins=") + number(margins.left()) + u',' + number(margins.top()) +
                 u',' + number(margins.right()) + u',' + number(margins.bottom());
    parts << QStringLiteral("printer=") + encode(m_printerName);
    return parts.join(u';');
}

bool PrinterSetup::setSetupString(const QString& text) {
    const QStringList parts = text.split(u';');
    if (parts.isEmpty() || parts.first() != Header)
        return false;
    QMap<QString, QString> values;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype eq = parts[i].indexOf(u'=');
        // A part with no equals sign, or with nothing before it, is skipped. When a key comes
        // twice, the later value wins.
        if (eq > 0)
            values.insert(parts[i].left(eq), parts[i].mid(eq + 1));
    }

    double w = 0, h = 0;
    // A missing key gives an empty text, which is no number, so both sides are required.
    if (!readNumber(values.value(QStringLiteral("w")), w, 1, MaxSide) ||
        !readNumber(values.value(QStringLiteral("h")), h, 1, MaxSide))
        return false;
    // A size close to a standard paper is taken as that paper; otherwise it becomes a custom size.
    const QPageSize size(QSizeF(w, h), QPageSize::Point, decode(values.value(QStringLiteral("paper"))),
                         QPageSize::FuzzyMatch);
    if (!size.isValid())
        return false;

    const QPageLayout::Orientation orientation =
        values.value(QStringLiteral("orientation")) == QStringLiteral("landscape")
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;

    QMarginsF margins(0, 0, 0, 0);
    const QStringList m = values.value(QStringLiteral("margins")).split(u',');
    // Margins count only as a full set: "10,20,30", or one bad number among four, leaves all of
    // them at 0.
    if (m.size() == 4) {
        double l = 0, t = 0, r = 0, b = 0;
        if (readNumber(m[0], l, 0, MaxSide) && readNumber(m[1], t, 0, MaxSide) &&
            readNumber(m[2], r, 0, MaxSide) && readNumber(m[3], b, 0, MaxSide))
            margins = QMarginsF(l, t, r, b);
    }

    QPageLayout layout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Margins the sheet cannot hold are dropped rather than refusing the whole setup.
    layout.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    if (!layout.setMargins(margins))
        layout.setMargins(QMarginsF(0, 0, 0, 0));
    m_layout = layout;
    m_printerName = decode(values.value(QStringLiteral("printer")));
    return true;
}

bool PrinterSetup::PageSetupDialog() {
    // Lives until the function returns, so it spans the whole time the dialog is open.
    const ModalWatch::Scope open;
    return printService().pageSetupDialog(*this);
}

void PrinterSetup::applyTo(QPrinter& printer) const {
    // A name is set only on a native printer, and only while the system still knows it. It goes
    // before the layout, so that the layout reaches the printer that will be used.
    if (!m_printerName.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat &&
        !QPrinterInfo::printerInfo(m_printerName).isNull())
        printer.setPrinterName(m_printerName);
    printer.setPageLayout(m_layout);
}

PrinterSetup PrinterSetup::fromPrinter(const QPrinter& printer) {
    // Starts from the defaults, which stay if the printer's layout is invalid.
    PrinterSetup setup;
    setup.setPageLayout(printer.pageLayout());
    setup.m_printerName =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return setup;
}

} // namespace tq
