#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class QSslSocket;

// A results service on 127.0.0.1 over real TLS: answers each request with the next scripted reply and
// keeps every request it received.
class ResultsTestServer : public QObject {
    Q_OBJECT

public:
    struct Reply {
        enum class Mode {
            answer,
            silent,   // never answers
            breakOff, // sends the head and part of the body, then closes
        };
        int status = 200;
        QByteArray body = R"({"accepted":true})";
        QByteArray extraHeaders;
        Mode mode = Mode::answer;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        std::map<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    // Port 0 takes any free port.
    explicit ResultsTestServer(const QSslConfiguration& configuration, quint16 port = 0);
    ~ResultsTestServer() override;

    bool isListening() const { return server.isListening(); }
    QString host() const;

    // Replies in order; once they run out every request gets the default (200, accepted).
    void script(std::vector<Reply> replies);

    const std::vector<Request>& requests() const { return received; }

    // Runs when a request has arrived, before it is answered.
    std::function<void(const Request&)> onRequest;

private:
    void accept();
    void readFrom(QSslSocket* socket);
    void answer(QSslSocket* socket, const Reply& reply);

    QSslServer server;
    std::deque<Reply> replies;
    std::vector<Request> received;
    std::map<QSslSocket*, QByteArray> buffers;
};
