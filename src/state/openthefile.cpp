/*
 * Opens a test-paper document into the program-wide state, or refuses it with a message.
 * ChooseDocumentToOpen puts the picked file into Document2; OpenTheFile reads that file into a
 * separate result, passes it through a chain of refusals, and only then loads it into Module1. For
 * a file from the file manager, marked by flag2, ActivityForStatus picks the activity; otherwise
 * StatusRefusal judges the status against the activity in the request. Document2 must therefore be
 * set, and flag2 too where it applies, before OpenTheFile is called.
 */
#include "state/openthefile.h"

#include "platform/binarystream.h"
#include "platform/filedialogs.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "state/filetypes.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"

namespace tq {

namespace {

// The types the open dialog offers: the program's documents, under the name the
// program's file commands give them, and plain text.
QList<FileType> openDialogTypes() {
    // A copy, so the new name does not alter the shared type that FileTypes holds.
    FileType document = FileTypes::DocumentType();
    document.Name = QStringLiteral("TermoQuill document");
    FileType text;
    text.Name = QStringLiteral("Text");
    text.Extensions = QStringLiteral("txt");
    text.MimeType = QStringLiteral("text/plain");
    return {document, text};
}

QString lines(std::initializer_list<const char*> texts) {
    QString joined;
    for (const char* t : texts) {
        // The separator goes in only between texts, so the message ends without a line break.
        if (!joined.isEmpty())
            joined += EndOfLine();
        joined += QString::fromUtf8(t);
    }
    return joined;
}

OpenOutcome refused(OpenRefusal why, const QString& message, const QString& detail = {}) {
    OpenOutcome outcome;
    outcome.refusal = why;
    outcome.message = message;
    outcome.detail = detail;
    return outcome;
}

} // namespace

QString NotADocumentMessage() {
    return lines({"This doesn't look like an TermoQuill document.", "It will not be opened."});
}

QString NewerVersionMessage() {
    return QStringLiteral(
        "Sorry, this document can only be opened by a newer version of TermoQuill.");
}

QString DamagedMessage() {
    return lines({"This TermoQuill document is damaged or incomplete.", "It will not be opened."});
}

QString UnreadableMessage(const QString& fileName) {
    return QStringLiteral("The file \"%1\" could not be read.").arg(fileName) + EndOfLine() +
           QStringLiteral("It will not be opened.");
}

std::optional<QString> StatusRefusal(ActivityMode activity, PaperStatus status) {
    switch (activity) {
    case ActivityMode::PrepareTest:
        if (status == PaperStatus::AScript)
            return lines({"This is an answer script, not a test paper.", "It will not be opened.",
                          "Select 'Check Answer Scripts' from the Activity Menu."});
        if (status == PaperStatus::PartAScpt)
            return lines({"This test paper may have been partly answered.",
                          "It will not be opened.",
                          "Select 'Sit For Test' from the Activity Menu."});
        if (status == PaperStatus::ReadyTest)
            return lines({"This is a test paper that can no longer be edited.",
                          "It will not be opened.",
                          "Select 'Sit For Test' from the Activity Menu."});
        break;
    case ActivityMode::SitTest:
        if (status == PaperStatus::AScript)
            return lines({"This is an answer script, not a test paper.",
                          "Select 'Check Answer Scripts' from the Activity Menu."});
        if (status == PaperStatus::Preparing)
            return lines({"This test paper may not be ready.",
                          "Select 'Prepare Test Paper' from the Activity Menu."});
        break;
    case ActivityMode::CheckAScripts:
        if (status == PaperStatus::ReadyTest)
            return lines({"This is a test paper, not an answer script.",
                          "Select 'Sit For Test' from the Activity Menu."});
        if (status == PaperStatus::PartAScpt)
            return lines({"This answer script may not be complete.",
                          "Select 'Sit For Test' from the Activity Menu."});
        if (status == PaperStatus::Preparing)
            return lines({"This is not an answer script.",
                          "It is a test paper that may not be ready.",
                          "Select 'Prepare Test Paper' from the Activity Menu."});
        break;
    case ActivityMode::None:
        break;
    }
    // Reached by statuses the activity accepts, by Other, and by every status when the activity is
    // None. SitTest, for example, lets ReadyTest and PartAScpt through.
    return std::nullopt;
}

ActivityMode ActivityForStatus(PaperStatus status) {
    switch (status) {
    case PaperStatus::AScript:
        return ActivityMode::CheckAScripts;
    // Both go to SitTest, the activity whose branch in StatusRefusal accepts them, so the choice
    // made here agrees with the refusals.
    case PaperStatus::PartAScpt:
    case PaperStatus::ReadyTest:
        return ActivityMode::SitTest;
    case PaperStatus::Preparing:
        return ActivityMode::PrepareTest;
    case PaperStatus::Other:
        break;
    }
    return ActivityMode::None;
}

OpenOutcome OpenTheFile(Module1& m, const OpenRequest& request) {
    m.TQVerNo = TestPaperDocument::CurrentVersion;
    // Noted once at the start, so the status check and the activity choice below follow the same
    // answer even if switchActivity changes flag2.
    const bool fromFileManager = m.flag2 == PendingAction::OpenReceived;

    TestPaperDocument::ReadResult read;
    {
        // Reading fills only the local result, and the stream is closed before any refusal or
        // load.
        BinaryStream in = BinaryStream::Open(m.Document2);
        read = TestPaperDocument::Read(in);
        in.Close();
    }
    using Error = TestPaperDocument::ReadError;
    if (read.error == Error::Unreadable)
        return refused(OpenRefusal::Unreadable, UnreadableMessage(m.Document2.Name()),
                       read.detail);
    if (read.error == Error::NotADocument)
        return refused(OpenRefusal::NotADocument, NotADocumentMessage(), read.detail);
    if (read.error == Error::NewerVersion)
        return refused(OpenRefusal::NewerVersion, NewerVersionMessage(), read.detail);
    // Stands before the general error test, so a file whose status could be read but that is
    // damaged elsewhere gets the status message. A handed-up script opened under PrepareTest,
    // damaged or not, is refused as Status, not Damaged.
    if (!fromFileManager && read.statusKnown)
        if (auto message = StatusRefusal(request.activity, read.status.kind()))
            return refused(OpenRefusal::Status, *message);
    // Catches every error not named above, so only a read without error goes on to the load.
    if (read.error != Error::None)
        return refused(OpenRefusal::Damaged, DamagedMessage(), read.detail);

    ActivityMode activity = request.activity;
    if (fromFileManager) {
        const ActivityMode chosen = ActivityForStatus(read.document.FileStatus.kind());
        // Other yields None here: the window is not switched and the requested activity stands.
        if (chosen != ActivityMode::None) {
            if (request.switchActivity)
                request.switchActivity(chosen);
            activity = chosen;
        }
    }

    // A paper not yet sat holds no candidate's order: an order stored in one was left
    // there by an earlier sitting, and the sitting of this paper draws its own.
    if (TestPaperDocument::IsPaperStatus(read.document.FileStatus))
        read.document.DropQuestionOrder();
    read.document.LoadInto(m);
    m.Document = m.Document2;
    // The paper just read is nobody's hand-up: a candidate who handed up before it must
    // not stamp the next candidate's saves as handed up.
    m.HandUpFlag = false;
    // Needs N and slot 1 as LoadInto has just filled them. With one sum of 4 marks, TotalMarks
    // becomes 4 whatever was loaded; a paper of more sums keeps its loaded total.
    if (activity == ActivityMode::PrepareTest && m.N == 1)
        m.TotalMarks = m.slot(1).Marks;
    m.TextHasChanged = false;

    // The refusal field keeps its default None, which is what makes loaded() true.
    OpenOutcome outcome;
    outcome.activity = activity;
    outcome.title = m.Document2.Name();
    return outcome;
}

bool ChooseDocumentToOpen(Module1& m) {
    const FolderItem chosen = GetOpenFolderItem(openDialogTypes());
    // A null item is a cancelled dialog; returning here leaves an earlier Document2 in place.
    if (chosen.isNull())
        return false;
    m.Document2 = chosen;
    return true;
}

} // namespace tq
