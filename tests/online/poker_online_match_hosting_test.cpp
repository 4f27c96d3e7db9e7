#include "online_match_fixture.h"

#include <QSignalSpy>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace std::chrono_literals;
using Packet = PokerOnlineMatch::Packet;
using Snapshot = PokerOnlineMatch::Snapshot;

class PokerOnlineMatchHosting : public OnlineMatchFixture {
protected:
    // People G:1 (the host), G:2 ... ready and started; the first state delivered.
    PokerOnlineMatch& startTable(std::int64_t tableNumber, int people) {
        std::vector<std::pair<QString, QString>> ids;
        for (int person = 1; person <= people; ++person) {
            ids.emplace_back(QStringLiteral("G:%1").arg(person), QString());
        }
        seat(tableNumbered(tableNumber), ids);
        readyAll();
        start("G:1");
        return match("G:1");
    }

    PokerOnlineMatch& host() { return match("G:1"); }

    // The id of the member whose seat is to act in the host's hand.
    QString actorID() { return host().members()[static_cast<std::size_t>(*host().hand()->actor)].id; }

    std::vector<Snapshot> statesSentTo(const QString& id) const {
        std::vector<Snapshot> states;
        for (const Packet& packet : packetsBetween("G:1", id)) {
            if (const auto* state = std::get_if<Packet::State>(&packet.value)) {
                states.push_back(state->snapshot);
            }
        }
        return states;
    }
};

TEST_F(PokerOnlineMatchHosting, BlindsDoubleEveryFourHandsOnTournamentTables) {
    struct Case {
        std::int64_t table;
        std::int64_t round;
        std::int64_t smallBlind;
    };
    // 121: tournament, stack 1000; 221: game, stack 1000; 101/111/131: tournaments with stacks 50, 100, 5000.
    for (const Case& example :
         {Case{121, 1, 20}, Case{121, 4, 20}, Case{121, 5, 40}, Case{121, 9, 80}, Case{121, 28, 1280},
          Case{121, 29, 2560}, Case{121, 40, 2560}, Case{221, 1, 20}, Case{221, 29, 20}, Case{101, 1, 1},
          Case{111, 1, 2}, Case{131, 1, 100}, Case{131, 100, 12800}}) {
        SCOPED_TRACE(testing::Message() << example.table << " round " << example.round);
        EXPECT_EQ(PokerOnlineMatch::smallBlind(tableNumbered(example.table), example.round),
                  example.smallBlind);
    }
}

TEST_F(PokerOnlineMatchHosting, StartingTheGameDealsTheFirstHand) {
    PokerOnlineMatch& table = startTable(121, 2);
    ASSERT_TRUE(table.hand());
    const PokerHand& hand = *table.hand();
    EXPECT_EQ(hand.smallBlind, 20);
    EXPECT_EQ(hand.bigBlind, 40);
    EXPECT_EQ(hand.dealer, 0);
    for (const PokerSeat& seat : hand.seats) {
        EXPECT_EQ(seat.stack + seat.contribution, 1000);
    }
    EXPECT_EQ(table.round(), 1);
    EXPECT_EQ(table.sequence(), 1);
    EXPECT_EQ(table.currentHostID(), "G:1");
    EXPECT_FALSE(table.allowsLobbyReinvite());
    EXPECT_EQ(peer("G:1").finishedMatchmaking, 1);
    EXPECT_EQ(peer("G:2").finishedMatchmaking, 0);

    // Both peers show the first state, each with its own cards only and no deck.
    for (const QString& id : {QStringLiteral("G:1"), QStringLiteral("G:2")}) {
        SCOPED_TRACE(id.toStdString());
        const auto& shown = match(id).snapshot();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->sequence, 1);
        EXPECT_EQ(shown->round, 1);
        EXPECT_EQ(shown->turnSeconds, 25.0);
        EXPECT_TRUE(shown->hand.deck.empty());
        const int own = *match(id).localSeatIndex();
        for (const PokerSeat& seat : shown->hand.seats) {
            EXPECT_EQ(seat.holeCards.size(), seat.id == own ? 2U : 0U);
        }
    }
    EXPECT_EQ(match("G:2").snapshot()->session, table.session());
    EXPECT_EQ(match("G:2").members(), table.members());

    // The host sent the guest its state alone; the same start again does nothing.
    const auto sentStates = statesSentTo("G:2");
    ASSERT_EQ(sentStates.size(), 1U);
    EXPECT_TRUE(sentStates[0].hand.deck.empty());
    for (const auto& sent : network.log()) {
        EXPECT_EQ(sent.to.size(), 1);
    }
    table.startGame();
    EXPECT_EQ(table.sequence(), 1);
    EXPECT_FALSE(match("G:2").canStart());
    match("G:2").startGame();
    EXPECT_FALSE(match("G:2").hand());
}

TEST_F(PokerOnlineMatchHosting, APersonWhoLetsTheTurnPassChecksOrFolds) {
    PokerOnlineMatch& table = startTable(121, 2);
    // Heads-up the dealer posts the small blind and acts first: it must call 20 more, so it folds.
    ASSERT_EQ(table.hand()->actor, 0);
    scheduler.advance(24999ms);
    EXPECT_EQ(table.sequence(), 1);
    scheduler.advance(1ms);
    deliver();
    EXPECT_EQ(table.sequence(), 2);
    EXPECT_EQ(table.hand()->street, PokerStreet::complete);
    EXPECT_TRUE(table.hand()->seats[0].folded);
    EXPECT_FALSE(match("G:2").turnDeadline());

    // The next hand comes 6 s later with the stacks kept and the dealer moved on.
    const std::vector<PokerSeat> before = table.hand()->seats;
    scheduler.advance(5999ms);
    EXPECT_EQ(table.round(), 1);
    scheduler.advance(1ms);
    deliver();
    EXPECT_EQ(table.round(), 2);
    EXPECT_EQ(table.hand()->dealer, 1);
    for (std::size_t seat = 0; seat < before.size(); ++seat) {
        EXPECT_EQ(table.hand()->seats[seat].stack + table.hand()->seats[seat].contribution,
                  before[seat].stack);
    }

    // Now the guest is the dealer: it calls, and the host in the big blind may check when its time runs out.
    ASSERT_EQ(actorID(), "G:2");
    match("G:2").call();
    deliver();
    ASSERT_EQ(actorID(), "G:1");
    scheduler.advance(25s);
    deliver();
    EXPECT_EQ(table.hand()->street, PokerStreet::flop);
    EXPECT_EQ(match("G:2").snapshot()->hand.street, PokerStreet::flop);
}

TEST_F(PokerOnlineMatchHosting, AComputerSeatPlaysAfterItsShortTurn) {
    // 122: a mixed tournament table with stack 1000; seats G:1, G:2, then two computer seats.
    PokerOnlineMatch& table = startTable(122, 2);
    ASSERT_EQ(table.members().size(), 4U);
    // Dealer 0, blinds in seats 1 and 2: seat 3, a computer seat, opens.
    ASSERT_EQ(table.hand()->actor, 3);
    EXPECT_EQ(table.snapshot()->turnSeconds, 0.85);
    scheduler.advance(849ms);
    EXPECT_EQ(table.sequence(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(table.sequence(), 2);
    EXPECT_NE(table.hand()->actor, 3);
}

TEST_F(PokerOnlineMatchHosting, StaleAndForeignMovesChangeNothing) {
    PokerOnlineMatch& table = startTable(111, 3);
    // Three seats, dealer 0: seat 0 (the host) acts first before the flop.
    ASSERT_EQ(actorID(), "G:1");
    table.call();
    deliver();
    ASSERT_EQ(actorID(), "G:2");
    const std::int64_t sequence = table.sequence();
    const Uuid session = table.session();

    // The previous sequence, and a peer whose seat is not to act.
    network.inject("G:1", "G:2",
                   Packet{Packet::Action{session, sequence - 1, PokerAction::call()}}.encoded());
    network.inject("G:1", "G:3", Packet{Packet::Action{session, sequence, PokerAction::call()}}.encoded());
    // An illegal move of the right seat.
    network.inject("G:1", "G:2",
                   Packet{Packet::Action{session, sequence, PokerAction::raiseTo(1)}}.encoded());
    deliver();
    EXPECT_EQ(table.sequence(), sequence);
    // Pressing out of turn sends nothing and sets no error.
    network.clearLog();
    match("G:3").call();
    EXPECT_TRUE(network.log().empty());
    EXPECT_FALSE(match("G:3").error());

    // The seat's own move at the current sequence is taken; its old timer then finds another sequence.
    match("G:2").call();
    deliver();
    EXPECT_EQ(table.sequence(), sequence + 1);
    ASSERT_EQ(actorID(), "G:3");
    scheduler.advance(24s);
    EXPECT_EQ(table.sequence(), sequence + 1);
}

TEST_F(PokerOnlineMatchHosting, AGuestsMoveGoesToTheHostAlone) {
    PokerOnlineMatch& table = startTable(111, 3);
    table.call();
    deliver();
    network.clearLog();
    match("G:2").call();
    ASSERT_EQ(network.log().size(), 1U);
    EXPECT_EQ(network.log()[0].to, QList<QString>({"G:1"}));
    const auto packet = PokerOnlineMatch::Packet::decoded(network.log()[0].data);
    ASSERT_TRUE(packet);
    const auto& action = std::get<Packet::Action>(packet->value);
    EXPECT_EQ(action.session, table.session());
    EXPECT_EQ(action.sequence, match("G:2").snapshot()->sequence);
    EXPECT_EQ(action.action, PokerAction::call());
    // The guest's screen waits for the host's next state.
    EXPECT_EQ(match("G:2").snapshot()->sequence, 2);
    deliver();
    EXPECT_EQ(match("G:2").snapshot()->sequence, 3);
}

TEST_F(PokerOnlineMatchHosting, TheHostsOwnMoveIsAppliedWithoutAPacket) {
    PokerOnlineMatch& table = startTable(111, 2);
    network.clearLog();
    ASSERT_EQ(actorID(), "G:1");
    table.call();
    for (const Packet& packet : packetsBetween("G:1", "G:2")) {
        EXPECT_FALSE(std::holds_alternative<Packet::Action>(packet.value));
    }
    EXPECT_EQ(table.sequence(), 2);
}

TEST_F(PokerOnlineMatchHosting, AMoveThatCannotBeSentShowsAnError) {
    startTable(111, 2);
    match("G:1").call();
    deliver();
    network.failNextSend("G:2");
    match("G:2").check();
    EXPECT_EQ(match("G:2").error(), "Не удалось отправить ход. Попробуйте ещё раз.");
    EXPECT_EQ(match("G:1").sequence(), 2);
}

TEST_F(PokerOnlineMatchHosting, AStateThatCannotBeSentLeavesTheOthersTheirs) {
    PokerOnlineMatch& table = startTable(111, 3);
    network.failNextSend("G:1");
    // The host's move publishes: the first send (to G:2) fails, G:3 still gets its state.
    table.call();
    deliver();
    EXPECT_EQ(table.error(), "Связь со столом потеряна.");
    EXPECT_EQ(table.snapshot()->sequence, 2);
    EXPECT_EQ(match("G:2").snapshot()->sequence, 1);
    EXPECT_EQ(match("G:3").snapshot()->sequence, 2);
    EXPECT_FALSE(table.isClosed());
    // The next state brings the guest up to date.
    match("G:2").call();
    scheduler.advance(25s);
    deliver();
    EXPECT_EQ(match("G:2").snapshot()->sequence, table.sequence());
}

TEST_F(PokerOnlineMatchHosting, TheLiveBroadcastFollowsEveryPublication) {
    std::vector<std::pair<QString, QString>> ids{{"G:1", "mira"}, {"G:2", "sofia"}};
    seat(tableNumbered(122), ids);
    peer("G:1").sharedName = QStringLiteral("Аня");
    // Sent with the next lobby packet and cleaned again by the receiver.
    peer("G:2").sharedName = QStringLiteral(" Боб ");
    readyAll();
    start("G:1");
    const auto& updates = peer("G:1").live->updates;
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].tableNumber, 122);
    EXPECT_TRUE(updates[0].tournament);
    EXPECT_EQ(updates[0].round, 1);
    EXPECT_FALSE(updates[0].hand.deck.empty());
    EXPECT_FALSE(updates[0].matchOver);
    ASSERT_EQ(updates[0].identities.size(), 4U);
    EXPECT_EQ(updates[0].identities[0].displayName, "Аня");
    EXPECT_EQ(updates[0].identities[0].avatar, "mira");
    EXPECT_EQ(updates[0].identities[1].displayName, "Боб");
    EXPECT_TRUE(updates[0].identities[2].isBot);
    EXPECT_FALSE(updates[0].identities[2].displayName);
    EXPECT_TRUE(peer("G:2").live->updates.empty());
}

TEST_F(PokerOnlineMatchHosting, ADisconnectionDuringAHandEndsTheTable) {
    struct Case {
        std::int64_t table;
        const char* error;
    };
    for (const Case& example :
         {Case{121, "Игрок отключился. Турнир прерван."}, Case{221, "Игрок отключился. Игра прервана."}}) {
        SCOPED_TRACE(example.table);
        clearTable();
        std::vector<std::pair<QString, QString>> ids{{QStringLiteral("T%1:1").arg(example.table), ""},
                                                     {QStringLiteral("T%1:2").arg(example.table), ""},
                                                     {QStringLiteral("T%1:3").arg(example.table), ""}};
        seat(tableNumbered(example.table), ids);
        readyAll();
        start(ids[0].first);
        network.disconnect(ids[2].first);
        deliver();
        for (const QString& id : {ids[0].first, ids[1].first}) {
            EXPECT_TRUE(match(id).isClosed());
            EXPECT_EQ(match(id).error(), QString::fromUtf8(example.error));
            EXPECT_FALSE(network.hasListener(id));
            EXPECT_EQ(network.disconnectCalls(id), 1);
            EXPECT_EQ(peer(id).live->stops, 1);
        }
        EXPECT_EQ(scheduler.pendingCount(), 0U);
    }
}

TEST_F(PokerOnlineMatchHosting, AFailedMatchClosesTheTable) {
    PokerOnlineMatch& table = startTable(111, 2);
    network.fail("G:2");
    deliver();
    EXPECT_TRUE(match("G:2").isClosed());
    EXPECT_EQ(match("G:2").error(), "Связь со столом потеряна.");
    EXPECT_EQ(network.disconnectCalls("G:2"), 1);
    // The host sees the guest leave in the middle of a tournament.
    EXPECT_TRUE(table.isClosed());
    EXPECT_EQ(table.error(), "Игрок отключился. Турнир прерван.");
    // A closed table drops every packet and every move, and hears nothing more.
    network.clearLog();
    match("G:2").call();
    table.call();
    network.fail("G:1");
    deliver();
    EXPECT_TRUE(network.log().empty());
    EXPECT_EQ(table.error(), "Игрок отключился. Турнир прерван.");
}

TEST_F(PokerOnlineMatchHosting, ReinvitationOnlyWhileTheLobbyIsOpen) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}, {"G:3", ""}});
    readyAll();
    EXPECT_TRUE(network.askReinvite("G:1", "G:2"));
    EXPECT_TRUE(network.askReinvite("G:2", "G:1"));
    start("G:1");
    EXPECT_FALSE(network.askReinvite("G:1", "G:2"));
    EXPECT_FALSE(network.askReinvite("G:2", "G:1"));
    match("G:3").close();
    EXPECT_FALSE(match("G:3").allowsLobbyReinvite());
}

} // namespace
