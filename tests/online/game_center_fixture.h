#pragma once

#include "match_transport.h"
#include "poker_game_center.h"
#include "scripted_matchmaker.h"
#include "shared_manual_scheduler.h"

#include <gtest/gtest.h>
#include <memory>

// A match with nobody else in it yet, that remembers being disconnected and what listens to it.
class SilentTransport final : public MatchTransport {
public:
    QList<MatchPlayer> players() const override { return {}; }
    int expectedPlayerCount() const override { return 1; }
    std::optional<QString> sendReliable(const QByteArray&, const QList<MatchPlayer>&) override { return {}; }
    void setListener(MatchListener* value) override { listener = value; }
    void disconnect() override { ++disconnects; }

    MatchListener* listener = nullptr;
    int disconnects = 0;
};

// A table that nobody watches.
class IgnoredBroadcast final : public PokerOnlineMatch::LiveBroadcast {
public:
    void update(std::int64_t, bool, std::int64_t, const PokerHand&,
                const std::vector<PokerLiveTable::Identity>&, bool) override {}
    void stop() override {}
};

// What a match of the tests takes: virtual time, no viewers, nothing recorded.
inline PokerOnlineMatch::Environment quietEnvironment(const MatchPlayer& local, Scheduler& scheduler) {
    return PokerOnlineMatch::Environment{.localPlayer = local,
                                         .scheduler = scheduler,
                                         .wallClock = WallClock::system(),
                                         .liveBroadcast = std::make_shared<IgnoredBroadcast>(),
                                         .recordRankedResult = {},
                                         .localDisplayName = {},
                                         .finishMatchmaking = {},
                                         .random = nullptr,
                                         .deckSource = {}};
}

// A facade over a scripted matchmaker on virtual time, signed in with online play unless a test says
// otherwise before center() is first used.
class GameCenterTest : public ::testing::Test {
protected:
    PokerGameCenter& center() {
        if (!facade) {
            facade = std::make_unique<PokerGameCenter>(
                matchmaker, [this](const MatchPlayer& local) { return quietEnvironment(local, scheduler); });
        }
        return *facade;
    }

    static PokerOnlineTable table(std::int64_t number) { return *PokerOnlineTable::withNumber(number); }

    static std::shared_ptr<SilentTransport> transport() { return std::make_shared<SilentTransport>(); }

    ScriptedMatchmakerSheet& sheet(std::size_t index) { return *matchmaker->sheets.at(index); }

    SharedManualScheduler scheduler;
    std::shared_ptr<ScriptedMatchmaker> matchmaker = [] {
        auto scripted = std::make_shared<ScriptedMatchmaker>();
        scripted->player = ScriptedMatchmaker::onlinePlayer();
        return scripted;
    }();
    std::unique_ptr<PokerGameCenter> facade;
};
