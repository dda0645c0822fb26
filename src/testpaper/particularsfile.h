#pragma once

#include "platform/folderitem.h"

#include <QString>

namespace tq {

class Module1;

// The particulars file "TQPref0" in the preferences folder: the school's name, the
// instructions for new papers and the three test options (shuffle the questions, print
// a script in the paper's order, print the answer key), each option a 16-bit number.
class ParticularsFile {
public:
    static FolderItem location();
    // The instructions a new paper gets while no particulars have been saved.
    static QString DefaultInstructions();

    // Reads the file into School, InstructForNew, RdmQOrder, RevertQOrder and PAnsKey.
    // With the folder there but no file, InstructForNew becomes the default instructions
    // and the rest keep their values; without the folder nothing changes.  A file that
    // cannot be read whole counts as no file: nothing is half taken from it.
    static void Read(Module1& m);
};

} // namespace tq
