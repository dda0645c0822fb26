/*
 * Runs whole print jobs of the practice and two-player reports against a recording print service,
 * and checks what the session and the window are told afterwards. A test builds a session,
 * installs the service for its scope, calls Print and then looks at the outcome, the session's
 * printed flag, the button states and the recorded page. The flag is to change after a job that
 * went through, and a cancelled or failed one leaves it as it was. Widths, failures and paper are
 * set on the service beforehand, since the page is made inside Print.
 */
#include "platform/printersetup.h"
#include "support/recordingprintservice.h"
#include "support/scopedprintservice.h"
#include "practice/answerdisplaypieces.h"
#include "practice/practicereport.h"
#include "practice/twoplayeranswercheck.h"
#include "practice/twoplayerreport.h"
#include "reportprobe.h"

#include <QPageSize>
#include <QStandardPaths>
#include <QTest>

using namespace tq;
namespace rp = tq::reportprobe;

namespace {

// The topic decides which kind of row the report prints; the test that needs index rows changes it
// on its own copy.
PracticeReportForm form() {
    PracticeReportForm f;
    f.topic = Topic::Expressions;
    f.name = QStringLiteral("Ann Lee");
    f.date = QStringLiteral("3/4/2025");
    return f;
}

void session(Module1& m, int n) {
    rp::startSession(m);
    for (int i = 1; i <= n; ++i)
        rp::addPlainSum(m, QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i),
                        QStringLiteral("a%1").arg(i));
    // score1 is the figure shown in the status line. TotalSec is shared out over the sums, so the
    // expected average time depends on n as well.
    m.Score = n;
    m.score1 = 85.5;
    m.TotalSec = 3725;
}

// Where the row labels went, as "label@page,y".
QStringList labelPlaces(const RecordingGraphicsBackend& rec) {
    QStringList out;
    // A row label is told from other strings by its place and form: x 32, size 10, a digit first
    // and a full stop last. endsWith is tested before at(0), which must not be called on an empty
    // string.
    for (const auto& r : rec.strings())
        if (r.x == 32 && r.style.size == 10 && r.text.endsWith(u'.') && r.text.at(0).isDigit())
            out << QStringLiteral("%1@%2,%3").arg(r.text).arg(r.page).arg(r.y);
    return out;
}

QString a4Setup() {
    // Zero margins leave the full A4 sheet, 595 by 842 points. The text returned is the form a
    // session keeps in PageSetup.
    PrinterSetup setup;
    setup.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    return setup.SetupString();
}

void useHalfWidths(RecordingPrintService& service) {
    // The hook is applied to the page made for a job, so it has to be assigned before Print. It is
    // a single function: a test that also needs a failing page assigns its own and sets the widths
    // there too.
    service.preparePage = [](RecordingPrintPage& page) { page.setWidthFunction(&rp::halfSize); };
}

} // namespace

class TestReportRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void printedCountsOnlyOnceTheJobWentThrough();
    void cancelledDialog_data();
    void cancelledDialog();
    void failedJobLeavesTheSessionUnprinted_data();
    void failedJobLeavesTheSessionUnprinted();
    void pageTooShortEndsWithAMessage();
    void layoutUsesThePaperChosenInTheDialog_data();
    void layoutUsesThePaperChosenInTheDialog();
    void dialogOpensOnTheKeptSetup();
    void printingAgainPrintsTheWholeSession();
    void twoPlayerRun_data();
    void twoPlayerRun();
    void longIndicesPrintAsTyped_data();
    void longIndicesPrintAsTyped();
};

void TestReportRun::printedCountsOnlyOnceTheJobWentThrough() {
    Module1 m;
    session(m, 3);
    RecordingPrintService service;
    useHalfWidths(service);
    // Declared after the service, so that it is destroyed first and does not outlive the service
    // it was given.
    ScopedPrintService scope(service);

    const PracticeReport::RunResult r = PracticeReport::Print(m, form());
    QCOMPARE(r.outcome, ReportOutcome::Printed);
    QVERIFY(r.message.isEmpty());
    QCOMPARE(m.flag2, PendingAction::ReportPrinted);
    QVERIFY(!r.printButtonEnabled);
    QVERIFY(!r.continueButtonVisible);
    QCOMPARE(r.statusText, QStringLiteral("Your Score: 85.5/100 Marks."));
    QVERIFY(service.lastPage->succeeded());
    QCOMPARE(labelPlaces(*service.lastPage), (QStringList{"1.@1,88", "2.@1,105", "3.@1,122"}));
    // 3725 seconds over 3 sums is 1241.67 each: 20 whole minutes take 1200, and the 41.67 left is
    // kept to one decimal.
    QCOMPARE(m.AveMin, 20);
    QCOMPARE(m.AveSec, 41.7);
}

// Continue comes back when the session is below its cap and has not been printed before. The last
// two rows break one of these conditions each.
void TestReportRun::cancelledDialog_data() {
    QTest::addColumn<int>("sums");
    QTest::addColumn<PendingAction>("flag2");
    QTest::addColumn<bool>("continueVisible");
    QTest::newRow("session under way: Continue comes back") << 3 << PendingAction::None << true;
    QTest::newRow("session at its cap of 200: Continue stays hidden")
        << 200 << PendingAction::None << false;
    QTest::newRow("printed before: Continue stays hidden, still printed")
        << 3 << PendingAction::ReportPrinted << false;
}

void TestReportRun::cancelledDialog() {
    QFETCH(int, sums);
    QFETCH(PendingAction, flag2);
    QFETCH(bool, continueVisible);
    Module1 m;
    session(m, sums);
    m.flag2 = flag2;
    RecordingPrintService service;
    service.cancelPrint = true;
    ScopedPrintService scope(service);

    const PracticeReport::RunResult r = PracticeReport::Print(m, form());
    QCOMPARE(r.outcome, ReportOutcome::Cancelled);
    QVERIFY(r.message.isEmpty());
    // Compared with the value set before the run and not with None, as cancelling must not take
    // back an earlier printing.
    QCOMPARE(m.flag2, flag2);
    QVERIFY(r.printButtonEnabled);
    QCOMPARE(r.continueButtonVisible, continueVisible);
    QCOMPARE(r.statusText, QStringLiteral("Your Score: 85.5/100 Marks."));
    // Cancelling comes before any row: the count that selects a sum is at 0 and no page has been
    // made.
    QCOMPARE(m.count, 0);
    QVERIFY(!service.lastPage);
    // The times are worked out before the dialog and stay.
    QVERIFY(m.AveSec > 0 || m.AveMin > 0);
}

void TestReportRun::failedJobLeavesTheSessionUnprinted_data() {
    QTest::addColumn<int>("failFromPage");
    QTest::newRow("the printer refuses the job") << 1;
    // The first sheet is accepted before the second is refused, yet the job fails as a whole and
    // nothing counts as printed.
    QTest::newRow("the printer refuses the second sheet") << 2;
}

void TestReportRun::failedJobLeavesTheSessionUnprinted() {
    QFETCH(int, failFromPage);
    Module1 m;
    session(m, 60); // two pages on Letter
    RecordingPrintService service;
    // The hook runs later, inside Print, and keeps its own copy of failFromPage.
    service.preparePage = [failFromPage](RecordingPrintPage& page) {
        page.setWidthFunction(&rp::halfSize);
        page.setFailing(true, failFromPage);
    };
    ScopedPrintService scope(service);

    const PracticeReport::RunResult r = PracticeReport::Print(m, form());
    QCOMPARE(r.outcome, ReportOutcome::Failed);
    QCOMPARE(r.message, PracticeReport::FailedMessage());
    QCOMPARE(m.flag2, PendingAction::None);
    QVERIFY(r.printButtonEnabled);
    QVERIFY(r.continueButtonVisible);
}

void TestReportRun::pageTooShortEndsWithAMessage() {
    Module1 m;
    session(m, 5);
    RecordingPrintService service;
    useHalfWidths(service);
    // On a 300-high page the last row stands at 224, as one at 241 no longer fits. On 120 points
    // even the first row at 88 is too near the bottom edge.
    service.paper = QSizeF(612, 120);
    ScopedPrintService scope(service);

    const PracticeReport::RunResult r = PracticeReport::Print(m, form());
    QCOMPARE(r.outcome, ReportOutcome::Failed);
    QCOMPARE(r.message, PracticeReport::TooShortMessage());
    QCOMPARE(m.flag2, PendingAction::None);
    QVERIFY(r.printButtonEnabled);
    QVERIFY(r.continueButtonVisible);
    // The job is aborted with nothing drawn, not ended normally with a header and no rows.
    QCOMPARE(service.lastPage->end(), RecordingPrintPage::End::Aborted);
    QVERIFY(service.lastPage->records.isEmpty());
}

void TestReportRun::layoutUsesThePaperChosenInTheDialog_data() {
    QTest::addColumn<QString>("pageSetup");
    QTest::newRow("no page setup kept") << QString();
    // On A4 all ten rows would fit on one page, so a layout that followed the kept setup would
    // fail the label check.
    QTest::newRow("an A4 setup kept, another paper picked in the dialog") << a4Setup();
}

void TestReportRun::layoutUsesThePaperChosenInTheDialog() {
    QFETCH(QString, pageSetup);
    Module1 m;
    session(m, 10);
    m.PageSetup = pageSetup;
    RecordingPrintService service;
    useHalfWidths(service);
    // paper stands for the sheet picked in the dialog, which goes before whatever PageSetup holds.
    service.paper = QSizeF(400, 300);
    ScopedPrintService scope(service);

    QCOMPARE(PracticeReport::Print(m, form()).outcome, ReportOutcome::Printed);
    // Nine rows on a 300-high page, the tenth on the next at 73; the help marks and the
    // header wrap at the 400 wide page's margins.
    QCOMPARE(labelPlaces(*service.lastPage).mid(8),
             (QStringList{"9.@1,224", "10.@2,73"}));
    const auto name = rp::find(*service.lastPage, "Name: Ann Lee");
    QCOMPARE(name.wrap, 400 - 52.0);
}

void TestReportRun::dialogOpensOnTheKeptSetup() {
    Module1 m;
    session(m, 1);
    RecordingPrintService service;
    useHalfWidths(service);
    ScopedPrintService scope(service);

    PracticeReport::Print(m, form());
    // The session is already printed here, which stops neither a change of setup nor a second run.
    // The first log entry ends after its colon because no setup was kept at that time.
    m.PageSetup = a4Setup();
    PracticeReport::Print(m, form());
    QCOMPARE(service.log, (QStringList{"print:", "print:" + a4Setup()}));
    // With no paper picked the page is the setup's: A4 in points.
    QCOMPARE(service.lastPage->height(), 842.0);
}

void TestReportRun::printingAgainPrintsTheWholeSession() {
    Module1 m;
    session(m, 4);
    RecordingPrintService service;
    useHalfWidths(service);
    ScopedPrintService scope(service);
    PracticeReport::Print(m, form());
    // Taken before the second run, which puts its own page in lastPage. Equal lists show that the
    // second run starts again from the first sum.
    const QStringList first = rp::pieces(*service.lastPage);
    QCOMPARE(PracticeReport::Print(m, form()).outcome, ReportOutcome::Printed);
    QCOMPARE(rp::pieces(*service.lastPage), first);
    QCOMPARE(m.flag2, PendingAction::ReportPrinted);
}

void TestReportRun::twoPlayerRun_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<PendingAction>("flag2");
    QTest::newRow("printed: flag set after both parts")
        << false << false << int(ReportOutcome::Printed) << PendingAction::ReportPrinted;
    QTest::newRow("cancelled") << true << false << int(ReportOutcome::Cancelled)
                               << PendingAction::None;
    QTest::newRow("failed job") << false << true << int(ReportOutcome::Failed)
                                << PendingAction::None;
}

void TestReportRun::twoPlayerRun() {
    QFETCH(bool, cancel);
    QFETCH(bool, fail);
    QFETCH(int, outcome);
    QFETCH(PendingAction, flag2);

    Module1 m;
    session(m, 3);
    TwoPlayerPlayer ann;
    ann.name = QStringLiteral("Ann");
    // sumsGiven says how many entries of slot count, and slot maps a player's own numbers, from 1,
    // to sums of the session: Ann has the first and third, Bob the second.
    ann.sumsGiven = 2;
    ann.slot[1] = 1;
    ann.slot[2] = 3;
    ann.percent = 50;
    TwoPlayerPlayer bob;
    bob.name = QStringLiteral("Bob");
    bob.sumsGiven = 1;
    bob.slot[1] = 2;
    bob.percent = 100;

    RecordingPrintService service;
    service.cancelPrint = cancel;
    service.preparePage = [fail](RecordingPrintPage& page) {
        page.setWidthFunction(&rp::halfSize);
        page.setFailing(fail);
    };
    ScopedPrintService scope(service);

    const TwoPlayerReport::RunResult r = TwoPlayerReport::Print(m, ann, bob);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(m.flag2, flag2);
    // In these rows both reports of the buttons follow the flag: they come back after a cancelled
    // or a failed job alike.
    QCOMPARE(r.printButtonEnabled, flag2 == PendingAction::None);
    QCOMPARE(r.continueButtonsVisible, flag2 == PendingAction::None);
    // The status lines show each player's own percent, not the 85.5 of the session, and are filled
    // in even when nothing was printed.
    QCOMPARE(r.statusText1, QStringLiteral("Your Score: 50/100 Marks."));
    QCOMPARE(r.statusText2, QStringLiteral("Your Score: 100/100 Marks."));
    // Cancelling brings no message; a failed job does.
    QCOMPARE(r.message.isEmpty(), !fail);
    // Each player's part has a page of its own, although three rows would fit on one.
    if (!cancel && !fail)
        QCOMPARE(service.lastPage->pageCount(), 2);
}

// Both reports print a typed answer whose indices run to many digits as it was typed:
// every index whole and raised, whatever the topic, the answer's pieces stored as the
// practice and two-player windows store them.
void TestReportRun::longIndicesPrintAsTyped_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("indices");
    const QString fifty = QStringLiteral("123456789a^-12345678b^-12345678c^-1234567890123456");
    const QString forty = QStringLiteral("1234567890123456789012345678901234567890");
    QTest::newRow("practice, indices: 50 characters")
        << "indices" << fifty
        << QStringList{"-12345678", "-12345678", "-1234567890123456"};
    QTest::newRow("practice, indices: negative 20 digits, then b^3")
        << "indices" << "a^-12345678901234567890b^3"
        << QStringList{"-12345678901234567890", "3"};
    QTest::newRow("practice, indices: 40 digits") << "indices" << "a^" + forty
                                                  << QStringList{forty};
    QTest::newRow("practice, expressions: 40 digits, then a term")
        << "expressions" << "5x^" + forty + " + y" << QStringList{forty};
    // The second index is larger than a 64-bit integer can hold, and its final 1 would be lost in
    // a floating-point number.
    QTest::newRow("practice, expressions: two indices of 10 and 21 digits")
        << "expressions" << "a^1234567890b^100000000000000000001" 
        << QStringList{"1234567890", "100000000000000000001"};
    QTest::newRow("two players: 40 digits, then a term")
        << "two players" << "5x^" + forty + " - y" << QStringList{forty};
    QTest::newRow("two players: 10 digits") << "two players" << "a^1234567890"
                                            << QStringList{"1234567890"};
}

void TestReportRun::longIndicesPrintAsTyped() {
    QFETCH(QString, report);
    QFETCH(QString, typed);
    QFETCH(QStringList, indices);
    Module1 m;
    rp::startSession(m);
    RecordingPrintService service;
    useHalfWidths(service);
    ScopedPrintService scope(service);
    if (report == u"indices") {
        // The typed answer goes in as plain text here, and the index topic is set on the sum as
        // well as on the form.
        SumSlot& s = rp::addPlainSum(m, "a^2 x a^3", "a^5", typed, false);
        s.Topic = IndicesTopicCode;
        PracticeReportForm f = form();
        f.topic = Topic::IndicesPositive;
        QCOMPARE(PracticeReport::Print(m, f).outcome, ReportOutcome::Printed);
    } else if (report == u"expressions") {
        // The sum is added with an empty typed answer; store then cuts Ans1 and Y2 into its
        // pieces, so both have to be set before that call.
        rp::addPlainSum(m, "3x + 2x", "5x", QString(), false);
        m.Ans1 = QStringLiteral("5x");
        m.Y2 = typed;
        AnswerDisplayPieces::store(m, Topic::Expressions);
        QCOMPARE(PracticeReport::Print(m, form()).outcome, ReportOutcome::Printed);
    } else {
        rp::addPlainSum(m, "3x + 2x", "5x", QString(), false);
        // This route takes the sum's number and the typed text directly, without Y2.
        TwoPlayerAnswerCheck::storeAnswerPieces(m, 1, typed);
        TwoPlayerPlayer ann;
        ann.name = QStringLiteral("Ann");
        ann.sumsGiven = 1;
        ann.slot[1] = 1;
        TwoPlayerPlayer bob;
        bob.name = QStringLiteral("Bob");
        QCOMPARE(TwoPlayerReport::Print(m, ann, bob).outcome, ReportOutcome::Printed);
    }
    // The answer on its line, its indices 2 above it, every one whole.
    const QList<RecordingGraphicsBackend::Record> drawn = service.lastPage->strings();
    const auto label = std::find_if(drawn.begin(), drawn.end(), [](const auto& r) {
        return r.text == QStringLiteral("Your ans: ");
    });
    // label is dereferenced below, so the test has to stop here if no label was drawn.
    QVERIFY(label != drawn.end());
    QStringList raised;
    // The question and the model answer can have raised indices at the same height, such as the 2
    // and 3 of a^2 x a^3. They stand left of the label, so the test on x keeps them out.
    for (const auto& r : drawn)
        if (r.page == 1 && r.y == label->y - 2 && r.x > label->x)
            raised << r.text;
    QCOMPARE(raised, indices);
    // An index that had passed through a number would show here: 214748364 begins both limits of a
    // 32-bit int, 2147483647 and -2147483648 without its sign, and e+ appears in large
    // floating-point numbers.
    for (const QString& t : service.lastPage->texts())
        QVERIFY2(!t.contains(QStringLiteral("214748364")) && !t.contains(QStringLiteral("e+")),
                 qPrintable(t));
}

// This test is a program of its own, with its main from this macro and the moc code for its class
// included after it.
QTEST_MAIN(TestReportRun)
#include "tst_reportrun.moc"
