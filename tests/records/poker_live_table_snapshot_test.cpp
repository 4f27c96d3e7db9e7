/*
 * Builds three-seat hands at chosen stages, pairs them with one identity per seat, and checks the
 * snapshot made from them for live viewers. The tests cover which cards and names it reveals, its
 * exact JSON text, when it counts as finished and which differences equality notices. Both later
 * hands are made by editing the preflop hand, so a change to its chips has to be carried through
 * their stacks, payouts and pots as well. Making a snapshot yields nothing when identities and
 * seats do not match in number.
 */
#include "manual_scheduler.h"
#include "poker_live_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Snapshot = PokerLiveTable::Snapshot;
using Identity = PokerLiveTable::Identity;

// Ranks are numbers up to 14 for the ace; in the JSON 11 reads J, 12 reads Q and 14 reads A, while
// 10 keeps its digits.
PokerCard card(std::int64_t rank, PokerSuit suit) {
    return {rank, suit};
}

// Three seats, dealer 0: seat 1 posted the small blind of 10, seat 2 the big blind of 20, seat 0 to act.
PokerHand preflopHand() {
    PokerHand hand;
    // Stack and contribution add up to 1000 in each seat, so the table holds 3000 chips in all.
    hand.seats = {
        PokerSeat{0, "Вера", 1000, {card(14, PokerSuit::spades), card(14, PokerSuit::hearts)}, 0, 0, false},
        PokerSeat{1, "Олег", 990, {card(2, PokerSuit::clubs), card(7, PokerSuit::diamonds)}, 10, 10, false},
        PokerSeat{2, "Тимур", 980, {card(10, PokerSuit::hearts), card(10, PokerSuit::clubs)}, 20, 20, false}};
    hand.actor = 0;
    hand.smallBlindSeat = 1;
    hand.bigBlindSeat = 2;
    hand.smallBlind = 10;
    hand.bigBlind = 20;
    hand.betToMatch = 20;
    hand.lastFullRaise = 20;
    // One entry per seat, all empty because only blinds have been posted and nobody has acted.
    hand.lastActedAgainst = {std::nullopt, std::nullopt, std::nullopt};
    return hand;
}

// The same hand played to the river: seat 0 called, seat 1 folded, everyone else checked down, and the
// pair of aces took the pot of 50 from the pair of tens.
PokerHand showdownHand() {
    auto hand = preflopHand();
    hand.board = {card(12, PokerSuit::clubs), card(9, PokerSuit::diamonds), card(4, PokerSuit::spades),
                  card(11, PokerSuit::hearts), card(8, PokerSuit::clubs)};
    hand.street = PokerStreet::complete;
    hand.actor.reset();
    // Seat 0 started with 1000, paid 20 and won the pot: 1000 - 20 + 50 = 1030.
    hand.seats[0].stack = 1030;
    hand.seats[0].contribution = 20;
    hand.seats[1].folded = true;
    // Only the street bets are cleared. The contributions stay and still add up to the pot: 20 +
    // 10 + 20 = 50.
    for (auto& seat : hand.seats) {
        seat.streetBet = 0;
    }
    hand.payouts = {{0, 50}};
    // Seats 0 and 2 were both still in for this pot, and seat 0 won it; seat 1 had folded.
    hand.settledPots = {PokerPot{50, {0, 2}, {0}}};
    // Set in this hand only. The uncontested hand is complete too but leaves the flag at its
    // default.
    hand.showdown = true;
    hand.betToMatch = 0;
    return hand;
}

// Seats 0 and 1 folded before the flop; seat 2 took the blinds without a showdown.
PokerHand uncontestedHand() {
    auto hand = preflopHand();
    hand.street = PokerStreet::complete;
    hand.actor.reset();
    hand.seats[0].folded = true;
    hand.seats[1].folded = true;
    // 980 left after the big blind plus the 30 of both blinds makes 1010.
    hand.seats[2].stack = 1010;
    hand.payouts = {{2, 30}};
    hand.settledPots = {PokerPot{30, {2}, {2}}};
    return hand;
}

// The entries are in seat order, and the argument sets the name of seat 0, the one human player.
// Passing std::nullopt gives a player without a name.
std::vector<Identity> identities(std::optional<QString> playerName = u"Вера"_s) {
    // A computer seat's name never reaches viewers, even when its identity carries one.
    return {{u"vera"_s, false, std::move(playerName)}, {u"oleg"_s, true, u"Олег"_s}, {u"timur"_s, true, {}}};
}

TEST(LiveSnapshot, RunningHandIsWrittenWithHiddenCardsAndNoComputerNames) {
    // 7 and 2 become the table and the round, and the first false makes the kind "game" where true
    // makes it "tournament". The last argument says whether the match is over.
    const auto snapshot = Snapshot::make(7, false, 2, preflopHand(), identities(), false);
    ASSERT_TRUE(snapshot);
    // The whole text is compared, so the order of keys and the absence of a key count as well.
    // displayName is left out for the computer seats although the identity of oleg carries one,
    // and the pot of 30 is 10 + 20 from the blinds.
    EXPECT_EQ(snapshot->json(),
              QByteArray(R"({"kind":"game","table":7,"round":2,"street":"preflop","board":[],"seats":[)"
                         R"({"stack":1000,"bet":0,"payout":0,"folded":false,"avatar":"vera","isBot":false,)"
                         R"("displayName":"Вера","dealt":true,"cards":[]},)"
                         R"({"stack":990,"bet":10,"payout":0,"folded":false,"avatar":"oleg","isBot":true,)"
                         R"("dealt":true,"cards":[]},)"
                         R"({"stack":980,"bet":20,"payout":0,"folded":false,"avatar":"timur","isBot":true,)"
                         R"("dealt":true,"cards":[]}],"pot":30,"actor":0,"finished":false})"));
}

TEST(LiveSnapshot, ShowdownOpensTheCardsOfSeatsStillInAndNothingElse) {
    const auto snapshot = Snapshot::make(12, true, 4, showdownHand(), identities(std::nullopt), true);
    ASSERT_TRUE(snapshot);
    // A folded seat is written as not dealt and keeps its cards closed even at a showdown. A
    // player without a name has no displayName key at all, whereas a missing actor is written as
    // null.
    EXPECT_EQ(snapshot->json(),
              QByteArray(R"({"kind":"tournament","table":12,"round":4,"street":"complete",)"
                         R"("board":["Q♣","9♦","4♠","J♥","8♣"],"seats":[)"
                         R"({"stack":1030,"bet":0,"payout":50,"folded":false,"avatar":"vera","isBot":false,)"
                         R"("dealt":true,"cards":["A♠","A♥"]},)"
                         R"({"stack":990,"bet":0,"payout":0,"folded":true,"avatar":"oleg","isBot":true,)"
                         R"("dealt":false,"cards":[]},)"
                         R"({"stack":980,"bet":0,"payout":0,"folded":false,"avatar":"timur","isBot":true,)"
                         R"("dealt":true,"cards":["10♥","10♣"]}],"pot":50,"actor":null,"finished":true})"));
}

TEST(LiveSnapshot, AHandWonWithoutShowdownShowsNoCards) {
    const auto snapshot = Snapshot::make(0, false, 1, uncontestedHand(), identities(), false);
    ASSERT_TRUE(snapshot);
    // This includes the winner: seat 2 still holds its two tens in the hand, but nobody made it
    // show them.
    for (const auto& seat : snapshot->seats) {
        EXPECT_TRUE(seat.cards.isEmpty());
    }
    EXPECT_FALSE(snapshot->seats[0].dealt);
    EXPECT_FALSE(snapshot->seats[1].dealt);
    EXPECT_TRUE(snapshot->seats[2].dealt);
    EXPECT_EQ(snapshot->seats[2].payout, 30);
    EXPECT_EQ(snapshot->pot, 30);
    EXPECT_FALSE(snapshot->actor);
}

TEST(LiveSnapshot, IsFinishedOnlyForACompleteHandOfAMatchThatIsOver) {
    struct Case {
        PokerHand hand;
        bool matchOver;
        bool finished;
    };
    // The two middle cases each meet one condition only, a match that is over or a hand that is
    // complete, and neither is enough.
    const Case cases[] = {{preflopHand(), false, false},
                          {preflopHand(), true, false},
                          {showdownHand(), false, false},
                          {showdownHand(), true, true}};
    for (const auto& sample : cases) {
        const auto snapshot = Snapshot::make(1, false, 1, sample.hand, identities(), sample.matchOver);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->finished, sample.finished);
    }
}

TEST(LiveSnapshot, NeedsExactlyOneIdentityPerSeat) {
    // One list is a seat short and the other a seat too long, so a check in one direction only
    // would let one of them through.
    auto tooFew = identities();
    tooFew.pop_back();
    auto tooMany = identities();
    tooMany.push_back({u"lev"_s, true, {}});
    EXPECT_FALSE(Snapshot::make(1, false, 1, preflopHand(), tooFew, false));
    EXPECT_FALSE(Snapshot::make(1, false, 1, preflopHand(), tooMany, false));

    ManualScheduler scheduler;
    // The scheduler is not run in this test, so the update stores its state and nothing is sent to
    // this address.
    PokerLiveTable table(QUrl(u"wss://localhost:1/api/live/publish"_s), 10s, 5s, 2s, scheduler);
    table.update(1, false, 1, preflopHand(), identities(), false);
    const auto before = table.latest();
    ASSERT_TRUE(before);
    // Round, hand and match state all differ from the stored snapshot, so accepting this update in
    // part would show in latest().
    table.update(1, false, 2, showdownHand(), tooFew, true);
    EXPECT_EQ(table.latest(), before) << "the previous state stays";
}

TEST(LiveSnapshot, EscapesTextsAsTheServiceEncoderDoes) {
    // The name and the avatar between them hold a slash, quotes and a backslash, the characters
    // whose escaping is checked here.
    auto named = identities(u"Вера/\"Ю\""_s);
    named[0].avatar = u"a/b\\c"_s;
    // JSON also allows a bare slash, so a parser would accept either form. Only a look at the raw
    // text shows that it is written as \/ and that Cyrillic letters are left unescaped.
    const auto json = Snapshot::make(1, false, 1, preflopHand(), named, false)->json();
    EXPECT_TRUE(json.contains(R"("avatar":"a\/b\\c")")) << json.toStdString();
    EXPECT_TRUE(json.contains(R"("displayName":"Вера\/\"Ю\"")")) << json.toStdString();
}

TEST(LiveSnapshot, AnyTextReadsBackUnchangedFromTheJson) {
    // Covers quotes and slashes, control characters with and without a short escape, an emoji
    // joined from several scalars, and letters beyond ASCII.
    const QString texts[] = {u"Вера"_s,
                             u"\"\\/"_s,
                             u"a\u0001b\u001Fc"_s,
                             u"\b\f\n\r\t"_s,
                             u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s,
                             u"\u00E9\u4E2D"_s,
                             u""_s};
    for (const auto& text : texts) {
        // The text goes through both a name and an avatar. It must come back unchanged even with
        // control characters in it, so making a snapshot does not sanitize names; that has to
        // happen before the identity is built.
        auto named = identities(text);
        named[1].avatar = text;
        const auto json = Snapshot::make(1, false, 1, preflopHand(), named, false)->json();
        QJsonParseError error;
        const auto document = QJsonDocument::fromJson(json, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
        const auto seats = document.object().value(u"seats"_s).toArray();
        EXPECT_EQ(seats[0].toObject().value(u"displayName"_s).toString(), text);
        EXPECT_EQ(seats[1].toObject().value(u"avatar"_s).toString(), text);
    }
}

TEST(LiveSnapshot, EqualityComparesEveryFieldAndTextsByCanonicalEquivalence) {
    const auto base = *Snapshot::make(5, false, 3, preflopHand(), identities(u"Jos\u00E9"_s), false);
    auto decomposed = base;
    // The letter e followed by U+0301 is canonically the same as U+00E9 but differs in code units,
    // so a plain QString comparison would report a change here.
    decomposed.seats[0].displayName = u"Jose\u0301"_s;
    EXPECT_EQ(decomposed, base);

    // Each entry moves one field away from its value in base, such as the pot from 30 to 31 or the
    // round from 3 to 4. A field added to the snapshot needs an entry here too, or equality could
    // overlook it without a failing test.
    const std::vector<std::pair<const char*, std::function<void(Snapshot&)>>> changes = {
        {"kind", [](Snapshot& s) { s.kind = u"tournament"_s; }},
        {"table", [](Snapshot& s) { s.table = 6; }},
        {"round", [](Snapshot& s) { s.round = 4; }},
        {"street", [](Snapshot& s) { s.street = PokerStreet::flop; }},
        {"board", [](Snapshot& s) { s.board.append(u"2♣"_s); }},
        {"seat count", [](Snapshot& s) { s.seats.pop_back(); }},
        {"pot", [](Snapshot& s) { s.pot = 31; }},
        {"actor", [](Snapshot& s) { s.actor.reset(); }},
        {"finished", [](Snapshot& s) { s.finished = true; }},
        {"stack", [](Snapshot& s) { s.seats[1].stack = 1; }},
        {"bet", [](Snapshot& s) { s.seats[1].bet = 1; }},
        {"payout", [](Snapshot& s) { s.seats[1].payout = 1; }},
        {"folded", [](Snapshot& s) { s.seats[1].folded = true; }},
        {"avatar", [](Snapshot& s) { s.seats[1].avatar = u"lev"_s; }},
        {"isBot", [](Snapshot& s) { s.seats[1].isBot = false; }},
        {"displayName", [](Snapshot& s) { s.seats[0].displayName.reset(); }},
        {"name text", [](Snapshot& s) { s.seats[0].displayName = u"Jose"_s; }},
        {"dealt", [](Snapshot& s) { s.seats[1].dealt = false; }},
        {"cards",
         [](Snapshot& s) {
             // These are the cards seat 1 really holds, so this is the change from closed to open
             // cards.
             s.seats[1].cards = {u"2♣"_s, u"7♦"_s};
         }},
    };
    for (const auto& [field, change] : changes) {
        // Each change starts from a fresh copy, so an earlier difference cannot cover for a field
        // that equality ignores.
        auto changed = base;
        change(changed);
        EXPECT_FALSE(changed == base) << field;
    }
}

} // namespace
