/*
 * Lets a test build a PokerGameCenter whose surroundings are all under its control: a scripted
 * matchmaker, the caller's scheduler and a broadcast that drops its updates. The environment
 * factory keeps the scheduler by reference, so the scheduler must outlive center. EmptyTransport
 * is a separate piece that reports no players and does nothing when asked to send.
 */
#pragma once

#include "match_transport.h"
#include "poker_game_center.h"
#include "scheduler.h"
#include "scripted_matchmaker.h"

#include <memory>

// A match with nobody else in it yet.
class EmptyTransport final : public MatchTransport {
public:
    QList<MatchPlayer> players() const override { return {}; }
    int expectedPlayerCount() const override { return 1; }
    // The braces make an empty optional, not an optional that holds an empty string.
    std::optional<QString> sendReliable(const QByteArray&, const QList<MatchPlayer>&) override { return {}; }
    void setListener(MatchListener*) override {}
    void disconnect() override {}
};

// A Game Center facade, signed in with online play, whose searches and sheets the test completes; its
// matches run on the given scheduler and broadcast nothing.
struct ScriptedGameCenter {
    class IgnoredBroadcast final : public PokerOnlineMatch::LiveBroadcast {
    public:
        void update(std::int64_t, bool, std::int64_t, const PokerHand&,
                    const std::vector<PokerLiveTable::Identity>&, bool) override {}
        void stop() override {}
    };

    explicit ScriptedGameCenter(Scheduler& scheduler)
        : center(matchmaker, [&scheduler](const MatchPlayer& local) {
            return PokerOnlineMatch::Environment{.localPlayer = local,
                                                 .scheduler = scheduler,
                                                 .wallClock = WallClock::system(),
                                                 .liveBroadcast = std::make_shared<IgnoredBroadcast>(),
                                                 .recordRankedResult = {},
                                                 .localDisplayName = {},
                                                 .finishMatchmaking = {},
                                                 .random = nullptr,
                                                 .deckSource = {}};
        }) {}

    // Must stay declared above center: members are initialised in declaration order, and center's
    // constructor takes this pointer. The player is set inside the initialiser, so center is built
    // with the online player already in place.
    std::shared_ptr<ScriptedMatchmaker> matchmaker = [] {
        auto scripted = std::make_shared<ScriptedMatchmaker>();
        scripted->player = ScriptedMatchmaker::onlinePlayer();
        return scripted;
    }();
    PokerGameCenter center;
};
