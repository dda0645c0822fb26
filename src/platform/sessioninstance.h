#pragma once

#include "platform/folderitem.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;

namespace tq {

class HandOverListener;

// One program per desktop session.  The first launch in a session listens on the
// session's channel; a later launch hands its documents over the channel to that program
// and ends.  The decision is taken under a lock beside the channel, held by the first
// program until its event loop runs, so that two launches at once end with one program
// and a launch never waits on a program that is still starting.
//
//   no program listens (nothing there, or the socket of a program that crashed):
//                      the launch removes what is left and listens itself;
//   a program answers: the documents are handed over;
//   a program takes the connection but gives no answer within AnswerTimeoutMs:
//                      the launch takes the channel over and starts as the first program.
class SessionInstance {
public:
    static constexpr int ConnectTimeoutMs = 1000;
    static constexpr int AnswerTimeoutMs = 3000;
    static constexpr int LockTimeoutMs = 30000;

    enum class Role { HandedOver, First };
    using Delivery = std::function<void(const QList<FolderItem>& documents)>;

    // The channel named `channel`: a socket in the user's runtime folder, which only the
    // user can enter.  `deliver` gets the documents of later launches.
    SessionInstance(const QString& channel, Delivery deliver);
    ~SessionInstance();
    SessionInstance(const SessionInstance&) = delete;
    SessionInstance& operator=(const SessionInstance&) = delete;

    // Hands `documents` to the program of the session, or becomes that program.
    Role Join(const QList<FolderItem>& documents);
    // The program runs its event loop: later launches may now be answered.
    void Ready();

    // The channel of this user's desktop session: the environment variable
    // TQ_INSTANCE_NAME when set (each test its own), else named after the session's
    // display, so that two sessions never meet.
    static QString ChannelForThisSession();

private:
    bool handOver(const QList<FolderItem>& documents) const;
    void listen();

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<HandOverListener> m_listener;
};

} // namespace tq
