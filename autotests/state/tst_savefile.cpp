/*
 * Checks what SaveFile does with the paper in memory: the name it proposes, the status it stores,
 * the file it writes and the state it leaves when a save does not go through. Each test starts
 * from a changed sample paper made in init() and a fake save dialog whose saveAnswer stands for
 * the user's choice, null meaning cancelled. A successful save is read back from disk with
 * readDocument. After a failed, refused or cancelled one, the old bytes and the Flags taken
 * beforehand are compared. So files, answers and flags must be set up before SaveFile is called.
 */
#include "fakefiledialogs.h"
#include "papersamples.h"

#include "platform/filesizecap.h"
#include "platform/utf8limiter.h"
#include "state/filetypes.h"
#include "state/module1.h"
#include "state/savefile.h"
#include "state/testpaperdocument.h"
#include "support/documentbytes.h"
#include "support/scopedfiledialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace tq;
using tq::testing::FileSizeCap;

// Needed for the data tables below, which carry the activity as a column.
Q_DECLARE_METATYPE(tq::ActivityMode)

namespace {

// A missing file and an empty one both give an empty array. The tests compare with bytes that are
// not empty, so a file that has disappeared fails the comparison.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY can only stand in a function without a return value, and its failure leaves just this
// function, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A paper with the sample's own sums under the given status, for files that must already be on
// disk before a save.
QByteArray paperBytes(const QString& status) {
    auto m = std::make_unique<Module1>();
    samples::smallPaper(*m);
    m->FileStatus = TestPaperDocument::StatusFromText(status);
    return *documentBytes(TestPaperDocument::FromPaper(*m));
}

// What a failed or cancelled save must leave as it was.
struct Flags {
    DocumentStatus FileStatus;
    bool TextHasChanged;
    FolderItem Document;
    UndoKind UndMenuActive;
};
// The values are listed in the order of the fields in Flags, so a new field has to go into the
// same place here and into compareFlags. HandUpFlag, flag2 and SaveCancelled are not among them,
// because a save that does not go through is meant to change those.
Flags flagsOf(const Module1& m) {
    return {m.FileStatus, m.TextHasChanged, m.Document, m.UndMenuActive};
}
// Ends at the first difference, but only this function returns; the calling test runs on and may
// report more.
void compareFlags(const Flags& a, const Flags& b) {
    QCOMPARE(a.FileStatus, b.FileStatus);
    QCOMPARE(a.TextHasChanged, b.TextHasChanged);
    QCOMPARE(a.Document, b.Document);
    QCOMPARE(a.UndMenuActive, b.UndMenuActive);
}

} // namespace

// The fake dialogs are installed once for the whole run, while the paper, the folder and the
// fake's answers are renewed for every row.
class TestSaveFile : public QObject {
    Q_OBJECT

    std::unique_ptr<Module1> m;
    // One object for the whole run. init() resets it by assignment instead of making a new one,
    // because scoped was set up with this very object.
    FakeFileDialogs dialogs;
    // Declared after dialogs and so destroyed before it, which keeps the fake alive for as long as
    // it is installed.
    std::unique_ptr<ScopedFileDialogs> scoped;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        scoped = std::make_unique<ScopedFileDialogs>(dialogs);
    }
    // The paper starts with unsaved changes and something to undo. A save that succeeds has to
    // clear both and one that does not has to keep both, so either mistake can be seen.
    void init() {
        m = std::make_unique<Module1>();
        samples::smallPaper(*m);
        m->FileStatus = PaperStatus::Preparing;
        m->TextHasChanged = true;
        m->UndMenuActive = UndoKind::Add;
        // Sets the call count back to 0 and the answer to null. A test that gives no answer of its
        // own therefore gets a cancelled dialog.
        dialogs = FakeFileDialogs();
        dir = std::make_unique<QTemporaryDir>();
    }

    // A row without a dialog expects an empty name, since the save then goes to the document
    // already open. While sitting, an open document is not enough for that: its title must already
    // carry the candidate's name.
    void proposal_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("name");
        const auto sit = ActivityMode::SitTest, prep = ActivityMode::PrepareTest,
                   check = ActivityMode::CheckAScripts;
        QTest::newRow("sitting, title with .tqt")
            << sit << "Algebra.tqt" << "Ann" << true << false << true << "Algebra(Ann).tqt";
        QTest::newRow("sitting, title without .tqt")
            << sit << "Algebra" << "Ann" << true << false << true << "Algebra(Ann).tqt";
        // The extension is recognised in either case, and the proposal has it in lower case.
        // Otherwise the result would be "Algebra.TQT(Ann).tqt".
        QTest::newRow("sitting, upper-case extension")
            << sit << "Algebra.TQT" << "Ann" << true << false << true << "Algebra(Ann).tqt";
        // The brackets stay even when empty, so the proposal still differs from the name of the
        // paper.
        QTest::newRow("sitting, no candidate name")
            << sit << "Algebra.tqt" << "" << true << false << true << "Algebra().tqt";
        QTest::newRow("sitting, no document yet")
            << sit << "Untitled" << "Ann" << false << false << true << "Untitled(Ann).tqt";
        QTest::newRow("sitting, script already named")
            << sit << "Algebra(Ann).tqt" << "Ann" << true << false << false << "";
        // The title already ends in the candidate's name, so it is proposed as it stands and not
        // as "Algebra(Ann)(Ann).tqt".
        QTest::newRow("sitting, script named, save as")
            << sit << "Algebra(Ann).tqt" << "Ann" << true << true << true << "Algebra(Ann).tqt";
        QTest::newRow("sitting, script named, save as, no extension")
            << sit << "Algebra(Ann)" << "Ann" << true << true << true << "Algebra(Ann).tqt";
        QTest::newRow("new paper, save")
            << prep << "Untitled" << "" << false << false << true << "Untitled.tqt";
        QTest::newRow("new paper, save as")
            << prep << "Untitled" << "" << false << true << true << "Untitled.tqt";
        QTest::newRow("open paper, save") << prep << "Paper.tqt" << "" << true << false << false << "";
        QTest::newRow("open paper, save as")
            << prep << "Paper.tqt" << "" << true << true << true << "Paper.tqt";
        QTest::newRow("checking, open script")
            << check << "Algebra(Ann).tqt" << "Ann" << true << false << false << "";
        QTest::newRow("no activity, open paper")
            << ActivityMode::None << "Paper.tqt" << "" << true << false << false << "";
        // The candidate's name is typed by the candidate: it must stay one file name.
        QTest::newRow("name with path separators")
            << sit << "Algebra.tqt" << "../../etc/passwd" << true << false << true
            << "Algebra(..-..-etc-passwd).tqt";
        // The backslash is treated like the slash in the row above: it becomes a dash, so the
        // letters on both sides stay apart.
        QTest::newRow("name with backslash")
            << sit << "Algebra.tqt" << "a\\b" << true << false << true << "Algebra(a-b).tqt";
        // Control characters are dropped and not replaced, which is why "Ann" and "Lee" end up
        // joined.
        QTest::newRow("name with control characters")
            << sit << "Algebra.tqt" << QStringLiteral("Ann\nLee\t\x01\x7f") << true << false << true
            << "Algebra(AnnLee).tqt";
        // U+202E makes the text after it display from right to left, so a file name could look as
        // if it ended differently. It is removed and the rest is kept.
        QTest::newRow("name with a direction override")
            << sit << "Algebra.tqt" << QStringLiteral("Ann\u202Etxt.exe") << true << false << true
            << "Algebra(Anntxt.exe).tqt";
        // Cleaning the name must not reduce it to ASCII: accented letters, spaces and the long
        // dash all stay.
        QTest::newRow("name in another script")
            << sit << "Algebra.tqt" << QStringLiteral("Zoë Ōta – 9B") << true << false << true
            << QStringLiteral("Algebra(Zoë Ōta – 9B).tqt");
    }
    void proposal() {
        QFETCH(ActivityMode, activity);
        QFETCH(QString, title);
        QFETCH(QString, candidate);
        QFETCH(bool, documentOpen);
        QFETCH(bool, saveAs);
        QFETCH(bool, dialog);
        QFETCH(QString, name);
        // Everything the proposal depends on is passed in, so this test needs neither the paper
        // nor a dialog.
        const SaveNameProposal p = ProposeSaveName(activity, title, candidate, documentOpen, saveAs);
        QCOMPARE(p.showDialog, dialog);
        QCOMPARE(p.name, name);
    }

    // The limit counts bytes of UTF-8, not characters. "Algebra(" takes 8 bytes and ").tqt" 5,
    // which leaves 242 of the 255, room for at most 121 of the two-byte signs out of the 300
    // given.
    void longCandidateNameKeepsAFileName() {
        const QString name = AnswerScriptName(QStringLiteral("Algebra.tqt"), QString(300, u'÷'));
        QVERIFY(Utf8Limiter::ByteLength(name) <= 255);
        QVERIFY(name.startsWith(QStringLiteral("Algebra(÷")));
        QVERIFY(name.endsWith(QStringLiteral(").tqt")));
        // Here the title is the long part. It has to give way too, while the closing bracket and
        // the extension stay whole.
        const QString longTitle = AnswerScriptName(QString(300, u'a'), QStringLiteral("Ann"));
        QVERIFY(Utf8Limiter::ByteLength(longTitle) <= 255);
        QVERIFY(longTitle.endsWith(QStringLiteral(").tqt")));
    }

    // While sitting, handing up or using up the time makes an answer script; anything else is
    // partly answered. While preparing, only the final mark counts. The other activities keep the
    // status the document was opened with.
    void status_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<int>("handUp");
        QTest::addColumn<int>("dura");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("status");
        const auto sit = ActivityMode::SitTest, prep = ActivityMode::PrepareTest;
        QTest::newRow("handed up") << sit << 1 << 3600 << 10 << false << "AScript";
        // A duration of 0 means no limit. Simply comparing 5000 with 0 would wrongly count the
        // time as used up.
        QTest::newRow("no time limit") << sit << 0 << 0 << 5000 << false << "PartAScpt";
        // The limit itself already counts as used up: 3600 of 3600 seconds gives AScript, and 3599
        // in the next row does not.
        QTest::newRow("time used up") << sit << 0 << 3600 << 3600 << false << "AScript";
        QTest::newRow("time left") << sit << 0 << 3600 << 3599 << false << "PartAScpt";
        QTest::newRow("final paper") << prep << 0 << 0 << 0 << true << "ReadyTest";
        // The hand-up flag is set on purpose, to show that it has no effect outside a sitting.
        QTest::newRow("paper in preparation") << prep << 1 << 0 << 0 << false << "";
        QTest::newRow("checking keeps its status")
            << ActivityMode::CheckAScripts << 1 << 0 << 0 << true << "opened-with";
        QTest::newRow("no activity keeps its status")
            << ActivityMode::None << 0 << 0 << 0 << false << "opened-with";
    }
    void status() {
        QFETCH(ActivityMode, activity);
        QFETCH(int, handUp);
        QFETCH(int, dura);
        QFETCH(int, elapsed);
        QFETCH(bool, final);
        QFETCH(QString, status);
        // Not one of the known statuses, so finding it in the result shows that the status was
        // passed through and not worked out anew.
        const DocumentStatus opened =
            TestPaperDocument::StatusFromText(QStringLiteral("opened-with"));
        QCOMPARE(TestPaperDocument::StatusText(
                     StatusForSave(activity, handUp, dura, elapsed, final, opened)),
                 status);
    }

    // Follows a new paper through two saves. The first asks for a file and remembers it in
    // Document; the second finds it there and writes without asking.
    void newPaperAsksThenSavesToTheSameFile() {
        dialogs.saveAnswer = FolderItem(path(QStringLiteral("Algebra.tqt")));
        // The request holds the title, whether this is Save As, the activity and whether the paper
        // is final, in that order. Final turns the Preparing set in init() into ReadyTest.
        SaveOutcome out = SaveFile(*m, {QStringLiteral("Untitled"), false,
                                        ActivityMode::PrepareTest, true});
        QCOMPARE(out.result, SaveResult::Saved);
        QCOMPARE(dialogs.saveCalls, 1);
        QCOMPARE(dialogs.proposedName, QStringLiteral("Untitled.tqt"));
        QCOMPARE(dialogs.saveType.Name, QStringLiteral("TermoQuill Document"));
        QCOMPARE(out.title, QStringLiteral("Algebra.tqt"));
        QCOMPARE(m->Document, dialogs.saveAnswer);
        QCOMPARE(m->FileStatus, PaperStatus::ReadyTest);
        QVERIFY(!m->TextHasChanged);
        QCOMPARE(m->UndMenuActive, UndoKind::Nothing);
        QVERIFY(!m->SaveCancelled);

        // Read back from disk, so this checks what was written and not merely what the save
        // reported.
        auto read = readDocument(fileBytes(dialogs.saveAnswer.path()));
        QVERIFY(readOk(read));
        QCOMPARE(TestPaperDocument::StatusText(read.status), QStringLiteral("ReadyTest"));
        QCOMPARE(read.document.N(), 3);
        QCOMPARE(read.document.WSTitle, m->WSTitle);

        // The second save goes to the same file without a dialog.
        m->WSTitle = QStringLiteral("Changed");
        m->TextHasChanged = true;
        // Passes on the title returned by the first save, as the name has changed from "Untitled"
        // to that of the chosen file.
        out = SaveFile(*m, {out.title, false, ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Saved);
        QCOMPARE(dialogs.saveCalls, 1);
        QCOMPARE(out.title, QStringLiteral("Algebra.tqt"));
        read = readDocument(fileBytes(dialogs.saveAnswer.path()));
        QCOMPARE(read.document.WSTitle, QStringLiteral("Changed"));
        // This time the paper was not saved as final, so its status falls back to empty: while
        // preparing, the status is worked out at each save and not carried over.
        QCOMPARE(TestPaperDocument::StatusText(read.status), QString());
    }

    // The dialog opens in the folder of the document being saved: the paper a candidate
    // sits (the script goes beside it), a paper saved under another name; a new paper
    // has none, and the dialogs use the folder last used.
    void dialogOpensBesideTheDocument_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<QString>("document"); // in a folder of its own; "" a new paper
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("script beside its paper")
            << ActivityMode::SitTest << "papers/Algebra.tqt" << false;
        QTest::newRow("paper saved as") << ActivityMode::PrepareTest << "papers/Algebra.tqt" << true;
        QTest::newRow("script saved as")
            << ActivityMode::CheckAScripts << "scripts/Algebra(Ann).tqt" << true;
        QTest::newRow("new paper") << ActivityMode::PrepareTest << "" << false;
    }
    void dialogOpensBesideTheDocument() {
        QFETCH(ActivityMode, activity);
        QFETCH(QString, document);
        QFETCH(bool, saveAs);
        // Stays null for a new paper, which is what the dialog is then expected to be given.
        FolderItem folder;
        if (!document.isEmpty()) {
            const QString file = path(document);
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            // The file on disk gets a status that fits the activity, a script when checking and a
            // paper otherwise.
            writeFile(file, paperBytes(activity == ActivityMode::CheckAScripts
                                           ? QStringLiteral("AScript")
                                           : QStringLiteral("ReadyTest")));
            m->Document = FolderItem(file);
            folder = FolderItem(QFileInfo(file).absolutePath());
        }
        const QString title = document.isEmpty() ? QStringLiteral("Untitled")
                                                 : QFileInfo(document).fileName();
        // No answer was set, so the dialog counts as cancelled and the result is of no interest.
        // Only what the dialog was given is checked.
        SaveFile(*m, {title, saveAs, activity, false});
        QCOMPARE(dialogs.saveCalls, 1);
        QCOMPARE(dialogs.proposedFolder, folder);
    }

    // A cancelled Save As must look as if no save had been asked for, except that whatever was
    // waiting for it is called off.
    void cancelledSaveIsNoSave() {
        const QString file = path(QStringLiteral("Algebra(Ann).tqt"));
        writeFile(file, "old bytes");
        m->Document = FolderItem(file);
        m->FileStatus = PaperStatus::PartAScpt;
        // Handing up would turn the status into AScript. The comparison below shows that PartAScpt
        // stays, so the new status may only take effect with a completed save.
        m->HandUpFlag = true;
        m->flag2 = PendingAction::Quit;
        const Flags before = flagsOf(*m);
        dialogs.saveAnswer = FolderItem();
        // Save As always asks; the user cancels.
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Algebra(Ann).tqt"), true,
                                              ActivityMode::SitTest, false});
        QCOMPARE(out.result, SaveResult::Cancelled);
        QCOMPARE(out.title, QStringLiteral("Algebra(Ann).tqt"));
        QVERIFY(m->SaveCancelled);
        // Replaces the waiting Quit, so the program does not go on to close with the paper
        // unsaved.
        QCOMPARE(m->flag2, PendingAction::SaveCancelled);
        // The hand-up is taken back with the save, so the candidate has not handed up a script
        // that was never written.
        QCOMPARE(m->HandUpFlag, false);
        compareFlags(flagsOf(*m), before);
        QCOMPARE(fileBytes(file), QByteArray("old bytes"));
    }

    // What the window has to enter is asked about before anything else, and goes in only
    // once the save goes ahead: after the dialog has chosen a file, right before the
    // write.  Refused when asked about, the save stops as a cancelled one does, before
    // any dialog; refused when entered, or the dialog cancelled, nothing is written.
    void enteringFirst_data() {
        // The answer of the first question, whether what is waiting in the window could be entered
        // at all. The next column is the answer of the actual entry, which may still fail after
        // the first said yes.
        QTest::addColumn<bool>("admissible");
        QTest::addColumn<bool>("enters");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("accepted") << true << true << false << false;
        QTest::newRow("accepted, save as") << true << true << true << false;
        QTest::newRow("accepted, save as cancelled") << true << true << true << true;
        // The entry would succeed here, so an unchanged answer shows that it was not even tried
        // after the first refusal.
        QTest::newRow("refused") << false << true << false << false;
        QTest::newRow("refused, save as") << false << true << true << false;
        QTest::newRow("refused on entry") << true << false << false << false;
        QTest::newRow("refused on entry, save as") << true << false << true << false;
    }
    void enteringFirst() {
        QFETCH(bool, admissible);
        QFETCH(bool, enters);
        QFETCH(bool, saveAs);
        QFETCH(bool, cancelled);
        const QString file = path(QStringLiteral("Algebra(Ann).tqt"));
        writeFile(file, "old bytes");
        m->Document = FolderItem(file);
        m->FileStatus = PaperStatus::PartAScpt;
        m->HandUpFlag = true;
        m->flag2 = PendingAction::Quit;
        dialogs.saveAnswer = cancelled ? FolderItem() : FolderItem(file);
        const Flags before = flagsOf(*m);
        const QString answerBefore = m->slot(1).YA;
        // -1 stands for never called, as a real count of dialogs is 0 or more. The two callbacks
        // note how many dialogs had opened by then, which gives the order of the steps.
        int dialogsAtCheck = -1;
        int dialogsAtEntry = -1;
        PendingEntry pending;
        pending.admissible = [&] {
            dialogsAtCheck = dialogs.saveCalls;
            return admissible;
        };
        // Changes the paper only when it agrees, so after a refusal slot 1 must still hold the
        // earlier answer.
        pending.enter = [&] {
            dialogsAtEntry = dialogs.saveCalls;
            if (enters)
                m->slot(1).YA = QStringLiteral("entered");
            return enters;
        };
        const SaveOutcome out = SaveFile(
            *m, {QStringLiteral("Algebra(Ann).tqt"), saveAs, ActivityMode::SitTest, false},
            pending);
        QCOMPARE(dialogsAtCheck, 0);
        // A dialog is expected only when the first question was answered with yes and Save As was
        // asked for; a plain save goes to the open document.
        const bool asked = admissible && saveAs;
        QCOMPARE(dialogs.saveCalls, asked ? 1 : 0);
        if (admissible && enters && !cancelled) {
            QCOMPARE(out.result, SaveResult::Saved);
            QCOMPARE(dialogsAtEntry, asked ? 1 : 0);
            // The document's list of sums counts from 0, so its first entry is slot 1 of the
            // paper. Finding the text in the file shows that it was entered before the write.
            QCOMPARE(readDocument(fileBytes(file)).document.sums.at(0).YA,
                     QStringLiteral("entered"));
            return;
        }
        // The cancelled row agrees to both questions, so a cancelled dialog is the only thing that
        // can stop it. The other rows that get this far are refusals.
        QCOMPARE(out.result, cancelled ? SaveResult::Cancelled : SaveResult::Refused);
        // Refused on entry with Save As, the entry comes after one dialog, so 1 is expected;
        // without Save As it is 0. When the first question was refused or the dialog cancelled,
        // the entry is not reached and -1 remains.
        QCOMPARE(dialogsAtEntry, admissible && !cancelled ? dialogs.saveCalls : -1);
        QCOMPARE(m->slot(1).YA, answerBefore);
        QCOMPARE(out.message, QString());
        QVERIFY(m->SaveCancelled);
        QCOMPARE(m->flag2, PendingAction::SaveCancelled);
        QCOMPARE(m->HandUpFlag, false);
        compareFlags(flagsOf(*m), before);
        QCOMPARE(fileBytes(file), QByteArray("old bytes"));
    }

    // The request asks for a final paper, which would mean ReadyTest while preparing. A script
    // being checked must stay a script all the same.
    void checkingKeepsTheScriptsStatus() {
        const QString file = path(QStringLiteral("Algebra(Ann).tqt"));
        m->Document = FolderItem(file);
        m->FileStatus = PaperStatus::AScript;
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Algebra(Ann).tqt"), false,
                                              ActivityMode::CheckAScripts, true});
        QCOMPARE(out.result, SaveResult::Saved);
        QCOMPARE(dialogs.saveCalls, 0);
        QCOMPARE(TestPaperDocument::StatusText(readDocument(fileBytes(file)).status),
                 QStringLiteral("AScript"));
    }

    void shorterPaperLeavesNoOldBytes() {
        const QString file = path(QStringLiteral("Paper.tqt"));
        m->Document = FolderItem(file);
        QCOMPARE(SaveFile(*m, {QStringLiteral("Paper.tqt"), false, ActivityMode::PrepareTest,
                               false}).result,
                 SaveResult::Saved);
        // Taken before the paper shrinks, so that the second file can be shown to be shorter than
        // the first.
        const qint64 longer = QFileInfo(file).size();
        m->N = 1;
        m->Instructions.clear();
        QCOMPARE(SaveFile(*m, {QStringLiteral("Paper.tqt"), false, ActivityMode::PrepareTest,
                               false}).result,
                 SaveResult::Saved);
        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes.size() < longer);
        // Equal to the bytes of the paper made afresh, so nothing of the longer file is left
        // behind the new end.
        QCOMPARE(bytes, *documentBytes(TestPaperDocument::FromPaper(*m)));
        QCOMPARE(readDocument(bytes).document.N(), 1);
    }

    void failedWriteKeepsOldFileAndFlags() {
        const QString file = path(QStringLiteral("Paper.tqt"));
        // A real document and not just a few letters, so what is compared afterwards is a paper
        // that could still be opened.
        const QByteArray old = paperBytes(QStringLiteral("ReadyTest"));
        writeFile(file, old);
        m->Document = FolderItem(file);
        m->FileStatus = PaperStatus::ReadyTest;
        m->flag2 = PendingAction::Quit; // quitting after the save: must not go ahead
        // 200 bytes still fit into a stored text, so the paper can be turned into a document. That
        // document is larger than the cap of 64 bytes, so the failure comes while writing.
        m->Instructions = QString(200, u'i');
        const Flags before = flagsOf(*m);
        SaveOutcome out;
        {
            // Sits in a block of its own so that the cap is gone again before the checks below.
            // The outcome is declared outside it for the same reason.
            FileSizeCap cap(64);
            QVERIFY(cap.ok());
            out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false, ActivityMode::PrepareTest,
                                false});
        }
        QCOMPARE(out.result, SaveResult::Failed);
        QVERIFY(out.message.contains(QStringLiteral("could not be saved")));
        QVERIFY(out.message.contains(QStringLiteral("Nothing on the disk has been changed.")));
        // It says why, not "Unknown error" (the file-size cap stands in for the full disk;
        // a real full disk reads "The disk is full.").
        QVERIFY2(!out.message.contains(QStringLiteral("Unknown error")), qPrintable(out.message));
        QVERIFY2(out.message.contains(QStringLiteral("File too large")), qPrintable(out.message));
        QCOMPARE(out.title, QStringLiteral("Paper.tqt"));
        QCOMPARE(fileBytes(file), old);
        // Paper.tqt must be the only file in the folder, so a half-written helper file left beside
        // it would be noticed.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Paper.tqt")});
        compareFlags(flagsOf(*m), before);
        QVERIFY(m->SaveCancelled);
        QCOMPARE(m->flag2, PendingAction::SaveCancelled);
    }

    void instructionsTooLongSaysAre() {
        m->Document = FolderItem(path(QStringLiteral("Paper.tqt")));
        // The sign takes two bytes, so 128 of them make 256, one more than a length byte can
        // state.
        m->Instructions = QString(128, u'÷');
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false,
                                              ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Failed);
        QCOMPARE(out.message, QStringLiteral("The paper cannot be saved: the instructions are "
                                             "too long.\nPlease shorten it and save again."));
    }

    // A paper holding more sums than a document stores is refused whole, never written
    // with its last sums quietly dropped.
    void moreThan200SumsIsRefusedNotCut() {
        // The old file is there to show that the refusal comes before anything is written.
        const QString file = path(QStringLiteral("Paper.tqt"));
        writeFile(file, "old");
        m->Document = FolderItem(file);
        // One sum more than the 200 a document can hold. All of them are filled, so it is their
        // number and not an empty slot that is refused.
        for (int i = 1; i <= 201; ++i)
            samples::fillSum(m->slot(i), i, 2);
        m->N = 201;
        const Flags before = flagsOf(*m);
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false,
                                              ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Failed);
        QCOMPARE(out.message,
                 QStringLiteral("The paper cannot be saved: it has more than 200 sums."));
        QCOMPARE(fileBytes(file), QByteArray("old"));
        compareFlags(flagsOf(*m), before);
    }

    void chosenFileThatCannotBeCreated() {
        // The folder is not there, and the save is expected to fail rather than to create it.
        dialogs.saveAnswer = FolderItem(path(QStringLiteral("no-such-folder/Paper.tqt")));
        const Flags before = flagsOf(*m);
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Untitled"), false,
                                              ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Failed);
        // The title stays the one from the request, because the chosen name only counts once its
        // file has been written.
        QCOMPARE(out.title, QStringLiteral("Untitled"));
        compareFlags(flagsOf(*m), before); // Document still null: the next save asks again
        QVERIFY(m->Document.isNull());
    }

    void readOnlyFolder() {
        // Root is not held back by folder permissions, so the save would succeed and the test
        // would fail for no good reason.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the file-size cap covers this as root");
        const QString file = path(QStringLiteral("Paper.tqt"));
        writeFile(file, "old");
        // Takes away the right to write in the folder, not the one on the file. That the save
        // fails shows that it has to create something in the folder and does not write into the
        // old file.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
        m->Document = FolderItem(file);
        const Flags before = flagsOf(*m);
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false,
                                              ActivityMode::PrepareTest, false});
        // Put back before the checks, since a failed check returns at once and the temporary
        // folder could then not be emptied.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(out.result, SaveResult::Failed);
        QCOMPARE(fileBytes(file), QByteArray("old"));
        compareFlags(flagsOf(*m), before);
    }

    void tooLongTextIsRefusedNotCut() {
        const QString file = path(QStringLiteral("Paper.tqt"));
        writeFile(file, "old");
        m->Document = FolderItem(file);
        m->WSTitle = QString(120, u'–'); // 360 bytes of UTF-8
        const Flags before = flagsOf(*m);
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false,
                                              ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Failed);
        // The message names the text that is too long, so the user knows what to shorten.
        QCOMPARE(out.message, QStringLiteral("The paper cannot be saved: the title of the paper is "
                                             "too long.\nPlease shorten it and save again."));
        QCOMPARE(fileBytes(file), QByteArray("old"));
        compareFlags(flagsOf(*m), before);
    }

    void durationBeyond16BitsIsRefused() {
        m->Document = FolderItem(path(QStringLiteral("Paper.tqt")));
        // A signed 16-bit number ends at 32767, so 40000 would not come back from the file as it
        // went in.
        m->Dura = 40000;
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Paper.tqt"), false,
                                              ActivityMode::PrepareTest, false});
        QCOMPARE(out.result, SaveResult::Failed);
        QVERIFY(out.message.contains(TestPaperDocument::DurationTooLongMessage()));
        // The file did not exist before, so the refusal must not leave even an empty one.
        QVERIFY(!QFile::exists(m->Document.path()));
    }

    // A paper whose own name holds a bracket must not be taken for an answer script.
    void scriptDoesNotOverwriteItsPaper() {
        const QString paper = path(QStringLiteral("Algebra (Year 9).tqt"));
        const QByteArray paperOnDisk = paperBytes(QStringLiteral("ReadyTest"));
        writeFile(paper, paperOnDisk);
        m->Document = FolderItem(paper);
        m->FileStatus = PaperStatus::ReadyTest;
        // The bracket in the title holds "Year 9" and not this name, so the title does not count
        // as that of Ann's script and the dialog has to ask.
        m->NameSp = QStringLiteral("Ann");
        m->HandUpFlag = true;
        dialogs.saveAnswer = FolderItem(path(QStringLiteral("Algebra (Year 9)(Ann).tqt")));
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Algebra (Year 9).tqt"), false,
                                              ActivityMode::SitTest, false});
        QCOMPARE(dialogs.saveCalls, 1);
        QCOMPARE(dialogs.proposedName, QStringLiteral("Algebra (Year 9)(Ann).tqt"));
        QCOMPARE(out.result, SaveResult::Saved);
        // The candidate's answers go into the file beside it, and the paper stays as it was for
        // the next sitting.
        QCOMPARE(fileBytes(paper), paperOnDisk);
        const auto script = readDocument(fileBytes(dialogs.saveAnswer.path()));
        QCOMPARE(TestPaperDocument::StatusText(script.status), QStringLiteral("AScript"));
        // The open document is now the script, so later saves go there and no longer near the
        // paper.
        QCOMPARE(m->Document, dialogs.saveAnswer);
    }

    void scriptIsNotSavedOverAPaperChosenInTheDialog() {
        const QString paper = path(QStringLiteral("Algebra.tqt"));
        const QByteArray paperOnDisk = paperBytes(QString());
        writeFile(paper, paperOnDisk);
        m->Document = FolderItem(paper);
        m->FileStatus = PaperStatus::ReadyTest;
        m->HandUpFlag = true;
        const Flags before = flagsOf(*m);
        // The user picks the very paper being sat, although another name was proposed.
        dialogs.saveAnswer = FolderItem(paper);
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Algebra.tqt"), false,
                                              ActivityMode::SitTest, false});
        // A failure and not a cancelled save, so there is a message telling the user to choose
        // another name.
        QCOMPARE(out.result, SaveResult::Failed);
        QCOMPARE(out.message, QStringLiteral("\"Algebra.tqt\" is a test paper.\nAn answer script "
                                             "cannot be saved over it.\nPlease choose another name."));
        QCOMPARE(fileBytes(paper), paperOnDisk);
        compareFlags(flagsOf(*m), before);
        // As with a cancelled save, the hand-up is taken back, so the candidate can go on and try
        // again.
        QCOMPARE(m->HandUpFlag, false);
    }

    void scriptGoesOnToItsOwnFile() {
        const QString script = path(QStringLiteral("Algebra(Ann).tqt"));
        // The file already holds a partly answered script, so saving over it is allowed, unlike
        // over the test paper in the test above.
        writeFile(script, paperBytes(QStringLiteral("PartAScpt")));
        m->Document = FolderItem(script);
        m->HandUpFlag = true;
        const SaveOutcome out = SaveFile(*m, {QStringLiteral("Algebra(Ann).tqt"), false,
                                              ActivityMode::SitTest, false});
        QCOMPARE(out.result, SaveResult::Saved);
        QCOMPARE(dialogs.saveCalls, 0);
        // The flag for handing up is set, so the same file moves on from PartAScpt to AScript.
        QCOMPARE(TestPaperDocument::StatusText(readDocument(fileBytes(script)).status),
                 QStringLiteral("AScript"));
    }
};

// No display is needed, because the save dialogs are the fake ones.
QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
