/*
 * Routes all traffic between the peers of one match through a single queue. Each peer's transport
 * forwards its calls to the network under the peer's own id, and the network appends a report for
 * each listener concerned. A listener hears of it only when deliverNext takes that report off the
 * front, while a reinvite question goes straight to the listener. The set of connected ids decides
 * who sees whom and who is queued for at the moment of a send, a join or a departure.
 */
#include "in_memory_match_network.h"

#include <algorithm>

// Points back to the network without owning it. The network's destructor clears that pointer, so
// every use of it here checks for null first.
class InMemoryMatchNetwork::Transport final : public MatchTransport {
public:
    Transport(InMemoryMatchNetwork& owner, MatchPlayer self)
        : network(&owner)
        , player(std::move(self)) {}

    QList<MatchPlayer> players() const override {
        return network ? network->playersSeenBy(player.id) : QList<MatchPlayer>();
    }
    int expectedPlayerCount() const override { return network ? network->expected : 0; }
    std::optional<QString> sendReliable(const QByteArray& data, const QList<MatchPlayer>& to) override {
        if (!network) {
            return QStringLiteral("The network is gone.");
        }
        return network->send(player.id, data, to);
    }
    void setListener(MatchListener* value) override { listener = value; }
    void disconnect() override {
        // Counted before the checks, so a call from a peer that has already left, or after the
        // network is gone, still shows in the count.
        ++disconnectCalls;
        if (network) {
            network->leave(player.id);
        }
    }

    InMemoryMatchNetwork* network;
    MatchPlayer player;
    MatchListener* listener = nullptr;
    int disconnectCalls = 0;
};

InMemoryMatchNetwork::InMemoryMatchNetwork() = default;

InMemoryMatchNetwork::~InMemoryMatchNetwork() {
    // Transports may outlive the network in the objects that hold them.
    for (auto& [id, peer] : peers) {
        peer->network = nullptr;
    }
}

// Add each id once: order gains an entry on every call, and players are listed and told in that
// order.
std::shared_ptr<MatchTransport> InMemoryMatchNetwork::addPeer(const MatchPlayer& newPlayer) {
    auto peer = std::make_shared<Transport>(*this, newPlayer);
    peers[newPlayer.id] = peer;
    order.push_back(newPlayer.id);
    return peer;
}

std::shared_ptr<MatchTransport> InMemoryMatchNetwork::transport(const QString& id) const {
    const auto found = peers.find(id);
    return found == peers.end() ? nullptr : found->second;
}

// Adds to the peers already connected instead of replacing them, whereas the expected count is
// overwritten on every call, with 0 when none is given.
void InMemoryMatchNetwork::formMatch(const QList<QString>& ids, int expectedPlayerCount) {
    connected.insert(ids.begin(), ids.end());
    expected = expectedPlayerCount;
}

void InMemoryMatchNetwork::setExpectedPlayerCount(int count) {
    expected = count;
}

MatchPlayer InMemoryMatchNetwork::player(const QString& id) const {
    const auto found = peers.find(id);
    // An id that was never added still yields a player, with the id in both fields, so injected
    // data can name any sender.
    return found == peers.end() ? MatchPlayer{id, id} : found->second->player;
}

QList<MatchPlayer> InMemoryMatchNetwork::playersSeenBy(const QString& id) const {
    QList<MatchPlayer> players;
    if (!connected.contains(id)) {
        return players;
    }
    // Walks the order of adding, as the connected set is sorted by id. With b, a and c added in
    // that order and all connected, c sees b, then a.
    for (const QString& other : order) {
        if (other != id && connected.contains(other)) {
            players.append(player(other));
        }
    }
    return players;
}

// Recipients are fixed here, not at delivery: a peer that leaves while the report waits still
// receives it, and one that joins later does not.
void InMemoryMatchNetwork::tellOthers(const QString& id, MatchConnectionState state) {
    for (const QString& other : order) {
        if (other != id && connected.contains(other)) {
            queue.push_back(Report{
                .kind = Report::Kind::connection, .to = other, .about = id, .data = {}, .state = state});
        }
    }
}

void InMemoryMatchNetwork::reconnect(const QString& id) {
    if (connected.contains(id)) {
        return;
    }
    connected.insert(id);
    tellOthers(id, MatchConnectionState::connected);
}

void InMemoryMatchNetwork::leave(const QString& id) {
    // Dropping out twice reports once, whether the transport or the test asked for it.
    if (!connected.contains(id)) {
        return;
    }
    connected.erase(id);
    tellOthers(id, MatchConnectionState::disconnected);
}

void InMemoryMatchNetwork::disconnect(const QString& id) {
    leave(id);
}

void InMemoryMatchNetwork::fail(const QString& id) {
    // Only this peer is told, and it stays connected, so the others still see it and can send to
    // it.
    queue.push_back(Report{.kind = Report::Kind::failure, .to = id, .about = {}, .data = {}, .state = {}});
}

void InMemoryMatchNetwork::failNextSend(const QString& id) {
    // A set holds the id, so two calls before the next send still fail just one send.
    failingSends.insert(id);
}

bool InMemoryMatchNetwork::askReinvite(const QString& peer, const QString& about) {
    const auto found = peers.find(peer);
    return found != peers.end() && found->second->listener &&
           found->second->listener->matchShouldReinvite(player(about));
}

void InMemoryMatchNetwork::inject(const QString& to, const QString& from, const QByteArray& data) {
    // Goes past the log, the connection checks and any send failure that is set up, so sentBetween
    // does not list it.
    queue.push_back(Report{.kind = Report::Kind::data, .to = to, .about = from, .data = data, .state = {}});
}

std::optional<QString> InMemoryMatchNetwork::send(const QString& from, const QByteArray& data,
                                                  const QList<MatchPlayer>& to) {
    // Erasing uses up the failure, so the following send works again. The failed message is not
    // logged either.
    if (failingSends.erase(from) != 0) {
        return QStringLiteral("The message could not be sent.");
    }
    QList<QString> recipients;
    for (const MatchPlayer& recipient : to) {
        recipients.append(recipient.id);
    }
    // Logged before the connection check and with the recipients as asked for, so the log also
    // holds messages that reach nobody. A sender that is not connected still gets nullopt, the
    // same answer as for success.
    sent.push_back(Sent{.from = from, .to = recipients, .data = data});
    if (!connected.contains(from)) {
        return std::nullopt;
    }
    for (const QString& recipient : recipients) {
        if (recipient != from && connected.contains(recipient)) {
            queue.push_back(Report{
                .kind = Report::Kind::data, .to = recipient, .about = from, .data = data, .state = {}});
        }
    }
    return std::nullopt;
}

bool InMemoryMatchNetwork::deliverNext() {
    if (queue.empty()) {
        return false;
    }
    // Copied and removed before the listener runs, because the listener may send more or deliver
    // the next report itself, and must not meet this one again.
    const Report report = queue.front();
    queue.pop_front();
    const auto peer = peers.find(report.to);
    if (peer == peers.end() || !peer->second->listener) {
        // A report without a listener to take it is dropped but still counts as delivered, so
        // deliverAll carries on past it.
        return true;
    }
    MatchListener& listener = *peer->second->listener;
    switch (report.kind) {
    case Report::Kind::data:
        listener.matchReceivedData(report.data, player(report.about));
        break;
    case Report::Kind::connection:
        listener.matchConnectionChanged(player(report.about), report.state);
        break;
    case Report::Kind::failure:
        listener.matchFailed(QStringLiteral("The match failed."));
        break;
    }
    return true;
}

std::size_t InMemoryMatchNetwork::deliverAll() {
    std::size_t count = 0;
    // Ends only when listeners stop causing new reports; peers that answer every message with
    // another would keep it running.
    while (deliverNext()) {
        ++count;
    }
    return count;
}

std::vector<QByteArray> InMemoryMatchNetwork::sentBetween(const QString& from, const QString& to) const {
    std::vector<QByteArray> messages;
    for (const Sent& message : sent) {
        if (message.from == from && message.to.contains(to)) {
            messages.push_back(message.data);
        }
    }
    return messages;
}

bool InMemoryMatchNetwork::hasListener(const QString& id) const {
    const auto found = peers.find(id);
    return found != peers.end() && found->second->listener != nullptr;
}

int InMemoryMatchNetwork::disconnectCalls(const QString& id) const {
    const auto found = peers.find(id);
    return found == peers.end() ? 0 : found->second->disconnectCalls;
}
