// Whole tables over the in-memory network: every peer plays from its own screen, timers run on the manual
// scheduler.
#include "online_match_fixture.h"

#include <gtest/gtest.h>

namespace {

class PokerOnlineMatchPlay : public OnlineMatchFixture {
protected:
    void startTable(std::int64_t tableNumber, const std::vector<QString>& ids) {
        std::vector<std::pair<QString, QString>> seated;
        for (const QString& id : ids) {
            seated.emplace_back(id, QString());
        }
        seat(tableNumbered(tableNumber), seated);
        readyAll();
        start(ids.front());
    }

    // The peer whose own seat is to act in the state it shows, if any.
    PokerOnlineMatch* personToAct() {
        for (const QString& id : order) {
            PokerOnlineMatch& table = match(id);
            const auto& shown = table.snapshot();
            if (shown && shown->hand.actor && shown->hand.actor == table.localSeatIndex()) {
                return &table;
            }
        }
        return nullptr;
    }

    // Plays until the host has standings: people move with play, computer seats and hand breaks by the
    // timers. Returns the number of steps taken.
    template <typename Play>
    int playToTheEnd(Play play, int stepLimit = 3000) {
        PokerOnlineMatch& host = match(order.front());
        int steps = 0;
        while (!host.snapshot()->standings && steps < stepLimit) {
            ++steps;
            if (PokerOnlineMatch* person = personToAct()) {
                play(*person);
            } else if (!scheduler.runNext()) {
                break;
            }
            deliver();
        }
        return steps;
    }
};

TEST_F(PokerOnlineMatchPlay, TwoPeoplePlayATournamentToItsStandings) {
    startTable(121, {"G:1", "G:2"});
    playToTheEnd([](PokerOnlineMatch& person) { person.allIn(); });
    const auto& hostView = match("G:1").snapshot();
    const auto& guestView = match("G:2").snapshot();
    ASSERT_TRUE(hostView->standings);
    ASSERT_TRUE(guestView->standings);
    EXPECT_EQ(hostView->standings, guestView->standings);
    EXPECT_EQ(hostView->sequence, guestView->sequence);
    EXPECT_FALSE(guestView->turnSeconds);
    const PokerTournamentResult& result = *hostView->standings;
    EXPECT_EQ(result.tableNumber, 121);
    EXPECT_EQ(result.hands, hostView->round);
    ASSERT_EQ(result.standings.size(), 2U);
    EXPECT_EQ(result.winner()->stack, 2000);

    // The table is finished: no timer, every peer recorded its one tournament result, the broadcast is final.
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    for (const QString& id : {QStringLiteral("G:1"), QStringLiteral("G:2")}) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_EQ(peer(id).ranked.size(), 1U);
        const PokerRankedPlay::Result& ranked = peer(id).ranked[0];
        EXPECT_EQ(ranked.kind, PokerRankedPlay::Result::Kind::tournament);
        EXPECT_EQ(ranked.number, 1);
        EXPECT_EQ(ranked.sessionID, match("G:1").session());
        std::int64_t chips = 0;
        for (const auto& rankedSeat : ranked.seats) {
            EXPECT_EQ(rankedSeat.startStack, 1000);
            chips += rankedSeat.endStack;
        }
        EXPECT_EQ(chips, 2000);
    }
    EXPECT_TRUE(peer("G:1").live->updates.back().matchOver);

    // A disconnection after the standings leaves the finished table open.
    network.disconnect("G:2");
    deliver();
    EXPECT_FALSE(match("G:1").isClosed());
}

TEST_F(PokerOnlineMatchPlay, TwoPeopleAndTwoComputerPlayersFinishAMixedTournament) {
    // 122: mixed tournament, stack 1000. The people go all in; the computer seats play by their timer.
    startTable(122, {"G:1", "G:2"});
    ASSERT_EQ(match("G:1").members().size(), 4U);
    int computerMoves = 0;
    const int steps = playToTheEnd([](PokerOnlineMatch& person) { person.allIn(); });
    for (const auto& update : peer("G:1").live->updates) {
        computerMoves += update.hand.actor && *update.hand.actor >= 2 ? 1 : 0;
    }
    EXPECT_LT(steps, 3000);
    const auto& standings = match("G:2").snapshot()->standings;
    ASSERT_TRUE(standings);
    ASSERT_EQ(standings->standings.size(), 4U);
    std::int64_t chips = 0;
    for (const auto& standing : standings->standings) {
        chips += standing.stack;
        EXPECT_EQ(standing.isComputer, QString::fromStdString(standing.id).startsWith("bot:"));
    }
    EXPECT_EQ(chips, 4000);
    EXPECT_GT(computerMoves, 0);
    EXPECT_EQ(peer("G:1").ranked.size(), 1U);
    EXPECT_EQ(peer("G:2").ranked.size(), 1U);
}

TEST_F(PokerOnlineMatchPlay, AGameTableRecordsEveryHandForEveryPeer) {
    // 221: a game table with stack 1000; three people, G:2 sits in seat 1.
    startTable(221, {"G:1", "G:2", "G:3"});
    // Everyone folds to the big blind or checks when allowed, for a few hands.
    for (int step = 0; step < 400 && match("G:1").round() < 4; ++step) {
        if (PokerOnlineMatch* person = personToAct()) {
            const auto options = person->snapshot()->hand.options();
            if (options && options->canCheck) {
                person->check();
            } else {
                person->fold();
            }
        } else {
            scheduler.runNext();
        }
        deliver();
    }
    ASSERT_GE(match("G:1").round(), 4);
    // Every blind stays the base pair on a game table.
    EXPECT_EQ(match("G:1").hand()->smallBlind, 20);
    const auto& ranked = peer("G:2").ranked;
    ASSERT_GE(ranked.size(), 3U);
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        const PokerRankedPlay::Result& result = ranked[index];
        EXPECT_EQ(result.kind, PokerRankedPlay::Result::Kind::hand);
        EXPECT_EQ(result.number, static_cast<std::int64_t>(index) + 1);
        ASSERT_EQ(result.seats.size(), 3U);
        EXPECT_EQ(result.seats[0].id, "bot:seat-0");
        EXPECT_EQ(result.seats[1].id, "local");
        EXPECT_EQ(result.seats[2].id, "bot:seat-2");
        EXPECT_EQ(result.seats[0].name, "Seat 1");
        EXPECT_EQ(result.seats[1].name, "Player G:2");
        EXPECT_EQ(result.seats[2].name, "Seat 3");
        std::int64_t start = 0;
        std::int64_t end = 0;
        for (const auto& rankedSeat : result.seats) {
            start += rankedSeat.startStack;
            end += rankedSeat.endStack;
        }
        EXPECT_EQ(start, 3000);
        EXPECT_EQ(end, 3000);
    }
    EXPECT_EQ(peer("G:1").ranked.size(), ranked.size());
    EXPECT_EQ(peer("G:3").ranked.size(), ranked.size());
}

TEST_F(PokerOnlineMatchPlay, AGameTableEndsOnceOnePlayerHoldsEveryChip) {
    startTable(221, {"G:1", "G:2"});
    playToTheEnd([](PokerOnlineMatch& person) { person.allIn(); });
    ASSERT_TRUE(match("G:2").snapshot()->standings);
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    const std::int64_t rounds = match("G:1").round();
    EXPECT_EQ(static_cast<std::int64_t>(peer("G:2").ranked.size()), rounds);
    EXPECT_EQ(peer("G:2").ranked.back().number, rounds);
    scheduler.advance(std::chrono::minutes(1));
    EXPECT_EQ(match("G:1").round(), rounds);
}

} // namespace
