/*
 * Checks which seats react after a finished hand, with which feeling and how soon. A test
 * describes the moves and the outcome it wants, finishedGame searches for a deal that gives them,
 * and a practice table is resumed at that finished hand. The watch helper then moves virtual time
 * on in single milliseconds and notes each new reaction event. Application phase and Reduce Motion
 * are overridden through the fixture to show when reactions must stay away.
 */
#include "table_view_fixture.h"

#include <functional>
#include <map>

namespace {

using Policy = std::function<PokerAction(int seat)>;
using Outcome = std::function<bool(const PokerHand&)>;

// Seats that won nothing may have no entry in the payouts, which counts as zero.
std::int64_t paid(const PokerHand& hand, int seat) {
    const auto entry = hand.payouts.find(seat);
    return entry == hand.payouts.end() ? 0 : entry->second;
}

// A practice table resumed at a finished hand: the first deal whose play by the given moves ends as wanted.
PokerSavedGame finishedGame(const std::vector<std::string>& opponents, const Policy& policy,
                            const Outcome& wanted) {
    // The player takes seat 0 and the opponents follow in the given order, so the seat numbers in
    // policies and outcomes depend on that order.
    std::vector<std::string> names{"Игрок"};
    for (const std::string& id : opponents) {
        names.push_back(ClubMember::withID(id)->nameResource);
    }
    const std::vector<std::int64_t> stacks(names.size(), 500);
    // Seeds are tried in rising order with a fresh source each, so a deal depends on its seed
    // alone. A change to the shuffle or to the hand's rules can make another seed the first match.
    for (std::uint64_t seed = 1; seed < 200000; ++seed) {
        SeededRandomSource source(seed);
        std::vector<PokerCard> deck = stackedDeck({});
        shuffleCards(deck, source);
        PokerHand hand = PokerHand::init(names, stacks, 0, 10, 20, deck, source);
        // Ends when nobody is left to act or a move is refused. A refused move leaves the hand
        // unfinished, and the check below then skips the seed.
        while (hand.actor && hand.apply(policy(*hand.actor))) {
        }
        if (hand.street != PokerStreet::complete || !wanted(hand)) {
            continue;
        }
        PokerSavedGame game;
        game.mode = PlayMode::practice;
        game.playerName = "Игрок";
        game.opponentIDs = opponents;
        game.initialStacks = stacks;
        game.initialDeck = deck;
        game.hand = hand;
        game.ratingSession = Uuid::random(source);
        return game;
    }
    // Reached only when every seed failed; the test is marked failed but goes on with an empty
    // game.
    ADD_FAILURE() << "no deal ends as wanted";
    return {};
}

struct Seen {
    ClubReaction reaction = ClubReaction::calm;
    // Milliseconds since watch began, where 1 is the first step.
    std::int64_t at = 0;
};

class TableReactionsTest : public TableViewTest {
protected:
    // Moves time a millisecond at a time and notes when each seat's reaction last changed.
    std::map<int, Seen> watch(const TableView& table, std::int64_t milliseconds,
                              const std::function<void(std::int64_t)>& atEachStep = {}) {
        std::map<int, Seen> seen;
        // Last serial seen for each seat. A missing seat starts at 0, so its first nonzero serial
        // counts as new.
        std::map<int, std::int64_t> events;
        for (std::int64_t now = 1; now <= milliseconds; ++now) {
            advance(1);
            for (const auto& [seat, serial] : table.reactionEvents()) {
                if (events[seat] != serial) {
                    events[seat] = serial;
                    // A later event replaces an earlier one, so the map keeps each seat's last
                    // reaction and its time.
                    seen[seat] = {table.reactions().at(seat), now};
                }
            }
            // Runs after the seats were read, so a change the callback makes can first affect the
            // next millisecond.
            if (atEachStep) {
                atEachStep(now);
            }
        }
        return seen;
    }
};

// Seat 0 deals three-handed: seat 1 and 2 post the blinds and the player speaks first.
TEST_F(TableReactionsTest, AfterThePlayersWinOneNonFoldedLoserIsSadAndFoldedSeatsStayCalm) {
    // Seat 2 folds and the other two go all in. Seat 1 reaches the showdown and is paid nothing,
    // which makes it the only loser who did not fold.
    const PokerSavedGame game = finishedGame(
        {"georgiy", "sofia"}, [](int seat) { return seat == 2 ? PokerAction::fold() : PokerAction::allIn(); },
        [](const PokerHand& hand) { return paid(hand, 0) > 0 && paid(hand, 1) == 0 && hand.showdown; });
    const auto table = makeTable(PlayMode::practice, std::nullopt, "", std::nullopt, game);
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    table->show();
    const std::map<int, Seen> seen = watch(*table, 3000);
    // A single entry also proves that the winning player and the folded seat had no event.
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(seen.contains(1));
    EXPECT_EQ(seen.at(1).reaction, ClubReaction::sadness);
    EXPECT_GE(seen.at(1).at, 450);
    EXPECT_LE(seen.at(1).at, 750);
}

// Four-handed, the player folds and seats 1 and 2 split the pot that seat 3 loses.
TEST_F(TableReactionsTest, ASplitBetweenOpponentsGivesOneJoyAndThenTheLosersSadnessWhileTheWindowIsActive) {
    // Seats 1, 2 and 3 each put in 500, so there is one pot of 1500 and the two winners take 750
    // each.
    const PokerSavedGame game = finishedGame(
        {"georgiy", "sofia", "timur"},
        [](int seat) { return seat == 0 ? PokerAction::fold() : PokerAction::allIn(); },
        [](const PokerHand& hand) { return paid(hand, 1) > 0 && paid(hand, 2) > 0 && paid(hand, 3) == 0; });
    const struct {
        const char* name;
        std::optional<std::int64_t> inactiveAfterJoy; // none: the window stays active
        bool inactiveAtOnce;
        bool joy;
        bool sadness;
    } cases[] = {
        {"window active", std::nullopt, false, true, true},
        {"focus lost before the joy", std::nullopt, true, false, false},
        {"focus lost between joy and sadness", 10, false, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // An earlier row may have left the phase inactive, so each row sets it again before its
        // table is made.
        applicationState.setOverride(ApplicationState::Phase::active);
        const auto table = makeTable(PlayMode::practice, std::nullopt, "", std::nullopt, game);
        table->show();
        if (row.inactiveAtOnce) {
            applicationState.setOverride(ApplicationState::Phase::inactive);
        }
        std::optional<std::int64_t> joyAt;
        // The joy's time is found from the table itself, because the map of seen events is
        // returned only when watching is over.
        const std::map<int, Seen> seen = watch(*table, 4000, [&](std::int64_t now) {
            for (const auto& [seat, reaction] : table->reactions()) {
                if (reaction == ClubReaction::joy && !joyAt) {
                    joyAt = now;
                }
            }
            // With the joy at 200, for example, focus goes at 210, long before the sadness could
            // follow at 1000 or later.
            if (joyAt && row.inactiveAfterJoy && now == *joyAt + *row.inactiveAfterJoy) {
                applicationState.setOverride(ApplicationState::Phase::inactive);
            }
        });
        EXPECT_FALSE(seen.contains(0));
        // Either winner may be the joyful one. If neither reacted this picks seat 2, whose absence
        // then matches a row without joy. Three minus the seat gives the other winner.
        const int joyful = seen.contains(1) ? 1 : 2;
        EXPECT_EQ(seen.contains(joyful), row.joy);
        EXPECT_FALSE(seen.contains(3 - joyful)) << "only one of the two winners is joyful";
        EXPECT_EQ(seen.contains(3), row.sadness);
        if (row.joy) {
            EXPECT_EQ(seen.at(joyful).reaction, ClubReaction::joy);
            EXPECT_GE(seen.at(joyful).at, 120);
            EXPECT_LE(seen.at(joyful).at, 320);
        }
        if (row.sadness) {
            EXPECT_EQ(seen.at(3).reaction, ClubReaction::sadness);
            // Measured from the joy, not from the start of watching. The one row with sadness also
            // has joy, so both entries exist.
            EXPECT_GE(seen.at(3).at - seen.at(joyful).at, 800);
            EXPECT_LE(seen.at(3).at - seen.at(joyful).at, 1250);
        }
        table->hide();
    }

    reduceMotion.setOverride(true);
    // The last row left the phase inactive, which could hold reactions back by itself; active
    // again, only Reduce Motion can explain their absence.
    applicationState.setOverride(ApplicationState::Phase::active);
    const auto table = makeTable(PlayMode::practice, std::nullopt, "", std::nullopt, game);
    table->show();
    EXPECT_TRUE(watch(*table, 4000).empty()) << "no hand reactions with Reduce Motion";
}

} // namespace
