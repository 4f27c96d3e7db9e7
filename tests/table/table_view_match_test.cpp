/*
 * Plays whole matches through a table in the scheduler's virtual time and compares what was logged
 * on the way with what the table recorded at the end. Most tests build a table, show it and hand
 * it to playMatch, which acts for seat 0 when it can and otherwise runs the next scheduled task.
 * The fixture's scheduler, ranked results, tournament history and broadcast are shared by the
 * table and the test, so their contents are read only after play has stopped. Two tests drive the
 * table with loops of their own because they need to stop earlier or look at other state on each
 * pass.
 */
#include "table_blind_schedule.h"
#include "table_view_fixture.h"

#include <algorithm>
#include <map>

namespace {

// Filled by playMatch. The two maps are keyed by hand number and written on every pass, so a hand
// keeps the values of its last pass.
struct MatchLog {
    std::map<std::int64_t, std::int64_t> smallBlinds;
    std::map<std::int64_t, std::vector<std::int64_t>> startStacks;
    int buttonPresses = 0;
    int automaticHands = 0;
    // Each entry runs from the latest noted payout end to the moment the next hand began without a
    // button press.
    std::vector<Scheduler::Duration> automaticWaits;
    // Empty until a payout has been seen to end.
    std::optional<Clock::TimePoint> lastPayoutEnd;
    std::optional<Scheduler::Duration> summaryWait;
    // Lets a test prove that the comparisons in checkSaved really ran.
    int savesChecked = 0;
};

class TableMatchTest : public TableViewTest {
protected:
    void checkSaved(const TableView& table, MatchLog& log) {
        const std::optional<PokerSavedGame> saved = savedGame();
        // Guards the dereferences below. A failed assertion leaves only this helper, so the match
        // plays on and the save is not counted.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->hand, table.hand());
        EXPECT_EQ(saved->handNumber, table.handNumber());
        EXPECT_EQ(saved->initialStacks, table.initialStacks());
        EXPECT_EQ(saved->reviews.size(), table.reviewedHands().size());
        ++log.savesChecked;
    }

    // A practice or beginner match at five seats of 100 chips, resumed from a saved game so that it ends in
    // a few hands.
    std::unique_ptr<TableView> shortStackedTable(PlayMode mode) {
        PokerSavedGame game;
        game.mode = mode;
        game.avatarID = "mira";
        game.playerName = "Игрок";
        game.opponentIDs = {"georgiy", "sofia", "timur", "nika"};
        // With blinds of 10 and 20, each seat holds five big blinds, which soon forces somebody
        // out.
        game.initialStacks = std::vector<std::int64_t>(5, 100);
        game.initialDeck = stackedDeck({});
        // The saved deck and the deck dealt below must be the same cards, so the shuffle comes
        // before both uses.
        shuffleCards(game.initialDeck, random);
        // Names and stacks are in seat order: the player is seat 0 and the opponents follow in the
        // order of opponentIDs.
        game.hand = PokerHand::init({"Игрок", "Георгий", "София", "Тимур", "Ника"}, game.initialStacks, 0, 10,
                                    20, game.initialDeck, random);
        game.ratingSession = Uuid::random(random);
        return makeTable(mode, std::nullopt, "", std::nullopt, game);
    }

    // The player checks or calls whenever it is to act and presses the next-hand button while it still plays;
    // everything else comes from the table's own waits.
    MatchLog playMatch(TableView& table) {
        MatchLog log;
        // Differs from any count starting at zero, so the first pass already checks the saved
        // game.
        std::int64_t lastMove = -1;
        bool wasPayingOut = table.payingOut();
        // The step limit ends a match that would never finish; the expectation after the loop then
        // reports it.
        for (int step = 0; step < 100000 && !table.showMatchResult(); ++step) {
            // Only the change from paying out to not paying out is timed. It is noticed at the top
            // of the next pass, before another task runs, so the clock still shows the moment the
            // payout ended.
            if (table.payingOut() != wasPayingOut) {
                wasPayingOut = table.payingOut();
                if (!wasPayingOut) {
                    log.lastPayoutEnd = scheduler.now();
                }
            }
            log.smallBlinds[table.handNumber()] = table.hand().smallBlind;
            log.startStacks[table.handNumber()] = table.initialStacks();
            if (table.moveNumber() != lastMove) {
                lastMove = table.moveNumber();
                checkSaved(table, log);
            }
            const std::int64_t handBefore = table.handNumber();
            const PlayerStep played = playerStep(table);
            if (played == PlayerStep::nextHand) {
                ++log.buttonPresses;
            }
            // A pass in which the player did something ends here, so a hand started by the button
            // never reaches the automatic count below.
            if (played != PlayerStep::none) {
                continue;
            }
            // No pending task while the player has nothing to do means that nothing could move the
            // table on.
            if (!scheduler.runNext()) {
                ADD_FAILURE() << "the table stopped by itself at hand " << table.handNumber();
                break;
            }
            if (table.handNumber() != handBefore) {
                ++log.automaticHands;
                log.automaticWaits.push_back(
                    std::chrono::duration_cast<Scheduler::Duration>(scheduler.now() - *log.lastPayoutEnd));
            }
        }
        EXPECT_TRUE(table.showMatchResult());
        if (log.lastPayoutEnd) {
            // The loop stops on the pass after the summary opened and no task has run since, so
            // the clock still shows the opening time.
            log.summaryWait =
                std::chrono::duration_cast<Scheduler::Duration>(scheduler.now() - *log.lastPayoutEnd);
        }
        return log;
    }
};

TEST_F(TableMatchTest, PracticeMatchRecordsEveryHandAndOpensTheSummaryAfterTheLastPayout) {
    const auto table = shortStackedTable(PlayMode::practice);
    table->show();
    const MatchLog log = playMatch(*table);

    EXPECT_TRUE(table->isMatchOver());
    // An empty optional never equals a duration, so this also fails if no payout was seen to end.
    EXPECT_EQ(log.summaryWait, TableView::pauseDuration);
    EXPECT_EQ(log.automaticHands, 0);
    // Hands count from 1, so the last hand's number is also how many were played.
    const auto hands = static_cast<std::size_t>(table->handNumber());
    ASSERT_EQ(table->reviewedHands().size(), hands);
    ASSERT_EQ(ranked.size(), hands);
    for (std::size_t index = 0; index < hands; ++index) {
        const PokerRankedPlay::Result& result = ranked[index];
        // Results are in playing order: index 0 is hand 1.
        const auto number = static_cast<std::int64_t>(index + 1);
        EXPECT_EQ(result.kind, PokerRankedPlay::Result::Kind::hand);
        EXPECT_EQ(result.number, number);
        EXPECT_EQ(result.sessionID, table->ratingSession());
        ASSERT_EQ(result.seats.size(), 5u);
        EXPECT_EQ(result.seats[0].id, "local");
        // Opponents exclude the player, so opponent 0 sits at seat 1.
        EXPECT_EQ(result.seats[1].id, "bot:" + table->opponents()[0].id);
        for (std::size_t seat = 0; seat < 5; ++seat) {
            EXPECT_EQ(result.seats[seat].startStack, log.startStacks.at(number)[seat]);
        }
        EXPECT_EQ(log.smallBlinds.at(number), 10) << "practice keeps the base blinds";
    }
    EXPECT_TRUE(history.history().results().empty());
}

TEST_F(TableMatchTest, TheSummaryOpensOverOtherOverlaysAndStaysClosedOnceClosed) {
    const auto table = shortStackedTable(PlayMode::practice);
    table->show();
    // Stops when the match is decided but before the summary opens, a point playMatch would run
    // past.
    for (int step = 0; step < 100000 && !table->matchOverToken(); ++step) {
        if (table->hand().actor == 0) {
            table->applyAction(table->hand().options()->canCheck ? PokerAction::check()
                                                                 : PokerAction::call());
        } else if (table->hand().street == PokerStreet::complete && !table->payingOut() &&
                   !table->isMatchOver()) {
            table->startNextHand();
        } else if (!scheduler.runNext()) {
            break;
        }
    }
    ASSERT_TRUE(table->matchOverToken());
    table->setShowRules(true);
    table->setShowHint(true);
    // Pins the delay to the millisecond: still closed after 5299, open at 5300.
    advance(5299);
    EXPECT_FALSE(table->showMatchResult());
    advance(1);
    EXPECT_TRUE(table->showMatchResult());
    EXPECT_FALSE(table->showRules());
    EXPECT_FALSE(table->showHint());
    table->setShowMatchResult(false);
    // Long enough for a leftover timer to reopen the summary if one were still pending.
    advance(20000);
    EXPECT_FALSE(table->showMatchResult());
    table->startNextHand();
    EXPECT_EQ(table->hand().street, PokerStreet::complete) << "no next hand once the match is over";
}

TEST_F(TableMatchTest, BeginnerMatchRecordsNoRankedResult) {
    const auto table = shortStackedTable(PlayMode::beginner);
    table->show();
    const MatchLog log = playMatch(*table);
    EXPECT_TRUE(ranked.empty());
    EXPECT_EQ(log.summaryWait, TableView::pauseDuration);
    EXPECT_EQ(table->reviewedHands().size(), static_cast<std::size_t>(table->handNumber()));
}

TEST_F(TableMatchTest, TournamentPlaysOnWithoutThePlayerAndRecordsOneResult) {
    const auto table = makeTable(PlayMode::tournament, "georgiy");
    table->show();
    ASSERT_TRUE(table->tournament());
    const MatchLog log = playMatch(*table);

    ASSERT_TRUE(table->tournamentResult());
    ASSERT_EQ(history.history().results().size(), 1u);
    EXPECT_EQ(history.history().results().front().id, table->tournament()->id);
    EXPECT_EQ(table->tournamentResult()->hands, table->handNumber());
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].kind, PokerRankedPlay::Result::Kind::tournament);
    EXPECT_EQ(ranked[0].number, 1);
    for (const PokerRankedPlay::Result::Seat& seat : ranked[0].seats) {
        EXPECT_EQ(seat.startStack, 500);
    }
    // The small blind doubles every four hands, up to seven times: hands 1 to 4 play 10, hands 5
    // to 8 play 20, and from hand 29 on it stays at 1280.
    for (const auto& [hand, smallBlind] : log.smallBlinds) {
        EXPECT_EQ(smallBlind, 10 << std::min<std::int64_t>((hand - 1) / 4, 7)) << "hand " << hand;
    }
    // The first hand needs neither a press nor a wait, hence the one added.
    EXPECT_EQ(log.buttonPresses + log.automaticHands + 1, table->handNumber());
    // Without an automatic hand the loop below would check nothing and still pass.
    ASSERT_GT(log.automaticHands, 0) << "the player went all in every hand and should have dropped out";
    for (const Scheduler::Duration wait : log.automaticWaits) {
        EXPECT_EQ(wait, TableView::pauseDuration);
    }
    EXPECT_EQ(log.summaryWait, TableView::pauseDuration);
    EXPECT_GT(log.savesChecked, 10);
    // Viewers see a tournament in every hand, also those played after the player dropped out.
    ASSERT_FALSE(broadcast.updates.empty());
    for (const RecordingLiveBroadcast::Update& update : broadcast.updates) {
        EXPECT_TRUE(update.tournament) << "hand " << update.round;
        EXPECT_EQ(update.tableNumber, 0);
    }
    // The assertion that updates exist also makes back() valid here.
    EXPECT_EQ(broadcast.updates.back().round, table->handNumber());
    EXPECT_TRUE(broadcast.updates.back().matchOver);

    // A new match opens a new tournament and forgets the result, which stays in the history.
    const Uuid finished = table->tournament()->id;
    table->startNewMatch();
    ASSERT_TRUE(table->tournament());
    EXPECT_NE(table->tournament()->id, finished);
    EXPECT_EQ(table->tournament()->hands, 0);
    EXPECT_FALSE(table->tournamentResult());
    EXPECT_EQ(table->hand().smallBlind, 10);
    EXPECT_EQ(history.history().results().size(), 1u);
}

TEST_F(TableMatchTest, WithReduceMotionPayoutsDoNotHoldAndTheSummaryOpensAtOnce) {
    reduceMotion.setOverride(true);
    const auto table = makeTable(PlayMode::tournament, "georgiy");
    table->show();
    bool everPaidOut = false;
    // playMatch does not fit here: it measures automatic hands from a payout end, and this test
    // expects no payout. This loop also samples payouts and held stacks on each pass.
    const MatchLog log = [&] {
        MatchLog played;
        for (int step = 0; step < 100000 && !table->showMatchResult(); ++step) {
            // Once true it stays true, so a single pass with a payout is enough to fail the test.
            everPaidOut = everPaidOut || table->payingOut() || table->heldStacks();
            if (table->hand().actor == 0) {
                table->applyAction(table->hand().options()->canCheck ? PokerAction::check()
                                                                     : PokerAction::call());
            } else if (table->hand().street == PokerStreet::complete && !table->isMatchOver() &&
                       !table->isHumanOutOfTournament()) {
                table->startNextHand();
            } else if (!scheduler.runNext()) {
                break;
            } else if (table->hand().street == PokerStreet::complete && table->isHumanOutOfTournament()) {
                ++played.automaticHands;
            }
        }
        return played;
    }();
    EXPECT_FALSE(everPaidOut);
    EXPECT_TRUE(table->showMatchResult());
    EXPECT_TRUE(table->tournamentResult());
}

} // namespace
