/*
 * Builds and drives a table of several PokerOnlineMatch objects in one process, joined by an
 * in-memory network. seat registers all players and forms the match before it makes the objects,
 * then readyAll and start carry the table to its first hand. What each match reports to its
 * environment ends up in its OnlinePeer, where tests read it, and all peers share one scheduler,
 * one random source and one list of decks.
 */
#include "online_match_fixture.h"

PokerOnlineTable OnlineMatchFixture::tableNumbered(std::int64_t number) {
    return PokerOnlineTable::withNumber(number).value();
}

PokerOnlineMatch& OnlineMatchFixture::addPeer(const PokerOnlineTable& table, const QString& id,
                                              const QString& avatar) {
    auto onlinePeer = std::make_unique<OnlinePeer>();
    // The environment's callbacks keep this reference; it stays valid when the pointer moves into
    // peers because the object itself stays where it is on the heap.
    OnlinePeer& created = *onlinePeer;
    created.player = MatchPlayer{id, QStringLiteral("Player ") + id};
    // seat has already registered its players; only a later joiner is new here.
    if (!network.transport(id)) {
        network.addPeer(created.player);
    }
    created.transport = network.transport(id);
    peers[id] = std::move(onlinePeer);
    order.push_back(id);
    PokerOnlineMatch::Environment environment{
        .localPlayer = created.player,
        .scheduler = scheduler,
        .wallClock = wallClock,
        .liveBroadcast = created.live,
        .recordRankedResult =
            [&created](const PokerRankedPlay::Result& result) { created.ranked.push_back(result); },
        .localDisplayName = [&created] { return created.sharedName; },
        .finishMatchmaking = [&created](MatchTransport&) { ++created.finishedMatchmaking; },
        .random = &random,
        .deckSource = [this]() -> std::optional<std::vector<PokerCard>> {
            if (decks.empty()) {
                return std::nullopt;
            }
            std::vector<PokerCard> deck = decks.front();
            decks.erase(decks.begin());
            return deck;
        },
    };
    created.match =
        std::make_unique<PokerOnlineMatch>(created.transport, table, avatar, std::move(environment));
    return *created.match;
}

void OnlineMatchFixture::seat(const PokerOnlineTable& table,
                              const std::vector<std::pair<QString, QString>>& idsAndAvatars,
                              int expectedPlayerCount) {
    QList<QString> ids;
    for (const auto& [id, avatar] : idsAndAvatars) {
        network.addPeer(MatchPlayer{id, QStringLiteral("Player ") + id});
        ids.append(id);
    }
    network.formMatch(ids, expectedPlayerCount);
    for (const auto& [id, avatar] : idsAndAvatars) {
        addPeer(table, id, avatar);
    }
}

void OnlineMatchFixture::readyAll() {
    deliver();
    for (const QString& id : order) {
        // toggleReady would take back the mark of a peer that is already ready.
        if (!match(id).isLocalReady()) {
            match(id).toggleReady();
        }
    }
    deliver();
}

void OnlineMatchFixture::start(const QString& hostID) {
    match(hostID).startGame();
    deliver();
}

std::vector<PokerOnlineMatch::Packet> OnlineMatchFixture::packetsBetween(const QString& from,
                                                                         const QString& to) const {
    std::vector<PokerOnlineMatch::Packet> packets;
    for (const QByteArray& data : network.sentBetween(from, to)) {
        if (auto packet = PokerOnlineMatch::Packet::decoded(data)) {
            packets.push_back(std::move(*packet));
        }
    }
    return packets;
}

// decks is left alone, so a test may queue a deck before it seats a table. The delivery at the end
// lets what is still queued run out before the next table is seated.
void OnlineMatchFixture::clearTable() {
    for (const QString& id : order) {
        network.disconnect(id);
    }
    peers.clear();
    order.clear();
    deliver();
}
