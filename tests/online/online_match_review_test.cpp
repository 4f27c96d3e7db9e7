// Cases worked out by hand against the online table's rules: peers that lie or get confused, the host's
// dealing and publishing, and what every peer keeps for itself.
#include "online_match_fixture.h"

#include <QSignalSpy>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Packet = PokerOnlineMatch::Packet;
using Seat = PokerOnlineMatch::Seat;
using Snapshot = PokerOnlineMatch::Snapshot;

// The session of the states that stateFor builds. It need not match host().session(): a guest that
// has adopted no state yet takes a first state of any session.
const Uuid hostSession = *Uuid::parse("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");

// Offers two ways to test a table. openTable seats the people, after which startOpenTable lets the
// real host deal, or stateFor builds a state by hand and sendToGuest passes it to the second
// person as if a peer had sent it. ids and table describe the latest openTable; seat 0 belongs to
// the host and seat 1 to the guest, and the helpers rely on that order.
class OnlineMatchReview : public OnlineMatchFixture {
protected:
    // People with fresh ids; the first of them hosts. Everything delivered, nobody ready.
    void openTable(std::int64_t tableNumber, int people) {
        // A test may open many tables in turn, so the old peers go first. run makes the new ids
        // differ from all earlier ones: the first table has V1-0 and V1-1, the next V2-0 and V2-1,
        // and nothing of an old table can be taken for a new player.
        clearTable();
        ids.clear();
        ++run;
        table = tableNumbered(tableNumber);
        std::vector<std::pair<QString, QString>> seated;
        for (int person = 0; person < people; ++person) {
            ids.push_back(QStringLiteral("V%1-%2").arg(run).arg(person));
            seated.emplace_back(ids.back(), QString());
        }
        seat(table, seated);
        deliver();
    }

    void startOpenTable() {
        readyAll();
        start(ids[0]);
    }

    PokerOnlineMatch& host() { return match(ids[0]); }
    // The peer the state cases send to: the second person.
    PokerOnlineMatch& guest() { return match(ids[1]); }

    std::vector<Seat> seatsOf(const std::vector<QString>& people) const {
        std::vector<Seat> seats;
        for (const QString& id : people) {
            seats.push_back(Seat{id, id, "", false, true});
        }
        // People come before computer seats, so with two people a mixed table has samir in seat 2
        // and kira in seat 3. The cases that edit seats[2] and seats[3] count on this.
        if (table.mode == PokerOnlineSeatMode::mixed) {
            seats.push_back(Seat{"bot:samir", "Самир", "samir", true, true});
            seats.push_back(Seat{"bot:kira", "Кира", "kira", true, true});
        }
        return seats;
    }

    // A new hand of the table's starting stacks.
    PokerHand dealt(std::size_t seatCount) const {
        return PokerHand::init(seatNames(seatCount),
                               std::vector<std::int64_t>(seatCount, table.startingStack), 0, 20, 40,
                               stackedDeck({}));
    }

    // What a correct host would send the second person.
    Snapshot stateFor(const PokerHand& hand, std::vector<Seat> seats, std::int64_t sequence = 1) const {
        // The hand is redacted for seat 1, so the state is right only for ids[1]. The turn time is
        // given only while some seat is to act.
        return Snapshot{.session = hostSession,
                        .group = table.id(),
                        .sequence = sequence,
                        .round = 1,
                        .seats = std::move(seats),
                        .hand = PokerOnlineMatch::redacted(hand, 1),
                        .standings = std::nullopt,
                        .turnSeconds = hand.actor ? std::optional<double>(25.0) : std::nullopt};
    }

    // Whether the second person adopted the state.
    bool sendToGuest(const Snapshot& state, const QString& from) {
        // The spy has to exist before the packet arrives. The answer is true for exactly one
        // signal, so a state announced twice would count as a failure too.
        const QSignalSpy adoptions(&guest(), &PokerOnlineMatch::snapshotChanged);
        network.inject(ids[1], from, Packet{Packet::State{state}}.encoded());
        deliver();
        return adoptions.count() == 1;
    }

    std::vector<Snapshot> statesSent(const QString& from, const QString& to) const {
        std::vector<Snapshot> states;
        for (const Packet& packet : packetsBetween(from, to)) {
            if (const auto* state = std::get_if<Packet::State>(&packet.value)) {
                states.push_back(state->snapshot);
            }
        }
        return states;
    }

    // Works only while a hand is being played: hand() and actor are used without a check. The
    // actor is a seat number of the hand, which serves as an index into members because both lists
    // keep the same order.
    QString actorID() { return host().members()[static_cast<std::size_t>(*host().hand()->actor)].id; }

    PokerOnlineTable table;
    std::vector<QString> ids;
    int run = 0;
};

// Malicious or confused peers

struct StateCase {
    const char* name;
    std::int64_t table;
    int people;
    std::function<void(Snapshot&, const std::vector<QString>& ids)> change;
    bool accepted;
};

// Each case opens a fresh table, builds a correct state and changes one thing in it, so a refusal
// can be laid to that change. The unchanged state is the control: if it were refused, the other
// refusals would prove nothing.
TEST_F(OnlineMatchReview, StatesAHostMustNotGetAway) {
    const auto none = [](Snapshot&, const std::vector<QString>&) {};
    // Seats of the hand as the host would deal them for these people.
    const auto reseat = [this](Snapshot& state, std::vector<Seat> seats) {
        // The hand is dealt anew for the changed number of seats, so that hand and seat list agree
        // and the refusal has to come from who is seated. The size must be read before seats is
        // moved from.
        const PokerHand hand = dealt(seats.size());
        state.seats = std::move(seats);
        state.hand = PokerOnlineMatch::redacted(hand, 1);
    };
    const std::vector<StateCase> cases{
        {"a correct state", 111, 3, none, true},
        {"a connected person left out", 111, 3,
         [&](Snapshot& s, const auto& people) {
             reseat(s, seatsOf({people[0], people[1]}));
         },
         false},
        {"a computer seat at a people-only table", 111, 2,
         [&](Snapshot& s, const auto& people) {
             std::vector<Seat> seats = seatsOf(people);
             seats.push_back(Seat{"bot:mira", "Мира", "mira", true, true});
             reseat(s, seats);
         },
         false},
        {"two computer seats at a people-only table", 111, 2,
         [&](Snapshot& s, const auto& people) {
             std::vector<Seat> seats = seatsOf(people);
             seats.push_back(Seat{"bot:mira", "Мира", "mira", true, true});
             seats.push_back(Seat{"bot:kira", "Кира", "kira", true, true});
             reseat(s, seats);
         },
         false},
        {"a computer seat under the local player's id", 112, 2,
         [](Snapshot& s, const auto& people) { s.seats[2].id = people[1]; }, false},
        {"a computer seat under the host's id", 112, 2,
         [](Snapshot& s, const auto& people) { s.seats[3].id = people[0]; }, false},
        {"a turn time a hair above 0.85 s", 111, 3,
         [](Snapshot& s, const auto&) { s.turnSeconds = 0.85000000000000009; }, false},
        {"no turn time while a seat acts", 111, 3, [](Snapshot& s, const auto&) { s.turnSeconds.reset(); },
         true},
        {"a negative round", 111, 3, [](Snapshot& s, const auto&) { s.round = -1; }, false},
        {"a negative sequence", 111, 3, [](Snapshot& s, const auto&) { s.sequence = -5; }, false},
        {"another table's group", 111, 3, [](Snapshot& s, const auto&) { s.group = 202600112; }, false},
        {"a payout to a seat that does not exist", 111, 3,
         [](Snapshot& s, const auto&) {
             s.hand.payouts = {{9, 10}};
         },
         false},
        {"a returned bet beyond any table", 111, 3,
         [](Snapshot& s, const auto&) {
             s.hand.returnedBets = {{0, 9000000000000000000}};
         },
         false},
        {"a negative stack", 111, 3, [](Snapshot& s, const auto&) { s.hand.seats[2].stack = -1; }, false},
        {"a contribution that would overflow a pot", 111, 3,
         [](Snapshot& s, const auto&) { s.hand.seats[0].contribution = 9223372036854775807; }, false},
        {"the same card twice in the local hand", 111, 3,
         [](Snapshot& s, const auto&) { s.hand.seats[1].holeCards[1] = s.hand.seats[1].holeCards[0]; },
         false},
        {"an actor of -1", 111, 3, [](Snapshot& s, const auto&) { s.hand.actor = -1; }, false},
        {"a dealer beyond the seats", 111, 3, [](Snapshot& s, const auto&) { s.hand.dealer = 3; }, false},
        {"the hand's seats counted from 1", 111, 3,
         [](Snapshot& s, const auto&) {
             for (PokerSeat& handSeat : s.hand.seats) {
                 ++handSeat.id;
             }
         },
         false},
        {"more seats in the hand than at the table", 111, 3,
         [this](Snapshot& s, const auto&) { s.hand = PokerOnlineMatch::redacted(dealt(4), 1); }, false},
        {"a first state of any session", 111, 3,
         [](Snapshot& s, const auto&) { s.session = *Uuid::parse("00000000-0000-4000-8000-0000000000AA"); },
         true},
    };
    for (const StateCase& example : cases) {
        SCOPED_TRACE(example.name);
        openTable(example.table, example.people);
        // This has to follow openTable, which sets the ids and the table that seatsOf and dealt
        // read. At a mixed table with two people seatsOf gives four seats, so four are dealt.
        Snapshot state = stateFor(dealt(seatsOf(ids).size()), seatsOf(ids));
        example.change(state, ids);
        EXPECT_EQ(sendToGuest(state, ids[0]), example.accepted);
        // A refused state leaves the lobby as it was.
        EXPECT_EQ(guest().allowsLobbyReinvite(), !example.accepted);
        EXPECT_EQ(guest().currentHostID(), ids[0]);
    }
}

TEST_F(OnlineMatchReview, AStateWithTheDeckIsShownWithoutIt) {
    openTable(111, 2);
    Snapshot state = stateFor(dealt(2), seatsOf(ids));
    // A redacted hand carries no deck, so one is put back by hand. The state is then adopted, not
    // refused, and it is the guest that drops the deck.
    state.hand.deck = dealt(2).deck;
    ASSERT_FALSE(state.hand.deck.empty());
    ASSERT_TRUE(sendToGuest(state, ids[0]));
    EXPECT_TRUE(guest().snapshot()->hand.deck.empty());
}

TEST_F(OnlineMatchReview, NobodyPublishesToTheHost) {
    openTable(111, 2);
    startOpenTable();
    const Snapshot before = *host().snapshot();
    Snapshot forged = *guest().snapshot();
    // The sequence runs ahead of the host's so that the state cannot be dropped merely as old, and
    // it is tried under the guest's session and then the host's. Neither age nor a foreign session
    // can then explain why the host ignores both.
    forged.sequence += 5;
    forged.session = guest().session();
    network.inject(ids[0], ids[1], Packet{Packet::State{forged}}.encoded());
    forged.session = host().session();
    network.inject(ids[0], ids[1], Packet{Packet::State{forged}}.encoded());
    deliver();
    EXPECT_EQ(host().snapshot(), before);
    EXPECT_EQ(host().sequence(), before.sequence);
}

TEST_F(OnlineMatchReview, AGuestCannotPlayTheComputerSeat) {
    // 122: mixed tournament, stack 1000: dealer 0, blinds in seats 1 and 2, the computer seat 3 opens.
    openTable(122, 2);
    startOpenTable();
    ASSERT_EQ(host().hand()->actor, 3);
    // The moves carry the host's own session and the current sequence, so nothing is wrong with
    // them but the sender, who owns seat 1 while seat 3 is to act.
    const std::int64_t sequence = host().sequence();
    for (const PokerAction& move : {PokerAction::fold(), PokerAction::call(), PokerAction::allIn()}) {
        network.inject(ids[0], ids[1], Packet{Packet::Action{host().session(), sequence, move}}.encoded());
    }
    deliver();
    EXPECT_EQ(host().sequence(), sequence);
    EXPECT_FALSE(host().hand()->seats[3].folded);
    // The guest's own buttons send nothing while the computer seat acts.
    network.clearLog();
    guest().fold();
    EXPECT_TRUE(network.log().empty());
    // The computer seat plays by its own timer.
    scheduler.advance(850ms);
    // Exactly one move: after seat 3 the turn passes to seat 0, a person, whom the 850 ms timer
    // does not play for.
    EXPECT_EQ(host().sequence(), sequence + 1);
}

TEST_F(OnlineMatchReview, APlayerWithAComputerSeatsIDIsNeverSeated) {
    // 102: mixed, stack 50; with no character chosen the computer seats are samir and kira, kira in seat 3,
    // the first to act.
    openTable(102, 2);
    const MatchPlayer impostor{"bot:kira", "Кира"};
    // The impostor joins the network after the match was formed and gets no match object, so
    // readyAll and start pass it by and it speaks only through inject.
    network.addPeer(impostor);
    network.reconnect(impostor.id);
    deliver();
    network.inject(ids[0], impostor.id,
                   Packet{Packet::Lobby{table.id(), "kira", true, std::nullopt}}.encoded());
    deliver();
    QStringList seated;
    for (const Seat& member : host().members()) {
        seated.append(member.id + (member.isBot ? "/bot" : "/person"));
    }
    EXPECT_EQ(seated, QStringList({ids[0] + "/person", ids[1] + "/person", "bot:samir/bot", "bot:kira/bot"}));

    startOpenTable();
    ASSERT_TRUE(host().hand());
    ASSERT_TRUE(guest().snapshot());
    ASSERT_EQ(actorID(), "bot:kira");
    // The acting seat and the sender now have the same id. The fold is current in session and
    // sequence, so the host must know the computer seat by more than its id.
    const std::int64_t sequence = host().sequence();
    network.inject(ids[0], impostor.id,
                   Packet{Packet::Action{host().session(), sequence, PokerAction::fold()}}.encoded());
    deliver();
    EXPECT_EQ(host().sequence(), sequence);
    EXPECT_TRUE(statesSent(ids[0], impostor.id).empty());
}

// Reports a fixed list of remote players, whatever connection changes it reports: the service may still
// list a player whose disconnection it has reported.
class FixedPlayersTransport final : public MatchTransport {
public:
    explicit FixedPlayersTransport(QList<MatchPlayer> players)
        : remote(std::move(players)) {}

    QList<MatchPlayer> players() const override { return remote; }
    int expectedPlayerCount() const override { return 0; }
    std::optional<QString> sendReliable(const QByteArray& data, const QList<MatchPlayer>& to) override {
        sent.push_back({data, to});
        return std::nullopt;
    }
    void setListener(MatchListener* value) override { listener = value; }
    void disconnect() override { ++disconnects; }

    QList<MatchPlayer> remote;
    MatchListener* listener = nullptr;
    std::vector<std::pair<QByteArray, QList<MatchPlayer>>> sent;
    int disconnects = 0;
};

// Talks to the match through its listener directly, without a network, so reports take effect at
// once and nothing has to be delivered. match is declared last and therefore destroyed first,
// while the scheduler, the clock and the random source it was given still exist.
class OnlineMatchReviewFixedPlayers : public ::testing::Test {
protected:
    OnlineMatchReviewFixedPlayers() {
        transport = std::make_shared<FixedPlayersTransport>(QList<MatchPlayer>{other});
        match = std::make_unique<PokerOnlineMatch>(
            transport, PokerOnlineTable::withNumber(111).value(), QString(),
            PokerOnlineMatch::Environment{.localPlayer = local,
                                          .scheduler = scheduler,
                                          .wallClock = wallClock,
                                          .liveBroadcast = live,
                                          .recordRankedResult = nullptr,
                                          .localDisplayName = nullptr,
                                          .finishMatchmaking = nullptr,
                                          .random = &random,
                                          .deckSource = nullptr});
    }

    void lobbyFromOther(const QString& avatar) {
        // Goes through transport->listener, which close sets to null, so this helper cannot be
        // used after closing. 202600111 is the id of table 111, opened by the constructor.
        transport->listener->matchReceivedData(
            Packet{Packet::Lobby{202600111, avatar, true, std::nullopt}}.encoded(), other);
    }

    const MatchPlayer local{"A", "Local"};
    const MatchPlayer other{"B", "Other"};
    ManualScheduler scheduler;
    ManualWallClock wallClock;
    SeededRandomSource random{3};
    std::shared_ptr<RecordingLiveBroadcast> live = std::make_shared<RecordingLiveBroadcast>();
    std::shared_ptr<FixedPlayersTransport> transport;
    std::unique_ptr<PokerOnlineMatch> match;
};

TEST_F(OnlineMatchReviewFixedPlayers, PacketsOfAPlayerReportedDisconnectedAreDropped) {
    lobbyFromOther("mira");
    ASSERT_EQ(match->members().size(), 2U);
    EXPECT_EQ(match->members()[1].avatar, "mira");

    // players() still lists the other player after this report, so the match has to go by the
    // reports and not by the transport's list.
    transport->listener->matchConnectionChanged(other, MatchConnectionState::disconnected);
    ASSERT_EQ(match->members().size(), 1U);
    EXPECT_TRUE(match->connectedPlayers().isEmpty());
    transport->sent.clear();
    lobbyFromOther("sofia");
    EXPECT_EQ(match->members().size(), 1U);
    EXPECT_TRUE(transport->sent.empty());

    // Back again: its lobby data was dropped, so its next packet is a first one and is answered.
    transport->listener->matchConnectionChanged(other, MatchConnectionState::connected);
    // Cleared again after the report, so that a packet sent because of the reconnection itself is
    // not counted and the single entry below is the answer.
    transport->sent.clear();
    lobbyFromOther("sofia");
    ASSERT_EQ(match->members().size(), 2U);
    EXPECT_EQ(match->members()[1].avatar, "sofia");
    ASSERT_EQ(transport->sent.size(), 1U);
    EXPECT_EQ(transport->sent[0].second, QList<MatchPlayer>{other});
}

TEST_F(OnlineMatchReviewFixedPlayers, CloseRunsAgainWithoutHarm) {
    const QSignalSpy closings(match.get(), &PokerOnlineMatch::isClosedChanged);
    // Kept because close clears the transport's pointer. The match object outlives the close, so
    // late reports can still be sent to it through this copy.
    MatchListener* listener = transport->listener;
    ASSERT_NE(listener, nullptr);
    match->close();
    match->close();
    EXPECT_TRUE(match->isClosed());
    EXPECT_EQ(closings.count(), 1);
    EXPECT_EQ(live->stops, 2);
    EXPECT_EQ(transport->disconnects, 2);
    EXPECT_EQ(transport->listener, nullptr);
    EXPECT_FALSE(match->allowsLobbyReinvite());
    EXPECT_FALSE(listener->matchShouldReinvite(other));
    // A report that was already on its way changes nothing.
    const std::vector<Seat> members = match->members();
    transport->sent.clear();
    listener->matchReceivedData(Packet{Packet::Lobby{202600111, "mira", true, std::nullopt}}.encoded(),
                                other);
    listener->matchConnectionChanged(other, MatchConnectionState::disconnected);
    EXPECT_EQ(match->members(), members);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_FALSE(match->error());
    // A late failure is treated differently from late data: it still sets the error, in the
    // match's own words and not as "late", and disconnects once more, which makes three with the
    // two closes.
    listener->matchFailed("late");
    EXPECT_EQ(match->error(), "Связь со столом потеряна.");
    EXPECT_EQ(transport->disconnects, 3);
}

TEST_F(OnlineMatchReview, LobbyDataIsCutByCharactersAsTheyShow) {
    // Forty-five accented letters of two code points each, and forty flags of two regional letters each.
    QString accented;
    for (int letter = 0; letter < 45; ++letter) {
        accented += QString::fromUtf8("e\u0301");
    }
    QString flags;
    for (int flag = 0; flag < 40; ++flag) {
        flags += QString::fromUcs4(U"\U0001F1F7\U0001F1FA");
    }
    // openTable would name the players itself, so the match is put together by hand. Only W-2 gets
    // a match object; W-1 exists on the network alone and its lobby packet is injected.
    table = tableNumbered(111);
    const MatchPlayer named{QStringLiteral("W-1"), accented};
    network.addPeer(named);
    network.addPeer(MatchPlayer{QStringLiteral("W-2"), QStringLiteral("Two")});
    network.formMatch({named.id, QStringLiteral("W-2")});
    PokerOnlineMatch& local = addPeer(table, QStringLiteral("W-2"), QString());
    network.inject(QStringLiteral("W-2"), named.id,
                   Packet{Packet::Lobby{table.id(), flags, true, std::nullopt}}.encoded());
    deliver();
    const Seat& seated = local.members()[0];
    ASSERT_EQ(seated.id, named.id);
    // QString counts UTF-16 units. A letter with its accent takes two, so 80 units are 40 of the
    // 45 letters; a flag takes four, two for each regional letter, so 32 of the 40 flags are kept.
    // A cut by units or code points could split a letter from its accent or a flag in half.
    EXPECT_EQ(seated.name.size(), 80);
    EXPECT_TRUE(seated.name.startsWith(QString::fromUtf8("e\u0301")));
    EXPECT_EQ(seated.avatar.size(), 32 * 4);
}

// The host's flow

TEST_F(OnlineMatchReview, BlindsOfEveryStartingStack) {
    struct Case {
        PokerOnlineTableKind kind;
        std::int64_t stack;
        std::int64_t round;
        std::int64_t smallBlind;
    };
    using enum PokerOnlineTableKind;
    // The expected numbers fit a fiftieth of the stack, at least 1, which a tournament doubles
    // after every four rounds, at most seven times. A stack of 1000 starts at 20; round 9 has (9 -
    // 1) / 4 = 2 doublings and gives 80, while round 1000000 stops at 20 × 128 = 2560. Game tables
    // do not grow: 5000 still gives 100 in round 29.
    for (const Case& example :
         {Case{tournament, 40, 1, 1}, Case{tournament, 49, 29, 128}, Case{game, 1, 50, 1},
          Case{game, 50, 1, 1}, Case{game, 99, 1, 1}, Case{game, 100, 1, 2}, Case{tournament, 1000, 0, 20},
          Case{tournament, 1000, 8, 40}, Case{tournament, 1000, 9, 80}, Case{tournament, 1000, 1000000, 2560},
          Case{tournament, 5000, 29, 12800}, Case{game, 5000, 29, 100}}) {
        SCOPED_TRACE(testing::Message() << example.stack << " round " << example.round);
        const PokerOnlineTable custom{.number = 999,
                                      .mode = PokerOnlineSeatMode::humans,
                                      .kind = example.kind,
                                      .startingStack = example.stack};
        EXPECT_EQ(PokerOnlineMatch::smallBlind(custom, example.round), example.smallBlind);
    }
}

// 221, a game table of stack 1000 with three people: seat 0 (the host) goes all in with two aces, seat 1
// calls with seven-deuce and busts, seat 2 folds.
class OnlineMatchReviewBust : public OnlineMatchReview {
protected:
    // decks is filled before openTable, whose clearTable does not empty it. The one deck goes into
    // the first hand; later hands are shuffled by the seeded source, so checks on them may rest
    // only on chips and positions.
    void SetUp() override {
        using enum PokerSuit;
        // Dealt from the seat after the dealer: seats 1, 2, 0, then again; then the board's candidates, every
        // one of them pairing at most the board.
        decks.push_back(stackedDeck({card(7, clubs), card(9, hearts), card(14, spades), card(2, spades),
                                     card(8, hearts), card(14, hearts), card(13, spades), card(13, diamonds),
                                     card(12, clubs), card(12, hearts), card(11, spades), card(11, diamonds),
                                     card(9, spades), card(9, clubs)}));
        openTable(221, 3);
        startOpenTable();
    }
};

TEST_F(OnlineMatchReviewBust, AShowdownShowsEachPersonTheCardsOfTheSeatsStillIn) {
    // Three-handed, seat 1 posts 20 and seat 2 posts 40, so the dealer in seat 0 is first to act.
    ASSERT_EQ(actorID(), ids[0]);
    host().allIn();
    deliver();
    ASSERT_EQ(actorID(), ids[1]);
    match(ids[1]).call();
    deliver();
    ASSERT_EQ(actorID(), ids[2]);
    network.clearLog();
    match(ids[2]).fold();
    deliver();
    const PokerHand& complete = *host().hand();
    ASSERT_EQ(complete.street, PokerStreet::complete);
    ASSERT_TRUE(complete.showdown);
    // Seat 0 ends with its own 1000, the 1000 of seat 1 and the big blind of 40 that seat 2 left
    // behind.
    EXPECT_EQ(complete.seats[0].stack, 2040);
    EXPECT_EQ(complete.seats[1].stack, 0);
    EXPECT_EQ(complete.seats[2].stack, 960);

    // One publication: one state per guest, all of the host's new sequence, none with the deck.
    const std::vector<Snapshot> toSecond = statesSent(ids[0], ids[1]);
    const std::vector<Snapshot> toThird = statesSent(ids[0], ids[2]);
    ASSERT_EQ(toSecond.size(), 1U);
    ASSERT_EQ(toThird.size(), 1U);
    EXPECT_EQ(toSecond[0].sequence, host().sequence());
    EXPECT_EQ(toThird[0].sequence, host().sequence());
    EXPECT_EQ(host().snapshot()->sequence, host().sequence());
    // The host is in this loop too: hand() holds all cards, but its snapshot() is cut down like a
    // guest's, so the folded cards do not show on the host's own table.
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const Snapshot& shown = *match(id).snapshot();
        EXPECT_EQ(shown.sequence, host().sequence());
        EXPECT_TRUE(shown.hand.deck.empty());
        // Seats 0 and 1 went to the showdown; seat 2 folded and only its owner sees its cards.
        EXPECT_EQ(shown.hand.seats[0].holeCards, complete.seats[0].holeCards);
        EXPECT_EQ(shown.hand.seats[1].holeCards, complete.seats[1].holeCards);
        EXPECT_EQ(shown.hand.seats[2].holeCards.size(), id == ids[2] ? 2U : 0U);
    }
    EXPECT_EQ(toThird[0].hand.seats[2].holeCards, complete.seats[2].holeCards);
    EXPECT_TRUE(toSecond[0].hand.seats[2].holeCards.empty());
    EXPECT_TRUE(toThird[0].hand.deck.empty());
}

TEST_F(OnlineMatchReviewBust, ABustSeatKeepsItsPlaceWithNoChips) {
    host().allIn();
    deliver();
    match(ids[1]).call();
    deliver();
    match(ids[2]).fold();
    deliver();
    ASSERT_EQ(host().hand()->seats[1].stack, 0);
    ASSERT_FALSE(host().snapshot()->standings);
    const std::vector<Seat> members = host().members();

    // The next hand starts six seconds after the last one ends; one millisecond short of that the
    // round is still 1.
    scheduler.advance(5999ms);
    EXPECT_EQ(host().round(), 1);
    scheduler.advance(1ms);
    deliver();
    ASSERT_EQ(host().round(), 2);
    const PokerHand& second = *host().hand();
    EXPECT_EQ(host().members(), members);
    ASSERT_EQ(second.seats.size(), 3U);
    EXPECT_EQ(second.seats[1].stack, 0);
    EXPECT_EQ(second.seats[1].contribution, 0);
    EXPECT_TRUE(second.seats[1].folded);
    EXPECT_TRUE(second.seats[1].holeCards.empty());
    // The blinds are already posted, so stack and contribution are added up: seat 2 has 940 + 20
    // and seat 0 has 2000 + 40, the same totals as after the first hand.
    EXPECT_EQ(second.seats[0].stack + second.seats[0].contribution, 2040);
    EXPECT_EQ(second.seats[2].stack + second.seats[2].contribution, 960);
    EXPECT_EQ(second.smallBlind, 20);
    EXPECT_EQ(second.bigBlind, 40);
    // The dealer button moved on to seat 1, which sits out, so the hand deals from seat 2: heads-up, the
    // dealer posts the small blind and acts first.
    EXPECT_EQ(second.dealer, 2);
    ASSERT_EQ(actorID(), ids[2]);
    // The bust person still watches: its own seat is empty and never to act.
    const Snapshot& watched = *match(ids[1]).snapshot();
    EXPECT_EQ(watched.round, 2);
    EXPECT_TRUE(watched.hand.seats[1].holeCards.empty());
    network.clearLog();
    match(ids[1]).fold();
    EXPECT_TRUE(network.log().empty());

    // The next button is seat 0, from the dealer of the hand just played.
    match(ids[2]).fold();
    deliver();
    scheduler.advance(6s);
    deliver();
    ASSERT_EQ(host().round(), 3);
    EXPECT_EQ(host().hand()->dealer, 0);
    EXPECT_EQ(host().hand()->seats[1].stack, 0);
    EXPECT_TRUE(host().hand()->seats[1].folded);
    // Every peer recorded each completed hand once, the bust one too.
    for (const QString& id : ids) {
        EXPECT_EQ(peer(id).ranked.size(), 2U) << id.toStdString();
    }
    // A peer's own seat goes into its result as "local" in place of its id. The bust player is
    // recorded with zeros for a hand it sat out.
    EXPECT_EQ(peer(ids[1]).ranked[1].seats[1],
              (PokerRankedPlay::Result::Seat{"local", "Player " + ids[1].toStdString(), 0, 0}));
}

TEST_F(OnlineMatchReview, ATimerOfAClosedTableDoesNothing) {
    openTable(221, 2);
    startOpenTable();
    // Heads-up the host is the dealer and opens; folding ends the hand and arms the next one.
    host().fold();
    deliver();
    ASSERT_EQ(host().hand()->street, PokerStreet::complete);
    // The single pending entry is the start of the next hand. close has to withdraw it, not just
    // ignore it when it fires, hence the count of 0; the minute then runs far past the six
    // seconds.
    ASSERT_EQ(scheduler.pendingCount(), 1U);
    host().close();
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    scheduler.advance(1min);
    EXPECT_EQ(host().round(), 1);
    EXPECT_EQ(host().sequence(), 2);
}

TEST_F(OnlineMatchReview, LobbyPacketsAfterTheStartChangeNothingOnTheHost) {
    openTable(111, 2);
    startOpenTable();
    const std::vector<Seat> members = host().members();
    network.clearLog();
    // The packet would change the guest's avatar and take back its ready mark. After the start the
    // host neither applies nor answers it, and the empty log shows the second.
    network.inject(ids[0], ids[1], Packet{Packet::Lobby{table.id(), "mira", false, std::nullopt}}.encoded());
    deliver();
    EXPECT_EQ(host().members(), members);
    EXPECT_TRUE(network.log().empty());
}

} // namespace
