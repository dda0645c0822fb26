#include "platform/handoverlistener.h"

#include "platform/handovermessage.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>

namespace tq {

namespace {

// The bytes received so far on a connection, kept on the socket itself.
constexpr char ReceivedProperty[] = "tqReceived";

} // namespace

HandOverListener::HandOverListener(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HandOverListener::accept);
}

HandOverListener::~HandOverListener() {
    m_server->close();
}

bool HandOverListener::Listen(const QString& socketPath) {
    return m_server->listen(socketPath);
}

void HandOverListener::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A launcher that stops short is not waited for.
        auto* timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(ReadTimeoutMs);
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void HandOverListener::readFrom(QLocalSocket* socket) {
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray received = socket->property(ReceivedProperty).toByteArray();
    received += socket->read(HandOverMessage::MaxMessageBytes + 1 - received.size());
    const HandOverMessage::Reading reading = HandOverMessage::Read(received);
    if (reading.state == HandOverMessage::State::Incomplete &&
        received.size() <= HandOverMessage::MaxMessageBytes) {
        socket->setProperty(ReceivedProperty, received);
        return;
    }
    socket->setProperty(ReceivedProperty, QVariant());
    if (reading.state != HandOverMessage::State::Complete || socket->bytesAvailable() > 0) {
        socket->abort();
        return;
    }
    // Delivered only once the launcher has its answer: a launcher that gave up waiting
    // starts a program of its own, and the documents must not open twice.
    const QByteArray answer = HandOverMessage::Acknowledgement();
    const bool answered = socket->write(answer) == answer.size() && socket->flush() &&
                          socket->state() == QLocalSocket::ConnectedState;
    socket->disconnectFromServer();
    if (answered && m_handler)
        m_handler(reading.paths);
}

} // namespace tq
