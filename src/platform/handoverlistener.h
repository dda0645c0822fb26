#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace tq {

// The running program's side of a hand-over: listens on a local socket that only this
// user can reach and, for each connection that sends a well-formed HandOverMessage within
// ReadTimeoutMs, answers it and hands its paths to `handler`.  A connection that sends
// anything else, too much, or stops short is closed unanswered and delivers nothing.
class HandOverListener : public QObject {
    Q_OBJECT

public:
    static constexpr int ReadTimeoutMs = 5000;

    using Handler = std::function<void(const QStringList& paths)>;
    explicit HandOverListener(Handler handler, QObject* parent = nullptr);
    ~HandOverListener() override;

    // Listens at `socketPath`; false when the name is taken or cannot be used.
    bool Listen(const QString& socketPath);

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    Handler m_handler;
    QLocalServer* m_server;
};

} // namespace tq
