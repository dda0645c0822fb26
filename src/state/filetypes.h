#pragma once

#include "platform/filetype.h"

namespace tq {

// The program's document file type, built once at start-up and released at shutdown.
// The open and save dialogs offer documents of this type.
class FileTypes {
public:
    // Builds the test-paper document type (calling it again rebuilds the same type).
    static void _Initialize();
    static void release();
    static bool initialised();
    // The test-paper document type; built on first use if start-up has not done so, so
    // that a dialog never goes without its filter.
    static const FileType& pTermoQuillDocument();
};

} // namespace tq
