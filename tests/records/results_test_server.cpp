/*
 * Plays the server side of HTTP over TLS for a client under test. Bytes from a socket gather in
 * that socket's entry of buffers until a whole request is there; the request is then stored in
 * received, shown to onRequest and matched with the reply at the front of the queue. Unless that
 * reply is silent, the socket is closed after it, so the next request needs a new connection.
 */
#include "results_test_server.h"

#include <QHostAddress>
#include <QSslSocket>

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Content";
    default:
        return "Status";
    }
}

} // namespace

ResultsTestServer::ResultsTestServer(const QSslConfiguration& configuration, quint16 port) {
    server.setSslConfiguration(configuration);
    connect(&server, &QSslServer::pendingConnectionAvailable, this, &ResultsTestServer::accept);
    server.listen(QHostAddress::LocalHost, port);
}

// Connections still open go down with the server; they must not call back into what is already gone.
ResultsTestServer::~ResultsTestServer() {
    // The sockets are children of server, which is destroyed after buffers because it is declared
    // before it. A late disconnected signal would erase from a map that no longer exists.
    for (QSslSocket* socket : server.findChildren<QSslSocket*>()) {
        socket->disconnect(this);
    }
}

QString ResultsTestServer::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
}

void ResultsTestServer::script(std::vector<Reply> scripted) {
    replies.assign(scripted.begin(), scripted.end());
}

void ResultsTestServer::accept() {
    while (server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection());
        if (socket == nullptr) {
            continue;
        }
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            // A later socket may get the same address and must not inherit these bytes. The socket
            // is still emitting its signal here, hence deleteLater.
            buffers.erase(socket);
            socket->deleteLater();
        });
    }
}

void ResultsTestServer::readFrom(QSslSocket* socket) {
    QByteArray& buffer = buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return;
    }
    Request request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const qsizetype colon = lines[index].indexOf(':');
        if (colon > 0) {
            request.headers[lines[index].left(colon).trimmed().toLower()] =
                lines[index].mid(colon + 1).trimmed();
        }
    }
    // Without the header this is 0 and the request ends with its head. With headEnd 60 and a
    // length of 20, the request is complete at 60 + 4 + 20 = 84 bytes; until then each arrival
    // parses the head again.
    const qsizetype length = request.headers["content-length"].toLongLong();
    if (buffer.size() < headEnd + 4 + length) {
        return;
    }
    request.body = buffer.mid(headEnd + 4, length);
    buffer.clear();
    received.push_back(std::move(request));
    if (onRequest) {
        onRequest(received.back());
    }
    Reply reply;
    // Looked up after onRequest, so a script set in that callback already serves this request.
    if (!replies.empty()) {
        reply = replies.front();
        replies.pop_front();
    }
    answer(socket, reply);
}

void ResultsTestServer::answer(QSslSocket* socket, const Reply& reply) {
    if (reply.mode == Reply::Mode::silent) {
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) +
                      "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\n" + reply.extraHeaders + "\r\n";
    // The head still announces the full size: of the default body's 17 bytes only 8 are sent.
    if (reply.mode == Reply::Mode::breakOff) {
        socket->write(head + reply.body.left(reply.body.size() / 2));
    } else {
        socket->write(head + reply.body);
    }
    // Queued bytes are still written before the connection closes.
    socket->disconnectFromHost();
}
