#pragma once

#include "in_memory_match_network.h"
#include "manual_scheduler.h"
#include "poker_hand_fixtures.h"
#include "poker_online_match.h"
#include "recording_live_broadcast.h"
#include "wall_clock.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// One peer of a table: its player, its sinks and its match object.
struct OnlinePeer {
    MatchPlayer player;
    std::shared_ptr<MatchTransport> transport;
    std::shared_ptr<RecordingLiveBroadcast> live = std::make_shared<RecordingLiveBroadcast>();
    std::vector<PokerRankedPlay::Result> ranked;
    std::optional<QString> sharedName;
    int finishedMatchmaking = 0;
    std::unique_ptr<PokerOnlineMatch> match;
};

// Peers over an in-memory network with one manual scheduler and a fixed wall clock.
class OnlineMatchFixture : public ::testing::Test {
protected:
    // The catalogue's table with this number.
    static PokerOnlineTable tableNumbered(std::int64_t number);

    // Adds the peers (id, display name, avatar) to the network, forms the match and makes every peer's
    // match object, in the order given. Nothing is delivered yet.
    void seat(const PokerOnlineTable& table, const std::vector<std::pair<QString, QString>>& idsAndAvatars,
              int expectedPlayerCount = 0);
    // A peer's match object made later (a player joining an open table); call network.reconnect as well.
    PokerOnlineMatch& addPeer(const PokerOnlineTable& table, const QString& id, const QString& avatar);

    // Every peer leaves the network and its match object goes, so a test can seat a new table.
    void clearTable();

    PokerOnlineMatch& match(const QString& id) { return *peers.at(id)->match; }
    OnlinePeer& peer(const QString& id) { return *peers.at(id); }

    void deliver() { network.deliverAll(); }
    // Every peer ready, delivered.
    void readyAll();
    // The host (by id) starts; everything delivered.
    void start(const QString& hostID);
    // The packets one peer sent to another, decoded.
    std::vector<PokerOnlineMatch::Packet> packetsBetween(const QString& from, const QString& to) const;

    ManualScheduler scheduler;
    ManualWallClock wallClock{std::chrono::system_clock::time_point(std::chrono::seconds(1800000000))};
    SeededRandomSource random{7};
    InMemoryMatchNetwork network;
    std::map<QString, std::unique_ptr<OnlinePeer>> peers;
    std::vector<QString> order;
    // The deck each host deals from; empty: shuffled by the seeded source.
    std::vector<std::vector<PokerCard>> decks;
};
