#pragma once

#include "platform/folderitem.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tq {

class Module1;

// The particulars file "TQPref0" in the preferences folder: the school's name, the
// instructions for new papers and the three test options (shuffle the questions, print
// a script in the paper's order, print the answer key), each option a 16-bit number.
// The file is outside input: one that is short, too long or not readable text is taken
// as damaged, and nothing is taken from it.
class ParticularsFile {
public:
    struct Particulars {
        QString school;
        QString instructions;
        int shuffle = 0;  // RdmQOrder
        int original = 0; // RevertQOrder
        int key = 0;      // PAnsKey
        bool operator==(const Particulars&) const = default;
    };

    enum class Status {
        NoFolder, // the preferences folder is missing: nothing read or written
        NoFile,   // the folder is there, the file is not
        Read,     // the file was read whole
        Damaged,  // the file could not be read whole: nothing was taken from it
        Written,
        WriteFailed,
    };

    static FolderItem location();
    // The instructions a new paper gets while no particulars have been saved.
    static QString DefaultInstructions();
    static QString DamagedMessage();

    // The particulars in the bytes, or nullopt unless the bytes are exactly five fields
    // and the shuffle option is 0 or 1.
    static std::optional<Particulars> FromBytes(const QByteArray& bytes);

    // Reads the file.  `values` is set only for Status::Read.
    static Status Load(Particulars* values);
    // Replaces the file whole (only when the folder exists).  Texts must fit their fields
    // (Fit first); a failure leaves the old file as it was and fills `why`.
    static Status Save(const Particulars& p, QString* why = nullptr);
    // Cuts each text to what its field holds, between whole characters; true when
    // anything was cut.
    static bool Fit(Particulars& p);

    // The test window's reader: the file into School, InstructForNew, RdmQOrder,
    // RevertQOrder and PAnsKey.  With the folder there but no file, or a damaged file,
    // InstructForNew becomes the default instructions and the rest keep their values;
    // without the folder nothing changes.
    static Status Read(Module1& m);
};

} // namespace tq
