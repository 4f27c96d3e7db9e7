/*
 * Checks the bookkeeping that follows a tournament from hand to hand: it takes the final stacks of
 * each finished hand, updates chip totals, places the players who are out and returns a result
 * once one player is left. Hands must arrive complete, numbered without gaps and with a seat for
 * each player, or the state stays as it was. Small invented hands cover the placing rules and the
 * refusals. The last test plays whole tournaments with the real engine and passes its stacks to
 * the bookkeeping, so the two must agree on every chip.
 */
#include "poker_hand.h"
#include "poker_tournament.h"

#include <array>
#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// The odd milliseconds show that the result takes over the clock's value without cutting it to
// whole seconds.
const SystemTime finishTime = SystemTime{seconds{1777660200}} + milliseconds{125};

// The clock is passed in as a function, so the finish time is known in advance and whole results
// can be compared.
PokerTournament::CurrentTime fixedClock() {
    return [] { return finishTime; };
}

// Starts with no hands recorded, so the first hand to be accepted is number 1. The computer flag
// follows from the "bot:" prefix of the id.
PokerTournament tournament(const std::vector<std::pair<std::string, std::int64_t>>& seats,
                           std::optional<std::int64_t> tableNumber = std::nullopt) {
    PokerTournament made{*Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301"), tableNumber, {}, 0};
    for (const auto& [id, stack] : seats) {
        made.players.push_back({id, "Имя " + id, id.starts_with("bot:"), stack, std::nullopt, 0, 0});
    }
    return made;
}

// A finished hand whose seats end with these stacks.
PokerHand completedHand(const std::vector<std::int64_t>& stacks, PokerStreet street = PokerStreet::complete) {
    // Seats are numbered in list order, so the stack at index 2 belongs to the third player of the
    // bookkeeping. The remaining fields are fillers, and the hand is meant to be recorded, not
    // played.
    PokerHand hand;
    for (std::size_t seat = 0; seat < stacks.size(); ++seat) {
        hand.seats.push_back({static_cast<int>(seat), "", stacks[seat], {}, 0, 0, false});
    }
    hand.street = street;
    return hand;
}

// An empty entry means that the player is still in.
std::vector<std::optional<std::int64_t>> places(const PokerTournament& bookkeeping) {
    std::vector<std::optional<std::int64_t>> placed;
    for (const auto& player : bookkeeping.players) {
        placed.push_back(player.place);
    }
    return placed;
}

using Totals = std::array<std::int64_t, 3>;

// Stack, chips won and chips lost.
Totals totals(const PokerTournament::Player& player) {
    return {player.stack, player.chipsWon, player.chipsLost};
}

// Comparing the stored text covers every field that is saved, so a refused hand that altered just
// one total would be noticed.
std::string state(const PokerTournament& bookkeeping) {
    return jsonText(toJson(bookkeeping));
}

} // namespace

TEST(PokerTournament, PlayersOutInOneHandArePlacedByTheirStacksBeforeIt) {
    // The survivor takes place 1. Of the three who are out, "me" had the most chips before the
    // hand and comes second, while the two with 50 share place 3.
    auto bookkeeping = tournament({{"me", 100}, {"bot:zed", 50}, {"bot:amy", 50}, {"bot:kira", 300}}, 120);
    const auto result = bookkeeping.recordHand(completedHand({0, 0, 0, 500}), 1, fixedClock());
    ASSERT_TRUE(result);
    EXPECT_EQ(places(bookkeeping), (std::vector<std::optional<std::int64_t>>{2, 3, 3, 1}));

    using Standing = PokerTournamentResult::Standing;
    // Standings are ordered by place, and equal places by id, which puts amy before zed although
    // zed sits first. The winner's gain is 500 - 300 = 200.
    EXPECT_EQ(*result, (PokerTournamentResult{bookkeeping.id,
                                              finishTime,
                                              1,
                                              {Standing{"bot:kira", "Имя bot:kira", true, 1, 500, 200, 0},
                                               Standing{"me", "Имя me", false, 2, 0, 0, 100},
                                               Standing{"bot:amy", "Имя bot:amy", true, 3, 0, 0, 50},
                                               Standing{"bot:zed", "Имя bot:zed", true, 3, 0, 0, 50}},
                                              120}));
    EXPECT_EQ(result->winner()->id, "bot:kira");
    EXPECT_EQ(bookkeeping.hands, 1);
}

TEST(PokerTournament, SharedPlacesSkipTheNumbersTheyTake) {
    struct Case {
        std::vector<std::int64_t> before;
        std::vector<std::int64_t> after;
        std::vector<std::optional<std::int64_t>> places;
    };
    // A place is 1 plus the players who still have chips plus those out in the same hand who had
    // more before it. In the first case the seat with 40 gets 1 + 1 + 3 = 5, and 4 is skipped
    // because two players share place 3.
    const Case cases[] = {
        {{100, 50, 50, 40, 260}, {0, 0, 0, 0, 500}, {2, 3, 3, 5, 1}},
        {{50, 50, 50, 150}, {0, 0, 0, 300}, {2, 2, 2, 1}},
        {{10, 20, 30, 40}, {0, 0, 0, 100}, {4, 3, 2, 1}},
        // Nobody keeps chips: the places start at 1 and no result is made.
        {{30, 20}, {0, 0}, {1, 2}},
        {{25, 25, 50}, {0, 0, 0}, {2, 2, 1}},
        // No one out: nothing placed.
        {{40, 60}, {70, 30}, {std::nullopt, std::nullopt}},
    };
    for (const Case& expected : cases) {
        std::vector<std::pair<std::string, std::int64_t>> seats;
        for (std::size_t seat = 0; seat < expected.before.size(); ++seat) {
            seats.emplace_back("p" + std::to_string(seat), expected.before[seat]);
        }
        auto bookkeeping = tournament(seats);
        const auto result = bookkeeping.recordHand(completedHand(expected.after), 1, fixedClock());
        EXPECT_EQ(places(bookkeeping), expected.places) << state(bookkeeping);
        const auto survivors = std::count_if(expected.after.begin(), expected.after.end(),
                                             [](std::int64_t stack) { return stack > 0; });
        // A result needs exactly one survivor. With none the places are given but there is nothing
        // to return, and with two the tournament goes on.
        EXPECT_EQ(result.has_value(), survivors == 1) << state(bookkeeping);
        EXPECT_EQ(bookkeeping.hands, 1);
    }
}

TEST(PokerTournament, EliminationsOverSeveralHandsEndWithTheResult) {
    auto bookkeeping = tournament({{"a", 100}, {"b", 100}, {"c", 100}});
    EXPECT_FALSE(bookkeeping.recordHand(completedHand({150, 150, 0}), 1, fixedClock()));
    // Two players still have chips when c goes out, so c is placed at 1 + 2 = 3 while the others
    // remain unplaced.
    EXPECT_EQ(places(bookkeeping), (std::vector<std::optional<std::int64_t>>{std::nullopt, std::nullopt, 3}));
    EXPECT_FALSE(bookkeeping.recordHand(completedHand({200, 100, 0}), 2, fixedClock()));

    // The seat placed before still shows 0 chips: it is neither placed nor counted again.
    const auto result = bookkeeping.recordHand(completedHand({0, 300, 0}), 3, fixedClock());
    ASSERT_TRUE(result);
    EXPECT_EQ(places(bookkeeping), (std::vector<std::optional<std::int64_t>>{2, 1, 3}));
    EXPECT_EQ(result->hands, 3);
    EXPECT_FALSE(result->tableNumber.has_value());
    std::vector<std::string> order;
    for (const auto& standing : result->standings) {
        order.push_back(standing.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    // Gains and losses are summed separately. The first player goes 100, 150, 200, 0, which is 50
    // + 50 won and 200 lost. The second goes 100, 150, 100, 300, which is 50 + 200 won and 50
    // lost.
    EXPECT_EQ(totals(bookkeeping.players[0]), (Totals{0, 100, 200}));
    EXPECT_EQ(totals(bookkeeping.players[1]), (Totals{300, 250, 50}));
    EXPECT_EQ(totals(bookkeeping.players[2]), (Totals{0, 0, 100}));

    // After the result every hand is refused.
    const std::string finished = state(bookkeeping);
    EXPECT_FALSE(bookkeeping.recordHand(completedHand({0, 300, 0}), 4, fixedClock()));
    EXPECT_EQ(state(bookkeeping), finished);
}

TEST(PokerTournament, RefusedHandsChangeNothing) {
    auto bookkeeping = tournament({{"a", 100}, {"b", 100}, {"c", 100}});
    // One hand is on record, so number 2 is the one expected next. Each case below breaks a single
    // condition and keeps the others right.
    ASSERT_FALSE(bookkeeping.recordHand(completedHand({150, 150, 0}), 1, fixedClock()));
    const std::string before = state(bookkeeping);
    const std::pair<const char*, std::pair<PokerHand, std::int64_t>> refused[] = {
        {"river", {completedHand({300, 0, 0}, PokerStreet::river), 2}},
        {"preflop", {completedHand({300, 0, 0}, PokerStreet::preflop), 2}},
        {"skipped number", {completedHand({300, 0, 0}), 3}},
        {"repeated number", {completedHand({300, 0, 0}), 1}},
        {"number 0", {completedHand({300, 0, 0}), 0}},
        {"negative number", {completedHand({300, 0, 0}), std::numeric_limits<std::int64_t>::min()}},
        {"fewer seats", {completedHand({300, 0}), 2}},
        {"more seats", {completedHand({300, 0, 0, 0}), 2}},
    };
    for (const auto& [what, handAndNumber] : refused) {
        EXPECT_FALSE(bookkeeping.recordHand(handAndNumber.first, handAndNumber.second, fixedClock())) << what;
        EXPECT_EQ(state(bookkeeping), before) << what;
    }

    auto empty = tournament({});
    EXPECT_FALSE(empty.recordHand(completedHand({}), 1, fixedClock()));
    EXPECT_EQ(empty.hands, 0);

    auto exhausted = tournament({{"a", 100}, {"b", 100}});
    // No further hand number fits after the maximum. Adding 1 with wrap-around would give the
    // minimum, so offering exactly that number shows that the count does not wrap.
    exhausted.hands = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(exhausted.recordHand(completedHand({200, 0}), std::numeric_limits<std::int64_t>::min(),
                                      fixedClock()));
}

TEST(PokerTournament, ChipTotalsGrowHandByHand) {
    auto bookkeeping = tournament({{"a", 100}, {"b", 100}});
    ASSERT_FALSE(bookkeeping.recordHand(completedHand({130, 70}), 1, fixedClock()));
    ASSERT_FALSE(bookkeeping.recordHand(completedHand({60, 140}), 2, fixedClock()));
    // Unchanged stacks add nothing to the totals, but the hand still counts. The first player's
    // changes are +30, -70 and 0.
    ASSERT_FALSE(bookkeeping.recordHand(completedHand({60, 140}), 3, fixedClock()));
    EXPECT_EQ(totals(bookkeeping.players[0]), (Totals{60, 30, 70}));
    EXPECT_EQ(totals(bookkeeping.players[1]), (Totals{140, 70, 30}));
    EXPECT_EQ(bookkeeping.hands, 3);
}

TEST(PokerTournament, StoredFormInFieldOrder) {
    auto bookkeeping =
        tournament({{"3F2504E0-4F89-41D3-9A0C-0305E82C3301", 100}, {"bot:mira", 100}, {"bot:vera", 50}}, 101);
    // The third player goes out here, so one text shows both forms: the place is written for a
    // player who is out and left out for those still in.
    ASSERT_FALSE(bookkeeping.recordHand(completedHand({150, 100, 0}), 1, fixedClock()));
    const std::string text = state(bookkeeping);
    EXPECT_EQ(
        text,
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","tableNumber":101,"players":[)"
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","name":"Имя 3F2504E0-4F89-41D3-9A0C-0305E82C3301",)"
        R"("isComputer":false,"stack":150,"chipsWon":50,"chipsLost":0},)"
        R"({"id":"bot:mira","name":"Имя bot:mira","isComputer":true,"stack":100,"chipsWon":0,"chipsLost":0},)"
        R"({"id":"bot:vera","name":"Имя bot:vera","isComputer":true,"stack":0,"place":3,"chipsWon":0,)"
        R"("chipsLost":50}],"hands":1})");
    const auto readBack = fromJson<PokerTournament>(parseJson(text));
    EXPECT_EQ(state(readBack), text);
    EXPECT_EQ(readBack.players[2].place, 3);
    EXPECT_FALSE(readBack.players[0].place.has_value());

    auto plain = bookkeeping;
    plain.tableNumber.reset();
    EXPECT_EQ(state(plain).find("tableNumber"), std::string::npos);

    // These fail on a text as the hand count, a player without the chips lost, a shortened id and
    // a missing id.
    const std::string refused[] = {
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","players":[],"hands":"1"})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","players":[{"id":"a","name":"A","isComputer":false,)"
        R"("stack":1,"chipsWon":0}],"hands":1})",
        R"({"id":"3F2504E0","players":[],"hands":1})",
        R"({"players":[],"hands":1})",
    };
    for (const std::string& bad : refused) {
        EXPECT_THROW(fromJson<PokerTournament>(parseJson(bad)), JsonDecodeError) << bad;
    }
    // Reordered and unknown members are accepted, and a null table number reads as none.
    const auto lenient = fromJson<PokerTournament>(parseJson(
        R"({"hands":0,"extra":true,"tableNumber":null,"players":[],"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301"})"));
    EXPECT_FALSE(lenient.tableNumber.has_value());
}

namespace {

// A repeatable stream of words, so that whole tournaments play the same way on every run.
class SplitMixSource final : public RandomSource {
public:
    explicit SplitMixSource(std::uint64_t seed)
        : state(seed) {}
    std::uint64_t nextWord() override {
        // The state moves on by a fixed step, and the mixing below works on a copy, so it does not
        // feed back into the state. Unsigned arithmetic wraps by definition, which makes the
        // sequence the same on each platform.
        std::uint64_t word = (state += 0x9E3779B97F4A7C15u);
        word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9u;
        word = (word ^ (word >> 27)) * 0x94D049BB133111EBu;
        return word ^ (word >> 31);
    }

private:
    std::uint64_t state;
};

} // namespace

TEST(PokerTournament, WholeTournamentsPlayedByTheEngineKeepEveryChip) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SplitMixSource source(seed);
        auto bookkeeping =
            tournament({{"me", 500}, {"bot:mira", 500}, {"bot:oskar", 500}, {"bot:taya", 500}});
        // The test carries the stacks from hand to hand itself. The bookkeeping sees only finished
        // hands, so a disagreement with the engine cannot hide.
        std::vector<std::int64_t> stacks(4, 500);
        std::optional<PokerTournamentResult> result;
        int dealer = 0;
        // The limit on hands turns a tournament that never ends into a failed assertion after the
        // loop instead of a test that hangs.
        for (std::int64_t number = 1; !result && number <= 5000; ++number) {
            // Blinds double every four hands, as at a tournament table.
            const std::int64_t smallBlind = std::int64_t{5} << std::min<std::int64_t>((number - 1) / 4, 7);
            auto hand = PokerHand::init({"me", "Мира", "Оскар", "Тая"}, stacks, dealer, smallBlind,
                                        smallBlind * 2, std::nullopt, source);
            // The engine chooses the action for whichever seat is to act, "me" included, and must
            // accept its own choice. The loop ends when no one is left to act.
            while (hand.actor) {
                ASSERT_TRUE(hand.apply(hand.botAction(source)));
            }
            for (std::size_t seat = 0; seat < stacks.size(); ++seat) {
                stacks[seat] = hand.seats[seat].stack;
            }
            result = bookkeeping.recordHand(hand, number, fixedClock());
            // The dealer moves at least one seat and then passes over players without chips. The
            // search ends because the 2000 chips in play are always held by someone.
            do {
                dealer = (dealer + 1) % 4;
            } while (stacks[static_cast<std::size_t>(dealer)] == 0);
        }
        ASSERT_TRUE(result) << seed;
        EXPECT_EQ(result->hands, bookkeeping.hands);
        ASSERT_EQ(result->standings.size(), 4u);
        // Four stacks of 500 make 2000 chips, and the winner must hold all of them, so none were
        // lost or created on the way.
        EXPECT_EQ(result->winner()->stack, 2000) << seed;
        EXPECT_EQ(result->standings[0].place, 1);
        // Shared places make the exact numbers depend on the seed, so the check asks for places
        // from 2 to 4 that do not fall along the list.
        for (std::size_t position = 1; position < 4; ++position) {
            EXPECT_GE(result->standings[position].place, 2) << seed;
            EXPECT_LE(result->standings[position].place, 4) << seed;
            EXPECT_GE(result->standings[position].place, result->standings[position - 1].place) << seed;
        }
        for (const auto& standing : result->standings) {
            // Total gains minus total losses must equal the change from the starting 500, which
            // would fail if a hand were left out or counted twice.
            EXPECT_EQ(standing.chipsWon - standing.chipsLost, standing.stack - 500) << seed << standing.id;
        }
    }
}
