#pragma once

#include "platform/folderitem.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QIODevice;

namespace tq {

// Reads and writes the four value kinds of the program's documents, big-endian:
//   PString  one length byte n (0..255), then n bytes of UTF-8, no terminator
//   Short    signed 16-bit, Long signed 32-bit, Single 32-bit IEEE 754.
//
// Failures are sticky and never produce a value: a read past the end, a text that is not
// UTF-8, a text or number that does not fit its field or a device error sets status(),
// every later call does nothing, and each read returns an empty optional.  A value that
// does not fit is refused whole rather than cut or wrapped, so nothing corrupt is ever
// written.
//
// A double written with WriteSingle keeps about seven significant digits: marks such as
// 2.5, 0.25 or 1.75 come back exactly, 0.1 comes back as the float nearest to 0.1
// (0.100000001490116...), which SingleToDouble turns back into 0.1.
class BinaryStream {
public:
    static constexpr int PStringMaxBytes = 255;

    enum class Status {
        Ok,
        NotOpen,         // the file could not be opened or created
        ReadPastEnd,     // the data ended inside a value
        InvalidText,     // the bytes of a PString are not UTF-8
        TextTooLong,     // a text of more than 255 UTF-8 bytes was to be written
        ValueOutOfRange, // a number that its field cannot hold was to be written
        WriteFailed,     // the device refused the bytes, or the file could not be committed
    };

    // Reads a copy of `bytes` from the start.
    static BinaryStream ReadFrom(const QByteArray& bytes);
    // Works on an open device that the caller owns.
    explicit BinaryStream(QIODevice* device);
    // Opens `file` for reading only, when it is a regular file: a folder, a named pipe, a
    // device or a socket gives a stream that is NotOpen, at once.
    static BinaryStream Open(const FolderItem& file);
    // Starts a file that replaces `file` whole, and only when Close() succeeds: until then
    // the old file stays as it was, and a failed or abandoned write leaves it untouched.
    static BinaryStream CreateBinaryFile(const FolderItem& file);

    // A stream stays where it was made (the factories above hand it over in place).
    BinaryStream(BinaryStream&&) = delete;
    BinaryStream& operator=(BinaryStream&&) = delete;
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;
    // Abandons a created file that was not closed: the old file is kept.
    ~BinaryStream();

    bool WritePString(const QString& text);
    bool WriteShort(int value);
    bool WriteLong(qint32 value);
    // The double is rounded to the nearest float; NaN, infinities and values that would
    // round beyond the largest float are refused.
    bool WriteSingle(double value);

    std::optional<QString> ReadPString();
    std::optional<qint16> ReadShort();
    std::optional<qint32> ReadLong();
    std::optional<float> ReadSingle();

    // Ends the stream.  For a created file this is the moment the file is replaced;
    // false when that, or anything before it, failed (the old file is then whole).
    // Afterwards status() is NotOpen, or the failure that stopped the stream.
    bool Close();

    bool ok() const { return m_status == Status::Ok; }
    Status status() const { return m_status; }
    // The device's own words for NotOpen and WriteFailed, "" otherwise.
    QString errorString() const { return m_error; }

    // Why a write failed, in words a user can act on: "The disk is full." for a full disk
    // or quota, else the device's own reason, else the system's reason for `errnoValue`.
    // A device reason that says nothing ("Unknown error", empty) gives way to the system's.
    static QString writeFailureReason(int errnoValue, const QString& deviceReason);
    // True when every byte has been read.
    bool atEnd() const;

    // The shortest decimal that names `value`, read back as a double, so that marks typed
    // as 0.1 come back as the double 0.1 rather than 0.100000001490116.
    static double SingleToDouble(float value);

private:
    // Works on `device`, owned, when it is open (a created file is replaced at Close when
    // `commitOnClose`); otherwise a closed stream that gives `error` as its reason.
    BinaryStream(std::unique_ptr<QIODevice> device, bool commitOnClose,
                 const QString& error = QString());

    bool fail(Status status, const QString& error = QString());
    bool put(const char* data, qint64 size);
    bool take(char* data, qint64 size);

    std::unique_ptr<QIODevice> m_owned;
    QIODevice* m_device = nullptr;
    bool m_commitOnClose = false;
    Status m_status = Status::NotOpen;
    QString m_error;
};

} // namespace tq
