#pragma once

#include "platform/binarystream.h"

#include <QBuffer>
#include <QByteArray>
#include <optional>

namespace tq {

// A BinaryStream that appends to a byte array, for tests that look at the bytes written:
//     QByteArray written;
//     ByteArrayStream sink(written);
//     BinaryStream& out = *sink;
// The array must outlive the stream.
class ByteArrayStream {
public:
    explicit ByteArrayStream(QByteArray& bytes) : m_buffer(&bytes) {
        m_buffer.open(QIODevice::WriteOnly | QIODevice::Append);
        m_stream.emplace(&m_buffer);
    }
    ByteArrayStream(const ByteArrayStream&) = delete;
    ByteArrayStream& operator=(const ByteArrayStream&) = delete;

    BinaryStream& operator*() { return *m_stream; }
    BinaryStream* operator->() { return &*m_stream; }

private:
    QBuffer m_buffer;
    std::optional<BinaryStream> m_stream;
};

} // namespace tq
