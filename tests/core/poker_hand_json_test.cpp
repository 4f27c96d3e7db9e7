/*
 * Fixes the JSON form of hands and actions: what is written, what is accepted when read, and what
 * is refused with JsonDecodeError. Two golden texts, one hand in progress and one settled, are the
 * base; withMember and withoutMember derive variants from them by changing one top-level key, and
 * decodeHand turns a text into a hand. The last test uses the same decoded hands as a convenient
 * starting point for the pot and the raise label. Changing a golden text therefore affects nearly
 * all the hand tests here.
 */
#include "poker_hand.h"

#include <gtest/gtest.h>

namespace {

// Two seats after the flop: seat 1 has bet 200 and seat 0 is to act; the deck holds two cards.
constexpr std::string_view flopHandText =
    R"({"seats":[)"
    R"({"id":0,"name":"Мира","stack":900,"holeCards":[{"rank":14,"suit":"spades"},{"rank":13,"suit":"spades"}],)"
    R"("streetBet":0,"contribution":100,"folded":false},)"
    R"({"id":1,"name":"Buran","stack":700,"holeCards":[{"rank":2,"suit":"clubs"},{"rank":7,"suit":"hearts"}],)"
    R"("streetBet":200,"contribution":300,"folded":false}],)"
    R"("board":[{"rank":10,"suit":"diamonds"},{"rank":11,"suit":"clubs"},{"rank":12,"suit":"hearts"}],)"
    R"("street":"flop","actor":0,"dealer":1,"payouts":{},"returnedBets":{},"settledPots":[],"showdown":false,)"
    R"("smallBlindSeat":1,"bigBlindSeat":0,"smallBlind":50,"bigBlind":100,)"
    R"("deck":[{"rank":3,"suit":"clubs"},{"rank":4,"suit":"clubs"}],)"
    R"("lastActedAgainst":[null,200],"betToMatch":200,"streetRaises":0,"lastFullRaise":200})";

// The same hand settled: no actor, no raise count, payouts and a pot.
constexpr std::string_view completeHandText =
    R"({"seats":[{"id":0,"name":"A","stack":1300,"holeCards":[],"streetBet":0,"contribution":300,"folded":false},)"
    R"({"id":1,"name":"B","stack":700,"holeCards":[],"streetBet":0,"contribution":300,"folded":true}],)"
    R"("board":[],"street":"complete","dealer":0,"payouts":{"0":600},"returnedBets":{},)"
    R"("settledPots":[{"amount":600,"eligibleSeats":[0],"winners":[0]}],"showdown":false,)"
    R"("smallBlind":50,"bigBlind":100,"deck":[],"lastActedAgainst":[null,null],"betToMatch":0,)"
    R"("lastFullRaise":100})";

PokerHand decodeHand(std::string_view text) {
    return fromJson<PokerHand>(parseJson(text));
}

// Parses the text afresh for each call, so a variant never carries over a change made for an
// earlier case. An existing key has its value replaced, and an absent one is added.
JsonValue withMember(std::string_view text, const std::string& key, JsonValue value) {
    JsonValue object = parseJson(text);
    object[key] = std::move(value);
    return object;
}

// Removes the key itself, which is a different input from a key holding null; the tests below
// treat the two separately.
JsonValue withoutMember(std::string_view text, const std::string& key) {
    JsonValue object = parseJson(text);
    object.erase(key);
    return object;
}

} // namespace

TEST(PokerHandJson, GoldenTextsDecodeAndEncodeByteForByte) {
    for (std::string_view text : {flopHandText, completeHandText}) {
        // Comparing text rather than parsed values also fixes the order of the members and the
        // absence of spaces, so reordering the encoder's fields breaks this line.
        EXPECT_EQ(jsonText(toJson(decodeHand(text))), text);
    }
    const PokerHand hand = decodeHand(flopHandText);
    // The name has to come through decoding as the same UTF-8 text, and the comparison above shows
    // that it is written back without escapes.
    EXPECT_EQ(hand.seats[0].name, "Мира");
    EXPECT_EQ(hand.seats[1].holeCards[1], (PokerCard{7, PokerSuit::hearts}));
    EXPECT_EQ(hand.street, PokerStreet::flop);
    EXPECT_EQ(hand.actor, 0);
    // Inside this list null is a real element that marks a seat without an entry; dropping it
    // would shift the 200 from seat 1 to seat 0.
    EXPECT_EQ(hand.lastActedAgainst, (std::vector<std::optional<std::int64_t>>{std::nullopt, 200}));
    EXPECT_EQ(hand.streetRaises, 0);
    EXPECT_EQ(hand.deck.back(), (PokerCard{4, PokerSuit::clubs}));
    // While the hand is running the pot is the sum of the contributions: 100 + 300 = 400.
    EXPECT_EQ(hand.pot(), 400);
    const PokerHand complete = decodeHand(completeHandText);
    EXPECT_FALSE(complete.actor.has_value());
    // The settled text has no streetRaises key, which has to stay distinguishable from the stored
    // 0 of the flop hand.
    EXPECT_FALSE(complete.streetRaises.has_value());
    // JSON object keys are strings, so the seat number "0" is converted to the integer key 0 on
    // reading.
    EXPECT_EQ(complete.payouts, (std::map<int, std::int64_t>{{0, 600}}));
    EXPECT_EQ(complete.pot(), 600);
}

TEST(PokerHandJson, OptionalMembersReadNullAsAbsentAndIgnoreUnknownKeysInAnyOrder) {
    // For these four keys a missing member and a null one give equal hands, and encoding leaves
    // the key out instead of writing null.
    for (const char* key : {"actor", "smallBlindSeat", "bigBlindSeat", "streetRaises"}) {
        const PokerHand missing = fromJson<PokerHand>(withoutMember(flopHandText, key));
        const PokerHand null = fromJson<PokerHand>(withMember(flopHandText, key, nullptr));
        EXPECT_EQ(missing, null) << key;
        // The quotes are part of the search, so only the complete key name counts as a match.
        EXPECT_EQ(jsonText(toJson(null)).find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    const JsonValue original = parseJson(flopHandText);
    std::vector<std::string> keys;
    for (const auto& [key, member] : original.items()) {
        keys.push_back(key);
    }
    JsonValue reordered = JsonValue::object();
    // Walking the collected keys backwards gives the same members in reverse order, so a decoder
    // that relied on their position would fail.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        reordered[*key] = original[*key];
    }
    reordered["unknown"] = {{"nested", true}};
    EXPECT_EQ(fromJson<PokerHand>(reordered), decodeHand(flopHandText));
}

TEST(PokerHandJson, MalformedHandsAreUndecodableAsAWhole) {
    std::vector<std::pair<std::string, JsonValue>> cases;
    // These members are required: unlike the four optional keys above, both their absence and a
    // null make the whole hand undecodable.
    for (const char* key :
         {"seats", "board", "street", "dealer", "payouts", "returnedBets", "settledPots", "showdown",
          "smallBlind", "bigBlind", "deck", "lastActedAgainst", "betToMatch", "lastFullRaise"}) {
        cases.emplace_back(std::string("missing ") + key, withoutMember(flopHandText, key));
        cases.emplace_back(std::string("null ") + key, withMember(flopHandText, key, nullptr));
    }
    // Each entry replaces one top-level member of a valid hand. Numbers are not rounded, converted
    // or cut down: 0.0 is refused although it is a whole number, 4294967296 is 2^32 and would turn
    // into dealer 0 if only the low 32 bits were kept, and 9223372036854775808 is one more than a
    // signed 64-bit integer can hold. Map keys have to be integers in full, so the trailing space
    // in "1 " is an error. A fault deep inside a seat, card or pot rejects the hand as a whole.
    const std::pair<const char*, const char*> replaced[] = {
        {"street", R"("showdown")"},
        {"street", R"("Flop")"},
        {"actor", "0.0"},
        {"actor", "true"},
        {"actor", R"("0")"},
        {"dealer", "1.5"},
        {"dealer", "4294967296"},
        {"smallBlind", "9223372036854775808"},
        {"betToMatch", "false"},
        {"showdown", "0"},
        {"payouts", R"({"one":5})"},
        {"payouts", R"({"1":5.5})"},
        {"payouts", "[]"},
        {"returnedBets", R"({"1 ":5})"},
        {"settledPots", R"([{"amount":5,"eligibleSeats":[0]}])"},
        {"settledPots", R"([{"amount":5,"eligibleSeats":[0],"winners":[null]}])"},
        {"lastActedAgainst", R"([null,"200"])"},
        {"lastActedAgainst", R"([null,200.5])"},
        {"board", R"([{"rank":10}])"},
        {"board", R"([{"rank":10,"suit":"stars"}])"},
        {"board", R"([{"rank":"10","suit":"clubs"}])"},
        {"board", R"([{"rank":10,"suit":"clubs"},null])"},
        {"deck", R"({"rank":10,"suit":"clubs"})"},
        {"seats", R"([{"id":0,"name":"A","stack":1,"holeCards":[],"streetBet":0,"contribution":0}])"},
        {"seats",
         R"([{"id":0,"name":5,"stack":1,"holeCards":[],"streetBet":0,"contribution":0,"folded":false}])"},
        {"seats",
         R"([{"id":0,"name":"A","stack":1,"holeCards":null,"streetBet":0,"contribution":0,"folded":false}])"},
    };
    for (const auto& [key, text] : replaced) {
        cases.emplace_back(std::string(key) + " = " + text, withMember(flopHandText, key, parseJson(text)));
    }
    cases.emplace_back("an array", JsonValue::array());
    for (const auto& [label, value] : cases) {
        EXPECT_THROW(fromJson<PokerHand>(value), JsonDecodeError) << label;
    }
}

TEST(PokerActionJson, OneKeyObjects) {
    // The key names the kind, and its value is an object even when there is nothing to carry; only
    // raiseTo puts an amount in it, under "_0".
    const std::pair<PokerAction, const char*> written[] = {
        {PokerAction::fold(), R"({"fold":{}})"},   {PokerAction::check(), R"({"check":{}})"},
        {PokerAction::call(), R"({"call":{}})"},   {PokerAction::raiseTo(250), R"({"raiseTo":{"_0":250}})"},
        {PokerAction::allIn(), R"({"allIn":{}})"},
    };
    for (const auto& [action, text] : written) {
        EXPECT_EQ(jsonText(toJson(action)), text);
        EXPECT_EQ(fromJson<PokerAction>(parseJson(text)), action) << text;
    }
    // Unknown keys are not counted, so one known key beside "zzz" is still a single action, and a
    // payload on an action that takes none is ignored.
    EXPECT_EQ(fromJson<PokerAction>(parseJson(R"({"fold":{},"zzz":1})")), PokerAction::fold());
    EXPECT_EQ(fromJson<PokerAction>(parseJson(R"({"call":{"_0":7}})")), PokerAction::call());
    EXPECT_NE(PokerAction::raiseTo(250), PokerAction::raiseTo(300));
    // The amount takes part in equality only for raiseTo; a call with 99 in that field equals a
    // plain call.
    EXPECT_EQ(PokerAction::call(), (PokerAction{PokerAction::Kind::call, 99}));
}

TEST(PokerActionJson, RefusesWrongShapes) {
    // Two known keys, an unknown one, none and a wrongly capitalised one all lead to the same
    // message, because what is counted is the known keys.
    for (const char* text : {R"({"fold":{},"call":{}})", R"({"zzz":{}})", R"({})", R"({"Fold":{}})"}) {
        try {
            fromJson<PokerAction>(parseJson(text));
            // Reached only when decoding did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const JsonDecodeError& error) {
            EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.") << text;
        }
    }
    // Here the key is right but its payload is not, or the value is no object at all; only the
    // exception type is fixed, not its text.
    for (const char* text : {R"({"raiseTo":{}})", R"({"raiseTo":{"_0":2.5}})", R"({"raiseTo":250})",
                             R"({"fold":null})", R"({"fold":true})", "[]", R"("fold")"}) {
        EXPECT_THROW(fromJson<PokerAction>(parseJson(text)), JsonDecodeError) << text;
    }
}

TEST(PokerHand, PotAndRaiseLabel) {
    PokerHand hand = decodeHand(flopHandText);
    EXPECT_EQ(hand.raiseLabel(), "Raise");
    // The bet decides first: with 0 to match the label is "Bet" whatever the raise count says.
    // Otherwise one earlier raise makes it "Re-raise", and a missing count is treated like 0.
    const std::tuple<std::int64_t, std::optional<std::int64_t>, std::string_view> cases[] = {
        {0, std::nullopt, "Bet"}, {0, 2, "Bet"},        {100, std::nullopt, "Raise"},
        {100, 0, "Raise"},        {300, 1, "Re-raise"}, {300, std::nullopt, "Raise"},
    };
    for (const auto& [bet, raises, label] : cases) {
        hand.betToMatch = bet;
        hand.streetRaises = raises;
        EXPECT_EQ(hand.raiseLabel(), label) << bet;
    }
    // Two seats, 300 and 100 put in, the second all in: 200 comes back and only 200 stays in the pot.
    PokerHand settled = decodeHand(completeHandText);
    settled.seats[0].contribution = 300;
    settled.seats[1].contribution = 100;
    // On a street before complete, pot() adds the contributions, 300 + 100 = 400, including the
    // part that nobody matched.
    settled.street = PokerStreet::river;
    EXPECT_EQ(settled.pot(), 400);
    settled.street = PokerStreet::complete;
    // Once the hand is complete, pot() counts the settled pots instead, so the returned 200 no
    // longer belongs to it.
    settled.settledPots = {PokerPot{200, {0, 1}, {0}}};
    settled.returnedBets = {{0, 200}};
    EXPECT_EQ(settled.pot(), 200);
}
