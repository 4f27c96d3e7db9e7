/*
 * Passes messages and departures between peers in one process through the Qt event loop. A send or
 * a disconnect on a transport calls back into the network, which queues the work and looks up the
 * receiving peer by id only when that work runs. The map of transports is the shared state: a
 * departed peer keeps its entry, marked as left, and is skipped from then on.
 */
#include "sandbox_match_network.h"

#include <QMetaObject>

class SandboxMatchNetwork::Transport final : public MatchTransport {
public:
    Transport(SandboxMatchNetwork& owner, MatchPlayer self)
        : network(owner)
        , player(std::move(self)) {}

    QList<MatchPlayer> players() const override { return network.playersSeenBy(player.id); }
    int expectedPlayerCount() const override { return 0; }

    // Success means only that the data was queued: a recipient that is unknown, has left or has no
    // listener by delivery time is dropped silently.
    std::optional<QString> sendReliable(const QByteArray& data, const QList<MatchPlayer>& to) override {
        if (left) {
            return QStringLiteral("The player left the match.");
        }
        for (const MatchPlayer& recipient : to) {
            network.deliver(recipient.id, data, player);
        }
        return std::nullopt;
    }

    void setListener(MatchListener* value) override { listener = value; }

    void disconnect() override {
        if (!left) {
            network.leave(player.id);
        }
    }

    SandboxMatchNetwork& network;
    MatchPlayer player;
    MatchListener* listener = nullptr;
    bool left = false;
};

// Callers may still hold their transports after this, so the listener pointers are cleared in them
// too.
SandboxMatchNetwork::~SandboxMatchNetwork() {
    for (auto& [id, transport] : transports) {
        transport->listener = nullptr;
    }
}

std::shared_ptr<MatchTransport> SandboxMatchNetwork::join(const MatchPlayer& player) {
    auto transport = std::make_shared<Transport>(*this, player);
    transports[player.id] = transport;
    return transport;
}

QList<MatchPlayer> SandboxMatchNetwork::playersSeenBy(const QString& id) const {
    QList<MatchPlayer> players;
    for (const auto& [otherID, transport] : transports) {
        if (otherID != id && !transport->left) {
            players.append(transport->player);
        }
    }
    return players;
}

void SandboxMatchNetwork::deliver(const QString& to, const QByteArray& data, const MatchPlayer& from) {
    post([this, to, data, from] {
        const auto found = transports.find(to);
        if (found != transports.end() && !found->second->left && found->second->listener != nullptr) {
            found->second->listener->matchReceivedData(data, from);
        }
    });
}

void SandboxMatchNetwork::leave(const QString& id) {
    const auto found = transports.find(id);
    if (found == transports.end()) {
        return;
    }
    // Marked before anything is posted, so the others no longer find this player in their lists
    // when the report arrives. Data it sent earlier is already queued and still reaches them
    // first.
    found->second->left = true;
    found->second->listener = nullptr;
    const MatchPlayer player = found->second->player;
    for (const auto& [otherID, transport] : transports) {
        if (otherID == id) {
            continue;
        }
        // An init-capture: clang before 16 cannot capture a structured binding.
        post([this, otherPeer = otherID, player] {
            const auto other = transports.find(otherPeer);
            if (other != transports.end() && !other->second->left && other->second->listener != nullptr) {
                other->second->listener->matchConnectionChanged(player, MatchConnectionState::disconnected);
            }
        });
    }
}

void SandboxMatchNetwork::post(std::function<void()> work) {
    // Using the context object as receiver ties queued work to the network's lifetime: Qt discards
    // calls still pending when it is destroyed, so the captured pointer is not used afterwards.
    QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
}
