// Whole practice sessions, drawn by the generators and answered through the OK press,
// printed to PDF through the real printer path (only the dialog is answered).  Set
// TQ_REPORT_PDF_DIR to keep the files for a look.

#include "generators/practicesums.h"
#include "platform/fontmapper.h"
#include "support/pdfprintservice.h"
#include "platform/printersetup.h"
#include "platform/randomsource.h"
#include "support/recordingprintservice.h"
#include "support/seededrandomsource.h"
#include "support/scopedprintservice.h"
#include "support/scopedrandomsource.h"
#include "platform/text.h"
#include "practice/answercheck.h"
#include "practice/practicereport.h"
#include "practice/practicesession.h"
#include "practice/twoplayerreport.h"
#include "state/module1.h"
#include "typeset/qdisplaypieces.h"
#include "state/topic.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/pdfpages.h"
#include "playedsession.h"

using namespace tq;
using tq::testing::pdfPages;

namespace {

using playedsession::formFor;
using playedsession::play;

// A4 portrait without margins, in the string form that a session keeps in PageSetup. Going through
// PrinterSetup keeps the string in the format the printing code reads.
QString a4() {
    PrinterSetup setup;
    setup.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    return setup.SetupString();
}

} // namespace

// Compares page counts, not contents: the exact places are left to tests that draw on a recording
// page.
class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        const QString keep = qEnvironmentVariable("TQ_REPORT_PDF_DIR");
        // The temporary folder and its files are removed with this object; a folder named in the
        // variable stays. mkpath also succeeds when the folder is already there.
        m_dir = keep.isEmpty() ? m_temp.path() : keep;
        QDir().mkpath(m_dir);
    }
    void practiceReport_data();
    void practiceReport();
    void twoPlayerReport();

private:
    QTemporaryDir m_temp;
    QString m_dir;
};

void TestReportPdf::practiceReport_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("sums");
    QTest::newRow("expressions") << 0 << 2 << 50;
    QTest::newRow("fractions") << 1 << 2 << 40;
    QTest::newRow("indices-positive") << 2 << 3 << 40;
    QTest::newRow("indices-negative") << 3 << 3 << 40;
}

// Prints one session twice, first on the recording service and then to PDF, and expects the same
// number of pages. At least two pages are required, so that a page break is part of the
// comparison.
void TestReportPdf::practiceReport() {
    QFETCH(int, topic);
    QFETCH(int, level);
    QFETCH(int, sums);
    const Topic t = static_cast<Topic>(topic);
    Module1 m;
    play(m, t, level, quint32(1000 + topic), sums);
    m.PageSetup = a4();

    // The same session laid out on a recording page of the same paper, for its pages.
    Module1 copy = m;
    // Declared outside the braces because lastPage is read after the PDF run. The braces end the
    // first ScopedPrintService before the second is set up. Printing changes the session (flag2,
    // for one), hence the copy, taken after PageSetup so that both use the same paper.
    RecordingPrintService recording;
    {
        ScopedPrintService scope(recording);
        QCOMPARE(PracticeReport::Print(copy, formFor(t)).outcome, ReportOutcome::Printed);
    }

    const QString file =
        QDir(m_dir).filePath(QStringLiteral("practice-%1.pdf").arg(QTest::currentDataTag()));
    // A kept folder may still hold the file of an earlier run, whose pages would be counted if
    // this run wrote nothing.
    QFile::remove(file);
    PdfPrintService pdf(file);
    ScopedPrintService scope(pdf);
    const PracticeReport::RunResult r = PracticeReport::Print(m, formFor(t));
    QCOMPARE(r.outcome, ReportOutcome::Printed);
    QCOMPARE(m.flag2, PendingAction::ReportPrinted);
    QVERIFY(recording.lastPage->pageCount() >= 2);
    QCOMPARE(pdfPages(file), recording.lastPage->pageCount());
}

// Two pages mean one for each player: the second part starts on a new page, and neither part runs
// over. PageSetup is not set here, unlike in practiceReport.
void TestReportPdf::twoPlayerReport() {
    Module1 m;
    play(m, Topic::Expressions, 1, 77, 13);
    TwoPlayerPlayer ann, bob;
    playedsession::dealToTwoPlayers(m, ann, bob);

    const QString file = QDir(m_dir).filePath(QStringLiteral("two-players.pdf"));
    QFile::remove(file);
    PdfPrintService pdf(file);
    ScopedPrintService scope(pdf);
    QCOMPARE(TwoPlayerReport::Print(m, ann, bob).outcome, ReportOutcome::Printed);
    QCOMPARE(pdfPages(file), 2);
}

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
