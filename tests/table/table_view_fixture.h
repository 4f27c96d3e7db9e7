/*
 * Builds TableView instances whose time, randomness, storage and outside services are under the
 * test's control. The environment hands a table pointers to the fixture's own members, so a test
 * drives the table through the scheduler and then reads the results from the recorders, the
 * storage or the saved file. Tables made in one test share these services, including the virtual
 * clock and the random sequence.
 */
#pragma once

#include "application_state.h"
#include "inline_saved_game_writer.h"
#include "manual_scheduler.h"
#include "observable_tournament_history.h"
#include "poker_hand_fixtures.h"
#include "recording_live_broadcast.h"
#include "reduce_motion.h"
#include "table_bookkeeping.h"
#include "table_view.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"
#include "wall_clock.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A table on virtual time in a temporary app storage and data folder, with every service recorded.
class TableViewTest : public testing::Test {
protected:
    // The fixed seed makes deals and draws repeatable. The two overrides keep the machine's motion
    // setting and window focus from changing how a table behaves.
    TableViewTest()
        : random(20261221) {
        reduceMotion.setOverride(false);
        applicationState.setOverride(ApplicationState::Phase::active);
    }

    // The pointers are borrowed and the callback captures this, so a table must be destroyed
    // before the fixture.
    TableView::Environment environment() {
        TableView::Environment services;
        services.scheduler = &scheduler;
        services.storage = &storage.storage();
        services.savedGameFile = savedGameFile();
        services.savedGameWriter = &savedGameWriter;
        services.tournamentHistory = &history;
        services.recordRankedResult = [this](const PokerRankedPlay::Result& result) {
            ranked.push_back(result);
        };
        services.liveBroadcast = &broadcast;
        services.reduceMotion = &reduceMotion;
        services.applicationState = &applicationState;
        services.random = &random;
        services.wallClock = &wallClock;
        return services;
    }

    std::unique_ptr<TableView> makeTable(PlayMode mode, std::optional<std::string> avatar = std::nullopt,
                                         std::string name = "Игрок",
                                         std::optional<std::int64_t> tableNumber = std::nullopt,
                                         std::optional<PokerSavedGame> saved = std::nullopt) {
        // Arguments left out keep a plain table: no avatar, no catalogue configuration and no game
        // to resume.
        TableView::Inputs inputs;
        inputs.mode = mode;
        inputs.avatar = avatar ? ClubMember::withID(*avatar) : std::nullopt;
        inputs.playerName = std::move(name);
        if (tableNumber) {
            inputs.tableConfiguration = PokerOnlineTable::withNumber(*tableNumber);
        }
        inputs.savedGame = std::move(saved);
        return std::make_unique<TableView>(std::move(inputs), environment());
    }

    std::filesystem::path savedGameFile() const { return DataFolder::filesystemPath("current-game.json"); }
    // Reads the file back from disk, so a test sees what was really written and not the table's
    // memory. The result is empty when the file cannot be loaded as a game.
    std::optional<PokerSavedGame> savedGame() const { return PokerSavedGame::load(savedGameFile()); }

    // Moves virtual time only, so tests can stop one millisecond before a deadline without really
    // waiting.
    void advance(std::int64_t milliseconds) { scheduler.advance(Scheduler::Duration(milliseconds)); }

    enum class PlayerStep { none, acted, nextHand };
    // The player's step where it has one: a check or a call when it is to act, the next-hand button when
    // it may press it. None: the table's own waits move on.
    static PlayerStep playerStep(TableView& table) {
        // Seat 0 is the player. The options are dereferenced unchecked, which relies on a hand
        // with an actor having options.
        if (table.hand().actor == 0) {
            const PokerOptions options = *table.hand().options();
            table.applyAction(options.canCheck ? PokerAction::check() : PokerAction::call());
            return PlayerStep::acted;
        }
        // A finished hand is not enough: the payout must have ended, and the player must still
        // have a match or tournament to continue.
        if (table.hand().street == PokerStreet::complete && !table.payingOut() && !table.isMatchOver() &&
            !table.isHumanOutOfTournament()) {
            table.startNextHand();
            return PlayerStep::nextHand;
        }
        return PlayerStep::none;
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    // Declared after the temporary data folder, because members are built in declaration order and
    // the path is resolved here.
    InlineSavedGameWriter savedGameWriter{savedGameFile()};
    ManualScheduler scheduler;
    ObservableTournamentHistory history;
    std::vector<PokerRankedPlay::Result> ranked;
    RecordingLiveBroadcast broadcast;
    ReduceMotion reduceMotion;
    ApplicationState applicationState;
    // Shared by table setup and by tests that build their own games, so an extra draw shifts the
    // values that follow.
    SeededRandomSource random;
    ManualWallClock wallClock{std::chrono::system_clock::time_point{std::chrono::seconds(1'800'000'000)}};
};
