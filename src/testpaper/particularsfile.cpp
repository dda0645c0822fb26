/*
 * Reads and writes one small file of two texts and three numbers, and turns its content into
 * settings on Module1. Load checks that the folder and the file exist and that the size is
 * plausible, then hands the bytes to FromBytes, which accepts them whole or not at all. Read
 * builds on Load and copies the result into Module1. Save writes the same five fields in the order
 * FromBytes reads them, so the two must change together; Fit comes before Save.
 */
#include "testpaper/particularsfile.h"

#include "platform/binarystream.h"
#include "platform/text.h"
#include "platform/utf8limiter.h"
#include "state/module1.h"

#include <QFile>

namespace tq {

namespace {

bool folderExists() {
    // The null test must come first, as it guards the call to Exists.
    const FolderItem folder = PreferencesFolder();
    return !folder.isNull() && folder.Exists();
}

} // namespace

FolderItem ParticularsFile::location() {
    return PreferencesFolder().Child(QStringLiteral("TQPref0"));
}

QString ParticularsFile::DefaultInstructions() {
    const QString lines[] = {
        QStringLiteral("1.  Do all the sums."),
        QStringLiteral("2.  You may do the sums in any order you like."),
        QStringLiteral("3.  Do not spend too much time on any one sum."),
        QStringLiteral("4.  You may skip a sum and come back to it later."),
        QStringLiteral("5.  The number of marks is given in brackets [ ] at the end of each "
                       "question."),
    };
    QString joined;
    for (const QString& line : lines) {
        // A line end goes in only once there is text, so the five lines get four line ends and
        // none leads or trails.
        if (!joined.isEmpty())
            joined += EndOfLine();
        joined += line;
    }
    return joined;
}

QString ParticularsFile::DamagedMessage() {
    return QStringLiteral("The particulars file is damaged and could not be read. The default "
                          "instructions and options are used until the particulars are "
                          "saved again.");
}

std::optional<ParticularsFile::Particulars> ParticularsFile::FromBytes(const QByteArray& bytes) {
    BinaryStream in = BinaryStream::ReadFrom(bytes);
    const auto school = in.ReadPString();
    const auto instructions = in.ReadPString();
    const auto shuffle = in.ReadShort();
    const auto original = in.ReadShort();
    const auto key = in.ReadShort();
    // All five reads are judged together here. The atEnd test also rejects bytes left over after
    // the fifth field, so a longer file is not taken for a valid one.
    if (!(school && instructions && shuffle && original && key) || !in.atEnd())
        return std::nullopt;
    // New papers take the shuffle option as theirs, and a paper's shuffle option is
    // 0 or 1: no window writes another value.
    if (*shuffle != 0 && *shuffle != 1)
        return std::nullopt;
    return Particulars{*school, *instructions, *shuffle, *original, *key};
}

ParticularsFile::Status ParticularsFile::Load(Particulars* values) {
    if (!folderExists())
        return Status::NoFolder;
    const FolderItem file = location();
    if (!file.Exists())
        return Status::NoFile;
    QFile f(file.path());
    // The file has five small fields; anything much larger is not a particulars file.
    constexpr qint64 largest = 2 * (1 + BinaryStream::PStringMaxBytes) + 3 * 2;
    // The size is tested before readAll, so an oversized file is never brought into memory. A file
    // that exists but cannot be opened also counts as Damaged, not NoFile.
    if (!f.open(QIODevice::ReadOnly) || f.size() > largest)
        return Status::Damaged;
    const auto read = FromBytes(f.readAll());
    if (!read)
        return Status::Damaged;
    // A caller that wants only the status may pass null.
    if (values)
        *values = *read;
    return Status::Read;
}

bool ParticularsFile::Fit(Particulars& p) {
    bool cut = false;
    for (QString* text : {&p.school, &p.instructions}) {
        // The limit counts UTF-8 bytes, not characters: an "é" takes two, so accented text reaches
        // it sooner.
        if (!Utf8Limiter::Fits(*text, BinaryStream::PStringMaxBytes)) {
            *text = Utf8Limiter::Cut(*text, BinaryStream::PStringMaxBytes);
            cut = true;
        }
    }
    return cut;
}

ParticularsFile::Status ParticularsFile::Save(const Particulars& p, QString* why) {
    if (!folderExists())
        return Status::NoFolder;
    BinaryStream out = BinaryStream::CreateBinaryFile(location());
    out.WritePString(p.school);
    out.WritePString(p.instructions);
    out.WriteShort(p.shuffle);
    out.WriteShort(p.original);
    out.WriteShort(p.key);
    const bool ok = out.ok();
    // Taken before Close, so that the reason for a failed write is kept; the stream is asked again
    // only if this one is empty.
    const QString reason = out.errorString();
    // Close stands first in the test so that it runs even after a failed write.
    if (!out.Close() || !ok) {
        if (why)
            *why = reason.isEmpty() ? out.errorString() : reason;
        return Status::WriteFailed;
    }
    return Status::Written;
}

ParticularsFile::Status ParticularsFile::Read(Module1& m) {
    Particulars p;
    const Status status = Load(&p);
    if (status == Status::NoFolder)
        return status;
    // The location is kept for a missing or damaged file too, since only a missing folder returns
    // earlier.
    m.tqp = location();
    if (status == Status::Read) {
        m.School = p.school;
        m.InstructForNew = p.instructions;
        m.RdmQOrder = p.shuffle;
        m.RevertQOrder = p.original;
        m.PAnsKey = p.key;
    } else {
        m.InstructForNew = DefaultInstructions();
    }
    return status;
}

} // namespace tq
