#pragma once

#include <QByteArray>
#include <QString>

class QDeadlineTimer;

namespace tq {

// A later launch's side of a hand-over: one connection to the program listening at a
// socket, which must run as this user, to send it one HandOverMessage and wait for its
// answer.
class HandOverSender {
public:
    enum class Reach {
        Connected,  // a program of this user listens there
        NoListener, // nothing listens: no file there, or one that nobody listens on
        Unusable,   // a listener of another user, one that takes no more connections, or
                    // a name that cannot be reached
    };
    enum class Reply {
        Answered, // the program took the documents
        HungUp,   // it closed the connection unanswered
        NoAnswer, // no answer by the deadline, or not the answer of this program
    };

    HandOverSender() = default;
    ~HandOverSender();
    HandOverSender(const HandOverSender&) = delete;
    HandOverSender& operator=(const HandOverSender&) = delete;

    Reach Connect(const QString& socketPath);
    // After Connected: sends `message` and waits for the answer until `deadline`.
    Reply Send(const QByteArray& message, const QDeadlineTimer& deadline);

private:
    int m_socket = -1;
};

} // namespace tq
