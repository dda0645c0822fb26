/*
 * Takes a save from the window's request to a finished file. SaveFile lets the name proposal
 * decide whether a dialog opens, vets the target, takes in the pending entry, and writes a
 * TestPaperDocument copied from Module1. The Document, FileStatus and TextHasChanged of Module1
 * are updated only after the stream's Close succeeds. Each early exit of SaveFile goes through
 * notSaved, which sets the flags that the waiting command shares with it.
 */
#include "state/savefile.h"

#include "platform/binarystream.h"
#include "platform/filedialogs.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/utf8limiter.h"
#include "state/filetypes.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"

namespace tq {

namespace {

const QString kSuffix = QStringLiteral(".tqt");

// Ignores case, so "Algebra.TQT" counts as having its suffix and gets no second one.
bool endsInSuffix(const QString& name) { return name.endsWith(kSuffix, Qt::CaseInsensitive); }

// Marks which reorder text on screen: a name holding them can show a file name other
// than the one it is.
bool isDirectionMark(char32_t c) {
    // Both ranges include their closing characters: the embeddings and overrides with their pop,
    // then the isolates with theirs.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// HandUpFlag has to be cleared here because StatusForSave reads it: left set, the next ordinary
// save of the sitting would be stored as a finished script. The title passes through unchanged.
SaveOutcome notSaved(Module1& m, const QString& title, SaveResult result,
                     const QString& message = QString()) {
    m.SaveCancelled = true;
    m.flag2 = PendingAction::SaveCancelled;
    m.HandUpFlag = false;
    SaveOutcome outcome;
    outcome.result = result;
    outcome.title = title;
    outcome.message = message;
    return outcome;
}

// Gives two lines, or three when the stream supplied a reason.
QString couldNotWrite(const FolderItem& file, const QString& why) {
    QString message = QStringLiteral("The paper could not be saved to \"%1\".").arg(file.Name());
    if (!why.isEmpty())
        message += EndOfLine() + why;
    return message + EndOfLine() + QStringLiteral("Nothing on the disk has been changed.");
}

} // namespace

QString CleanFileNamePart(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    // Goes by whole code points, so a character that takes two UTF-16 units is judged and copied
    // as one. "a/b" becomes "a-b"; a tab simply disappears.
    for (char32_t c : text.toUcs4()) {
        if (c == U'/' || c == U'\\')
            clean += u'-';
        else if (QChar::category(c) == QChar::Other_Control || isDirectionMark(c))
            continue;
        else
            clean += QString::fromUcs4(&c, 1);
    }
    return clean;
}

// "Algebra.tqt" sat by "Ann" gives "Algebra(Ann).tqt". The opening bracket matters beyond looks:
// ProposeSaveName takes it as the sign that a sitting already has its own name.
QString AnswerScriptName(const QString& title, const QString& candidateName) {
    const QString base = CleanFileNamePart(endsInSuffix(title) ? title.chopped(4) : title);
    QString candidate = CleanFileNamePart(candidateName);
    const QString frame = QStringLiteral("()") + kSuffix;
    // A file name is at most 255 bytes: the candidate's name gives way first, then the
    // paper's name.
    const int room = Utf8Limiter::DocumentTextBytes - Utf8Limiter::ByteLength(frame);
    // The frame "().tqt" takes 6 bytes, so a limit of 255 leaves 249; a 240-byte paper name then
    // leaves 9 bytes for the candidate. Lengths are in UTF-8 bytes, not characters.
    const int baseBytes = Utf8Limiter::ByteLength(base);
    if (baseBytes >= room)
        return Utf8Limiter::Cut(base, room) + frame;
    candidate = Utf8Limiter::Cut(candidate, room - baseBytes);
    return base + u'(' + candidate + u')' + kSuffix;
}

SaveNameProposal ProposeSaveName(ActivityMode activity, const QString& title,
                                 const QString& candidateName, bool documentOpen, bool saveAs) {
    // Tested before Save As and the open document, because a sitting starts with the paper itself
    // as the open file. A title with a bracket falls through to the ordinary rules.
    if (activity == ActivityMode::SitTest && !title.contains(u'('))
        return {true, AnswerScriptName(title, candidateName)};
    if (!documentOpen || saveAs) {
        const QString name = CleanFileNamePart(endsInSuffix(title) ? title : title + kSuffix);
        return {true, name};
    }
    // The empty name is not used: SaveFile goes on with the open document.
    return {false, QString()};
}

DocumentStatus StatusForSave(ActivityMode activity, bool handedUp, int dura, int elapsedTime,
                             bool finalChecked, const DocumentStatus& currentStatus) {
    switch (activity) {
    case ActivityMode::SitTest:
        if (handedUp)
            return PaperStatus::AScript;
        // Needed before the comparison below: with a duration of 0 each elapsed time from 0 up
        // would count as time run out. With a duration of 60, 59 gives PartAScpt and 60 gives
        // AScript.
        if (dura == 0)
            return PaperStatus::PartAScpt;
        return elapsedTime >= dura ? PaperStatus::AScript : PaperStatus::PartAScpt;
    case ActivityMode::PrepareTest:
        return finalChecked ? PaperStatus::ReadyTest : PaperStatus::Preparing;
    case ActivityMode::CheckAScripts:
    case ActivityMode::None:
        break;
    }
    return currentStatus;
}

// Reads no further than the status. A file that is absent, or whose start does not read as a
// document, gives false.
bool HoldsTestPaper(const FolderItem& file) {
    if (!file.Exists())
        return false;
    BinaryStream in = BinaryStream::Open(file);
    const auto status = TestPaperDocument::PeekStatus(in);
    in.Close();
    return status && (*status == PaperStatus::Preparing || *status == PaperStatus::ReadyTest);
}

SaveOutcome SaveFile(Module1& m, const SaveRequest& request, const PendingEntry& pending) {
    // Clears what an earlier failed save left. flag2 is not touched on success, so the command
    // waiting there is still there for the caller.
    m.SaveCancelled = false;
    if (pending.admissible && !pending.admissible())
        return notSaved(m, request.title, SaveResult::Refused);
    const bool sitting = request.activity == ActivityMode::SitTest;

    SaveNameProposal proposal = ProposeSaveName(request.activity, request.title, m.NameSp,
                                                !m.Document.isNull(), request.saveAs);
    // A null Document makes ProposeSaveName ask for a dialog, so this target is either an open
    // file or replaced below.
    FolderItem target = m.Document;
    // A sitting never writes its answer script over a test paper without asking, even
    // when the paper's own name holds a bracket.
    if (sitting && !proposal.showDialog && HoldsTestPaper(target))
        proposal = {true, AnswerScriptName(request.title, m.NameSp)};

    if (proposal.showDialog) {
        // The dialog opens beside the document being saved; a new paper's, in the
        // folder last used.
        const FolderItem folder = m.Document.isNull() ? FolderItem() : m.Document.Parent();
        target = GetSaveFolderItem(FileTypes::DocumentType(), proposal.name, folder);
        if (target.isNull())
            return notSaved(m, request.title, SaveResult::Cancelled);
        // The check above covers the file reused without asking; this one covers a file picked in
        // the dialog.
        if (sitting && HoldsTestPaper(target))
            return notSaved(m, request.title, SaveResult::Failed,
                            QStringLiteral("\"%1\" is a test paper.").arg(target.Name()) +
                                EndOfLine() +
                                QStringLiteral("An answer script cannot be saved over it.") +
                                EndOfLine() + QStringLiteral("Please choose another name."));
    }

    // Only now, with a file to write, does what the window holds go into the paper: a
    // save given up leaves the paper as it was.
    if (pending.enter && !pending.enter())
        return notSaved(m, request.title, SaveResult::Refused);

    // Copied after the pending entry went in, or the file would lack it.
    TestPaperDocument document = TestPaperDocument::FromPaper(m);
    // Set on the copy only. Module1 takes the status over once the file is committed, so a failed
    // write cannot leave the paper with a status that no file has.
    document.FileStatus = StatusForSave(request.activity, m.HandUpFlag, m.Dura, m.ElapsedTime,
                                        request.finalChecked, m.FileStatus);

    BinaryStream out = BinaryStream::CreateBinaryFile(target);
    if (!out.ok())
        return notSaved(m, request.title, SaveResult::Failed,
                        couldNotWrite(target, out.errorString()));
    if (auto problem = document.Write(out)) {
        // The stream is abandoned uncommitted: the file on disk keeps its old bytes.
        if (problem->field.isEmpty())
            return notSaved(m, request.title, SaveResult::Failed,
                            couldNotWrite(target, out.errorString()));
        return notSaved(m, request.title, SaveResult::Failed, problem->message);
    }
    // The commit can still fail here, so the success state is set only below this point.
    if (!out.Close())
        return notSaved(m, request.title, SaveResult::Failed,
                        couldNotWrite(target, out.errorString()));

    SaveOutcome outcome;
    outcome.result = SaveResult::Saved;
    outcome.title = request.title;
    m.FileStatus = document.FileStatus;
    // Without a dialog the same file was rewritten, and Document and the title already name it.
    if (proposal.showDialog) {
        m.Document = target;
        outcome.title = target.Name();
    }
    m.TextHasChanged = false;
    m.UndMenuActive = UndoKind::Nothing;
    return outcome;
}

} // namespace tq
