#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSocketNotifier;

namespace tq {

// The running program's side of a hand-over: listens on a local socket and, for each
// connection of a process of this user that sends a well-formed HandOverMessage within
// ReadTimeoutMs, answers it and, once the answer is on its way, hands its paths to
// `handler`.  A connection of another user, or one that sends anything else, too much,
// stops short or can no longer take the answer, is closed unanswered and delivers nothing.
class HandOverListener : public QObject {
    Q_OBJECT

public:
    static constexpr int ReadTimeoutMs = 5000;

    using Handler = std::function<void(const QStringList& paths)>;
    explicit HandOverListener(Handler handler, QObject* parent = nullptr);
    ~HandOverListener() override;

    // Listens at `socketPath`, where nothing may be yet; false when that cannot be done.
    bool Listen(const QString& socketPath);
    // Stops listening.  With `removeSocketFile`, the socket file goes too, but only while
    // it is still the one this listener made: another program's socket at the same name
    // stays.  Unless told, the file stays, as a program that crashed leaves it.
    void Close(bool removeSocketFile);

private:
    class Connection;

    void accept();
    void readFrom(Connection* connection, bool lastChance);

    Handler m_handler;
    QString m_socketPath;
    int m_socket = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QSocketNotifier* m_incoming = nullptr;
};

} // namespace tq
