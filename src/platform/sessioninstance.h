#pragma once

#include "platform/folderitem.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace tq {

class HandOverListener;

// One program per desktop session.  The first launch in a session listens on the
// session's channel; a later launch hands its documents over the channel to that program
// and ends.
//
// The channel is a socket in a folder that is the user's own and no one else's: the
// session's runtime folder, else "runtime-<user>" in the temporary folder.  Where there
// is no such folder the program runs on its own, without the channel.  Every name the
// program makes there begins with "termoquill-".  Each end of a connection checks that
// the other runs as the same user.
//
// A launch decides under a lock beside the socket, held by a program from its decision
// until its event loop runs, so that two launches at once end with one program:
//
//   nothing listens (no socket, or one left by a program that is gone):
//                      the launch, holding the lock, removes what is left and listens;
//   a program of this user answers: the documents are handed over;
//   anything else: a program that does not answer within AnswerWaitMs, a listener of
//                      another user, or the lock held past LockWaitMs with nothing that
//                      answers:
//                      the launch is refused (Unanswered).  It never takes over a channel
//                      that something still listens on.
//
// Both waits are long, for a busy machine; TQ_INSTANCE_WAIT_MS, a number of milliseconds,
// shortens them both, for tests that wait on a program that cannot answer.
class SessionInstance {
public:
    static constexpr int LockWaitMs = 60000;
    static constexpr int AnswerWaitMs = 30000;

    enum class Role {
        HandedOver, // the documents went to the session's program
        First,      // this program listens: it is the session's program
        Alone,      // no private folder for the channel: this program runs without it
        Unanswered, // a program holds the channel but does not answer
    };
    using Delivery = std::function<void(const QList<FolderItem>& documents)>;

    // The channel named `channel` (see ChannelForThisSession): its socket is
    // "termoquill-<channel>.socket", its lock "termoquill-<channel>.lock", where only
    // letters, digits, ".", "_" and "-" are kept of the name (others become "_") and a
    // long name, or one of dots alone, is replaced by its digest.  `deliver` gets the
    // documents of later launches.
    SessionInstance(const QString& channel, Delivery deliver);
    // Stops listening, and removes the socket if it is still this program's.
    ~SessionInstance();
    SessionInstance(const SessionInstance&) = delete;
    SessionInstance& operator=(const SessionInstance&) = delete;

    // Hands `documents` to the program of the session, or becomes that program.
    Role Join(const QList<FolderItem>& documents);
    // The program runs its event loop: later launches may now be answered.
    void Ready();

    // The name of this user's desktop session's channel: the environment variable
    // TQ_INSTANCE_NAME when set (each test its own), else the session's display, so that
    // two sessions never meet.
    static QString ChannelForThisSession();

private:
    bool lock(int waitMs);
    void unlock();
    bool takeOver();

    QString m_channel;
    QString m_socketPath;
    QString m_lockPath;
    int m_lock = -1;
    bool m_listening = false;
    std::unique_ptr<HandOverListener> m_listener;
};

} // namespace tq
