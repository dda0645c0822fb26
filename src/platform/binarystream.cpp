#include "platform/binarystream.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

BinaryStream::BinaryStream(QIODevice* device) : m_device(device) {
    if (device && device->isOpen())
        m_status = Status::Ok;
}

BinaryStream::BinaryStream(std::unique_ptr<QIODevice> device, bool commitOnClose,
                           const QString& error)
    : BinaryStream(device.get()) {
    m_owned = std::move(device);
    m_commitOnClose = commitOnClose && ok();
    m_error = error;
}

BinaryStream BinaryStream::ReadFrom(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return BinaryStream(std::move(buffer), false);
}

BinaryStream BinaryStream::Open(const FolderItem& file) {
    const QString notAFile = QStringLiteral("not a regular file");
    if (file.isNull())
        return BinaryStream(nullptr, false, notAFile);
    // Only a regular file is read.  A named pipe would hold the open, and then every
    // read, until something writes into it, and a device or a socket has no document to
    // give.  What the path names is looked at before the open, so that no device is even
    // opened, and again on what was opened, which never waits: the path may name
    // something else by then.
    const QByteArray path = QFile::encodeName(file.path());
    struct stat named {};
    if (::stat(path.constData(), &named) != 0)
        return BinaryStream(nullptr, false, qt_error_string(errno));
    if (!S_ISREG(named.st_mode))
        return BinaryStream(nullptr, false, notAFile);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return BinaryStream(nullptr, false, qt_error_string(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return BinaryStream(nullptr, false, notAFile);
    }
    // A regular file's reads never wait; it is read as one opened the ordinary way.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto f = std::make_unique<QFile>();
    if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return BinaryStream(nullptr, false, f->errorString());
    }
    return BinaryStream(std::move(f), false);
}

BinaryStream BinaryStream::CreateBinaryFile(const FolderItem& file) {
    if (file.isNull() || file.Directory())
        return BinaryStream(nullptr, false, QStringLiteral("not a file"));
    auto f = std::make_unique<QSaveFile>(file.path());
    if (!f->open(QIODevice::WriteOnly))
        return BinaryStream(nullptr, false, f->errorString());
    return BinaryStream(std::move(f), true);
}

BinaryStream::~BinaryStream() {
    // QSaveFile discards its temporary file when destroyed uncommitted; saying so
    // explicitly keeps that promise visible here.
    if (m_commitOnClose && m_device)
        static_cast<QSaveFile*>(m_device)->cancelWriting();
}

bool BinaryStream::fail(Status status, const QString& error) {
    if (m_status == Status::Ok) {
        m_status = status;
        m_error = error;
    }
    return false;
}

QString BinaryStream::writeFailureReason(int errnoValue, const QString& deviceReason) {
    if (errnoValue == ENOSPC || errnoValue == EDQUOT)
        return QStringLiteral("The disk is full.");
    const QString said = deviceReason.trimmed();
    if (!said.isEmpty() && said.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) != 0)
        return said;
    if (errnoValue != 0)
        return qt_error_string(errnoValue);
    return QStringLiteral("The system gave no reason.");
}

bool BinaryStream::put(const char* data, qint64 size) {
    if (m_status != Status::Ok)
        return false;
    errno = 0;
    if (m_device->write(data, size) != size) {
        const int e = errno;
        return fail(Status::WriteFailed, writeFailureReason(e, m_device->errorString()));
    }
    return true;
}

bool BinaryStream::take(char* data, qint64 size) {
    if (m_status != Status::Ok)
        return false;
    if (m_device->read(data, size) != size)
        return fail(Status::ReadPastEnd);
    return true;
}

bool BinaryStream::WritePString(const QString& text) {
    if (m_status != Status::Ok)
        return false;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > PStringMaxBytes)
        return fail(Status::TextTooLong);
    const char length = char(quint8(utf8.size()));
    return put(&length, 1) && put(utf8.constData(), utf8.size());
}

bool BinaryStream::WriteShort(int value) {
    if (m_status != Status::Ok)
        return false;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return fail(Status::ValueOutOfRange);
    char bytes[2];
    qToBigEndian(qint16(value), bytes);
    return put(bytes, 2);
}

bool BinaryStream::WriteLong(qint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    return put(bytes, 4);
}

bool BinaryStream::WriteSingle(double value) {
    if (m_status != Status::Ok)
        return false;
    // The largest float is 0x1.fffffep127; a double up to half a float step above it still
    // rounds to it (the shortest decimal of that float, read back, lies there), anything
    // from 0x1.ffffffp127 on would round to infinity.  NaN fails the comparison too.
    if (!(std::fabs(value) < 0x1.ffffffp127))
        return fail(Status::ValueOutOfRange);
    char bytes[4];
    qToBigEndian(float(value), bytes);
    return put(bytes, 4);
}

std::optional<QString> BinaryStream::ReadPString() {
    char length = 0;
    if (!take(&length, 1))
        return std::nullopt;
    const int n = quint8(length);
    QByteArray utf8(n, Qt::Uninitialized);
    if (n > 0 && !take(utf8.data(), n))
        return std::nullopt;
    // Strict: a malformed sequence is refused, never replaced by U+FFFD, and a leading
    // byte-order mark is kept as the character it is.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        fail(Status::InvalidText);
        return std::nullopt;
    }
    return text;
}

std::optional<qint16> BinaryStream::ReadShort() {
    char bytes[2];
    if (!take(bytes, 2))
        return std::nullopt;
    return qFromBigEndian<qint16>(bytes);
}

std::optional<qint32> BinaryStream::ReadLong() {
    char bytes[4];
    if (!take(bytes, 4))
        return std::nullopt;
    return qFromBigEndian<qint32>(bytes);
}

std::optional<float> BinaryStream::ReadSingle() {
    char bytes[4];
    if (!take(bytes, 4))
        return std::nullopt;
    return qFromBigEndian<float>(bytes);
}

bool BinaryStream::Close() {
    if (!m_device)
        return false;
    bool done = m_status == Status::Ok;
    if (m_commitOnClose) {
        auto* file = static_cast<QSaveFile*>(m_device);
        // The buffered bytes are flushed here, before commit: a write error that shows
        // only while commit flushes (a full disk) is not seen by commit, which would then
        // put a cut-short file in place of the old one.
        errno = 0;
        if (done && !file->flush()) {
            const int e = errno;
            done = fail(Status::WriteFailed, writeFailureReason(e, file->errorString()));
        }
        if (done) {
            errno = 0;
            if (!file->commit()) {
                const int e = errno;
                done = fail(Status::WriteFailed, writeFailureReason(e, file->errorString()));
            }
        } else {
            file->cancelWriting();
        }
        m_commitOnClose = false;
    } else {
        m_device->close();
    }
    m_device = nullptr;
    m_owned.reset();
    if (m_status == Status::Ok)
        m_status = Status::NotOpen;
    return done;
}

bool BinaryStream::atEnd() const { return !m_device || m_device->atEnd(); }

double BinaryStream::SingleToDouble(float value) {
    if (!std::isfinite(value))
        return double(value);
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    if (written.ec != std::errc() ||
        std::from_chars(text, written.ptr, shortest).ec != std::errc() || float(shortest) != value)
        return double(value);
    return shortest;
}

} // namespace tq
