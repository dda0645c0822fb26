/*
 * Checks the road from a PrinterSetup to a finished print job: set-ups kept as strings, the two
 * dialogs, the pages drawn, and the file left behind when a job ends, fails or is aborted. A test
 * puts a print service in place with ScopedPrintService, gets a Graphics from OpenPrinterDialog,
 * draws on it and ends it with FinishPrintJob or AbortPrintJob. RecordingPrintService shows what
 * the dialogs were asked, while PdfPrintService writes real PDF files into a temporary folder. The
 * service is declared before its scope, so that it is still alive when the scope ends, and files
 * are examined only after the job has ended.
 */
#include "platform/graphics.h"
#include "support/stateprobe.h"
#include "platform/pagesetupdialog.h"
#include "support/pdfprintservice.h"
#include "platform/printerpagebackend.h"
#include "platform/printersetup.h"
#include "platform/printjob.h"
#include "platform/printservice.h"
#include "support/recordingprintservice.h"
#include "support/scopedprintservice.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/filesizecap.h"
#include "platform/pdfpages.h"

using namespace tq;
using tq::testing::FileSizeCap;
using tq::testing::pdfPages;

namespace {

// A failed check in here returns from this helper only: the test is marked as failed, but its
// caller runs on. The file is closed when f goes out of scope, so the bytes are on disk before the
// caller prints over them.
void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so comparing the result with a text that is not
// empty also fails when the file has gone.
QByteArray readBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Margins are given in points, like the sizes the tests expect, and are zero unless a test is
// about them.
QPageLayout layout(QPageSize::PageSizeId id, QPageLayout::Orientation o = QPageLayout::Portrait,
                   QMarginsF margins = QMarginsF(0, 0, 0, 0)) {
    return QPageLayout(QPageSize(id), o, margins, QPageLayout::Point);
}

PrinterSetup setupOf(const QPageLayout& l) {
    PrinterSetup s;
    s.setPageLayout(l);
    return s;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends the standard writable locations to folders of their own, so a run does not
    // touch the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void setupStringKeepsThePaper_data();
    void setupStringKeepsThePaper();
    void unreadableSetupStringChangesNothing_data();
    void unreadableSetupStringChangesNothing();
    void pageSetupDialog();
    void realPageSetupDialogWorksWithoutAWarning();
    void openPrinterDialogThroughTheService();
    void printDialogOnASavedSetup_data();
    void printDialogOnASavedSetup();
    void pdfThroughTheRealPrinterPath();
    void pdfPaperPickedInTheDialog();
    void cancelledPrintDialog();
    void jobThatCannotBeWrittenFails();
    void abortedJobLeavesNoFile();
    void oldFileSurvivesAJobThatFails_data();
    void oldFileSurvivesAJobThatFails();
    void printedJobReplacesTheOldFile();
    void surfaceThatIsNoJob();
    void copiesAreMadeOnceOnly_data();
    void copiesAreMadeOnceOnly();
};

// Width and height are the whole sheet in points after turning and before margins: Letter is 612
// by 792, so landscape gives 792 by 612, and A5 stays 420 by 595 in spite of its margins.
void TestPrinting::setupStringKeepsThePaper_data() {
    QTest::addColumn<QPageLayout>("paper");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("A4 portrait") << layout(QPageSize::A4) << 595 << 842;
    QTest::newRow("Letter landscape")
        << layout(QPageSize::Letter, QPageLayout::Landscape) << 792 << 612;
    QTest::newRow("A5 with margins")
        << layout(QPageSize::A5, QPageLayout::Portrait, QMarginsF(20, 30, 20, 30)) << 420
        << 595;
    QTest::newRow("a paper of its own")
        << QPageLayout(QPageSize(QSizeF(300, 400), QPageSize::Point, QStringLiteral("Card")),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point)
        << 300 << 400;
}

void TestPrinting::setupStringKeepsThePaper() {
    QFETCH(QPageLayout, paper);
    QFETCH(int, width);
    QFETCH(int, height);
    const PrinterSetup chosen = setupOf(paper);
    QCOMPARE(StateProbe::pageLayout(chosen).fullRectPoints().size(), QSize(width, height));

    // Reading starts from a default set-up, so paper, orientation and margins can only match if
    // the string carried them.
    PrinterSetup read;
    QVERIFY(read.setSetupString(chosen.SetupString()));
    QCOMPARE(StateProbe::pageLayout(read).fullRectPoints().size(), QSize(width, height));
    // Writing the set-up out again must give the same text, so that saving and loading over and
    // over does not let the paper drift.
    QCOMPARE(read.SetupString(), chosen.SetupString());
    QCOMPARE(StateProbe::pageLayout(read).orientation(), paper.orientation());
    QCOMPARE(StateProbe::pageLayout(read).margins(QPageLayout::Point), paper.margins(QPageLayout::Point));
}

// Several rows pair a bad width with a good height, so a reader that takes one number before it
// has checked the other is caught. The last two are harder to refuse: 1e300 is a proper double but
// no paper, and nan compares false with every limit, so a test such as "w <= 0 or w too large"
// alone would let it pass.
void TestPrinting::unreadableSetupStringChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("another program's") << "<printsettings/>";
    QTest::newRow("no size") << "TQPageSetup/1;paper=A4;orientation=portrait";
    QTest::newRow("size not a number") << "TQPageSetup/1;w=abc;h=842";
    QTest::newRow("negative size") << "TQPageSetup/1;w=-595;h=842";
    QTest::newRow("absurd size") << "TQPageSetup/1;w=1e300;h=842";
    QTest::newRow("not a number at all") << "TQPageSetup/1;w=nan;h=842";
}

void TestPrinting::unreadableSetupStringChangesNothing() {
    QFETCH(QString, text);
    // A5 is a paper that none of the strings describes, so even a height of 842 taken over alone
    // would change the set-up string.
    PrinterSetup setup = setupOf(layout(QPageSize::A5));
    const QString before = setup.SetupString();
    QVERIFY(!setup.setSetupString(text));
    QCOMPARE(setup.SetupString(), before);
}

// The same Letter choice is offered twice, first with the dialog cancelled and then confirmed. The
// first call must leave A4, 595 points wide, even though a choice was waiting; the second takes it
// over. Both calls reach the service, hence two log entries.
void TestPrinting::pageSetupDialog() {
    RecordingPrintService service;
    ScopedPrintService scope(service);
    PrinterSetup setup = setupOf(layout(QPageSize::A4));

    service.pageSetupChoice = layout(QPageSize::Letter, QPageLayout::Landscape);
    service.cancelPageSetup = true;
    QVERIFY(!setup.PageSetupDialog());
    QCOMPARE(StateProbe::pageLayout(setup).fullRectPoints().width(), 595);

    service.cancelPageSetup = false;
    QVERIFY(setup.PageSetupDialog());
    QCOMPARE(StateProbe::pageLayout(setup).fullRectPoints().size(), QSize(792, 612));
    QCOMPARE(service.log, (QStringList{"setup", "setup"}));
}

// The set-up reaches the service as its string, and the page that comes back has the size of that
// paper. The job's success is checked twice, by the answer of FinishPrintJob and by the page the
// service kept.
void TestPrinting::openPrinterDialogThroughTheService() {
    RecordingPrintService service;
    ScopedPrintService scope(service);
    const PrinterSetup a5 = setupOf(layout(QPageSize::A5));
    std::optional<Graphics> page = OpenPrinterDialog(&a5);
    QVERIFY(page);
    QCOMPARE(page->Width(), 420.0);
    QCOMPARE(page->Height(), 595.0);
    QCOMPARE(service.log, (QStringList{"print:" + a5.SetupString()}));
    QVERIFY(FinishPrintJob(*page));
    QVERIFY(service.lastPage->succeeded());
}

// The print dialog opened on a saved set-up: on the printer's defaults when none is saved,
// on the saved paper otherwise, and on a fresh set-up's paper when the saved one cannot be
// read; the copies choice goes through unchanged.
void TestPrinting::printDialogOnASavedSetup_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<double>("width");
    const PrinterSetup a5 = setupOf(layout(QPageSize::A5));
    // The default paper is taken from a fresh PrinterSetup instead of being written as a number,
    // so the rows hold whatever that default is.
    const PrinterSetup fresh;
    QTest::newRow("none saved") << "" << int(PrintCopies::ByPrinter) << ""
                                << double(StateProbe::pageLayout(fresh).fullRectPoints().width());
    QTest::newRow("A5 saved, copies by the program")
        << a5.SetupString() << int(PrintCopies::ByProgram) << a5.SetupString() << 420.0;
    QTest::newRow("unreadable saved")
        << "<printsettings/>" << int(PrintCopies::ByPrinter) << fresh.SetupString()
        << double(StateProbe::pageLayout(fresh).fullRectPoints().width());
}

void TestPrinting::printDialogOnASavedSetup() {
    QFETCH(QString, saved);
    QFETCH(int, copies);
    QFETCH(QString, opened);
    QFETCH(double, width);
    RecordingPrintService service;
    ScopedPrintService scope(service);
    std::optional<Graphics> page = OpenPrinterDialogOn(saved, PrintCopies(copies));
    QVERIFY(page);
    QCOMPARE(service.log, QStringList{"print:" + opened});
    QCOMPARE(int(service.copiesAsked), copies);
    QCOMPARE(page->Width(), width);
    // The page was opened only to be measured, so its job is dropped before the next dialog.
    AbortPrintJob(*page);

    // A cancelled dialog gives no page, whether the saved string was missing, good or unreadable.
    service.cancelPrint = true;
    QVERIFY(!OpenPrinterDialogOn(saved, PrintCopies(copies)));
}

// Follows a job of two sheets down to the file: text, NextPage, text, finish. The pages are
// counted after FinishPrintJob, since the PDF need not be complete before that.
void TestPrinting::pdfThroughTheRealPrinterPath() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("two-pages.pdf"));
    PdfPrintService service(file);
    ScopedPrintService scope(service);

    const PrinterSetup a5 = setupOf(layout(QPageSize::A5));
    std::optional<Graphics> page = OpenPrinterDialog(&a5);
    QVERIFY(page);
    // Points, whatever the printer's resolution: the sheet is A5 in points.
    QCOMPARE(page->Width(), 420.0);
    QCOMPARE(page->Height(), 595.0);
    page->TextFont = QStringLiteral("Times");
    page->TextSize = 12;
    page->DrawString(QStringLiteral("first page"), 32, 36);
    QVERIFY(page->NextPage());
    page->DrawString(QStringLiteral("second page"), 32, 36);
    QVERIFY(FinishPrintJob(*page));
    QVERIFY(FinishPrintJob(*page)); // the same answer again, nothing sent twice
    QCOMPARE(pdfPages(file), 2);
}

// The paper picked in the dialog wins over the set-up handed in. A6 is 297 by 420 points upright,
// so landscape gives 420 by 297, where the A4 passed in would have given 595 by 842.
void TestPrinting::pdfPaperPickedInTheDialog() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picked.pdf"));
    PdfPrintService service(file);
    service.choosePaper(layout(QPageSize::A6, QPageLayout::Landscape));
    ScopedPrintService scope(service);

    const PrinterSetup a4 = setupOf(layout(QPageSize::A4));
    std::optional<Graphics> page = OpenPrinterDialog(&a4);
    QVERIFY(page);
    QCOMPARE(page->Width(), 420.0);
    QCOMPARE(page->Height(), 297.0);
    QVERIFY(FinishPrintJob(*page));
    QCOMPARE(pdfPages(file), 1);
}

// Cancelling either dialog must leave no trace: no page, no file on disk, and the set-up still on
// A4. The null pointer stands for opening without a set-up, which OpenPrinterDialog accepts.
void TestPrinting::cancelledPrintDialog() {
    QTemporaryDir dir;
    PdfPrintService service(dir.filePath(QStringLiteral("never.pdf")));
    service.setCancel(true);
    ScopedPrintService scope(service);
    QVERIFY(!OpenPrinterDialog(nullptr));
    QVERIFY(!QFile::exists(service.fileName()));
    PrinterSetup setup = setupOf(layout(QPageSize::A4));
    QVERIFY(!setup.PageSetupDialog());
    QCOMPARE(StateProbe::pageLayout(setup).fullRectPoints().width(), 595);
}

// The folder in the path does not exist, so the PDF cannot be created. A page is handed out all
// the same, and the failure shows only in the answers of NextPage and FinishPrintJob, which
// callers therefore have to look at.
void TestPrinting::jobThatCannotBeWrittenFails() {
    QTemporaryDir dir;
    PdfPrintService service(dir.filePath(QStringLiteral("no-such-folder/report.pdf")));
    ScopedPrintService scope(service);
    std::optional<Graphics> page = OpenPrinterDialog(nullptr);
    QVERIFY(page);
    page->DrawString(QStringLiteral("lost"), 32, 36); // draws nowhere, harmlessly
    QVERIFY(!page->NextPage());
    QVERIFY(!FinishPrintJob(*page));
}

void TestPrinting::abortedJobLeavesNoFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("aborted.pdf"));
    PdfPrintService service(file);
    ScopedPrintService scope(service);
    std::optional<Graphics> page = OpenPrinterDialog(nullptr);
    QVERIFY(page);
    page->DrawString(QStringLiteral("half a report"), 32, 36);
    AbortPrintJob(*page);
    // Finishing after an abort answers false and does not bring the job back.
    QVERIFY(!FinishPrintJob(*page));
    // The page is destroyed before the file is looked for, so that a file written only on teardown
    // would be noticed too.
    page.reset();
    QVERIFY(!QFile::exists(file));
}

void TestPrinting::oldFileSurvivesAJobThatFails_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("the disk fills up") << true;
    QTest::newRow("the job is aborted") << false;
}

// Printing over a PDF that is already there: a job that does not go through leaves the
// old file whole and nothing else behind.  The printer itself writes on regardless of a
// full disk and ends without an error, so only the finished file can tell.
void TestPrinting::oldFileSurvivesAJobThatFails() {
    QFETCH(bool, diskFull);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray old = "the report printed yesterday";
    writeBytes(file, old);
    PdfPrintService service(file);
    ScopedPrintService scope(service);
    // Starts as true, the wrong answer, so that only the result of FinishPrintJob can satisfy the
    // check after the block.
    bool finished = true;
    {
        // The cap lives in this block only, and the page, declared after it, is destroyed first,
        // so the whole job runs under the limit while the checks below do not. Three sheets of 40
        // lines are far more than 2000 bytes of PDF; the abort row runs without a limit.
        FileSizeCap cap(diskFull ? 2000 : RLIM_INFINITY);
        QVERIFY(cap.ok());
        std::optional<Graphics> page = OpenPrinterDialog(nullptr);
        QVERIFY(page);
        for (int sheet = 1; sheet <= 3; ++sheet) {
            // The answer of NextPage is ignored on purpose here: the test draws on to the end and
            // lets FinishPrintJob alone judge the job.
            if (sheet > 1)
                page->NextPage();
            for (int line = 0; line < 40; ++line)
                page->DrawString(QStringLiteral("sheet %1, line %2 of the report").arg(sheet).arg(line),
                                 32, 36 + 18 * line);
        }
        if (!diskFull)
            AbortPrintJob(*page);
        finished = FinishPrintJob(*page);
    }
    QVERIFY(!finished);
    QCOMPARE(readBytes(file), old);
    // Hidden files are listed as well, so a temporary file left beside the report fails the test
    // even if its name begins with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("report.pdf")});
}

// A job that goes through replaces the old file whole, keeping its permissions.
void TestPrinting::printedJobReplacesTheOldFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    writeBytes(file, "the report printed yesterday");
    // These permissions differ from what a new file commonly gets, so a replacement that does not
    // carry them over shows up. They are read back before printing because the system may report
    // them with further flags, such as those of the current user.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(file);
    PdfPrintService service(file);
    ScopedPrintService scope(service);
    std::optional<Graphics> page = OpenPrinterDialog(nullptr);
    QVERIFY(page);
    page->DrawString(QStringLiteral("today's report"), 32, 36);
    QVERIFY(FinishPrintJob(*page));
    QCOMPARE(pdfPages(file), 1);
    QCOMPARE(QFile::permissions(file), permissions);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("report.pdf")});
}

// A Graphics that belongs to no print job counts as finished, so drawing code shared by screen and
// printer may end either in the same way.
void TestPrinting::surfaceThatIsNoJob() {
    Graphics screen(nullptr);
    QVERIFY(FinishPrintJob(screen));
    AbortPrintJob(screen); // nothing to abort
}

namespace {
// qInstallMessageHandler takes a plain function, which cannot capture anything, so the texts are
// gathered in a global list.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }
} // namespace

// The page setup of the real print path (no native printer needed, as on a PDF-only
// system): the program's own dialog takes the choice, and nothing is said on stderr.
void TestPrinting::realPageSetupDialogWorksWithoutAWarning() {
    // The set-up starts on A4 portrait, so both the paper and the orientation have to change for
    // the last two checks to pass.
    PrinterSetup setup;
    setup.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    bool answered = false;
    // This has to be queued before the dialog is opened, because pageSetupDialog does not return
    // until it is answered. The timer fires in the dialog's own event loop, and each way out of it
    // closes a modal window if there is one, so the test cannot hang on it.
    QTimer::singleShot(0, [&answered] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<PageSetupDialog*>(modal);
        if (!dialog) {
            if (modal)
                modal->close(); // some other dialog: closed unanswered, the test fails
            return;
        }
        // The dialog's two boxes: the paper sizes (Letter among them) and the orientations.
        QComboBox* paper = nullptr;
        QComboBox* orientation = nullptr;
        // A box with more than two entries is taken for the paper sizes, any other for the
        // orientations. If both were of one kind, one pointer would stay null and the dialog would
        // be rejected below.
        for (QComboBox* box : dialog->findChildren<QComboBox*>())
            (box->count() > 2 ? paper : orientation) = box;
        if (!paper || !orientation) {
            dialog->reject(); // the boxes are not found: unanswered, the test fails
            return;
        }
        // Letter is looked up by the id stored with the entry, so neither the order of the list
        // nor the wording of its names matters. The orientation is chosen by position, and the
        // last check confirms that index 1 is landscape.
        paper->setCurrentIndex(paper->findData(int(QPageSize::Letter)));
        orientation->setCurrentIndex(1);
        answered = true;
        dialog->accept();
    });
    g_messages.clear();
    const QtMessageHandler old = qInstallMessageHandler(&keepMessage);
    QtPrintService service;
    const bool confirmed = service.pageSetupDialog(setup);
    // The old handler goes back before the first check, since a failing check returns at once and
    // would leave keepMessage swallowing the output of later tests.
    qInstallMessageHandler(old);
    QVERIFY(answered);
    QVERIFY(confirmed);
    // The offscreen test platform says it cannot size windows; that is no word of ours.
    g_messages.removeIf([](const QString& text) {
        return text.contains(QLatin1String("propagateSizeHints"));
    });
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('|'))));
    QCOMPARE(StateProbe::pageLayout(setup).pageSize().id(), QPageSize::Letter);
    QCOMPARE(StateProbe::pageLayout(setup).orientation(), QPageLayout::Landscape);
}

// Copies chosen in the dialog are made either by the printing system or by the program,
// never by both (which would give copies of copies).
void TestPrinting::copiesAreMadeOnceOnly_data() {
    // In each row drawn times printed is 3, the number chosen: the program draws once and the
    // printer makes 3, or the program draws 3 times and the printer makes 1.
    QTest::addColumn<PrintCopies>("who");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("printed");
    QTest::newRow("by the printing system") << PrintCopies::ByPrinter << 1 << 3;
    QTest::newRow("by the program") << PrintCopies::ByProgram << 3 << 1;
}

void TestPrinting::copiesAreMadeOnceOnly() {
    QFETCH(PrintCopies, who);
    QFETCH(int, drawn);
    QFETCH(int, printed);
    QTemporaryDir dir;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("copies.pdf")));
    printer->setCopyCount(3);
    // The backend takes the printer over, so the local pointer is null from here on and the copy
    // count left on the printer has to be read through StateProbe.
    PrinterPageBackend page(std::move(printer), who);
    QCOMPARE(page.copies(), drawn);
    QCOMPARE(StateProbe::printer(page).copyCount(), printed);
    QVERIFY(page.finish());
}

// Dialogs are widgets, so these tests need the full QApplication that this macro creates.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
