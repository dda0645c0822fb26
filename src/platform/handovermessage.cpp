/*
 * Turns a list of paths into the bytes of a hand-over message and back. Encode filters the paths
 * and Read parses the layout that Encode writes, both holding paths to the same acceptablePath
 * test. Read keeps no state between calls and starts again at the first byte, so a receiver passes
 * it the whole buffer each time more arrives.
 */
#include "platform/handovermessage.h"

#include <QStringDecoder>
#include <QtEndian>

namespace tq {

namespace {

constexpr char Mark[] = "TQHO";
constexpr qsizetype MarkBytes = 4;
constexpr char Version = 1;

bool acceptablePath(const QString& path) {
    return path.startsWith(u'/') && !path.contains(QChar(u'\0'));
}

void appendNumber(QByteArray& out, quint32 n) {
    char bytes[4];
    qToBigEndian(n, bytes);
    out.append(bytes, 4);
}

// The caller must have checked that four bytes stand at `at`; nothing is checked here.
quint32 numberAt(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

QByteArray HandOverMessage::Encode(const QStringList& paths) {
    QByteArray body;
    quint32 count = 0;
    for (const QString& path : paths) {
        const QByteArray utf8 = path.toUtf8();
        if (count == quint32(MaxDocuments) || !acceptablePath(path) || utf8.isEmpty() ||
            utf8.size() > MaxPathBytes)
            continue;
        appendNumber(body, quint32(utf8.size()));
        body.append(utf8);
        ++count;
    }
    // The count precedes the paths but is known only once the unsendable ones are skipped, so the
    // paths were gathered in `body` first.
    QByteArray out(Mark, MarkBytes);
    out.append(Version);
    appendNumber(out, count);
    return out + body;
}

HandOverMessage::Reading HandOverMessage::Read(const QByteArray& bytes) {
    const Reading incomplete{State::Incomplete, {}};
    const Reading malformed{State::Malformed, {}};
    // Only the part of the mark that has arrived is compared: "TQ" may still become a message,
    // "TX" is refused at once.
    const qsizetype markSeen = std::min(bytes.size(), MarkBytes);
    if (bytes.left(markSeen) != QByteArray(Mark, markSeen))
        return malformed;
    if (bytes.size() <= MarkBytes)
        return incomplete;
    if (bytes[MarkBytes] != Version)
        return malformed;
    qsizetype at = MarkBytes + 1;
    if (bytes.size() < at + 4)
        return incomplete;
    const quint32 count = numberAt(bytes, at);
    if (count > quint32(MaxDocuments))
        return malformed;
    at += 4;
    QStringList paths;
    for (quint32 i = 0; i < count; ++i) {
        if (bytes.size() < at + 4)
            return incomplete;
        const quint32 length = numberAt(bytes, at);
        if (length == 0 || length > quint32(MaxPathBytes))
            return malformed;
        at += 4;
        if (bytes.size() < at + qsizetype(length))
            return incomplete;
        // Stateless makes a UTF-8 sequence cut off at the end of the path an error instead of a
        // state kept for later input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(QByteArrayView(bytes.constData() + at, length));
        if (utf8.hasError() || !acceptablePath(path))
            return malformed;
        paths << path;
        at += length;
    }
    // The one path "/a" makes 9 + 4 + 2 = 15 bytes: 14 are Incomplete, 15 Complete and 16
    // Malformed.
    if (bytes.size() != at)
        return malformed;
    return {State::Complete, paths};
}

QByteArray HandOverMessage::Acknowledgement() {
    return QByteArrayLiteral("TQOK");
}

} // namespace tq
