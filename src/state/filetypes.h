#pragma once

#include "platform/filetype.h"

namespace tq {

// The program's document file type, built once at start-up, before any window, and
// released at shutdown.  The open and save dialogs offer documents of this type.
class FileTypes {
public:
    // Builds the test-paper document type (calling it again rebuilds the same type).
    static void Initialize();
    static void release();
    // The test-paper document type; nullptr before Initialize and after release.
    static const FileType* pTermoQuillDocument();
    // The test-paper document type for the open and save dialogs, built here when
    // start-up has not built it (a dialog raised by a test or a tool still gets its filter).
    static const FileType& DocumentType();
};

} // namespace tq
