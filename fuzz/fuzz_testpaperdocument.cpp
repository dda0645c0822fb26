// Feeds arbitrary bytes to the test-paper document reader, as a file from outside would.
// Beyond "no crash, no undefined behaviour", it checks what the program relies on:
//  - a refused document carries no values (the caller cannot load half a paper);
//  - an accepted document can be written back, reads back equal, and loads into the
//    per-sum store within its bounds.

#include "platform/binarystream.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace tq;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    {
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        (void)TestPaperDocument::PeekStatus(in);
    }

    const TestPaperDocument::ReadResult read = TestPaperDocument::FromBytes(bytes);
    if (!read.ok()) {
        if (!(read.document == TestPaperDocument()))
            std::abort();
        return 0;
    }
    if (read.document.N() > TestPaperDocument::MaxSums)
        std::abort();

    TestPaperDocument::WriteProblem problem;
    const auto again = read.document.ToBytes(&problem);
    if (!again)
        std::abort();
    const TestPaperDocument::ReadResult reread = TestPaperDocument::FromBytes(*again);
    if (!reread.ok() || !(reread.document == read.document))
        std::abort();

    static Module1* store = new Module1;
    read.document.LoadInto(*store);
    if (store->N != read.document.N())
        std::abort();
    return 0;
}
