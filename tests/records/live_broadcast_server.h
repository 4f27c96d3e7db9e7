#pragma once

#include "test_certificate.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebSocketServer>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

class QWebSocket;

// A live broadcast service on 127.0.0.1 over TLS: it records what each connection sends and answers every
// binary message as scripted (by default with the text "accepted").
class LiveBroadcastServer : public QObject {
public:
    struct Answer {
        enum class Kind { text, binary, hold };
        Kind kind = Kind::text;
        QString text;
        // Frames of at most this many bytes; none sends the message in Qt's usual frames.
        std::optional<quint64> frameSize;

        static Answer accepted() { return {Kind::text, QStringLiteral("accepted"), {}}; }
        static Answer withText(const QString& text) { return {Kind::text, text, {}}; }
        static Answer binary() { return {Kind::binary, QStringLiteral("accepted"), {}}; }
        static Answer binaryWithText(const QString& text) { return {Kind::binary, text, {}}; }
        static Answer inFrames(const QString& text, quint64 frameSize) {
            return {Kind::text, text, frameSize};
        }
        // No answer until answerHeld().
        static Answer hold() { return {Kind::hold, {}, {}}; }

        friend void PrintTo(const Answer& answer, std::ostream* out) {
            *out << (answer.kind == Kind::binary ? "binary" : "text") << " of " << answer.text.size()
                 << " characters";
            if (answer.frameSize) {
                *out << " in frames of " << *answer.frameSize << " bytes";
            }
        }
    };

    struct Connection {
        QByteArray authorization;
        QString path;
        std::vector<QByteArray> messages;
        int textMessages = 0;
        std::optional<int> closeCode;
        QWebSocket* socket = nullptr;
    };

    explicit LiveBroadcastServer(const TestCertificate& certificate, quint16 port = 0);
    ~LiveBroadcastServer() override;

    QUrl url() const;
    quint16 port() const { return listeningPort; }

    // Answers for the next messages, in order; later messages get the default answer.
    void script(std::vector<Answer> answers);
    void setDefaultAnswer(Answer answer) { defaultAnswer = std::move(answer); }
    void answerHeld(const Answer& answer);

    // Stops listening and drops every connection without a closing handshake; listen() comes back on the
    // same port.
    void goAway();
    bool listen();

    const std::deque<Connection>& connections() const { return accepted; }
    std::vector<QByteArray> messages() const;
    bool isHolding() const { return held != nullptr; }

private:
    void accept();
    void received(QWebSocket* socket, const QByteArray& message);
    void answer(QWebSocket* socket, const Answer& answer);
    Connection* connectionOf(const QWebSocket* socket);

    QWebSocketServer server;
    quint16 listeningPort = 0;
    std::deque<Connection> accepted;
    std::deque<Answer> scripted;
    Answer defaultAnswer = Answer::accepted();
    QWebSocket* held = nullptr;
};
