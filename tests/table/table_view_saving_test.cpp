#include "table_view_fixture.h"

#include <functional>
#include <string>

// A process may die between any two writes. The saved game that holds a finished state goes to disk
// before the records that state implies, and a later start writes those still missing, so the records and
// the resumed game never disagree.
namespace {

class TableSavingTest : public TableViewTest {
protected:
    // A table of the next start, resumed from the file, writing through writer and history.
    std::unique_ptr<TableView> resumedTable(PlayMode mode, SavedGameWriter& writer,
                                            ObservableTournamentHistory& startHistory) {
        TableView::Environment services = environment();
        services.savedGameWriter = &writer;
        services.tournamentHistory = &startHistory;
        TableView::Inputs inputs;
        inputs.mode = mode;
        inputs.savedGame = savedGame();
        return std::make_unique<TableView>(std::move(inputs), std::move(services));
    }

    // The player checks or calls and presses for the next hand; everything else is the table's own waits.
    void playUntil(TableView& table, const std::function<bool()>& done) {
        for (int step = 0; step < 100000 && !done(); ++step) {
            if (playerStep(table) == PlayerStep::none && !scheduler.runNext()) {
                break;
            }
        }
        ASSERT_TRUE(done()) << "the table stopped at hand " << table.handNumber();
    }

    // A tournament played to its end with the writer dying at the save of its result; no record may be
    // written by then.
    std::optional<PokerTournamentResult> tournamentDyingAt(InlineSavedGameWriter::Death death) {
        const auto table = makeTable(PlayMode::tournament, "georgiy");
        table->show();
        savedGameWriter.dieAt(holding(R"("tournamentResult")"), death);
        playUntil(*table, [&] { return table->tournamentResult().has_value(); });
        EXPECT_TRUE(savedGameWriter.dead());
        EXPECT_TRUE(history.history().results().empty());
        EXPECT_TRUE(ranked.empty());
        return table->tournamentResult();
    }

    static InlineSavedGameWriter::Condition holding(std::string member) {
        return [member = std::move(member)](const std::string& encoded) {
            return encoded.find(member) != std::string::npos;
        };
    }

    static void expectSeatsEndAt(const PokerRankedPlay::Result& result, const PokerHand& hand) {
        ASSERT_EQ(result.seats.size(), hand.seats.size());
        for (std::size_t seat = 0; seat < hand.seats.size(); ++seat) {
            EXPECT_EQ(result.seats[seat].endStack, hand.seats[seat].stack) << "seat " << seat;
        }
    }
};

} // namespace

TEST_F(TableSavingTest, ADeathAfterTheFinalSaveLeavesNoRecordAndEveryLaterStartHasTheSameOnce) {
    const std::optional<PokerTournamentResult> standings =
        tournamentDyingAt(InlineSavedGameWriter::Death::afterTheWrite);
    ASSERT_TRUE(standings);
    const std::optional<PokerSavedGame> saved = savedGame();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->tournamentResult, standings);
    for (int start = 1; start <= 2; ++start) {
        InlineSavedGameWriter writer(savedGameFile());
        ObservableTournamentHistory startHistory;
        const auto resumed = resumedTable(PlayMode::tournament, writer, startHistory);
        resumed->show();
        ASSERT_EQ(startHistory.history().results().size(), 1u) << "start " << start;
        EXPECT_EQ(startHistory.history().results().front(), *standings);
        ASSERT_EQ(ranked.size(), 1u) << "start " << start;
        EXPECT_EQ(ranked[0].kind, PokerRankedPlay::Result::Kind::tournament);
        EXPECT_EQ(ranked[0].sessionID, saved->ratingSession);
        EXPECT_EQ(ranked[0].finishedAt, standings->finishedAt);
        expectSeatsEndAt(ranked[0], saved->hand);
    }
}

TEST_F(TableSavingTest, ADeathBeforeTheFinalSaveLeavesNoRecordAndTheReplayRecordsItsOwnEnd) {
    ASSERT_TRUE(tournamentDyingAt(InlineSavedGameWriter::Death::beforeTheWrite));
    ASSERT_TRUE(savedGame());
    ASSERT_FALSE(savedGame()->tournamentResult);

    // The computer players draw anew: whatever the replay ends with is what gets recorded.
    InlineSavedGameWriter writer(savedGameFile());
    ObservableTournamentHistory startHistory;
    const auto resumed = resumedTable(PlayMode::tournament, writer, startHistory);
    resumed->show();
    playUntil(*resumed, [&] { return resumed->tournamentResult().has_value(); });
    const std::optional<PokerSavedGame> saved = savedGame();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->tournamentResult, resumed->tournamentResult());
    ASSERT_EQ(startHistory.history().results().size(), 1u);
    EXPECT_EQ(startHistory.history().results().front(), *saved->tournamentResult);
    ASSERT_EQ(ranked.size(), 1u);
    expectSeatsEndAt(ranked[0], saved->hand);
}

// An accepted upload leaves no file to tell that a hand was recorded: a game resumed at a finished
// hand never offers its result again, or quitting between hands would count the hand twice.
TEST_F(TableSavingTest, APracticeHandRecordedAtItsEndIsNotOfferedAgainWhenTheGameResumesAtIt) {
    auto table = makeTable(PlayMode::practice);
    table->show();
    playUntil(*table, [&] { return table->hand().street == PokerStreet::complete && !table->payingOut(); });
    table.reset();
    ASSERT_EQ(ranked.size(), 1u);
    const std::optional<PokerSavedGame> saved = savedGame();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->hand.street, PokerStreet::complete);
    EXPECT_EQ(ranked[0].number, saved->handNumber);
    expectSeatsEndAt(ranked[0], saved->hand);
    for (int start = 1; start <= 2; ++start) {
        InlineSavedGameWriter writer(savedGameFile());
        const auto resumed = resumedTable(PlayMode::practice, writer, history);
        resumed->show();
        EXPECT_EQ(ranked.size(), 1u) << "start " << start;
    }
}

// The table's own writer works on a thread of its own; what leaves the screen waits for it.
TEST_F(TableSavingTest, HidingLeavingAndGoingAwayFindTheLastStateAndItsRecordsOnDisk) {
    const std::pair<const char*, std::function<void(std::unique_ptr<TableView>&)>> endings[] = {
        {"hidden", [](std::unique_ptr<TableView>& table) { table->hide(); }},
        {"left", [](std::unique_ptr<TableView>& table) { table->leave(); }},
        {"gone", [](std::unique_ptr<TableView>& table) { table.reset(); }},
    };
    for (const auto& [name, end] : endings) {
        std::filesystem::remove(savedGameFile());
        ranked.clear();
        std::optional<PokerSavedGame> onDisk;
        TableView::Environment services = environment();
        services.savedGameWriter = nullptr;
        services.recordRankedResult = [&](const PokerRankedPlay::Result& result) {
            const std::optional<PokerSavedGame> saved = savedGame();
            ASSERT_TRUE(saved) << name;
            EXPECT_EQ(saved->hand.street, PokerStreet::complete) << name;
            EXPECT_EQ(saved->handNumber, result.number) << name;
            ranked.push_back(result);
        };
        TableView::Inputs inputs;
        inputs.mode = PlayMode::practice;
        // The lobby deletes the file right after this.
        inputs.leave = [&] { onDisk = savedGame(); };
        auto table = std::make_unique<TableView>(std::move(inputs), std::move(services));
        table->show();
        playUntil(*table, [&] { return table->hand().street == PokerStreet::complete; });
        const PokerHand last = table->hand();
        const std::int64_t number = table->handNumber();
        end(table);
        if (!onDisk) {
            onDisk = savedGame();
        }
        ASSERT_TRUE(onDisk) << name;
        EXPECT_EQ(onDisk->hand, last) << name;
        ASSERT_EQ(ranked.size(), 1u) << name;
        EXPECT_EQ(ranked[0].number, number) << name;
    }
}
