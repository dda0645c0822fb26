/*
 * Holds the one description of the program's document type in a file-local pointer: Initialize
 * fills it, release empties it, and DocumentType fills it when needed.
 */
#include "state/filetypes.h"

#include <memory>

namespace tq {

namespace {
std::unique_ptr<FileType> g_document;
}

void FileTypes::Initialize() {
    auto type = std::make_unique<FileType>();
    type->Name = QStringLiteral("TermoQuill Document");
    type->Extensions = QStringLiteral("tqt");
    type->MacType = QStringLiteral("TQd");
    type->MacCreator = QStringLiteral("TQil");
    // The name the desktop knows the type by (data/termoquill-mime.xml).
    type->MimeType = QStringLiteral("application/x-termoquill-document");
    // The assignment destroys an earlier object, so pointers and references obtained before a
    // rebuild must not be used.
    g_document = std::move(type);
}

void FileTypes::release() { g_document.reset(); }

const FileType* FileTypes::pTermoQuillDocument() { return g_document.get(); }

const FileType& FileTypes::DocumentType() {
    if (!pTermoQuillDocument())
        Initialize();
    return *pTermoQuillDocument();
}

} // namespace tq
