/*
 * Plays whole hands on a TableView and checks what the table shows, saves, broadcasts and
 * schedules along the way. A test usually shows a table, lets scheduled computer turns run until
 * seat 0 is to act, makes the player's move and then steps virtual time to either side of a
 * deadline. On a new five-seat table the dealer is seat 0, so play starts at seat 3 and passes
 * through seat 4 to the player. Moves such as fold and call act for whichever seat is to act,
 * which some tests use to play a computer's turn themselves.
 */
#include "log_capture.h"
#include "poker_tournament_lobby.h"
#include "table_view_fixture.h"

#include <QFile>
#include <QSignalSpy>

namespace {

// Plays computer turns until the player is to act or the hand is over.
void untilThePlayerActs(TableViewTest& test, TableView& table, ManualScheduler& scheduler) {
    (void)test;
    // The bound keeps a stalled table from looping forever. Reaching it is silent, so callers that
    // depend on the player's turn check the actor themselves.
    for (int step = 0; step < 200 && table.hand().actor != 0 && table.hand().street != PokerStreet::complete;
         ++step) {
        scheduler.runNext();
    }
}

TEST_F(TableViewTest, NewTablesTakeTheirStakesAndNamesFromTheLobby) {
    // Stack and small blind come from the table: number 120 gives 1000 and 20, number 100 gives 50
    // and 1, and a plain table gives 500 and 10. Only an empty name is replaced, by the avatar's
    // name or by the default one.
    const struct {
        const char* name;
        std::optional<std::string> avatar;
        std::string playerName;
        std::optional<std::int64_t> tableNumber;
        std::string seatName;
        std::int64_t stack;
        std::int64_t smallBlind;
    } cases[] = {
        {"plain table, empty name with an avatar", "mira", "", std::nullopt, "Мира", 500, 10},
        {"plain table, empty name without avatar", std::nullopt, "", std::nullopt, "Вы", 500, 10},
        {"a blank is a name", std::nullopt, " ", std::nullopt, " ", 500, 10},
        {"catalogue table 120", "mira", "Аня", 120, "Аня", 1000, 20},
        {"catalogue table 100", std::nullopt, "Аня", 100, "Аня", 50, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto table = makeTable(PlayMode::practice, row.avatar, row.playerName, row.tableNumber);
        EXPECT_EQ(table->seatNames().front(), row.seatName);
        EXPECT_EQ(table->hand().seats.front().name, row.seatName);
        // Five seats: the player and four opponents, all starting with equal stacks.
        EXPECT_EQ(table->initialStacks(), std::vector<std::int64_t>(5, row.stack));
        EXPECT_EQ(table->hand().smallBlind, row.smallBlind);
        EXPECT_EQ(table->hand().bigBlind, 2 * row.smallBlind);
        EXPECT_EQ(table->hand().dealer, 0);
        EXPECT_EQ(table->handNumber(), 1);
        // Only a catalogue table has opponents that can be computed in advance from the avatar and
        // the table. A plain table draws them at random.
        if (row.tableNumber) {
            const auto expected =
                PokerTournamentLobby::botOpponents(row.avatar, *table->tableConfiguration());
            EXPECT_EQ(table->opponents(), expected);
        }
    }
}

TEST_F(TableViewTest, APlainTableDrawsTheLastOpponentsLastAndRemembersItsOwnOnce) {
    // Must be stored before the table is made, because the opponents are already drawn when the
    // constructor returns.
    storage.storage().setLastTableOpponents({"georgiy", "sofia", "timur", "nika"});
    const auto table = makeTable(PlayMode::practice, "mira");
    for (const ClubMember& opponent : table->opponents()) {
        // None of the four stored ids may return while enough other members remain to fill the
        // seats.
        EXPECT_TRUE(opponent.id != "georgiy" && opponent.id != "sofia" && opponent.id != "timur" &&
                    opponent.id != "nika");
    }
    // The spy starts after the setup write above, so it counts only what the table writes. Showing
    // the table and the explicit call together must give one write.
    QSignalSpy writes(&storage.storage(), &AppStorage::lastTableOpponentsChanged);
    table->show();
    table->rememberOpponents();
    EXPECT_EQ(writes.count(), 1);
    QStringList ids;
    for (const ClubMember& opponent : table->opponents()) {
        ids.append(QString::fromStdString(opponent.id));
    }
    // The stored list keeps the seating order, not just the same set of ids.
    EXPECT_EQ(storage.storage().lastTableOpponents(), ids);
}

TEST_F(TableViewTest, EveryMoveIsSavedAndASavedGameContinuesTheSameHand) {
    const auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    table->show();
    untilThePlayerActs(*this, *table, scheduler);
    ASSERT_EQ(table->hand().actor, 0);
    // The file already holds the computer moves made before the player's turn, with no explicit
    // save by the test.
    std::optional<PokerSavedGame> saved = savedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->hand, table->hand());
    EXPECT_EQ(saved->initialDeck, table->initialDeck());
    EXPECT_EQ(saved->ratingSession, table->ratingSession());
    EXPECT_EQ(saved->avatarID, "mira");
    EXPECT_EQ(saved->playerName, "Игрок");

    // The lobby's avatar and name do not matter on this path.
    const auto resumed = makeTable(PlayMode::practice, "georgiy", "Другой", std::nullopt, saved);
    // Both tables now hold equal but separate hands, so the same move can be made on each and the
    // outcomes compared.
    EXPECT_EQ(resumed->hand(), table->hand());
    EXPECT_EQ(resumed->opponents(), table->opponents());
    EXPECT_EQ(resumed->ratingSession(), table->ratingSession());
    EXPECT_EQ(resumed->avatar()->id, "mira");
    EXPECT_EQ(resumed->playerName(), "Игрок");

    table->call();
    resumed->call();
    // Equality covers the whole hand, so the undealt cards must have been restored along with the
    // visible state.
    EXPECT_EQ(resumed->hand(), table->hand()) << "the same cards come next";
    // Both tables write to the same file. The check holds whichever wrote last, because their
    // hands were just shown to be equal.
    EXPECT_EQ(savedGame()->hand, table->hand());
}

TEST_F(TableViewTest, ASavedGameThatDoesNotFitDealsANewTable) {
    const auto first = makeTable(PlayMode::practice, "mira");
    first->show();
    untilThePlayerActs(*this, *first, scheduler);
    // A valid game is taken first, and each bad case differs from it in one respect, so a
    // rejection has a single cause.
    const PokerSavedGame saved = *savedGame();

    PokerSavedGame stranger = saved;
    stranger.opponentIDs[0] = "nobody";
    PokerSavedGame broken = saved;
    // Leaves four stacks for five seats, so the record contradicts itself.
    broken.initialStacks.pop_back();
    const struct {
        const char* name;
        PlayMode mode;
        PokerSavedGame game;
    } cases[] = {
        {"another mode", PlayMode::beginner, saved},
        {"an opponent outside the cast", PlayMode::practice, stranger},
        {"an invalid record", PlayMode::practice, broken},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto table = makeTable(row.mode, std::nullopt, "Новичок", std::nullopt, row.game);
        // A new session id, the lobby's name and a move count of zero together show that nothing
        // of the saved game was taken over.
        EXPECT_NE(table->ratingSession(), saved.ratingSession);
        EXPECT_EQ(table->playerName(), "Новичок");
        EXPECT_EQ(table->moveNumber(), 0);
        EXPECT_EQ(table->mode(), row.mode);
    }

    QFile file(QString::fromStdString(savedGameFile().string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The closing brace is left out, so the file is not complete JSON.
    file.write("{\"mode\": \"practice\"");
    // Closing flushes the text to disk before the loader reads the same path.
    file.close();
    EXPECT_FALSE(savedGame()) << "a damaged file is not offered for resuming";
}

TEST_F(TableViewTest, AFailedSaveIsLoggedAndPlayGoesOn) {
    LogCapture log;
    TableView::Environment services = environment();
    // A folder stands where the file should be, so every write fails.
    const std::filesystem::path blocked = DataFolder::filesystemPath("blocked");
    std::filesystem::create_directories(blocked);
    services.savedGameFile = blocked;
    // Built on the same path that the environment names, and declared before the table so that it
    // outlives it.
    InlineSavedGameWriter blockedWriter(blocked);
    services.savedGameWriter = &blockedWriter;
    TableView::Inputs inputs;
    inputs.mode = PlayMode::practice;
    TableView table(inputs, services);
    table.show();
    untilThePlayerActs(*this, table, scheduler);
    // Taken before the fold, so the comparison shows that the move itself went through although
    // saving fails.
    const std::int64_t moves = table.moveNumber();
    table.fold();
    EXPECT_GT(table.moveNumber(), moves);
    const auto messages = log.messages(QStringLiteral("saved-game"));
    ASSERT_FALSE(messages.empty());
    // Just the first message is checked, since later moves can fail to save and log again.
    EXPECT_EQ(messages.front().text, QStringLiteral("Unable to save Poker game"));
    EXPECT_EQ(messages.front().level, QtCriticalMsg);
}

// A new plain table: seat 1 and 2 post the blinds, seat 3 is the first to act.
TEST_F(TableViewTest, AComputerSeatPlaysAfterItsWaitAndOnlyWhileNothingStopsIt) {
    const struct {
        PlayMode mode;
        std::int64_t wait;
    } cases[] = {{PlayMode::beginner, 720}, {PlayMode::practice, 460}, {PlayMode::tournament, 460}};
    // The rows share one scheduler, so each wait is counted from its own table's show() and not
    // from time zero.
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(rawValue(row.mode)));
        const auto table = makeTable(row.mode);
        table->show();
        ASSERT_EQ(table->hand().actor, 3);
        // Stops one millisecond short: in beginner mode seat 3 is still to act at 719 ms and has
        // moved at 720 ms.
        advance(row.wait - 1);
        EXPECT_EQ(table->hand().actor, 3);
        advance(1);
        EXPECT_NE(table->hand().actor, 3);
    }
}

TEST_F(TableViewTest, PauseOverlaysAndAnInactiveWindowStopTheComputer) {
    const auto table = makeTable(PlayMode::beginner);
    table->show();
    // Uses up 300 of the 720 ms, so a wait that merely continued after the pause would end 420 ms
    // after resuming.
    advance(300);
    table->togglePause();
    advance(2000);
    EXPECT_EQ(table->hand().actor, 3) << "paused";
    // The call would otherwise act for seat 3, so an unchanged actor shows that the press was
    // ignored.
    table->call();
    EXPECT_EQ(table->hand().actor, 3) << "a button pressed while paused does nothing";
    table->togglePause();
    // Well past the 420 ms that were left, so the wait must have begun again in full.
    advance(719);
    EXPECT_EQ(table->hand().actor, 3) << "resuming starts a fresh wait";
    advance(1);
    ASSERT_EQ(table->hand().actor, 4);

    advance(300);
    // An open panel follows the same rule as the pause: the 300 ms already waited are dropped and
    // closing it starts a new 720 ms.
    table->setShowRules(true);
    advance(2000);
    EXPECT_EQ(table->hand().actor, 4) << "rules open";
    table->setShowRules(false);
    advance(719);
    EXPECT_EQ(table->hand().actor, 4);
    advance(1);
    // Seat 4 is the last of five, so the turn wraps round to the player.
    ASSERT_EQ(table->hand().actor, 0);
}

TEST_F(TableViewTest, LeavingTheWindowSavesLowersTheCardsAndStopsTheBroadcast) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    // Showing the table publishes once, and a plain table is announced with number 0.
    ASSERT_EQ(broadcast.updates.size(), 1u);
    EXPECT_EQ(broadcast.updates.back().tableNumber, 0);
    EXPECT_FALSE(broadcast.updates.back().tournament);
    EXPECT_TRUE(table->peeking());
    // Removing the file first means that finding one below can only be the result of leaving the
    // window.
    std::filesystem::remove(savedGameFile());

    applicationState.setOverride(ApplicationState::Phase::inactive);
    EXPECT_TRUE(savedGame());
    EXPECT_FALSE(table->peeking());
    EXPECT_EQ(broadcast.stops, 1);
    // Counted after the stop, so any update sent while the window is inactive would show up as a
    // difference.
    const std::size_t published = broadcast.updates.size();
    advance(5000);
    EXPECT_EQ(table->hand().actor, 3) << "no computer turn while inactive";
    EXPECT_EQ(broadcast.updates.size(), published);

    applicationState.setOverride(ApplicationState::Phase::active);
    // Coming back publishes exactly one update, without waiting for a move.
    EXPECT_EQ(broadcast.updates.size(), published + 1);
    // The computer's wait starts afresh on return; the 5000 ms spent inactive do not count towards
    // it.
    advance(460);
    EXPECT_NE(table->hand().actor, 3);
}

// The match is over for the viewers as soon as the player's last chip is in the middle, but the summary waits
// for the hand; a tournament ends only with its result.
TEST_F(TableViewTest, ThePlayersWholeStackInTheMiddleEndsAMatchButNotATournament) {
    const struct {
        PlayMode mode;
        bool matchOver;
    } cases[] = {{PlayMode::beginner, true}, {PlayMode::practice, true}, {PlayMode::tournament, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(rawValue(row.mode)));
        const auto table = makeTable(row.mode);
        table->show();
        untilThePlayerActs(*this, *table, scheduler);
        ASSERT_EQ(table->hand().actor, 0);
        // Seats 1 and 2 have only posted their blinds and must still answer the bet, so the hand
        // cannot be complete yet.
        table->allIn();
        ASSERT_NE(table->hand().street, PokerStreet::complete) << "the blinds have yet to act";
        EXPECT_EQ(table->isMatchOver(), row.matchOver);
        // The token stays empty while the hand runs, even in the modes where the match already
        // counts as over.
        EXPECT_FALSE(table->matchOverToken());
        EXPECT_EQ(broadcast.updates.back().matchOver, row.matchOver);
        EXPECT_EQ(broadcast.updates.back().tournament, row.mode == PlayMode::tournament);
        // The next row's table uses the same scheduler and broadcast, so this one is taken off the
        // screen first.
        table->hide();
    }
}

TEST_F(TableViewTest, AComputerTurnWhoseActorChangedDoesNothing) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    advance(200);
    // Plays seat 3's turn by hand at 200 ms, while the computer's own move for that seat is still
    // due at 460 ms.
    table->fold();
    ASSERT_EQ(table->hand().actor, 4);
    // Reaches 460 ms, the old deadline. A leftover move would now act for seat 4 instead.
    advance(260);
    EXPECT_EQ(table->hand().actor, 4) << "the wait of seat 3 ended with its move";
    // Reaches 660 ms, which is 460 ms after seat 4 came to act at 200 ms.
    advance(200);
    EXPECT_NE(table->hand().actor, 4);
}

TEST_F(TableViewTest, AReplayDuringThePayoutCancelsTheOldHoldAndItsReactions) {
    const auto table = makeTable(PlayMode::beginner, "mira");
    table->show();
    untilThePlayerActs(*this, *table, scheduler);
    table->fold();
    for (int step = 0; step < 200 && table->hand().street != PokerStreet::complete; ++step) {
        scheduler.runNext();
    }
    // The replay must interrupt a payout that is really under way, with the old stacks still held
    // on display.
    ASSERT_TRUE(table->payingOut());
    ASSERT_TRUE(table->heldStacks());
    // The counter has to grow with the replay, which sets the new state apart from the payout that
    // was running.
    const std::int64_t generation = table->payoutGeneration();
    table->replayHand();
    EXPECT_GT(table->payoutGeneration(), generation);
    EXPECT_FALSE(table->payingOut());
    EXPECT_EQ(table->handNumber(), 1);
    // Pausing keeps the replayed hand from being played on, so any joy or sadness in the next ten
    // seconds could come only from the abandoned payout.
    table->togglePause();
    advance(10000);
    for (const auto& [seat, reaction] : table->reactions()) {
        EXPECT_NE(reaction, ClubReaction::joy) << seat;
        EXPECT_NE(reaction, ClubReaction::sadness) << seat;
    }

    // Played again to its end, the replayed hand replaces its earlier review.
    table->togglePause();
    untilThePlayerActs(*this, *table, scheduler);
    table->fold();
    for (int step = 0; step < 200 && table->hand().street != PokerStreet::complete; ++step) {
        scheduler.runNext();
    }
    // Two completed plays of hand 1 leave one review. Appending the second would give two entries
    // with the same number.
    ASSERT_EQ(table->reviewedHands().size(), 1u);
    EXPECT_EQ(table->reviewedHands().front().number(), 1);
    // The board must match the hand as it was last played, so the review kept is the later one.
    EXPECT_EQ(table->reviewedHands().front().hand().board, table->hand().board);
}

TEST_F(TableViewTest, TheHoldFollowsTheLastBetAndThenTheSeatsReact) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    untilThePlayerActs(*this, *table, scheduler);
    table->fold();
    for (int step = 0; step < 200 && table->hand().street != PokerStreet::complete; ++step) {
        scheduler.runNext();
    }
    ASSERT_TRUE(table->payingOut());
    // The hold is computed from this hand's chip moves, because its length depends on how the hand
    // ended.
    const auto hold = TableBookkeeping::payoutHold(table->chipMoves());
    const std::int64_t payouts = std::count_if(table->chipMoves().begin(), table->chipMoves().end(),
                                               [](const PokerChipMove& move) { return move.isPayout; });
    // Each entry of the payout map has its own payout move.
    EXPECT_EQ(static_cast<std::size_t>(payouts), TableBookkeeping::payoutMap(table->hand()).size());
    // The payout is still running one millisecond before the hold ends, and the next step ends it
    // and releases the held stacks together.
    advance(hold.count() - 1);
    EXPECT_TRUE(table->payingOut());
    advance(1);
    EXPECT_FALSE(table->payingOut());
    EXPECT_FALSE(table->heldStacks());
    // The joy comes 120 to 320 ms after the payout ends, the sadness 800 to 1250 ms after that.
    const TableBookkeeping::HandReactionSeats seats = TableBookkeeping::handReactionSeats(table->hand());
    // One millisecond before the earliest possible joy at 120 ms.
    advance(119);
    for (const auto& [seat, reaction] : table->reactions()) {
        EXPECT_NE(reaction, ClubReaction::joy);
    }
    // Brings the time since the payout to 2119 ms. The latest sadness is due at 320 + 1250 = 1570
    // ms, so both kinds have had time to appear.
    advance(2000);
    // Which seats may react depends on how the hand went, so an empty list means there is nothing
    // to expect.
    if (!seats.winners.empty()) {
        EXPECT_TRUE(std::any_of(table->reactions().begin(), table->reactions().end(),
                                [](const auto& entry) { return entry.second == ClubReaction::joy; }));
    }
    if (!seats.losers.empty()) {
        EXPECT_TRUE(std::any_of(table->reactions().begin(), table->reactions().end(),
                                [](const auto& entry) { return entry.second == ClubReaction::sadness; }));
    }
}

TEST_F(TableViewTest, TheNextHandButtonWaitsForThePayoutAndClosedOverlays) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    untilThePlayerActs(*this, *table, scheduler);
    table->fold();
    for (int step = 0; step < 200 && table->hand().street != PokerStreet::complete; ++step) {
        scheduler.runNext();
    }
    // Pressed in the very moment the hand completes, before any payout time has passed.
    table->startNextHand();
    EXPECT_EQ(table->handNumber(), 1) << "chips in flight";
    // Lets the payout finish, so that the open panel is the only thing left to refuse the second
    // press.
    advance(3000);
    table->setShowResultDetails(true);
    table->startNextHand();
    EXPECT_EQ(table->handNumber(), 1) << "an overlay is open";
    table->setShowResultDetails(false);
    // Copied before the next hand starts, because its blinds then lower the seats' stacks. The new
    // hand's initial stacks must equal these amounts.
    const std::vector<std::int64_t> stacks = [&] {
        std::vector<std::int64_t> after;
        for (const PokerSeat& seat : table->hand().seats) {
            after.push_back(seat.stack);
        }
        return after;
    }();
    table->startNextHand();
    EXPECT_EQ(table->handNumber(), 2);
    EXPECT_EQ(table->initialStacks(), stacks);
    EXPECT_EQ(table->hand().dealer, 1);
    EXPECT_TRUE(table->peeking());
    // Action labels and chip moves belong to one hand, so leftovers here would show the old hand's
    // play on the new one.
    EXPECT_TRUE(table->lastActions().empty());
    EXPECT_TRUE(table->chipMoves().empty());
}

TEST_F(TableViewTest, TheLatestPeekWins) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    // Lowering takes 270 ms before the flat cards appear. This first one would finish at 270 ms
    // but is overtaken by the raise at 100 ms.
    table->setPeek(false);
    advance(100);
    table->setPeek(true);
    // Reaches 300 ms, past the first lowering's deadline, while the cards are raised again.
    advance(200);
    EXPECT_FALSE(table->flatCardsVisible()) << "the first lowering's completion is stale";
    table->setPeek(false);
    advance(269);
    EXPECT_FALSE(table->flatCardsVisible());
    advance(1);
    EXPECT_TRUE(table->flatCardsVisible());

    // Raising hides the flat cards at once; only lowering has a delay.
    table->setPeek(true);
    EXPECT_FALSE(table->flatCardsVisible());
    advance(1000);
    // The second raise restarts the six seconds: the first would have run out at 6000 ms, but the
    // cards stay up until 7000 ms.
    table->setPeek(true);
    // Reaches 6999 ms after the first raise, so a timer left over from it would already have
    // lowered the cards.
    advance(5999);
    EXPECT_TRUE(table->peeking());
    advance(1);
    EXPECT_FALSE(table->peeking()) << "six seconds after the last raise";
}

TEST_F(TableViewTest, TheOpeningAttentionComesFromAnOpponentOfTheOtherSex) {
    // Catalogue tables seat fixed opponents: find one with a man for this woman, and one with only women.
    const ClubMember avatar = *ClubMember::withID("mira");
    std::optional<std::int64_t> mixed;
    std::optional<std::int64_t> women;
    // Later entries overwrite earlier ones, so each variable ends with the last table of its kind,
    // or stays empty if there is none.
    for (const PokerOnlineTable& entry : PokerOnlineTable::all()) {
        const auto opponents = PokerTournamentLobby::botOpponents(avatar.id, entry);
        const bool anyMan =
            std::any_of(opponents.begin(), opponents.end(), [](const ClubMember& m) { return m.isMale(); });
        (anyMan ? mixed : women) = entry.number;
    }
    ASSERT_TRUE(mixed);
    const auto table = makeTable(PlayMode::practice, avatar.id, "Игрок", mixed);
    table->show();
    untilThePlayerActs(*this, *table, scheduler);
    ASSERT_EQ(table->hand().actor, 0);
    // Computed at the moment the player comes to act. The seats that can show attention depend on
    // the hand so far, so the expected result may also be none.
    const std::vector<int> candidates = TableBookkeeping::openingAttentionSeats(
        table->hand(), avatar, table->opponents(), table->reactionEvents());
    // The attention is due 750 ms after the player's turn begins, so it must not show at 749 ms.
    advance(749);
    EXPECT_FALSE(table->openingAttentionShown());
    advance(1);
    EXPECT_EQ(table->openingAttentionShown(), !candidates.empty());
    if (women) {
        const auto others = makeTable(PlayMode::practice, avatar.id, "Игрок", women);
        others->show();
        untilThePlayerActs(*this, *others, scheduler);
        // Goes well beyond the 750 ms, so attention that was merely late would still be caught.
        advance(1000);
        EXPECT_FALSE(others->openingAttentionShown());
    }
}

// Builds a resumable tournament directly, which allows stacks that would take many hands to reach.
// The stacks need one entry more than the opponents, since seat 0 is the player, and each opponent
// id must belong to a known member because the lookup is dereferenced.
PokerSavedGame tournamentGame(const std::vector<std::int64_t>& stacks,
                              const std::vector<std::string>& opponents, RandomSource& random) {
    PokerSavedGame game;
    game.mode = PlayMode::tournament;
    game.playerName = "Игрок";
    game.opponentIDs = opponents;
    game.initialStacks = stacks;
    game.initialDeck = stackedDeck({});
    // Shuffled before the hand is created, so the saved initial deck and the dealt hand agree.
    shuffleCards(game.initialDeck, random);
    std::vector<std::string> names{"Игрок"};
    for (const std::string& id : opponents) {
        names.push_back(ClubMember::withID(id)->nameResource);
    }
    game.hand = PokerHand::init(names, stacks, 0, 10, 20, game.initialDeck, random);
    game.ratingSession = Uuid::random(random);
    PokerTournament tournament;
    tournament.id = Uuid::random(random);
    for (std::size_t seat = 0; seat < stacks.size(); ++seat) {
        // Opponents are shifted by one against the seats: with opponents georgiy and sofia, seat 2
        // takes index 1 and gets the id bot:sofia.
        tournament.players.push_back({seat == 0 ? "me" : "bot:" + opponents[seat - 1], names[seat], seat != 0,
                                      stacks[seat], std::nullopt, 0, 0});
    }
    game.tournament = tournament;
    return game;
}

TEST_F(TableViewTest, APlayerWithoutChipsWatchesTheTournamentGoOnByItself) {
    // The player starts with nothing while two computers hold 500 each, so the hand is played
    // without any move from seat 0.
    const PokerSavedGame game = tournamentGame({0, 500, 500}, {"georgiy", "sofia"}, random);
    const auto table = makeTable(PlayMode::tournament, std::nullopt, "", std::nullopt, game);
    table->show();
    EXPECT_TRUE(table->isHumanOutOfTournament());
    for (int step = 0; step < 500 && table->hand().street != PokerStreet::complete; ++step) {
        scheduler.runNext();
    }
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    // The two remaining stacks are equal, so one hand can already decide the tournament. There is
    // then no next hand to wait for.
    if (table->isMatchOver()) {
        return;
    }
    const int finishedDealer = table->hand().dealer;
    advance(TableBookkeeping::payoutHold(table->chipMoves()).count());
    ASSERT_FALSE(table->payingOut());
    // The pause counts from the end of the payout, not from the end of the hand, so the hold above
    // has to pass first.
    advance(TableView::pauseDuration.count() - 1);
    EXPECT_EQ(table->handNumber(), 1);
    advance(1);
    EXPECT_EQ(table->handNumber(), 2);
    // The dealer moves one seat on around a table of three, for example from seat 0 to seat 1.
    EXPECT_EQ(table->hand().dealer, (finishedDealer + 1) % 3);
}

TEST_F(TableViewTest, ANewMatchAtACatalogueTableDrawsFreshOpponentsAndANewSession) {
    const auto table = makeTable(PlayMode::practice, "mira", "Игрок", 120);
    table->show();
    const std::vector<ClubMember> first = table->opponents();
    const Uuid session = table->ratingSession();
    // The large bound only guards against a match that never ends. The assertion after the loop
    // catches that case.
    for (int step = 0; step < 100000 && !table->showMatchResult(); ++step) {
        if (table->hand().actor == 0) {
            // Going all in whenever possible shortens the match, and calling covers the turns
            // where it is not allowed.
            table->applyAction(table->hand().options()->canAllIn ? PokerAction::allIn()
                                                                 : PokerAction::call());
        } else if (table->hand().street == PokerStreet::complete && !table->payingOut() &&
                   !table->isMatchOver()) {
            // Checked before the scheduler runs, because the next hand in this mode starts with
            // the player's button.
            table->startNextHand();
        } else if (!scheduler.runNext()) {
            // Nothing is scheduled and nobody can move, so further steps would change nothing.
            break;
        }
    }
    ASSERT_TRUE(table->showMatchResult());
    table->startNewMatch();
    EXPECT_FALSE(table->showMatchResult());
    EXPECT_EQ(table->handNumber(), 1);
    EXPECT_TRUE(table->reviewedHands().empty());
    EXPECT_NE(table->ratingSession(), session);
    // The new match keeps the stakes of table 120, a stack of 1000 with a small blind of 20,
    // although its opponents change.
    EXPECT_EQ(table->initialStacks(), std::vector<std::int64_t>(5, 1000));
    EXPECT_EQ(table->hand().smallBlind, 20);
    for (const ClubMember& opponent : table->opponents()) {
        // None of the first match's opponents may sit down again, in any seat.
        EXPECT_EQ(std::find(first.begin(), first.end(), opponent), first.end()) << opponent.id;
    }
    // The new opponents are also remembered, in seating order, so that a later draw can take them
    // into account.
    EXPECT_EQ(storage.storage().lastTableOpponents().size(), 4);
    EXPECT_EQ(storage.storage().lastTableOpponents().front().toStdString(), table->opponents().front().id);
}

} // namespace

// Folds the seats in turn at chosen moments to test how close together reactions may come. The
// folds fall at 0, 500, 700 and 760 ms: seat 3 reacts, seat 4 is too soon, the player's seat stays
// without a reaction, and seat 1 reacts again.
TEST_F(TableViewTest, ActionReactionsKeepTheirSpacingAcrossTheTableAndNeverComeFromThePlayer) {
    const auto table = makeTable(PlayMode::practice);
    table->show();
    // An open panel holds the computer turns back, so every move below is the test's own.
    table->setShowRules(true);
    // Checks the seat first, since fold() acts for whoever is to act and a wrong order would
    // otherwise go unnoticed. A failed assertion leaves only this lambda, not the whole test.
    const auto fold = [&](int seat) {
        ASSERT_EQ(table->hand().actor, seat);
        table->fold();
        EXPECT_EQ(table->lastActions().at(seat), "Пас");
    };
    fold(3);
    EXPECT_EQ(table->reactions().at(3), ClubReaction::irritation);
    advance(500);
    fold(4);
    EXPECT_FALSE(table->reactions().contains(4)) << "0.5 s after the last reaction";
    // Another seat's fold leaves the player's cards raised.
    EXPECT_TRUE(table->peeking());
    advance(200);
    fold(0);
    EXPECT_FALSE(table->reactions().contains(0));
    EXPECT_FALSE(table->peeking()) << "the player's fold lowers the cards at once";
    // A fold puts no chips in, so it adds no chip move.
    EXPECT_TRUE(table->chipMoves().empty());
    advance(60);
    // 0.76 s after the first reaction, the player's fold in between not counting.
    fold(1);
    EXPECT_EQ(table->reactions().at(1), ClubReaction::irritation);
    // Four of the five seats have folded, which ends the hand without a showdown.
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    ASSERT_EQ(table->chipMoves().size(), 1u) << "a closing fold leaves only the payout";
    EXPECT_TRUE(table->chipMoves().front().isPayout);
    // Seat 2, the big blind, is the only one left and takes the pot without having acted.
    EXPECT_EQ(table->chipMoves().front().seat, 2);
}
