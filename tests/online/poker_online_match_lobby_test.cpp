/*
 * Checks the time before the first hand: who sits where, who hosts, and when a game may start.
 * Peers exchange lobby packets over an in-memory network and work out the seats from these and the
 * table number, each for itself. A toggle, join or departure reaches the others at deliver(), so
 * the tests call it before looking at another peer. network.inject(to, from, bytes) makes up a
 * packet, and the log shows what was sent. Once a game starts, host and readiness stay fixed.
 */
#include "online_match_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Seat = PokerOnlineMatch::Seat;
using Packet = PokerOnlineMatch::Packet;

// Keeps the seat order, so comparing the result with a list checks who sits where and not only who
// is present.
QStringList seatIDs(const std::vector<Seat>& seats) {
    QStringList ids;
    for (const Seat& seat : seats) {
        ids.append(seat.id);
    }
    return ids;
}

class PokerOnlineMatchLobby : public OnlineMatchFixture {};

TEST_F(PokerOnlineMatchLobby, AloneAtAMixedTableTheRotationPicksTheComputerSeats) {
    // Table 102: a tournament table with starting stack 50, people and computer players.
    seat(tableNumbered(102), {{"G:1", ""}});
    const PokerOnlineMatch& alone = match("G:1");
    ASSERT_EQ(alone.members().size(), 3U);
    EXPECT_EQ(alone.members()[0], (Seat{"G:1", "Player G:1", "", false, false}));
    // 102 mod 28 = 18: the 19th and 20th characters of the roster.
    EXPECT_EQ(alone.members()[1], (Seat{"bot:samir", "Самир", "samir", true, true}));
    EXPECT_EQ(alone.members()[2].id, "bot:kira");
    EXPECT_FALSE(alone.error());
    // With nobody else connected no lobby packet goes out, not even the one a peer otherwise sends
    // when it is created.
    EXPECT_TRUE(network.log().empty());
}

// Both people pick the same character, which must leave the free list once. Taking it off per
// person would leave 26 characters and rotate by 102 mod 26 = 24 instead of 21.
TEST_F(PokerOnlineMatchLobby, ChosenCharactersLeaveTheFreeListOnce) {
    // One person plays "mira": 27 are free and 102 mod 27 = 21 rotates over the rest of the roster.
    seat(tableNumbered(102), {{"G:1", "mira"}, {"G:2", "mira"}});
    deliver();
    EXPECT_EQ(seatIDs(match("G:1").members()), QStringList({"G:1", "G:2", "bot:taya", "bot:ded-sneg"}));
    // A lobby packet carries no computer seats, so this holds because both peers reach the same
    // choice from the same table number and avatars.
    EXPECT_EQ(match("G:1").members(), match("G:2").members());
}

TEST_F(PokerOnlineMatchLobby, LowerIDSitsFirstAndHostsUntilTheHostIsFixed) {
    // G:7 is given first, so the expected order must come from the ids and not from the order of
    // joining.
    seat(tableNumbered(111), {{"G:7", "sofia"}, {"G:3", "mira"}});
    deliver();
    for (const QString& id : {QStringLiteral("G:7"), QStringLiteral("G:3")}) {
        EXPECT_EQ(seatIDs(match(id).members()), QStringList({"G:3", "G:7"}));
        EXPECT_EQ(match(id).currentHostID(), "G:3");
    }
    EXPECT_TRUE(match("G:3").isHost());
    EXPECT_FALSE(match("G:7").isHost());
    EXPECT_EQ(match("G:7").members()[0].avatar, "mira");

    // A lower id joining before the start takes over.
    addPeer(tableNumbered(111), "G:1", "");
    network.reconnect("G:1");
    deliver();
    EXPECT_EQ(match("G:7").currentHostID(), "G:1");
    EXPECT_TRUE(match("G:1").isHost());
}

TEST_F(PokerOnlineMatchLobby, OnceStartedTheHostStaysWhoeverConnects) {
    seat(tableNumbered(111), {{"G:3", ""}, {"G:7", ""}});
    readyAll();
    start("G:3");
    addPeer(tableNumbered(111), "G:1", "");
    network.reconnect("G:1");
    deliver();
    EXPECT_EQ(match("G:3").currentHostID(), "G:3");
    EXPECT_EQ(match("G:7").currentHostID(), "G:3");
}

TEST_F(PokerOnlineMatchLobby, HostChoiceComparesCodePoints) {
    // U+FFFF comes before U+10000 by code point, after it by UTF-16 unit.
    const QString belowSurrogates = QString(QChar(0xFFFF));
    // UTF-16 stores U+10000 as the pair D800 DC00, and D800 is less than FFFF, so a comparison
    // unit by unit would pick this id instead.
    const QString astral = QString::fromUcs4(U"\U00010000");
    EXPECT_EQ(PokerOnlineMatch::lowestPlayerID({astral, belowSurrogates}), belowSurrogates);
    EXPECT_EQ(PokerOnlineMatch::lowestPlayerID({"ab", "a", "b"}), "a");
    EXPECT_FALSE(PokerOnlineMatch::lowestPlayerID({}));
}

TEST_F(PokerOnlineMatchLobby, FirstLobbyPacketOfANewcomerIsAnsweredToItAlone) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}});
    // Both sent their lobby packet at creation.
    network.clearLog();
    deliver();
    // Each answered the other's first packet once.
    ASSERT_EQ(network.log().size(), 2U);
    for (const auto& sent : network.log()) {
        EXPECT_EQ(sent.to.size(), 1);
    }
    network.clearLog();
    // This is not the first packet from G:2, so G:1 takes the new avatar but sends nothing back.
    // Answering every packet would make two peers reply to each other without end.
    network.inject("G:1", "G:2", Packet{Packet::Lobby{202600111, "nika", false, std::nullopt}}.encoded());
    deliver();
    EXPECT_TRUE(network.log().empty());
    EXPECT_EQ(match("G:1").members()[1].avatar, "nika");
}

TEST_F(PokerOnlineMatchLobby, LobbyPacketsAreCutAndCheckedAgainstTheTable) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}});
    deliver();
    const QString longAvatar(40, u'a');
    network.inject("G:1", "G:2",
                   Packet{Packet::Lobby{202600111, longAvatar, true, QStringLiteral("  Bob\n")}}.encoded());
    deliver();
    EXPECT_EQ(match("G:1").members()[1].avatar, QString(32, u'a'));
    EXPECT_TRUE(match("G:1").members()[1].isReady);

    // The group belongs to table 112, so the whole packet is dropped and the cut avatar stays.
    network.inject("G:1", "G:2", Packet{Packet::Lobby{202600112, "mira", false, std::nullopt}}.encoded());
    deliver();
    EXPECT_EQ(match("G:1").members()[1].avatar, QString(32, u'a'));
}

TEST_F(PokerOnlineMatchLobby, ReadinessTravelsAndDecidesTheStart) {
    seat(tableNumbered(111), {{"G:1", "mira"}, {"G:2", "sofia"}});
    deliver();
    QSignalSpy lobbyChanges(&match("G:1"), &PokerOnlineMatch::lobbyChanged);
    EXPECT_FALSE(match("G:1").canStart());
    match("G:1").toggleReady();
    deliver();
    EXPECT_TRUE(match("G:1").isLocalReady());
    EXPECT_TRUE(match("G:2").members()[0].isReady);
    EXPECT_FALSE(match("G:1").canStart());
    match("G:2").toggleReady();
    deliver();
    EXPECT_TRUE(match("G:1").canStart());
    EXPECT_FALSE(match("G:2").canStart());
    EXPECT_GT(lobbyChanges.count(), 0);

    // One player is still expected, so the start is blocked although both present players are
    // ready.
    network.setExpectedPlayerCount(1);
    EXPECT_FALSE(match("G:1").canStart());
    network.setExpectedPlayerCount(0);
    match("G:2").toggleReady();
    deliver();
    EXPECT_FALSE(match("G:1").canStart());
}

// A people-only table starts with two to four people. A mixed table adds two computer seats, so
// three people would make five seats, one too many.
TEST_F(PokerOnlineMatchLobby, PeopleLimitsOfEachTable) {
    struct Case {
        std::int64_t table;
        int people;
        bool startable;
    };
    // 111: people only; 112: mixed; 110: computer players only.
    int run = 0;
    for (const Case& example :
         {Case{111, 1, false}, Case{111, 2, true}, Case{111, 4, true}, Case{111, 5, false},
          Case{112, 2, true}, Case{112, 3, false}, Case{110, 2, false}}) {
        SCOPED_TRACE(testing::Message() << example.table << " with " << example.people);
        clearTable();
        // The run number gives each case new ids, such as R2:1 in the second, so no peer shares an
        // id with one of an earlier case.
        ++run;
        std::vector<std::pair<QString, QString>> ids;
        for (int person = 1; person <= example.people; ++person) {
            ids.emplace_back(QStringLiteral("R%1:%2").arg(run).arg(person), QString());
        }
        seat(tableNumbered(example.table), ids);
        readyAll();
        EXPECT_EQ(match(ids.front().first).canStart(), example.startable);
        // Called even where canStart() is false, so startGame() must refuse by itself and leave
        // the hand empty.
        match(ids.front().first).startGame();
        EXPECT_EQ(match(ids.front().first).hand().has_value(), example.startable);
        for (const auto& [id, avatar] : ids) {
            match(id).close();
        }
        deliver();
    }
}

TEST_F(PokerOnlineMatchLobby, LobbySendFailureShowsAndTheNextSuccessClears) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}});
    deliver();
    // Fails one send, so the second toggle below goes through and clears the message without any
    // delivery.
    network.failNextSend("G:1");
    match("G:1").toggleReady();
    EXPECT_EQ(match("G:1").error(), "Не удалось обновить готовность. Попробуйте ещё раз.");
    match("G:1").toggleReady();
    EXPECT_FALSE(match("G:1").error());
}

TEST_F(PokerOnlineMatchLobby, ReadinessAfterTheStartAndWithoutASeat) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}});
    readyAll();
    start("G:1");
    network.clearLog();
    // The start has fixed readiness: the toggles leave the host's flag as it was and send no
    // packet.
    match("G:2").toggleReady();
    match("G:1").toggleReady();
    EXPECT_TRUE(match("G:1").isLocalReady());
    EXPECT_TRUE(network.log().empty());
}

TEST_F(PokerOnlineMatchLobby, SeatNameShowsACharactersOwnName) {
    seat(tableNumbered(111), {{"G:1", ""}});
    const PokerOnlineMatch& table = match("G:1");
    // A computer seat whose avatar is a known character shows that character's name. With an
    // unknown avatar it falls back to the stored name, and a person keeps their own name whatever
    // the avatar.
    EXPECT_EQ(table.seatName(Seat{"bot:kira", "Someone", "kira", true, true}), "Кира");
    EXPECT_EQ(table.seatName(Seat{"bot:x", "Stored", "nobody", true, true}), "Stored");
    EXPECT_EQ(table.seatName(Seat{"G:2", "Person", "kira", false, true}), "Person");
    EXPECT_FALSE(table.isLocalReady());
}

TEST_F(PokerOnlineMatchLobby, DisconnectionInTheLobbyDropsTheSeatAndItsReadiness) {
    seat(tableNumbered(111), {{"G:1", ""}, {"G:2", ""}});
    readyAll();
    network.disconnect("G:2");
    deliver();
    EXPECT_EQ(seatIDs(match("G:1").members()), QStringList({"G:1"}));
    EXPECT_FALSE(match("G:1").isClosed());
    network.reconnect("G:2");
    deliver();
    EXPECT_EQ(seatIDs(match("G:1").members()), QStringList({"G:1", "G:2"}));
    // Not ready until its next lobby packet says so.
    EXPECT_FALSE(match("G:1").members()[1].isReady);
    EXPECT_TRUE(match("G:1").allowsLobbyReinvite());
}

} // namespace
