#pragma once

#include <QByteArray>
#include <QStringList>

namespace tq {

// What a later launch of the program sends to the program already running in the desktop
// session: the documents named on its command line, as absolute paths.
//
//   "TQHO"           4 bytes, the mark
//   version          1 byte, 1
//   count            4 bytes, big-endian, at most MaxDocuments (0: only raise the window)
//   count times:
//     length         4 bytes, big-endian, 1 to MaxPathBytes
//     path           length bytes of UTF-8, absolute, without NUL
//
// and nothing after the last path.  The listener answers a message it will deliver with
// Acknowledgement.  Whatever does not keep to this form is refused as a whole, so that
// garbage, a message cut short or one too long opens nothing.
class HandOverMessage {
public:
    static constexpr int MaxDocuments = 64;
    static constexpr int MaxPathBytes = 4096;
    // The longest message that can keep to the form.
    static constexpr qsizetype MaxMessageBytes = 9 + qsizetype(MaxDocuments) * (4 + MaxPathBytes);

    enum class State { Incomplete, Complete, Malformed };
    struct Reading {
        State state = State::Incomplete;
        QStringList paths; // when Complete
    };

    // The message for `paths`.  A path that cannot be sent (not absolute, longer than
    // MaxPathBytes, after the first MaxDocuments) is left out: no program could open it.
    static QByteArray Encode(const QStringList& paths);
    // Reads the bytes received so far: Incomplete while they are the start of a message
    // that may still keep to the form, Malformed as soon as they cannot.
    static Reading Read(const QByteArray& bytes);

    static QByteArray Acknowledgement();
};

} // namespace tq
