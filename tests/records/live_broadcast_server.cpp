/*
 * Accepts WebSocket connections, keeps a record of each and answers its binary messages from a
 * script, then with a default. A message goes from received() to answer(), which sends a reply or
 * remembers the socket for answerHeld(). Records stay in the list after a connection ends, with
 * the socket set to null, so tests can still read what was sent.
 */
#include "live_broadcast_server.h"

#include <QHostAddress>
#include <QWebSocket>

LiveBroadcastServer::LiveBroadcastServer(const TestCertificate& certificate, quint16 port)
    : server(QStringLiteral("live"), QWebSocketServer::SecureMode)
    , listeningPort(port) {
    server.setSslConfiguration(certificate.serverConfiguration());
    connect(&server, &QWebSocketServer::newConnection, this, &LiveBroadcastServer::accept);
    listen();
}

LiveBroadcastServer::~LiveBroadcastServer() {
    goAway();
}

bool LiveBroadcastServer::listen() {
    if (!server.listen(QHostAddress::LocalHost, listeningPort)) {
        return false;
    }
    // With port 0 the system picks a free port. Keeping it lets listen() come back on the same one
    // after goAway(), so url() stays valid.
    listeningPort = server.serverPort();
    return true;
}

void LiveBroadcastServer::goAway() {
    server.close();
    held = nullptr;
    for (auto& connection : accepted) {
        if (connection.socket != nullptr) {
            // abort() emits disconnected, and our handler must not run for it. A connection
            // dropped here therefore keeps an empty closeCode.
            connection.socket->disconnect(this);
            connection.socket->abort();
            connection.socket->deleteLater();
            connection.socket = nullptr;
        }
    }
}

QUrl LiveBroadcastServer::url() const {
    return QUrl(QStringLiteral("wss://localhost:%1/api/live/publish").arg(listeningPort));
}

void LiveBroadcastServer::script(std::vector<Answer> answers) {
    // Replaces whatever is left of an earlier script.
    scripted.assign(answers.begin(), answers.end());
}

void LiveBroadcastServer::answerHeld(const Answer& reply) {
    auto* socket = held;
    // Cleared before answering, because the reply may be another hold that sets it again.
    held = nullptr;
    if (socket != nullptr) {
        answer(socket, reply);
    }
}

std::vector<QByteArray> LiveBroadcastServer::messages() const {
    std::vector<QByteArray> all;
    // Grouped by connection in the order accepted, which differs from the order of arrival when
    // connections overlap.
    for (const auto& connection : accepted) {
        all.insert(all.end(), connection.messages.begin(), connection.messages.end());
    }
    return all;
}

void LiveBroadcastServer::accept() {
    // Takes every connection that is waiting, until the server returns null.
    while (auto* socket = server.nextPendingConnection()) {
        const auto request = socket->request();
        accepted.push_back({request.rawHeader("Authorization"), request.url().path(), {}, 0, {}, socket});
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray& message) { received(socket, message); });
        // Text messages are counted but get no answer and use up no scripted one.
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket] {
            if (auto* connection = connectionOf(socket)) {
                ++connection->textMessages;
            }
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            if (auto* connection = connectionOf(socket)) {
                connection->closeCode = socket->closeCode();
                // Cleared before the socket is deleted, so that later lookups and goAway() do not
                // touch a dead pointer.
                connection->socket = nullptr;
            }
            if (held == socket) {
                held = nullptr;
            }
            // Deleted later because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void LiveBroadcastServer::received(QWebSocket* socket, const QByteArray& message) {
    if (auto* connection = connectionOf(socket)) {
        connection->messages.push_back(message);
    }
    auto reply = defaultAnswer;
    if (!scripted.empty()) {
        reply = scripted.front();
        scripted.pop_front();
    }
    answer(socket, reply);
}

void LiveBroadcastServer::answer(QWebSocket* socket, const Answer& reply) {
    // The frame size stays set on the socket, so it is put back after the reply. With a size of 4,
    // a reply of 10 bytes goes out in frames of 4, 4 and 2.
    const auto usualFrameSize = socket->outgoingFrameSize();
    if (reply.frameSize) {
        socket->setOutgoingFrameSize(*reply.frameSize);
    }
    switch (reply.kind) {
    case Answer::Kind::text:
        socket->sendTextMessage(reply.text);
        break;
    case Answer::Kind::binary:
        socket->sendBinaryMessage(reply.text.toUtf8());
        break;
    case Answer::Kind::hold:
        // There is room for one held socket; a second hold takes the place of the first.
        held = socket;
        break;
    }
    socket->setOutgoingFrameSize(usualFrameSize);
}

// Ended connections hold null, so a live socket matches only its own record. The result is null if
// there is none, which callers check.
LiveBroadcastServer::Connection* LiveBroadcastServer::connectionOf(const QWebSocket* socket) {
    for (auto& connection : accepted) {
        if (connection.socket == socket) {
            return &connection;
        }
    }
    return nullptr;
}
