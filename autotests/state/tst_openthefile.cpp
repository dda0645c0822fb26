/*
 * Checks how OpenTheFile brings a document from disk into the paper in memory, or refuses it and
 * leaves that paper alone. A test makes the bytes with paperBytes(), writes them into a temporary
 * folder and hands the path over in Module1::Document2, while flag2 tells whether the file came
 * from outside. The result is compared with a Snapshot taken beforehand and with the activity
 * switches the callback recorded. The snapshot and flag2 must come before the open, which works on
 * the same Module1. The last tests cover the open dialog and documents named on the command line.
 */
#include "fakefiledialogs.h"
#include "papersamples.h"

#include "platform/opendocumentevents.h"
#include "state/filetypes.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "state/testpaperdocument.h"
#include "support/documentbytes.h"
#include "support/scopedfiledialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace tq;

// Registers the enum with Qt's metatype system, so that a data table can hold it as a column and
// QFETCH can take it out again.
Q_DECLARE_METATYPE(tq::ActivityMode)

namespace {

// The refusal texts are compared whole, line breaks included, so a change of wording in the
// program has to be made here too.
const QString kNotOurs = QStringLiteral(
    "This doesn't look like an TermoQuill document.\nIt will not be opened.");
const QString kNewer = QStringLiteral(
    "Sorry, this document can only be opened by a newer version of TermoQuill.");
const QString kDamaged =
    QStringLiteral("This TermoQuill document is damaged or incomplete.\nIt will not be opened.");

// The status goes in as text, so a test can also store one the program has no name for, such as
// "Draft". The result of documentBytes is dereferenced without a check, so the paper built here
// must be one that can be stored.
QByteArray paperBytes(const QString& status, int sums = 3) {
    auto m = std::make_unique<Module1>();
    samples::smallPaper(*m);
    m->FileStatus = TestPaperDocument::StatusFromText(status);
    // Set after the sample is filled, because the sample brings its own number of sums. With 1
    // only the first sum goes into the document, though the other slots stay filled.
    m->N = sums;
    return *documentBytes(TestPaperDocument::FromPaper(*m));
}

// Everything an open may change, to show that a refused open changed none of it.
struct Snapshot {
    // A full copy of the paper, so what the open does to the original cannot reach it.
    std::unique_ptr<Module1> copy;
    explicit Snapshot(const Module1& m) : copy(std::make_unique<Module1>(m)) {}
    // A failed QCOMPARE returns only from this function. The test is marked as failed, but the
    // caller carries on with its next line. Document2 is left out because open() sets it after the
    // snapshot was taken.
    void compareTo(const Module1& m) const {
        const Module1& c = *copy;
        QCOMPARE(m.N, c.N);
        QCOMPARE(m.FileStatus, c.FileStatus);
        QCOMPARE(m.Document, c.Document);
        QCOMPARE(m.WSTitle, c.WSTitle);
        QCOMPARE(m.School, c.School);
        QCOMPARE(m.Instructions, c.Instructions);
        QCOMPARE(m.NameSp, c.NameSp);
        QCOMPARE(m.Dura, c.Dura);
        QCOMPARE(m.RecElapsedT, c.RecElapsedT);
        QCOMPARE(m.TotalMarks, c.TotalMarks);
        QCOMPARE(m.MxMarks, c.MxMarks);
        QCOMPARE(m.TextHasChanged, c.TextHasChanged);
        QCOMPARE(m.flag2, c.flag2);
        // Runs over the undo slot 0 and the slots past N as well, so a refused open that had
        // already read some records into spare slots would show here.
        for (int i = 0; i <= Module1::StagingMaxSlot; ++i)
            QVERIFY2(m.slot(i) == c.slot(i), qPrintable(QStringLiteral("slot %1").arg(i)));
    }
};

} // namespace

// QTest calls init() before every test function and every row of its data table, so no row sees
// the paper, the files or the recorded switches of the one before it.
class TestOpenTheFile : public QObject {
    Q_OBJECT

    std::unique_ptr<Module1> m;
    // Deletes its folder when destroyed, so replacing it in init() also clears away the files of
    // the previous row.
    std::unique_ptr<QTemporaryDir> dir;
    // The activities asked for through the callback that open() passes, in order. That callback
    // only records, so a switch changes nothing in the paper unless a test supplies a callback of
    // its own.
    QList<ActivityMode> switches;

    // The file is closed when f goes out of scope, so the bytes are on disk before the caller
    // opens the returned path. Truncating lets a test write the same name twice without a tail
    // left from the first time.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir->filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
        return path;
    }
    // The paper in memory before each open: its own sums, undo slot and document.
    void paperInMemory() {
        // The values set here differ from those of the sample paper, so that both a load that
        // forgets a field and a refusal that changes one can be noticed. N is 4 against the
        // sample's 3.
        m = std::make_unique<Module1>();
        m->N = 4;
        // Fills the undo slot 0, the sums 1 to 4 and slot 5, which lies past N. The second
        // argument runs from 20 to 25, so the slots are not filled alike.
        for (int i = 0; i <= 5; ++i)
            samples::fillSum(m->slot(i), 20 + i, 10);
        m->WSTitle = QStringLiteral("Paper in memory");
        m->FileStatus = TestPaperDocument::StatusFromText(QStringLiteral("before"));
        m->Document = FolderItem(QStringLiteral("/papers/in-memory.tqt"));
        m->TextHasChanged = false;
        m->TotalMarks = 9;
        // The running time belongs to the session and not to the document: loadReplacesThePaper
        // expects this 17 to outlast a load that sets RecElapsedT.
        m->ElapsedTime = 17;
    }
    // The path travels in Document2 and not in the request, which is why it is set first. Tests
    // that need another callback fill in their own OpenRequest instead of calling this.
    OpenOutcome open(const QString& path, ActivityMode activity) {
        m->Document2 = FolderItem(path);
        OpenRequest request;
        request.activity = activity;
        request.switchActivity = [this](ActivityMode a) { switches << a; };
        return OpenTheFile(*m, request);
    }

private slots:
    // Points the standard locations at Qt's test folders, so a run leaves the user's own settings
    // and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        switches.clear();
        paperInMemory();
    }

    // Each row pairs the current activity with the status stored in the file. Preparing takes ""
    // only, sitting takes ReadyTest and PartAScpt, checking takes AScript, and no activity takes
    // all four. Every refusal names the activity in which the file can be used.
    void statusAgainstActivity_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message"); // "" loads
        const auto prep = ActivityMode::PrepareTest, sit = ActivityMode::SitTest,
                   check = ActivityMode::CheckAScripts, none = ActivityMode::None;
        QTest::newRow("prepare / in preparation") << prep << "" << "";
        QTest::newRow("prepare / answer script")
            << prep << "AScript"
            << "This is an answer script, not a test paper.\nIt will not be opened.\n"
               "Select 'Check Answer Scripts' from the Activity Menu.";
        QTest::newRow("prepare / partly answered")
            << prep << "PartAScpt"
            << "This test paper may have been partly answered.\nIt will not be opened.\n"
               "Select 'Sit For Test' from the Activity Menu.";
        QTest::newRow("prepare / final paper")
            << prep << "ReadyTest"
            << "This is a test paper that can no longer be edited.\nIt will not be opened.\n"
               "Select 'Sit For Test' from the Activity Menu.";
        // "Draft" is none of the four statuses the rules know. Such a document is let through
        // here, and likewise while sitting and checking.
        QTest::newRow("prepare / other status") << prep << "Draft" << "";
        QTest::newRow("sit / answer script")
            << sit << "AScript"
            << "This is an answer script, not a test paper.\n"
               "Select 'Check Answer Scripts' from the Activity Menu.";
        QTest::newRow("sit / in preparation")
            << sit << ""
            << "This test paper may not be ready.\n"
               "Select 'Prepare Test Paper' from the Activity Menu.";
        QTest::newRow("sit / final paper") << sit << "ReadyTest" << "";
        QTest::newRow("sit / partly answered") << sit << "PartAScpt" << "";
        QTest::newRow("sit / other status") << sit << "Draft" << "";
        QTest::newRow("check / final paper")
            << check << "ReadyTest"
            << "This is a test paper, not an answer script.\n"
               "Select 'Sit For Test' from the Activity Menu.";
        QTest::newRow("check / partly answered")
            << check << "PartAScpt"
            << "This answer script may not be complete.\n"
               "Select 'Sit For Test' from the Activity Menu.";
        QTest::newRow("check / in preparation")
            << check << ""
            << "This is not an answer script.\nIt is a test paper that may not be ready.\n"
               "Select 'Prepare Test Paper' from the Activity Menu.";
        QTest::newRow("check / answer script") << check << "AScript" << "";
        QTest::newRow("check / other status") << check << "Draft" << "";
        QTest::newRow("no activity / in preparation") << none << "" << "";
        QTest::newRow("no activity / answer script") << none << "AScript" << "";
        QTest::newRow("no activity / final paper") << none << "ReadyTest" << "";
        QTest::newRow("no activity / partly answered") << none << "PartAScpt" << "";
    }
    void statusAgainstActivity() {
        QFETCH(ActivityMode, activity);
        QFETCH(QString, status);
        QFETCH(QString, message);
        const QString path = write(QStringLiteral("doc.tqt"), paperBytes(status));
        // Must come before open(), otherwise the comparison would be between two states after the
        // open.
        const Snapshot before(*m);
        const OpenOutcome out = open(path, activity);
        // Stands before the branch on purpose: the version number is expected in memory after a
        // refusal for status as well as after a load.
        QCOMPARE(m->TQVerNo, 500);
        // flag2 is not OpenReceived here, so the status may refuse the file but must not change
        // the activity.
        QVERIFY(switches.isEmpty());
        if (message.isEmpty()) {
            QVERIFY2(out.loaded(), qPrintable(out.message));
            // Comparing the text shows that an unknown status such as "Draft" comes through the
            // file unchanged.
            QCOMPARE(TestPaperDocument::StatusText(m->FileStatus), status);
            QCOMPARE(m->N, 3);
        } else {
            QCOMPARE(out.refusal, OpenRefusal::Status);
            QCOMPARE(out.message, message);
            before.compareTo(*m);
        }
    }

    // Each row spoils one thing in an otherwise good document. The status is left empty, which
    // PrepareTest accepts, so it is the spoiled bytes that decide the refusal.
    void refusedFilesLeaveThePaper_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<OpenRefusal>("refusal");
        QTest::addColumn<QString>("message");
        QByteArray paper = paperBytes(QString());
        // Overwrites bytes in place, so the length of the file and the offsets after the patch
        // stay the same. It works on a copy, which keeps one patch out of the next row.
        auto patched = [&paper](int at, QByteArray with) {
            QByteArray b = paper;
            b.replace(at, with.size(), with);
            return b;
        };
        // N sits after the magic, version and the seven texts of the small paper.
        auto m = std::make_unique<Module1>();
        // The same sample that paperBytes() stored, so the text lengths added up below match those
        // in the bytes. This local m hides the member of the same name.
        samples::smallPaper(*m);
        // 11 bytes of magic, 2 of version and one length byte for each of the seven texts. The
        // loop adds the UTF-8 sizes of six of them; the remaining one is empty and adds nothing.
        int nAt = 11 + 2 + 7;
        for (const QString* t : {&m->School, &m->WSTitle, &m->Instructions, &m->NameSp,
                                 &m->ClassSp, &m->DateSp})
            nAt += int(t->toUtf8().size());
        // The ten letters fill bytes 1 to 10 and stop right before the version at 11. Only the
        // last letter differs, so a check of the first few letters would not do.
        QTest::newRow("other magic") << patched(1, "TermoQuilt") << OpenRefusal::NotADocument
                                     << kNotOurs;
        QTest::newRow("empty file") << QByteArray() << OpenRefusal::NotADocument << kNotOurs;
        // 0x01f5 is 501 in big-endian order, one above the highest version that acceptedVersions
        // expects to load.
        QTest::newRow("version 501") << patched(11, QByteArray::fromHex("01f5"))
                                     << OpenRefusal::NewerVersion << kNewer;
        // 40 bytes still hold the magic and the version whole, so the file is recognised as a
        // document and called damaged rather than foreign.
        QTest::newRow("cut in the header") << paper.left(40) << OpenRefusal::Damaged << kDamaged;
        QTest::newRow("cut in the last record")
            << paper.left(paper.size() - 1) << OpenRefusal::Damaged << kDamaged;
        // Read as a signed 16-bit number, ffff is -1.
        QTest::newRow("negative number of sums")
            << patched(nAt, QByteArray::fromHex("ffff")) << OpenRefusal::Damaged << kDamaged;
        // 0x00c8 is 200, a number of sums a document may have. The refusal has to come from the
        // records running out, as only three are there.
        QTest::newRow("more sums than records")
            << patched(nAt, QByteArray::fromHex("00c8")) << OpenRefusal::Damaged << kDamaged;
        // The byte 0xfe does not occur anywhere in valid UTF-8, so the text cannot be decoded
        // whatever stands next to it.
        QTest::newRow("school not UTF-8") << patched(11 + 2 + 1 + 1, "\xfe")
                                          << OpenRefusal::Damaged << kDamaged;
    }
    void refusedFilesLeaveThePaper() {
        QFETCH(QByteArray, bytes);
        QFETCH(OpenRefusal, refusal);
        QFETCH(QString, message);
        const QString path = write(QStringLiteral("doc.tqt"), bytes);
        const Snapshot before(*m);
        // The same bytes are tried as an ordinary open and as one from outside. The second skips
        // the check of the status against the activity, but must refuse a bad file just the same.
        for (PendingAction flag2 : {PendingAction::None, PendingAction::OpenReceived}) {
            m->flag2 = flag2;
            // Taken after flag2 is set, because the snapshot compares that field too.
            const Snapshot withFlag(*m);
            const OpenOutcome out = open(path, ActivityMode::PrepareTest);
            QCOMPARE(out.refusal, refusal);
            QCOMPARE(out.message, message);
            withFlag.compareTo(*m);
            QVERIFY(switches.isEmpty()); // no activity is switched for a refused file
        }
        // The first snapshot also holds flag2, so the loop's own change is undone before the
        // comparison. What is then shown is that the two refusals together left nothing behind.
        m->flag2 = PendingAction::None;
        before.compareTo(*m);
    }

    // Stored numbers the program picks a sum or a path by.  A document that is not a
    // paper (a script, or a status of no activity) and stores a candidate's order (its
    // first position is not 0) must store an order of the sums 1 to N; a paper not yet
    // sat loads with no order at all, whatever is left in the file; the shuffle option
    // is 0 or 1 and the duration is not negative.  "kept" is the order in memory after a
    // load, "" for a refusal.
    void storedPicks_data() {
        QTest::addColumn<QString>("status");
        // The order stored in slots 1 to N. Its length also becomes N, so L{2} makes a paper of
        // one sum.
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("shuffle");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("kept");
        using L = QList<int>;
        const QString ready = QStringLiteral("ReadyTest"), part = QStringLiteral("PartAScpt"),
                      script = QStringLiteral("AScript");
        // Refused.
        QTest::newRow("partly answered: sum 99 of 3") << part << L{3, 99, 1} << 1 << 0 << "";
        QTest::newRow("answer script: a sum twice") << script << L{1, 1, 2} << 1 << 0 << "";
        QTest::newRow("answer script: 200 of 3") << script << L{2, 200, 1} << 1 << 0 << "";
        // The first position is 2, so an order counts as stored, and the 0 after it is then not a
        // sum.
        QTest::newRow("partly answered: 0 after the first") << part << L{2, 0, 1} << 1 << 0 << "";
        // 4 is just one above N. It stands first, so this row also shows that the first position
        // is checked for its range and not only for being 0.
        QTest::newRow("partly answered: 4 of 3") << part << L{4, 1, 2} << 0 << 0 << "";
        QTest::newRow("other status: a sum twice") << "Draft" << L{2, 2, 1} << 1 << 0 << "";
        QTest::newRow("one sum: sum 2") << part << L{2} << 1 << 0 << "";
        // The order is all zeros and the duration 0, which leaves the shuffle option as the only
        // reason to refuse.
        QTest::newRow("shuffle option 2") << ready << L{0, 0, 0} << 2 << 0 << "";
        QTest::newRow("shuffle option -1") << part << L{3, 1, 2} << -1 << 0 << "";
        QTest::newRow("negative duration") << ready << L{0, 0, 0} << 0 << -60 << "";
        QTest::newRow("duration -32768") << part << L{3, 1, 2} << 1 << -32768 << "";
        // Loaded.
        QTest::newRow("partly answered: an order of 1 to 3")
            << part << L{3, 1, 2} << 1 << 600 << "3 1 2";
        QTest::newRow("answer script: the paper's own order")
            << script << L{1, 2, 3} << 1 << 0 << "1 2 3";
        QTest::newRow("one sum: sum 1") << part << L{1} << 1 << 0 << "1";
        QTest::newRow("answer script: no order drawn") << script << L{0, 0, 0} << 0 << 0 << "0 0 0";
        // The first position is 0, so the 7s are not checked although the paper has three sums,
        // and they stay in memory as they were stored.
        QTest::newRow("no order drawn: later positions never read")
            << part << L{0, 7, 7} << 0 << 0 << "0 7 7";
        // 5, 9 and 5 would be refused in a script. A paper not yet sat has them set to 0 instead
        // and loads.
        QTest::newRow("ready paper: order left from a sitting") << ready << L{5, 9, 5} << 1 << 0
                                                                << "0 0 0";
        QTest::newRow("paper in preparation: order left from a sitting")
            << QString() << L{4, 2, 4} << 0 << 0 << "0 0 0";
        // 32767 is the largest signed 16-bit number, the other end of the range from the -32768
        // refused above.
        QTest::newRow("longest duration") << ready << L{0, 0, 0} << 0 << 32767 << "0 0 0";
    }
    void storedPicks() {
        QFETCH(QString, status);
        QFETCH(QList<int>, order);
        QFETCH(int, shuffle);
        QFETCH(int, duration);
        QFETCH(QString, kept);
        auto paper = std::make_unique<Module1>();
        samples::smallPaper(*paper);
        paper->FileStatus = TestPaperDocument::StatusFromText(status);
        paper->N = int(order.size());
        // Slots count from 1 and the list from 0: L{3, 1, 2} puts 3 in slot 1, 1 in slot 2 and 2
        // in slot 3.
        for (int i = 1; i <= paper->N; ++i)
            paper->slot(i).QOrder = order.at(i - 1);
        paper->RnQOrderRec = shuffle;
        paper->Dura = duration;
        // Writing has to let the bad numbers through, otherwise there would be no file to try the
        // reading on. The QVERIFY below makes sure of that.
        const auto bytes = documentBytes(TestPaperDocument::FromPaper(*paper));
        QVERIFY(bytes);
        const QString path = write(QStringLiteral("picks.tqt"), *bytes);
        const Snapshot before(*m);
        // With no activity the status cannot refuse the file, so a refusal here comes from the
        // stored numbers.
        const OpenOutcome out = open(path, ActivityMode::None);
        if (kept.isEmpty()) {
            QCOMPARE(out.refusal, OpenRefusal::Damaged);
            QCOMPARE(out.message, kDamaged);
            // The message is the same for every kind of damage; detail carries the particular
            // reason, which is only required to be there.
            QVERIFY(!out.detail.isEmpty());
            before.compareTo(*m);
            return;
        }
        QVERIFY2(out.loaded(), qPrintable(out.detail));
        QStringList inMemory;
        for (int i = 1; i <= m->N; ++i)
            inMemory << QString::number(m->slot(i).QOrder);
        QCOMPARE(inMemory.join(u' '), kept);
        QCOMPARE(m->RnQOrderRec, shuffle);
        QCOMPARE(m->Dura, duration);
    }

    // Older versions down to 0 must load; only numbers above 500 are refused as newer.
    void acceptedVersions_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("500") << 500;
        QTest::newRow("499") << 499;
        QTest::newRow("0") << 0;
    }
    void acceptedVersions() {
        QFETCH(int, version);
        QByteArray bytes = paperBytes(QString());
        // Writes two bytes over the version, which starts at offset 11 after the magic: 499
        // becomes 01 f3.
        qToBigEndian(qint16(version), bytes.data() + 11);
        const OpenOutcome out = open(write(QStringLiteral("v.tqt"), bytes), ActivityMode::PrepareTest);
        QVERIFY(out.loaded());
    }

    // The message names the file without its folder. One snapshot serves both opens, since neither
    // may change the paper.
    void unreadableFiles() {
        const Snapshot before(*m);
        OpenOutcome out = open(dir->filePath(QStringLiteral("missing.tqt")), ActivityMode::SitTest);
        QCOMPARE(out.refusal, OpenRefusal::Unreadable);
        QCOMPARE(out.message,
                 QStringLiteral("The file \"missing.tqt\" could not be read.\nIt will not be opened."));
        before.compareTo(*m);
        // A folder exists on disk but cannot be read as a file, so it has to end like the missing
        // one.
        out = open(dir->path(), ActivityMode::SitTest);
        QCOMPARE(out.refusal, OpenRefusal::Unreadable);
        before.compareTo(*m);
    }

    // A damaged answer script opened while preparing is refused for its status first:
    // the user learns what the file is, which the status already says.
    void statusIsCheckedBeforeDamage() {
        QByteArray bytes = paperBytes(QStringLiteral("AScript"));
        // Cuts only the end of the last record. The status near the front can still be read, so
        // both reasons to refuse are present at once.
        bytes.chop(3);
        const OpenOutcome out = open(write(QStringLiteral("d.tqt"), bytes), ActivityMode::PrepareTest);
        QCOMPARE(out.refusal, OpenRefusal::Status);
        // From outside, the status is not held against the activity, so the open gets as far as
        // the records and finds the damage.
        m->flag2 = PendingAction::OpenReceived;
        QCOMPARE(open(write(QStringLiteral("d.tqt"), bytes), ActivityMode::PrepareTest).refusal,
                 OpenRefusal::Damaged);
    }

    // Goes through what a load must take from the file, what it must clear and what it must leave.
    // The status is PartAScpt because a paper not yet sat would lose the order checked at the end.
    void loadReplacesThePaper() {
        const QString path = write(QStringLiteral("Algebra.tqt"), paperBytes(QStringLiteral("PartAScpt")));
        m->TextHasChanged = true;
        const OpenOutcome out = open(path, ActivityMode::SitTest);
        QVERIFY(out.loaded());
        QCOMPARE(out.title, QStringLiteral("Algebra.tqt"));
        QCOMPARE(out.activity, ActivityMode::SitTest);
        QCOMPARE(m->Document, FolderItem(path));
        QCOMPARE(m->FileStatus, PaperStatus::PartAScpt);
        QVERIFY(!m->TextHasChanged);
        QCOMPARE(m->N, 3);
        QCOMPARE(m->RecElapsedT, 1234);
        QCOMPARE(m->ElapsedTime, 17);
        QCOMPARE(m->TotalMarks, 2.8);
        QVERIFY(m->slot(0).Q.isEmpty()); // the undo slot is emptied (its marks stay, as a clearing keeps them)
        QVERIFY(m->slot(0).An1.isEmpty());
        QCOMPARE(m->slot(4).Q, QString()); // the old fourth sum is gone
        QCOMPARE(m->slot(1).QOrder, 3);     // the candidate's order comes back as saved
        QCOMPARE(m->slot(2).QOrder, 1);
        QCOMPARE(m->slot(3).QOrder, 2);
    }

    // While preparing, a paper with a single sum ends up with a total of 2.5. The same sum while
    // sitting, or two sums while preparing, gives 2.8, so both conditions are needed.
    void oneSumTotalWhilePreparing_data() {
        QTest::addColumn<int>("sums");
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<double>("total");
        QTest::newRow("one sum, preparing") << 1 << ActivityMode::PrepareTest << 2.5;
        QTest::newRow("two sums, preparing") << 2 << ActivityMode::PrepareTest << 2.8;
        QTest::newRow("one sum, sitting") << 1 << ActivityMode::SitTest << 2.8;
    }
    void oneSumTotalWhilePreparing() {
        QFETCH(int, sums);
        QFETCH(ActivityMode, activity);
        QFETCH(double, total);
        // Sitting refuses a paper in preparation, so the status has to follow the activity for the
        // file to load.
        const QString status = activity == ActivityMode::SitTest ? QStringLiteral("ReadyTest") : QString();
        QVERIFY(open(write(QStringLiteral("p.tqt"), paperBytes(status, sums)), activity).loaded());
        QCOMPARE(m->TotalMarks, total);
    }

    void fromTheFileManagerTheStatusChoosesTheActivity_data() {
        QTest::addColumn<QString>("status");
        // Held as a number so that -1 can stand for no switch, which no ActivityMode is used for
        // here.
        QTest::addColumn<int>("switchedTo"); // -1 none
        QTest::newRow("answer script") << "AScript" << int(ActivityMode::CheckAScripts);
        QTest::newRow("partly answered") << "PartAScpt" << int(ActivityMode::SitTest);
        QTest::newRow("final paper") << "ReadyTest" << int(ActivityMode::SitTest);
        QTest::newRow("in preparation") << "" << int(ActivityMode::PrepareTest);
        QTest::newRow("other status") << "Draft" << -1;
    }
    void fromTheFileManagerTheStatusChoosesTheActivity() {
        QFETCH(QString, status);
        QFETCH(int, switchedTo);
        m->flag2 = PendingAction::OpenReceived;
        // While preparing, an answer script would be refused; from the file manager it is
        // loaded and the window switches to checking.
        const OpenOutcome out =
            open(write(QStringLiteral("f.tqt"), paperBytes(status)), ActivityMode::PrepareTest);
        QVERIFY(out.loaded());
        // The open leaves the flag standing, so clearing it is up to whoever set it.
        QCOMPARE(m->flag2, PendingAction::OpenReceived);
        if (switchedTo < 0) {
            QVERIFY(switches.isEmpty());
            QCOMPARE(out.activity, ActivityMode::PrepareTest);
        } else {
            // Comparing the whole list also catches a second call. The switch is expected even
            // when the request already names that activity, as in the row for a paper in
            // preparation.
            QCOMPARE(switches, QList<ActivityMode>{ActivityMode(switchedTo)});
            QCOMPARE(out.activity, ActivityMode(switchedTo));
        }
    }

    // The activity switch runs before the load, so what it resets (the instructions
    // taken from the particulars, the unsaved-changes mark) gives way to the document.
    void switchComesBeforeTheLoad() {
        m->flag2 = PendingAction::OpenReceived;
        m->Document2 = FolderItem(write(QStringLiteral("f.tqt"), paperBytes(QString())));
        OpenRequest request;
        // The empty status calls for PrepareTest, so asking for another activity gives the switch
        // something to do.
        request.activity = ActivityMode::SitTest;
        // Writes into the paper as a real switch might. Were it to run after the load, this text
        // and the mark would still be there at the end.
        request.switchActivity = [this](ActivityMode) {
            m->Instructions = QStringLiteral("from the particulars");
            m->TextHasChanged = true;
        };
        QVERIFY(OpenTheFile(*m, request).loaded());
        QCOMPARE(m->Instructions, QStringLiteral("Answer all the questions.\nUse ÷ for division."));
        QVERIFY(!m->TextHasChanged);
    }

    void openDialogOffersDocumentsAndText() {
        FakeFileDialogs dialogs;
        // Puts the fake in place of the dialogs until the end of the test. It is declared after
        // the fake, so it is destroyed first.
        ScopedFileDialogs scoped(dialogs);
        // openAnswer is still null, which stands for a cancelled dialog. Document2 must then stay
        // as it was, null in a fresh paper.
        QVERIFY(!ChooseDocumentToOpen(*m));
        QCOMPARE(dialogs.openCalls, 1);
        QStringList filters;
        for (const FileType& t : dialogs.openTypes)
            filters << t.dialogFilter();
        QCOMPARE(filters, (QStringList{QStringLiteral("TermoQuill document (*.tqt)"),
                                       QStringLiteral("Text (*.txt)")}));
        QCOMPARE(m->Document2, FolderItem());
        dialogs.openAnswer = FolderItem(QStringLiteral("/papers/a.tqt"));
        QVERIFY(ChooseDocumentToOpen(*m));
        QCOMPARE(m->Document2, dialogs.openAnswer);
    }

    // The first argument is the program's own name and is not a document. Relative names are
    // resolved against the working folder, and after "--" a leading dash belongs to the file name.
    void commandLineArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("documents");
        const QString cwd = QDir::currentPath();
        QTest::newRow("none") << QStringList{"termoquill"} << QStringList{};
        QTest::newRow("absolute") << QStringList{"termoquill", "/p/a.tqt"} << QStringList{"/p/a.tqt"};
        QTest::newRow("relative") << QStringList{"termoquill", "a.tqt"}
                                  << QStringList{cwd + QStringLiteral("/a.tqt")};
        QTest::newRow("options skipped")
            << QStringList{"termoquill", "-style", "--reverse", "/p/a.tqt"} << QStringList{"/p/a.tqt"};
        QTest::newRow("after --") << QStringList{"termoquill", "--", "-odd.tqt"}
                                  << QStringList{cwd + QStringLiteral("/-odd.tqt")};
        QTest::newRow("dots cleaned") << QStringList{"termoquill", "/p/x/../a.tqt"}
                                      << QStringList{"/p/a.tqt"};
    }
    void commandLineArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, documents);
        QStringList got;
        for (const FolderItem& f : OpenDocumentEvents::DocumentsFromArguments(arguments))
            got << f.path();
        QCOMPARE(got, documents);
    }

    // `termoquill paper.tqt` from the file manager: the document arrives as a file-open
    // event once the event loop runs, and takes the same road as any open from outside.
    void commandLineDocumentReachesTheOpen() {
        const QString path = write(QStringLiteral("Algebra.tqt"), paperBytes(QStringLiteral("ReadyTest")));
        QList<FolderItem> received;
        OpenOutcome outcome;
        // The handler refers to local variables of this test, so the object is deleted below,
        // before they go.
        auto* events = new OpenDocumentEvents(*QCoreApplication::instance(), [&](const FolderItem& f) {
            // As the window takes a document from outside with nothing unsaved.
            received << f;
            m->Document2 = f;
            m->flag2 = PendingAction::OpenReceived;
            OpenRequest request;
            // No activity is given, so the switch to SitTest checked below can only come from the
            // ReadyTest status.
            request.activity = ActivityMode::None;
            request.switchActivity = [this](ActivityMode a) { switches << a; };
            outcome = OpenTheFile(*m, request);
        });
        OpenDocumentEvents::PostCommandLineDocuments(*QCoreApplication::instance(),
                                                     {QStringLiteral("termoquill"), path});
        QVERIFY(received.isEmpty()); // delivered by the event loop, not at once
        // Runs the event loop until the document has arrived, or fails after a time limit.
        QTRY_COMPARE(received.size(), 1);
        delete events;
        QCOMPARE(received.first(), FolderItem(path));
        QVERIFY(outcome.loaded());
        QCOMPARE(switches, QList<ActivityMode>{ActivityMode::SitTest});
        QCOMPARE(m->Document, FolderItem(path));
        QCOMPARE(m->N, 3);
    }
};

// Creates only a QCoreApplication, so the test runs without a display; the one dialog it needs is
// a fake.
QTEST_GUILESS_MAIN(TestOpenTheFile)
#include "tst_openthefile.moc"
