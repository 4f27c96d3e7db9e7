#include "poker_live_table.h"

#include "log_category.h"
#include "uuid.h"

#include <QNetworkRequest>
#include <QWebSocket>

namespace {

using namespace std::chrono_literals;

constexpr auto connectedPollInterval = 300ms;
// QWebSocket has no handshake time-out of its own.
constexpr auto openingTimeout = 5s;
// A closed socket is released once the service answers the close, or after this long.
constexpr auto closingTimeout = 5s;
constexpr qsizetype maximumReplySize = 1024;
// Qt refuses a frame or a message over its own limits before handing over any of it, and closes with a
// code of its own. Its limits only bound what one frame can make us buffer: far above ours, so that a reply
// that is merely too long meets our check on its frames as they arrive and fails like any other wrong
// reply. A message may hold our limit's worth before its last frame.
constexpr quint64 bufferedFrameLimit = 1024 * 1024;
constexpr quint64 bufferedMessageLimit = bufferedFrameLimit + maximumReplySize;
const auto acknowledgement = QStringLiteral("accepted");

// 64 lower-case hexadecimal digits from two random UUIDs; kept only in memory, never logged.
QByteArray makeToken() {
    auto text = Uuid::random().text() + Uuid::random().text();
    std::erase(text, '-');
    return QByteArray::fromStdString(text).toLower();
}

void release(QWebSocket* socket, QWebSocketProtocol::CloseCode code, Scheduler& scheduler) {
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(code);
    scheduler.after(closingTimeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

// The token is a credential: it never travels over a connection without TLS.
std::optional<QUrl> secureEndpoint(std::optional<QUrl> endpoint) {
    if (!endpoint || !endpoint->isValid() || endpoint->scheme() != QStringLiteral("wss")) {
        return std::nullopt;
    }
    return endpoint;
}

} // namespace

QString PokerLiveTable::broadcastHost() {
    return QStringLiteral(KORVANE_LIVE_BROADCAST_HOST);
}

std::optional<QUrl> PokerLiveTable::defaultEndpoint() {
    static const auto endpoint = []() -> std::optional<QUrl> {
        const auto host = broadcastHost();
        if (host.isEmpty()) {
            return std::nullopt;
        }
        QUrl url(QStringLiteral("wss://") + host + QStringLiteral("/api/live/publish"), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) {
            return std::nullopt;
        }
        return url;
    }();
    return endpoint;
}

PokerLiveTable::PokerLiveTable(std::optional<QUrl> serviceEndpoint, Duration heartbeat,
                               Duration acknowledgementLimit, Duration retryDelay, Scheduler& timers)
    : endpoint(secureEndpoint(serviceEndpoint ? std::move(serviceEndpoint) : defaultEndpoint()))
    , heartbeatInterval(heartbeat)
    , acknowledgementTimeout(acknowledgementLimit)
    , retryInterval(retryDelay)
    , scheduler(timers)
    , token(makeToken())
    , sentAt(timers.clock().now()) {}

PokerLiveTable::~PokerLiveTable() {
    if (worker) {
        scheduler.cancel(worker->next);
    }
    abandonStep();
    closeSocket(QWebSocketProtocol::CloseCodeGoingAway);
}

void PokerLiveTable::setSslConfiguration(const QSslConfiguration& configuration) {
    sslConfiguration = configuration;
}

void PokerLiveTable::update(std::int64_t tableNumber, bool tournament, std::int64_t round,
                            const PokerHand& hand, const std::vector<Identity>& identities, bool matchOver) {
    auto snapshot = Snapshot::make(tableNumber, tournament, round, hand, identities, matchOver);
    if (!snapshot) {
        return;
    }
    latestSnapshot = std::move(snapshot);
    if (!worker && endpoint) {
        startWorker();
    }
}

void PokerLiveTable::stop() {
    ++generation;
    if (worker) {
        scheduler.cancel(worker->next);
        worker.reset();
    }
    abandonStep();
    closeSocket(QWebSocketProtocol::CloseCodeGoingAway);
    latestSnapshot.reset();
    sent.reset();
}

void PokerLiveTable::startWorker() {
    const auto workerGeneration = generation;
    worker = Worker{workerGeneration, {}};
    worker->next =
        scheduler.after(Duration::zero(), this, [this, workerGeneration] { runWorker(workerGeneration); });
}

void PokerLiveTable::runWorker(std::uint64_t workerGeneration) {
    if (!worker || worker->generation != workerGeneration) {
        return;
    }
    worker->next = {};
    sendLatest(workerGeneration);
}

void PokerLiveTable::sendLatest(std::uint64_t workerGeneration) {
    if (generation != workerGeneration || !latestSnapshot) {
        finishStep(workerGeneration, false);
        return;
    }
    const auto snapshot = *latestSnapshot;
    if (sent && *sent == snapshot && scheduler.clock().now() - sentAt < heartbeatInterval) {
        finishStep(workerGeneration, !snapshot.finished);
        return;
    }
    openSocket();
    const auto serial = connection->serial;
    step = Step{workerGeneration, snapshot, snapshot.json(), serial, false, {}};
    step->watchdog = scheduler.after(acknowledgementTimeout, this, [this, serial] {
        if (stepUses(serial)) {
            fail();
        }
    });
    switch (connection->socket->state()) {
    case QAbstractSocket::ConnectedState:
        transmit();
        break;
    case QAbstractSocket::UnconnectedState:
        fail();
        break;
    default:
        // The message goes out once the opening handshake is done.
        break;
    }
}

// Every step runs under the current worker: stop() and destruction drop the step in flight together with
// its worker, so nothing of an old run reaches the fields of a newer one.
void PokerLiveTable::finishStep(std::uint64_t workerGeneration, bool goOn) {
    abandonStep();
    if (!goOn) {
        worker.reset();
        return;
    }
    const auto wait = connection ? Duration(connectedPollInterval) : retryInterval;
    worker->next = scheduler.after(wait, this, [this, workerGeneration] { runWorker(workerGeneration); });
}

void PokerLiveTable::transmit() {
    step->transmitted = true;
    const auto written = connection->socket->sendBinaryMessage(step->message);
    if (written != step->message.size()) {
        fail();
    }
}

void PokerLiveTable::checkAcknowledgement(const QString& reply) {
    if (reply != acknowledgement) {
        fail();
        return;
    }
    const auto workerGeneration = step->generation;
    failureReported = false;
    sent = step->snapshot;
    sentAt = scheduler.clock().now();
    if (sent->finished && latestSnapshot && *latestSnapshot == *sent) {
        closeSocket(QWebSocketProtocol::CloseCodeNormal);
        finishStep(workerGeneration, false);
        return;
    }
    finishStep(workerGeneration, true);
}

void PokerLiveTable::fail() {
    const auto workerGeneration = step->generation;
    if (connection && connection->serial == step->socketSerial) {
        closeSocket(QWebSocketProtocol::CloseCodeGoingAway);
    }
    sent.reset();
    if (!failureReported) {
        qCInfo(liveBroadcastLog, "Live broadcast interrupted; retrying in background");
        failureReported = true;
    }
    finishStep(workerGeneration, true);
}

void PokerLiveTable::abandonStep() {
    if (step) {
        scheduler.cancel(step->watchdog);
        step.reset();
    }
}

void PokerLiveTable::openSocket() {
    if (connection) {
        return;
    }
    const auto serial = ++lastSocketSerial;
    auto* socket = new QWebSocket;
    socket->setMaxAllowedIncomingMessageSize(bufferedMessageLimit);
    socket->setMaxAllowedIncomingFrameSize(bufferedFrameLimit);
    if (sslConfiguration) {
        socket->setSslConfiguration(*sslConfiguration);
    }
    connectSocketSignals(socket, serial);
    connection = Connection{socket, serial, {}, 0};
    connection->openingTimeout =
        scheduler.after(openingTimeout, this, [this, serial] { openingTimedOut(serial); });
    QNetworkRequest request(*endpoint);
    request.setRawHeader("Authorization", "Bearer " + token);
    socket->open(request);
}

// Queued, so that a socket's news never arrives in the middle of a step; the serial tells news of a socket
// that has since been closed from news of the current one. Frames alone come at once (see frameReceived).
void PokerLiveTable::connectSocketSignals(QWebSocket* socket, std::uint64_t serial) {
    connect(
        socket, &QWebSocket::connected, this, [this, serial] { socketConnected(serial); },
        Qt::QueuedConnection);
    connect(
        socket, &QWebSocket::disconnected, this, [this, serial] { socketLost(serial); },
        Qt::QueuedConnection);
    connect(
        socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        [this, serial] { socketLost(serial); }, Qt::QueuedConnection);
    connect(socket, &QWebSocket::textFrameReceived, this,
            [this, serial](const QString& frame, bool isLastFrame) {
                frameReceived(serial, frame.toUtf8().size(), isLastFrame);
            });
    connect(socket, &QWebSocket::binaryFrameReceived, this,
            [this, serial](const QByteArray& frame, bool isLastFrame) {
                frameReceived(serial, frame.size(), isLastFrame);
            });
    connect(
        socket, &QWebSocket::textMessageReceived, this,
        [this, serial](const QString& text) { replyReceived(serial, text); }, Qt::QueuedConnection);
    connect(
        socket, &QWebSocket::binaryMessageReceived, this,
        [this, serial] { replyReceived(serial, std::nullopt); }, Qt::QueuedConnection);
}

void PokerLiveTable::socketConnected(std::uint64_t serial) {
    if (!connection || connection->serial != serial) {
        return;
    }
    scheduler.cancel(connection->openingTimeout);
    if (stepUses(serial) && !step->transmitted) {
        transmit();
    }
}

// An idle connection that drops is found out by the next send, which then fails.
void PokerLiveTable::socketLost(std::uint64_t serial) {
    if (stepUses(serial)) {
        fail();
    }
}

// Counted as they arrive, before Qt has gathered the whole message, so that a reply over the limit fails
// the step (closing with our code) before Qt's own limit can close the socket. Qt emits frames while it
// reads from the socket, never from within a step.
void PokerLiveTable::frameReceived(std::uint64_t serial, qsizetype bytes, bool isLastFrame) {
    if (!connection || connection->serial != serial) {
        return;
    }
    const auto messageBytes = connection->incomingMessageBytes + bytes;
    connection->incomingMessageBytes = isLastFrame ? 0 : messageBytes;
    if (messageBytes > maximumReplySize && awaitsReplyOn(serial)) {
        fail();
    }
}

// Only the reply to the message in flight counts; anything the service says between steps is ignored. Its
// size was checked on its frames.
void PokerLiveTable::replyReceived(std::uint64_t serial, const std::optional<QString>& text) {
    if (!awaitsReplyOn(serial)) {
        return;
    }
    if (text) {
        checkAcknowledgement(*text);
    } else {
        fail();
    }
}

void PokerLiveTable::openingTimedOut(std::uint64_t serial) {
    if (!connection || connection->serial != serial) {
        return;
    }
    if (stepUses(serial)) {
        fail();
    } else {
        closeSocket(QWebSocketProtocol::CloseCodeGoingAway);
    }
}

bool PokerLiveTable::stepUses(std::uint64_t serial) const {
    return step && step->socketSerial == serial;
}

bool PokerLiveTable::awaitsReplyOn(std::uint64_t serial) const {
    return stepUses(serial) && step->transmitted;
}

void PokerLiveTable::closeSocket(QWebSocketProtocol::CloseCode code) {
    if (!connection) {
        return;
    }
    scheduler.cancel(connection->openingTimeout);
    auto* socket = connection->socket;
    connection.reset();
    QObject::disconnect(socket, nullptr, this, nullptr);
    release(socket, code, scheduler);
}
