/*
 * Runs the document's writer and reader on memory, with a fresh buffer and stream for each call,
 * so that bytes from documentBytes can go straight into readDocument.
 */
#include "support/documentbytes.h"

#include "platform/binarystream.h"

#include <QBuffer>

namespace tq {

std::optional<QByteArray> documentBytes(const TestPaperDocument& document,
                                        TestPaperDocument::WriteProblem* problem) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryStream out(&buffer);
    if (auto p = document.Write(out)) {
        // Bytes written before the refusal are dropped with the buffer.
        if (problem)
            *problem = *p;
        return std::nullopt;
    }
    return buffer.data();
}

TestPaperDocument::ReadResult readDocument(const QByteArray& bytes) {
    QBuffer buffer;
    // The bytes go in before open, because QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream in(&buffer);
    return TestPaperDocument::Read(in);
}

bool readOk(const TestPaperDocument::ReadResult& read) {
    return read.error == TestPaperDocument::ReadError::None;
}

} // namespace tq
