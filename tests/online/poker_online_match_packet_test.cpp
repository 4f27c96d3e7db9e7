/*
 * Pins the JSON text of the packets peers exchange: lobby, action and state. Packet::decoded turns
 * bytes into one of the three or into nothing, and encoded() writes them back. Several tests
 * compare exact text, so member order and number format are part of what they hold fixed; others
 * decode, encode and decode again. Tests of states build on stateJson(), a valid state that takes
 * extra members at its end, so a test can show the effect of the member it adds.
 */
#include "deep_json.h"
#include "online_match_fixture.h"
#include "poker_online_match.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Packet = PokerOnlineMatch::Packet;

// Upper case matters: encoded() writes ids that way, and the tests below paste this text into the
// JSON they expect.
const std::string session = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

// A redacted two-seat hand on the flop, as a guest in seat 0 sees it.
const std::string handJson = R"({"seats":[
  {"id":0,"name":"Ann","stack":960,"holeCards":[{"rank":14,"suit":"spades"},{"rank":13,"suit":"spades"}],
   "streetBet":0,"contribution":40,"folded":false},
  {"id":1,"name":"Bob","stack":960,"holeCards":[],"streetBet":0,"contribution":40,"folded":false}],
 "board":[{"rank":2,"suit":"clubs"},{"rank":7,"suit":"hearts"},{"rank":9,"suit":"diamonds"}],
 "street":"flop","actor":1,"dealer":0,"payouts":{},"returnedBets":{},"settledPots":[],"showdown":false,
 "smallBlindSeat":0,"bigBlindSeat":1,"smallBlind":20,"bigBlind":40,"deck":[],"lastActedAgainst":[null,null],
 "betToMatch":0,"lastFullRaise":40})";

// The extra text lands after the hand, inside the snapshot object, so it must be empty or start
// with a comma.
std::string stateJson(const std::string& extra) {
    return R"({"state":{"_0":{"session":")" + session +
           R"(","group":202600111,"sequence":3,"round":1,"seats":[
      {"id":"G:1","name":"Ann","avatar":"mira","isBot":false,"isReady":true},
      {"id":"G:2","name":"Bob","avatar":"","isBot":false,"isReady":true}],"hand":)" +
           handJson + extra + "}}}";
}

std::optional<Packet> decode(const std::string& text) {
    return Packet::decoded(QByteArray::fromStdString(text));
}

TEST(PokerOnlineMatchPacket, LobbyWithAndWithoutSharedName) {
    const auto shared =
        decode(R"({"lobby":{"group":202600111,"avatar":"mira","ready":true,"liveDisplayName":"Аня"}})");
    ASSERT_TRUE(shared);
    EXPECT_EQ(std::get<Packet::Lobby>(shared->value),
              (Packet::Lobby{202600111, QStringLiteral("mira"), true, QStringLiteral("Аня")}));

    // Without a shared name the member is left out when written, not written as null. When read,
    // null and a missing member mean the same, and the order of members does not matter.
    const Packet unshared{Packet::Lobby{202600111, QString(), false, std::nullopt}};
    EXPECT_EQ(unshared.encoded().toStdString(), R"({"lobby":{"group":202600111,"avatar":"","ready":false}})");
    const auto nullName =
        decode(R"({"lobby":{"liveDisplayName":null,"ready":false,"avatar":"","group":202600111}})");
    ASSERT_TRUE(nullName);
    EXPECT_EQ(*nullName, unshared);
}

TEST(PokerOnlineMatchPacket, ActionsTravelWithTheirCaseName) {
    // An action is an object with its case name as the one key. The amount of a raise sits under
    // _0, and a fold, which has no amount, holds an empty object.
    const Packet raise{Packet::Action{*Uuid::parse(session), 12, PokerAction::raiseTo(120)}};
    EXPECT_EQ(raise.encoded().toStdString(),
              R"({"action":{"session":")" + session + R"(","sequence":12,"action":{"raiseTo":{"_0":120}}}})");
    const Packet fold{Packet::Action{*Uuid::parse(session), 3, PokerAction::fold()}};
    EXPECT_EQ(fold.encoded().toStdString(),
              R"({"action":{"session":")" + session + R"(","sequence":3,"action":{"fold":{}}}})");
    EXPECT_EQ(decode(raise.encoded().toStdString()), raise);
    // Lower-case UUID text is still a UUID; it is written back in upper case.
    const auto lower = decode(
        R"({"action":{"session":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","sequence":3,"action":{"fold":{}}}})");
    ASSERT_TRUE(lower);
    EXPECT_EQ(*lower, fold);
}

TEST(PokerOnlineMatchPacket, StateSnapshotSitsUnderItsUnlabelledMember) {
    const auto state = decode(stateJson(""));
    ASSERT_TRUE(state);
    const PokerOnlineMatch::Snapshot& snapshot = std::get<Packet::State>(state->value).snapshot;
    EXPECT_EQ(snapshot.session.text(), session);
    EXPECT_EQ(snapshot.sequence, 3);
    EXPECT_EQ(snapshot.seats.size(), 2U);
    EXPECT_EQ(snapshot.seats[0], (PokerOnlineMatch::Seat{"G:1", "Ann", "mira", false, true}));
    EXPECT_EQ(snapshot.hand.actor, 1);
    EXPECT_FALSE(snapshot.standings);
    EXPECT_FALSE(snapshot.turnSeconds);

    const std::string encoded = state->encoded().toStdString();
    // rfind with start 0 can match at position 0 only, so this checks how the text begins.
    EXPECT_EQ(encoded.rfind(R"({"state":{"_0":{"session":")", 0), 0U);
    EXPECT_EQ(encoded.find("standings"), std::string::npos);
    EXPECT_EQ(encoded.find("turnSeconds"), std::string::npos);
    EXPECT_EQ(decode(encoded), state);
}

TEST(PokerOnlineMatchPacket, TurnSecondsReadBackExactly) {
    // 0.85 has no exact binary form, so it must be written with enough digits to read back as the
    // same double, but without a tail of extra ones. A whole number keeps its decimal point: 25.0,
    // not 25.
    for (const double seconds : {0.85, 25.0}) {
        Packet packet = *decode(stateJson(""));
        std::get<Packet::State>(packet.value).snapshot.turnSeconds = seconds;
        const std::string text = packet.encoded().toStdString();
        EXPECT_NE(text.find(seconds == 0.85 ? R"("turnSeconds":0.85)" : R"("turnSeconds":25.0)"),
                  std::string::npos);
        const auto back = decode(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::get<Packet::State>(back->value).snapshot.turnSeconds, seconds);
    }
}

TEST(PokerOnlineMatchPacket, StandingsDateIsSecondsSince2001) {
    const auto state = decode(stateJson(R"(,"standings":{"id":"0C0B7E16-0A44-4E2B-9F7E-4D39E5B1C0A1",
        "finishedAt":788918400.5,"hands":7,"standings":[
        {"id":"G:1","name":"Ann","isComputer":false,"place":1,"stack":2000,"chipsWon":1000,"chipsLost":0},
        {"id":"G:2","name":"Bob","isComputer":false,"place":2,"stack":0,"chipsWon":0,"chipsLost":1000}],
        "tableNumber":111},"turnSeconds":null)"));
    ASSERT_TRUE(state);
    const auto& standings = std::get<Packet::State>(state->value).snapshot.standings;
    ASSERT_TRUE(standings);
    EXPECT_EQ(standings->hands, 7);
    EXPECT_DOUBLE_EQ(secondsSince2001(standings->finishedAt), 788918400.5);
    // The text gave turnSeconds as null, which reads as absent.
    EXPECT_FALSE(std::get<Packet::State>(state->value).snapshot.turnSeconds);
}

TEST(PokerOnlineMatchPacket, ExactlyOneKindMustBePresent) {
    const std::string lobby = R"({"group":202600111,"avatar":"","ready":true})";
    const std::string action = R"({"session":")" + session + R"(","sequence":1,"action":{"fold":{}}})";
    // No kind at all, two kinds, and an unknown member alone. The first and third count as zero
    // known kinds, the second as two.
    for (const std::string& text :
         {std::string("{}"), R"({"lobby":)" + lobby + R"(,"action":)" + action + "}",
          std::string(R"({"other":1})")}) {
        SCOPED_TRACE(text);
        // Calls the JSON layer directly: Packet::decoded returns nothing for a bad packet, which
        // would hide the reason for the refusal.
        try {
            (void)fromJson<Packet>(parseJson(text));
            ADD_FAILURE() << "decoded";
        } catch (const JsonDecodeError& error) {
            EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
        }
    }
    // An unknown member beside one known kind is ignored.
    const auto withExtra = decode(R"({"lobby":)" + lobby + R"(,"hello":{"x":1}})");
    ASSERT_TRUE(withExtra);
    EXPECT_TRUE(std::holds_alternative<Packet::Lobby>(withExtra->value));
}

TEST(PokerOnlineMatchPacket, MalformedInputsDoNotDecode) {
    const std::string action = R"("sequence":1,"action":{"fold":{}})";
    // The damage varies: text that is no object, a missing or null member, a wrong type, a
    // fraction where a whole number belongs, two actions at once, a raise without its amount, a
    // snapshot not under _0, and a group of twenty digits, which is beyond the 64-bit limit of
    // about 9.2 x 10^18.
    const std::vector<std::string> malformed{
        "",
        "not json",
        "[]",
        R"("lobby")",
        R"({"lobby":{"group":202600111,"avatar":""}})",
        R"({"lobby":{"group":202600111,"avatar":"","ready":"yes"}})",
        R"({"lobby":{"group":"202600111","avatar":"","ready":true}})",
        R"({"lobby":{"group":202600111.5,"avatar":"","ready":true}})",
        R"({"lobby":{"group":202600111,"avatar":null,"ready":true}})",
        R"({"lobby":{"group":202600111,"avatar":"","ready":true,"liveDisplayName":5}})",
        R"({"lobby":null})",
        R"({"action":{"session":"not-a-uuid",)" + action + "}}",
        R"({"action":{"session":")" + session + R"(","sequence":1,"action":{"fold":{},"call":{}}}})",
        R"({"action":{"session":")" + session + R"(","sequence":1,"action":{"raiseTo":{}}}})",
        R"({"action":{"session":")" + session + R"(","sequence":1}})",
        R"({"state":)" + stateJson("").substr(std::string(R"({"state":{"_0":)").size()),
        stateJson(R"(,"turnSeconds":"25")"),
        stateJson(R"(,"standings":{"hands":1})"),
        R"({"state":{"_0":{"session":")" + session + R"(","group":1,"sequence":1,"round":1,"seats":[]}}})",
        R"({"lobby":{"group":99999999999999999999,"avatar":"","ready":true}})",
    };
    for (const std::string& text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decode(text));
    }
    // Nesting as deep as the size limit allows is refused, not followed.
    EXPECT_FALSE(decode(R"({"lobby":)" + std::string(63990, '[')));
    // The brackets are balanced here, so the text is valid JSON of 14 + 62000 + 2 = 62016 bytes,
    // within the 64000 a match accepts. A parser that calls itself for each level could exhaust
    // the stack on it.
    EXPECT_FALSE(decode(R"({"lobby":{"x":)" + std::string(31000, '[') + std::string(31000, ']') + "}}"));
}

TEST(PokerOnlineMatchPacket, NestingBeyondTheBoundIsDroppedLikeAnyMalformedPacket) {
    // The deep member is added to an otherwise valid state, so the packet decodes as long as the
    // nesting is within the bound. Arrays alone are no packet at any depth.
    for (const auto& [depth, parses] : nestingCases) {
        EXPECT_EQ(decode(withDeepMember(stateJson(""), depth)).has_value(), parses) << depth;
        EXPECT_FALSE(decode(nestedArrays(depth))) << depth;
    }
}

} // namespace
