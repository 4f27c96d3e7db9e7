#pragma once

#include "poker_hand.h"
#include "scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocketProtocol>
#include <cstdint>
#include <optional>
#include <vector>

class QWebSocket;

// The live broadcast of one table: the owner hands it every new table state with update(); a worker sends
// the newest state as one binary JSON message over a WebSocket and waits for the text reply "accepted".
// Unchanged states go out again only after the heartbeat interval; failures close the socket and are
// retried in the background without limit. Nothing is ever shown to the user and play is never held up.
// Main thread only.
class PokerLiveTable final : public QObject {
public:
    using Duration = Scheduler::Duration;

    // Who sits in one seat, as viewers see it.
    struct Identity {
        QString avatar;
        bool isBot = false;
        std::optional<QString> displayName;
    };

    // One table state as sent to viewers. Texts compare by canonical equivalence.
    struct Snapshot {
        struct Seat {
            std::int64_t stack = 0;
            std::int64_t bet = 0;
            std::int64_t payout = 0;
            bool folded = false;
            QString avatar;
            bool isBot = false;
            std::optional<QString> displayName;
            bool dealt = false;
            QStringList cards;

            friend bool operator==(const Seat& left, const Seat& right);
        };

        QString kind;
        std::int64_t table = 0;
        std::int64_t round = 0;
        PokerStreet street = PokerStreet::preflop;
        QStringList board;
        std::vector<Seat> seats;
        std::int64_t pot = 0;
        std::optional<std::int64_t> actor;
        bool finished = false;

        // None unless there is exactly one identity per seat. Hole cards show only at a showdown and only
        // for seats that have not folded.
        static std::optional<Snapshot> make(std::int64_t tableNumber, bool tournament, std::int64_t round,
                                            const PokerHand& hand, const std::vector<Identity>& identities,
                                            bool matchOver);

        // The body of one live message: compact UTF-8 JSON, keys in field order.
        QByteArray json() const;

        friend bool operator==(const Snapshot& left, const Snapshot& right);
    };

    // The service's endpoint: "wss://<host>/api/live/publish" on the host chosen when the program was
    // built; none when the build names no host, and then nothing is ever broadcast.
    static std::optional<QUrl> defaultEndpoint();
    static QString broadcastHost();

    // The local player's name for viewers: only while the player shares it, and only once cleaned.
    static std::optional<QString> localDisplayName();
    // Trimmed, composed (NFC), cut to 64 scalars and then 24 characters; none when nothing is left or the
    // cut name holds an unsafe character.
    static std::optional<QString> sanitizedDisplayName(const std::optional<QString>& name);
    // A control character, a direction mark, embedding, override or isolate, or a line or paragraph
    // separator.
    static bool hasUnsafeNameCharacters(const QString& text);

    // No endpoint means the default endpoint; an endpoint that is not "wss" is never connected to.
    // Nothing connects until the first update().
    PokerLiveTable(std::optional<QUrl> serviceEndpoint, Duration heartbeat, Duration acknowledgementLimit,
                   Duration retryDelay, Scheduler& timers = Scheduler::shared());
    PokerLiveTable(const PokerLiveTable&) = delete;
    PokerLiveTable& operator=(const PokerLiveTable&) = delete;
    ~PokerLiveTable() override;

    // Keeps the state as the newest to broadcast and starts the worker when none runs. Ignored unless
    // there is exactly one identity per seat of the hand.
    void update(std::int64_t tableNumber, bool tournament, std::int64_t round, const PokerHand& hand,
                const std::vector<Identity>& identities, bool matchOver);
    // Ends the broadcast run: pending work of the run does nothing more, an open socket closes with 1001,
    // the newest and the last acknowledged states are forgotten. Harmless when repeated.
    void stop();

    // TLS settings of later connections (a service whose certificate a private authority signed).
    void setSslConfiguration(const QSslConfiguration& configuration);

    const std::optional<Snapshot>& latest() const { return latestSnapshot; }
    // A worker runs; a message is out and its acknowledgement awaited.
    bool isWorking() const { return worker.has_value(); }
    bool isSending() const { return step.has_value(); }

private:
    struct Worker {
        std::uint64_t generation = 0;
        Scheduler::Wait next;
    };
    struct Connection {
        QWebSocket* socket = nullptr;
        std::uint64_t serial = 0;
        Scheduler::Wait openingTimeout;
        // What has arrived of the message being received.
        qsizetype incomingMessageBytes = 0;
    };
    // The one send in flight: its state, its socket and the watchdog on its acknowledgement.
    struct Step {
        std::uint64_t generation = 0;
        Snapshot snapshot;
        QByteArray message;
        std::uint64_t socketSerial = 0;
        bool transmitted = false;
        Scheduler::Wait watchdog;
    };

    void startWorker();
    void runWorker(std::uint64_t workerGeneration);
    void sendLatest(std::uint64_t workerGeneration);
    void finishStep(std::uint64_t workerGeneration, bool goOn);
    void transmit();
    void checkAcknowledgement(const QString& reply);
    void fail();
    void abandonStep();

    void openSocket();
    void connectSocketSignals(QWebSocket* socket, std::uint64_t serial);
    void socketConnected(std::uint64_t serial);
    void socketLost(std::uint64_t serial);
    void frameReceived(std::uint64_t serial, qsizetype bytes, bool isLastFrame);
    void replyReceived(std::uint64_t serial, const std::optional<QString>& text);
    void openingTimedOut(std::uint64_t serial);
    bool stepUses(std::uint64_t serial) const;
    bool awaitsReplyOn(std::uint64_t serial) const;
    void closeSocket(QWebSocketProtocol::CloseCode code);

    std::optional<QUrl> endpoint;
    Duration heartbeatInterval;
    Duration acknowledgementTimeout;
    Duration retryInterval;
    Scheduler& scheduler;
    std::uint64_t generation = 1;
    bool failureReported = false;
    QByteArray token;
    std::optional<Snapshot> latestSnapshot;
    std::optional<Snapshot> sent;
    Clock::TimePoint sentAt;
    std::optional<Worker> worker;
    std::optional<Connection> connection;
    std::optional<Step> step;
    std::uint64_t lastSocketSerial = 0;
    std::optional<QSslConfiguration> sslConfiguration;
};
