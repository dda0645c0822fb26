#include "testpaper/particularsfile.h"

#include "platform/binarystream.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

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
        if (!joined.isEmpty())
            joined += EndOfLine();
        joined += line;
    }
    return joined;
}

void ParticularsFile::Read(Module1& m) {
    const FolderItem folder = PreferencesFolder();
    if (folder.isNull() || !folder.Exists())
        return;
    m.tqp = location();
    if (m.tqp.Exists()) {
        BinaryStream in = BinaryStream::Open(m.tqp);
        const auto school = in.ReadPString();
        const auto instructions = in.ReadPString();
        const auto shuffle = in.ReadShort();
        const auto original = in.ReadShort();
        const auto key = in.ReadShort();
        in.Close();
        if (school && instructions && shuffle && original && key) {
            m.School = *school;
            m.InstructForNew = *instructions;
            m.RdmQOrder = *shuffle;
            m.RevertQOrder = *original;
            m.PAnsKey = *key;
            return;
        }
    }
    m.InstructForNew = DefaultInstructions();
}

} // namespace tq
