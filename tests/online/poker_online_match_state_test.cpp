/*
 * Tests what a guest does with game states from the network, including states no honest host would
 * send. openTable() seats fresh peers, with person 0 as host and person 1 as the guest under test.
 * seatsOf(), fullHand() and stateFor() build a correct state, a test may damage it, and
 * sendToGuest() sends it as packet bytes and reports whether the guest adopted it. These helpers
 * read the current table and ids, so openTable() has to run first. Further tests follow accepted
 * states into the ranked records and the tournament history, where refused ones must leave no
 * trace.
 */
#include "observable_tournament_history.h"
#include "online_match_fixture.h"
#include "online_table_view_model.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Packet = PokerOnlineMatch::Packet;
using Seat = PokerOnlineMatch::Seat;
using Snapshot = PokerOnlineMatch::Snapshot;

// The session of the states these tests make up. It is not the session of a game the peers start
// themselves, so it also serves as a foreign one.
const Uuid hostSession = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");

// Plays every seat with check or call, folding the first mover when asked, until the hand ends.
PokerHand playedToTheEnd(PokerHand hand, bool firstMoverFolds) {
    // True for the first move only, so at most one seat folds and a hand of three still reaches a
    // showdown.
    bool first = true;
    while (hand.actor) {
        const PokerOptions options = *hand.options();
        const PokerAction move = first && firstMoverFolds ? PokerAction::fold()
                                 : options.canCheck       ? PokerAction::check()
                                                          : PokerAction::call();
        first = false;
        EXPECT_TRUE(hand.apply(move));
    }
    return hand;
}

// A guest (the second person) of a table whose lowest id hosts; the state tests send it packets "from" any
// connected person.
class PokerOnlineMatchState : public OnlineMatchFixture {
protected:
    // People 0 (host), 1 (this peer), 2 ... with fresh ids, in the lobby with every packet delivered.
    void openTable(std::int64_t tableNumber, int people) {
        clearTable();
        ids.clear();
        // Counted up before use, so the first table has R1-0, R1-1 and so on. Person 0 gets the
        // lowest id and therefore hosts.
        ++run;
        table = tableNumbered(tableNumber);
        std::vector<std::pair<QString, QString>> seated;
        for (int person = 0; person < people; ++person) {
            ids.push_back(QStringLiteral("R%1-%2").arg(run).arg(person));
            seated.emplace_back(ids.back(), QString());
        }
        seat(table, seated);
        // Leaves no lobby packet under way that could mix with the state a test sends next.
        deliver();
    }

    std::vector<Seat> seatsOf(const std::vector<QString>& people) const {
        std::vector<Seat> seats;
        for (const QString& id : people) {
            // The id doubles as the name, which is why a ranked record later shows ids[1] as the
            // guest's name.
            seats.push_back(Seat{id, id, "", false, true});
        }
        if (table.mode == PokerOnlineSeatMode::mixed) {
            seats.push_back(Seat{"bot:samir", "Самир", "samir", true, true});
            seats.push_back(Seat{"bot:kira", "Кира", "kira", true, true});
        }
        return seats;
    }

    // A new hand of the table's starting stacks.
    PokerHand fullHand(std::size_t seatCount) const {
        // Seat 0 deals and the blinds are 20 and 40. The result still holds every seat's cards;
        // stateFor() removes what seat 1 may not see.
        return PokerHand::init(seatNames(seatCount),
                               std::vector<std::int64_t>(seatCount, table.startingStack), 0, 20, 40,
                               stackedDeck({}));
    }

    // The state the host would send this peer (seat 1).
    Snapshot stateFor(const PokerHand& hand, std::vector<Seat> seats, std::int64_t sequence = 1) const {
        // Turn time is given only while someone is to act; a finished hand has none.
        const bool acting = hand.actor.has_value();
        return Snapshot{.session = hostSession,
                        .group = table.id(),
                        .sequence = sequence,
                        .round = 1,
                        .seats = std::move(seats),
                        .hand = PokerOnlineMatch::redacted(hand, 1),
                        .standings = std::nullopt,
                        .turnSeconds = acting ? std::optional<double>(25.0) : std::nullopt};
    }

    // Sends the state to this peer; whether it adopted it.
    bool sendToGuest(const Snapshot& state, const QString& from) {
        // Created before the packet is sent, so it counts the signals of this state alone.
        const QSignalSpy adoptions(&guest(), &PokerOnlineMatch::snapshotChanged);
        network.inject(ids[1], from, Packet{Packet::State{state}}.encoded());
        deliver();
        // The signal count is tested first: if the guest has never adopted a state there is no
        // snapshot to read, and && stops before it.
        return adoptions.count() == 1 && guest().snapshot()->sequence == state.sequence;
    }

    PokerOnlineMatch& guest() { return match(ids[1]); }

    PokerOnlineTable table;
    std::vector<QString> ids;
    int run = 0;
};

struct StateCase {
    const char* name;
    std::int64_t table;
    // Alters a correct state. It also gets the unredacted hand, for cards the state no longer
    // holds, and the ids in seat order.
    std::function<void(Snapshot&, const PokerHand& full, const std::vector<QString>& ids)> change;
    bool accepted;
    // Index into ids of the person the packet claims to come from; 0 is the host.
    int sender = 0;
};

TEST_F(PokerOnlineMatchState, ChecksOfAReceivedState) {
    const auto none = [](Snapshot&, const PokerHand&, const std::vector<QString>&) {};
    // A refused case should fail for the reason in its name, so several changes keep related
    // fields in step with the one under test.
    const std::vector<StateCase> cases{
        {"a correct state", 111, none, true},
        {"from a connected player who is not the host", 111, none, false, 2},
        {"another table", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.group += 1; }, false},
        {"fewer seats than the hand", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.seats.pop_back(); }, false},
        {"one seat", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             // The seat list and the hand are cut together, so they still agree on the number of
             // seats.
             s.seats.resize(1);
             s.hand.seats.resize(1);
         },
         false},
        {"five seats", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             s.seats.push_back(Seat{"bot:a", "A", "", true, true});
             s.seats.push_back(Seat{"bot:b", "B", "", true, true});
             s.hand.seats.push_back(s.hand.seats[2]);
             s.hand.seats.push_back(s.hand.seats[2]);
             // In a hand a seat's id equals its position. The copies of seat 2 would break that
             // rule as well as the limit of four seats, so they get ids of their own.
             s.hand.seats[3].id = 3;
             s.hand.seats[4].id = 4;
         },
         false},
        {"round 0", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.round = 0; }, false},
        {"sequence 0", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.sequence = 0; }, false},
        {"a turn of 1 s", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.turnSeconds = 1.0; },
         false},
        {"a turn of 0.85 s", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.turnSeconds = 0.85; },
         true},
        {"no turn time", 111, [](Snapshot& s, const PokerHand&, const auto&) { s.turnSeconds.reset(); },
         true},
        {"seats a player who is not connected", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.seats[2].id = "R-stranger"; }, false},
        {"seats a person twice", 111,
         [](Snapshot& s, const PokerHand&, const auto& people) { s.seats[2].id = people[0]; }, false},
        {"a person posing as a computer seat", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.seats[2].isBot = true; }, false},
        {"seats out of order in the hand", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             std::swap(s.hand.seats[0].id, s.hand.seats[1].id);
         },
         false},
        {"a pot won by a seat that does not exist", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             s.hand.settledPots = {PokerPot{60, {0, 1, 2}, {7}}};
         },
         false},
        {"an amount no table reaches", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.hand.seats[0].stack = 4000000000000000000; },
         false},
        {"one chip more than the table holds", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.hand.seats[2].stack += 1; }, false},
        {"chips moved from a seat into the middle", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             // A seat began the hand with its stack plus what it put in. Both change by 10 in
             // opposite directions, so the sum is the same and the state is accepted.
             s.hand.seats[2].stack -= 10;
             s.hand.seats[2].contribution += 10;
         },
         true},
        {"a payout while the hand runs", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             // The sums still agree: 10 more in the stack less a payout of 10 gives the old
             // starting stack. What is wrong is a payout while a seat is still to act.
             s.hand.seats[2].stack += 10;
             s.hand.payouts = {{2, 10}};
         },
         false},
        {"the starting stacks of another table", 111,
         [](Snapshot& s, const PokerHand&, const auto&) {
             // Three stacks of 1000 make a consistent hand in itself. It is wrong only against the
             // starting stack of table 111.
             s.hand = PokerOnlineMatch::redacted(
                 PokerHand::init(seatNames(3), {1000, 1000, 1000}, 0, 20, 40, stackedDeck({})), 1);
         },
         false},
        {"an actor beyond the seats", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { s.hand.actor = 3; }, false},
        {"another seat's hole cards before the showdown", 111,
         [](Snapshot& s, const PokerHand& full, const auto&) {
             s.hand.seats[0].holeCards = full.seats[0].holeCards;
         },
         false},
        {"its own hole cards only", 111,
         [](Snapshot& s, const PokerHand&, const auto&) { EXPECT_EQ(s.hand.seats[1].holeCards.size(), 2U); },
         true},
        {"two computer seats at a mixed table", 112, none, true},
        {"one computer seat at a mixed table", 112,
         [](Snapshot& s, const PokerHand&, const auto&) {
             s.seats.pop_back();
             s.hand.seats.pop_back();
             s.hand.lastActedAgainst.pop_back();
             // With four seats and seat 0 dealing, seat 3 is first to act. That seat is gone, so
             // the turn moves to seat 0 to keep the actor in range.
             s.hand.actor = 0;
         },
         false},
        {"a computer seat without its prefix", 112,
         [](Snapshot& s, const PokerHand&, const auto&) { s.seats[3].id = "kira"; }, false},
        {"the same computer seat twice", 112,
         [](Snapshot& s, const PokerHand&, const auto&) { s.seats[3].id = s.seats[2].id; }, false},
    };
    for (const StateCase& example : cases) {
        SCOPED_TRACE(example.name);
        // Each case needs a fresh table: an adopted state fixes session, seats and sequence, and
        // the next case would be judged against them.
        openTable(example.table, example.table == 112 ? 2 : 3);
        const std::size_t seatCount = example.table == 112 ? 4 : 3;
        const PokerHand full = fullHand(seatCount);
        Snapshot state = stateFor(full, seatsOf(ids));
        example.change(state, full, ids);
        EXPECT_EQ(sendToGuest(state, ids[static_cast<std::size_t>(example.sender)]), example.accepted);
    }
}

TEST_F(PokerOnlineMatchState, ShowdownShowsTheCardsOfSeatsThatDidNotFold) {
    openTable(111, 3);
    const PokerHand shown = playedToTheEnd(fullHand(3), false);
    ASSERT_TRUE(shown.showdown);
    EXPECT_TRUE(sendToGuest(stateFor(shown, seatsOf(ids)), ids[0]));
    EXPECT_EQ(guest().snapshot()->hand.seats[0].holeCards, shown.seats[0].holeCards);

    // The first table has already adopted sequence 1, so the second state, also number 1, needs a
    // new one.
    openTable(111, 3);
    const PokerHand withFold = playedToTheEnd(fullHand(3), true);
    ASSERT_TRUE(withFold.showdown);
    const auto folded = std::find_if(withFold.seats.begin(), withFold.seats.end(),
                                     [](const PokerSeat& seat) { return seat.folded; });
    ASSERT_NE(folded, withFold.seats.end());
    // The guest may see its own cards at any time, so the refusal below means something only if
    // another seat folded.
    ASSERT_NE(folded->id, 1);
    Snapshot state = stateFor(withFold, seatsOf(ids));
    // Puts back the cards that redaction took away: a fold keeps them hidden even at a showdown.
    state.hand.seats[static_cast<std::size_t>(folded->id)].holeCards = folded->holeCards;
    EXPECT_FALSE(sendToGuest(state, ids[0]));
}

TEST_F(PokerOnlineMatchState, OnlyNewerStatesOfTheSameSessionFollow) {
    openTable(111, 2);
    const PokerHand hand = fullHand(2);
    ASSERT_TRUE(sendToGuest(stateFor(hand, seatsOf(ids), 7), ids[0]));
    EXPECT_FALSE(sendToGuest(stateFor(hand, seatsOf(ids), 7), ids[0]));
    EXPECT_FALSE(sendToGuest(stateFor(hand, seatsOf(ids), 6), ids[0]));
    // Sequence 20 is newer than 7, so it is the session that gets this state refused. That 8 is
    // accepted afterwards shows that a refused state does not move the mark.
    Snapshot foreign = stateFor(hand, seatsOf(ids), 20);
    foreign.session = *Uuid::parse("00000000-0000-4000-8000-000000000001");
    EXPECT_FALSE(sendToGuest(foreign, ids[0]));
    EXPECT_TRUE(sendToGuest(stateFor(hand, seatsOf(ids), 8), ids[0]));
}

TEST_F(PokerOnlineMatchState, TheFirstAcceptedStateEndsTheLobby) {
    openTable(111, 2);
    PokerHand hand = fullHand(2);
    hand.seats[0].name = "From the host";
    std::vector<Seat> seats = seatsOf(ids);
    seats[0].name = "Host's name for it";
    EXPECT_TRUE(guest().allowsLobbyReinvite());
    ASSERT_TRUE(sendToGuest(stateFor(hand, seats), ids[0]));
    EXPECT_EQ(guest().members(), seats);
    EXPECT_EQ(guest().currentHostID(), ids[0]);
    EXPECT_FALSE(guest().allowsLobbyReinvite());
    EXPECT_EQ(guest().localSeatIndex(), 1);
    // A state carries a number of seconds, not a point in time, so the deadline is 25 s from the
    // guest's own clock at arrival.
    EXPECT_EQ(guest().turnDeadline()->toMSecsSinceEpoch(),
              std::chrono::duration_cast<std::chrono::milliseconds>(
                  (wallClock.now() + std::chrono::seconds(25)).time_since_epoch())
                  .count());
    EXPECT_TRUE(guest().snapshot()->hand.deck.empty());

    // Lobby packets are ignored from now on.
    network.inject(ids[1], ids[0], Packet{Packet::Lobby{table.id(), "mira", false, std::nullopt}}.encoded());
    deliver();
    EXPECT_EQ(guest().members(), seats);

    // A state without a turn clears the deadline.
    EXPECT_TRUE(sendToGuest(stateFor(playedToTheEnd(hand, false), seats, 2), ids[0]));
    // Nobody is to act once the hand is played out, so stateFor() put no turn time in that state.
    EXPECT_FALSE(guest().turnDeadline());
}

TEST_F(PokerOnlineMatchState, SizeLimitAndSenderComeBeforeDecoding) {
    openTable(111, 2);
    const QByteArray packet = Packet{Packet::Lobby{table.id(), "mira", true, std::nullopt}}.encoded();
    const auto padded = [&packet](qsizetype size) {
        QByteArray data = packet;
        // Spaces after the opening brace are legal JSON, so the packet means the same at every
        // size. A packet of 80 bytes, for example, gets 63920 spaces to reach 64000.
        data.insert(1, QByteArray(size - packet.size(), ' '));
        return data;
    };
    // One byte over the limit is dropped though its content is valid; exactly 64000 bytes are
    // accepted further down.
    network.inject(ids[1], ids[0], padded(64001));
    deliver();
    EXPECT_EQ(guest().members()[0].avatar, "");
    network.inject(ids[1], "R-stranger", packet);
    deliver();
    EXPECT_EQ(guest().members()[0].avatar, "");
    network.inject(ids[1], ids[0], padded(64000));
    deliver();
    EXPECT_EQ(guest().members()[0].avatar, "mira");
    EXPECT_TRUE(guest().members()[0].isReady);
}

TEST_F(PokerOnlineMatchState, ReportsFromAnotherThreadAreHandledOnTheMainThread) {
    openTable(111, 2);
    network.inject(ids[1], ids[0], Packet{Packet::Lobby{table.id(), "mira", true, std::nullopt}}.encoded());
    // The delivery has ended by the time join() returns, yet the avatar is unchanged: the report
    // waits in the event queue until processEvents() handles it on the main thread.
    std::thread([this] { network.deliverAll(); }).join();
    EXPECT_EQ(guest().members()[0].avatar, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(guest().members()[0].avatar, "mira");
}

TEST_F(PokerOnlineMatchState, ActionPacketsReachOnlyTheHostOfTheirSession) {
    openTable(111, 2);
    PokerOnlineMatch& host = match(ids[0]);
    host.toggleReady();
    guest().toggleReady();
    deliver();
    host.startGame();
    deliver();
    ASSERT_TRUE(host.hand());
    const std::int64_t sequence = host.sequence();
    // A move the seat to act could legally make, so the refusals below cannot come from the move
    // itself.
    const PokerAction move = host.hand()->options()->canCheck ? PokerAction::check() : PokerAction::call();
    // The seat to act heads-up before the flop is the dealer, seat 0: the host itself. Another session and
    // the guest's sender id are both refused.
    network.inject(ids[0], ids[1], Packet{Packet::Action{host.session(), sequence, move}}.encoded());
    // Here the session is wrong. The packet before names the right session but comes from seat 1
    // out of turn, and the next one goes to the guest, which does not host.
    network.inject(ids[0], ids[0], Packet{Packet::Action{hostSession, sequence, move}}.encoded());
    network.inject(ids[1], ids[0], Packet{Packet::Action{guest().session(), sequence, move}}.encoded());
    deliver();
    EXPECT_EQ(host.sequence(), sequence);
}

class PokerOnlineMatchRanked : public PokerOnlineMatchState {};

// A completed four-seat hand of stacks of 1000: seat 0 put 30 in, won the pot of 80 that every seat's 20
// made, got its unmatched 10 back and ends with 1060; the others end with 980.
PokerHand settledHand() {
    PokerHand hand;
    // A seat's starting stack is its stack plus its contribution, less its payout and returned
    // bet. Seat 0: 1060 + 30 - 80 - 10 = 1000; the others: 980 + 20 = 1000.
    hand.seats = {PokerSeat{0, "Host", 1060, {}, 0, 30, false}, PokerSeat{1, "Guest", 980, {}, 0, 20, false},
                  PokerSeat{2, "Third", 980, {}, 0, 20, false},
                  PokerSeat{3, "Fourth", 980, {}, 0, 20, false}};
    hand.street = PokerStreet::complete;
    hand.payouts = {{0, 80}};
    hand.returnedBets = {{0, 10}};
    hand.settledPots = {PokerPot{80, {0, 1, 2, 3}, {0}}};
    hand.smallBlind = 20;
    hand.bigBlind = 40;
    hand.lastActedAgainst = std::vector<std::optional<std::int64_t>>(4);
    return hand;
}

TEST_F(PokerOnlineMatchRanked, AGameTableRecordsEveryCompletedRoundOnce) {
    // 221: a game table with starting stack 1000, people only.
    openTable(221, 4);
    Snapshot state = stateFor(settledHand(), seatsOf(ids), 4);
    // The round, not the sequence, becomes the number of the record.
    state.round = 3;
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    const auto& ranked = peer(ids[1]).ranked;
    ASSERT_EQ(ranked.size(), 1U);
    const PokerRankedPlay::Result& result = ranked[0];
    EXPECT_EQ(result.sessionID, hostSession);
    EXPECT_EQ(result.number, 3);
    EXPECT_EQ(result.kind, PokerRankedPlay::Result::Kind::hand);
    EXPECT_EQ(result.tableNumber, 221);
    EXPECT_EQ(result.finishedAt, wallClock.now());
    ASSERT_EQ(result.seats.size(), 4U);
    // The guest's own seat is recorded as local with its name, the others only by seat number.
    EXPECT_EQ(result.seats[0], (PokerRankedPlay::Result::Seat{"bot:seat-0", "Seat 1", 1000, 1060}));
    EXPECT_EQ(result.seats[1], (PokerRankedPlay::Result::Seat{"local", ids[1].toStdString(), 1000, 980}));

    // A newer state of the same round is adopted but adds no second record.
    state.sequence = 5;
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    EXPECT_EQ(ranked.size(), 1U);
    state.sequence = 6;
    state.round = 4;
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    ASSERT_EQ(ranked.size(), 2U);
    EXPECT_EQ(ranked[1].number, 4);
}

TEST_F(PokerOnlineMatchRanked, ATournamentTableRecordsOnlyItsStandings) {
    // 121: a tournament table with starting stack 1000, people only.
    openTable(121, 4);
    Snapshot state = stateFor(settledHand(), seatsOf(ids), 4);
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    EXPECT_TRUE(peer(ids[1]).ranked.empty());

    state.sequence = 5;
    state.round = 2;
    // A default-built result is enough, as its presence marks the tournament's end. The round is
    // 2, yet the record is number 1, since a tournament gives one record.
    state.standings = PokerTournamentResult{};
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    const auto& ranked = peer(ids[1]).ranked;
    ASSERT_EQ(ranked.size(), 1U);
    EXPECT_EQ(ranked[0].number, 1);
    EXPECT_EQ(ranked[0].kind, PokerRankedPlay::Result::Kind::tournament);
    for (const auto& seat : ranked[0].seats) {
        EXPECT_EQ(seat.startStack, 1000);
    }
}

// A host that lies within the form of its states: they must still tell of one game with the same seats and
// the same chips, that ends once.
class PokerOnlineMatchForgery : public PokerOnlineMatchState {
protected:
    // The final hand of two seats of the table's starting stack: both all in, seat 0 took everything.
    PokerHand finalHand() const {
        const std::int64_t stack = table.startingStack;
        PokerHand hand;
        // The chips add up: with a stack of 1000, seat 0 began with 2000 + 1000 - 2000 = 1000 and
        // seat 1 with 0 + 1000 = 1000.
        hand.seats = {PokerSeat{0, "Host", 2 * stack, {}, 0, stack, false},
                      PokerSeat{1, "Guest", 0, {}, 0, stack, false}};
        hand.street = PokerStreet::complete;
        hand.payouts = {{0, 2 * stack}};
        hand.settledPots = {PokerPot{2 * stack, {0, 1}, {0}}};
        hand.smallBlind = 20;
        hand.bigBlind = 40;
        hand.lastActedAgainst = std::vector<std::optional<std::int64_t>>(2);
        return hand;
    }

    // Standings of that hand; each number makes another tournament's.
    PokerTournamentResult standingsNumbered(int number) const {
        PokerTournamentResult result;
        // The sum has twelve digits, which fill the last group of the UUID, so each number gives a
        // valid id of its own: 7 ends in 100000000007.
        result.id = *Uuid::parse("00000000-0000-4000-8000-" + std::to_string(100000000000 + number));
        result.finishedAt = wallClock.now();
        result.hands = 2;
        result.tableNumber = table.number;
        result.standings = {{ids[0].toStdString(), "Host", false, 1, 2 * table.startingStack, 0, 0},
                            {ids[1].toStdString(), "Guest", false, 2, 0, 0, 0}};
        return result;
    }

    // The state that ends the game, as the host would send it after a first running hand.
    Snapshot finalState(std::int64_t sequence, int standingsNumber) const {
        Snapshot state = stateFor(finalHand(), seatsOf(ids), sequence);
        state.round = 2;
        state.standings = standingsNumbered(standingsNumber);
        return state;
    }

    // Declared before the history, so this and the data folder exist when it is created and until
    // after it is destroyed.
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    ObservableTournamentHistory history;
};

TEST_F(PokerOnlineMatchForgery, ATournamentEndsOnce) {
    // 121: a tournament table with starting stack 1000; the guest's screen records the standings.
    openTable(121, 2);
    const OnlineTableViewModel screen(&guest(), &history, [] {});
    ASSERT_TRUE(sendToGuest(stateFor(fullHand(2), seatsOf(ids)), ids[0]));
    for (int count = 0; count < 25; ++count) {
        SCOPED_TRACE(count);
        // Sequence 2 brings the first standings. The other 24 states have newer sequences and new
        // ids, but the game is over, so they are refused and recorded nowhere.
        EXPECT_EQ(sendToGuest(finalState(2 + count, count), ids[0]), count == 0);
    }
    EXPECT_EQ(guest().snapshot()->standings->id, standingsNumbered(0).id);
    EXPECT_EQ(peer(ids[1]).ranked.size(), 1U);
    ASSERT_EQ(history.history().results().size(), 1U);
    EXPECT_EQ(history.history().results().front().id, standingsNumbered(0).id);
}

TEST_F(PokerOnlineMatchForgery, NoHandFollowsTheStandings) {
    openTable(121, 2);
    const OnlineTableViewModel screen(&guest(), &history, [] {});
    ASSERT_TRUE(sendToGuest(finalState(1, 0), ids[0]));
    ASSERT_EQ(screen.phase(), "standings");
    // Newer in both sequence and round, so it is the finished tournament that makes the guest
    // refuse it.
    Snapshot running = stateFor(fullHand(2), seatsOf(ids), 2);
    running.round = 3;
    EXPECT_FALSE(sendToGuest(running, ids[0]));
    EXPECT_EQ(screen.phase(), "standings");
    EXPECT_TRUE(guest().snapshot()->standings);
    EXPECT_EQ(peer(ids[1]).ranked.size(), 1U);
}

TEST_F(PokerOnlineMatchForgery, CompletedHandsWithChipsTheTableNeverHadAreRefused) {
    // 201: a game table of starting stack 50, people only: 100 chips on the table.
    openTable(201, 2);
    ASSERT_TRUE(sendToGuest(stateFor(fullHand(2), seatsOf(ids)), ids[0]));
    const auto impossible = [this](int form) {
        PokerHand hand = finalHand();
        switch (form % 4) {
        case 0: // a stack of chips the table never had
            hand.seats[1].stack = 999999999;
            break;
        case 1: // a payout of chips nobody put in, the start stacks still adding up
            hand.seats = {PokerSeat{0, "Host", 0, {}, 0, 0, false},
                          PokerSeat{1, "Guest", 999999999, {}, 0, 0, false}};
            // Seat 1 seems to begin with 999999999 - 999999899 = 100 and seat 0 with 0, which
            // gives the right total of 100, but both contributions are 0.
            hand.payouts = {{1, 999999899}};
            break;
        case 2: // more paid out than was put in, the start stacks still adding up
            hand.seats[0].stack += 50;
            // Seat 0 seems to begin with 150 + 50 - 150 = 50, as it should, but 150 is paid out of
            // the 100 put in.
            hand.payouts = {{0, 150}};
            break;
        default: // a seat that began with less than nothing
            hand.seats = {PokerSeat{0, "Host", 0, {}, 0, 0, false},
                          PokerSeat{1, "Guest", 100, {}, 0, 100, false}};
            // Seat 0 would begin with 0 - 100 = -100 and seat 1 with 100 + 100 = 200. The sum is
            // still 100, so a check of the total alone would miss it.
            hand.payouts = {{0, 100}};
            break;
        }
        return hand;
    };
    for (int form = 0; form < 500; ++form) {
        SCOPED_TRACE(form);
        Snapshot state = stateFor(impossible(form), seatsOf(ids), 2 + form);
        state.round = 2 + form;
        EXPECT_FALSE(sendToGuest(state, ids[0]));
    }
    EXPECT_TRUE(peer(ids[1]).ranked.empty());
    EXPECT_EQ(guest().snapshot()->sequence, 1);

    // The hand that really ends such a table is taken and recorded.
    Snapshot real = stateFor(finalHand(), seatsOf(ids), 600);
    // A refused state already used round 2, and it must not count as recorded.
    real.round = 2;
    EXPECT_TRUE(sendToGuest(real, ids[0]));
    ASSERT_EQ(peer(ids[1]).ranked.size(), 1U);
    EXPECT_EQ(peer(ids[1]).ranked[0].seats[0].endStack, 100);
}

TEST_F(PokerOnlineMatchForgery, TheSeatsOfTheFirstStateStay) {
    openTable(111, 3);
    const std::vector<Seat> first = seatsOf(ids);
    ASSERT_TRUE(sendToGuest(stateFor(fullHand(3), first), ids[0]));
    std::vector<Seat> swapped = first;
    // The guest stays in seat 1, so what is refused is the exchange of the other two, not a change
    // of its own place.
    std::swap(swapped[0], swapped[2]);
    EXPECT_FALSE(sendToGuest(stateFor(fullHand(3), swapped, 2), ids[0]));
    EXPECT_EQ(guest().members(), first);
    std::vector<Seat> renamed = first;
    // Names and avatars may change between states; the ids and their order may not.
    renamed[0].name = "Another name";
    renamed[2].avatar = "mira";
    EXPECT_TRUE(sendToGuest(stateFor(fullHand(3), renamed, 3), ids[0]));
    EXPECT_EQ(guest().members(), renamed);
}

TEST_F(PokerOnlineMatchForgery, NamesFromTheHostAreCutAsSeatNames) {
    openTable(121, 2);
    const OnlineTableViewModel screen(&guest(), &history, [] {});
    Snapshot state = finalState(1, 0);
    const QString longName(30000, QChar('n'));
    state.seats[1].name = longName;
    // This letter takes two bytes in UTF-8, so the long names come to 30000 + 8000 + 8000 = 46000
    // bytes, within the packet limit. The cut counts characters, not bytes: 40 of these letters
    // are 80 bytes.
    state.hand.seats[0].name = QString(4000, QChar(u'Я')).toStdString();
    state.standings->standings[1].name = QString(8000, QChar('g')).toStdString();
    ASSERT_LT(Packet{Packet::State{state}}.encoded().size(), PokerOnlineMatch::maximumMessageBytes);
    ASSERT_TRUE(sendToGuest(state, ids[0]));

    const QString cut = longName.left(40);
    EXPECT_EQ(guest().members()[1].name, cut);
    EXPECT_EQ(guest().snapshot()->seats[1].name, cut);
    EXPECT_EQ(guest().snapshot()->hand.seats[0].name, QString(40, QChar(u'Я')).toStdString());
    ASSERT_EQ(peer(ids[1]).ranked.size(), 1U);
    EXPECT_EQ(peer(ids[1]).ranked[0].seats[1].name, cut.toStdString());
    ASSERT_EQ(history.history().results().size(), 1U);
    EXPECT_EQ(history.history().results().front().standings[1].name, std::string(40, 'g'));
}

} // namespace
