// Feeds arbitrary bytes to the test-paper document reader, as a file from outside would.
// Beyond "no crash, no undefined behaviour", it checks what the program relies on:
//  - a refused document carries no values (the caller cannot load half a paper);
//  - an accepted document can be written back, reads back equal, and loads into the
//    per-sum store within its bounds.

#include "platform/binarystream.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace tq;

namespace {

// Read and written as a document file is, on a stream over memory.
TestPaperDocument::ReadResult read(const QByteArray& bytes) {
    BinaryStream in = BinaryStream::ReadFrom(bytes);
    return TestPaperDocument::Read(in);
}

bool write(const TestPaperDocument& document, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryStream out(&buffer);
    return !document.Write(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    {
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        (void)TestPaperDocument::PeekStatus(in);
    }

    const TestPaperDocument::ReadResult first = read(bytes);
    if (first.error != TestPaperDocument::ReadError::None) {
        if (!(first.document == TestPaperDocument()))
            std::abort();
        return 0;
    }
    if (first.document.N() > TestPaperDocument::MaxSums)
        std::abort();

    QByteArray again;
    if (!write(first.document, again))
        std::abort();
    const TestPaperDocument::ReadResult reread = read(again);
    if (reread.error != TestPaperDocument::ReadError::None || !(reread.document == first.document))
        std::abort();

    static Module1* store = new Module1;
    first.document.LoadInto(*store);
    if (store->N != first.document.N())
        std::abort();
    return 0;
}
