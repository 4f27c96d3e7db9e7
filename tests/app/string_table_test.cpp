/*
 * Checks that character names and deck titles reach the screen through the installed translator.
 * The expected strings are keys in their marked form, so a text that skips the lookup, or is
 * answered by another table, does not match. The first test follows character names through
 * tournament history, standings, the picker, the lobby rules and a practice table; the second does
 * the same for deck looks. The fixture also gives each test its own temporary storage and data
 * folder.
 */
#include "application_state.h"
#include "character_picker_model.h"
#include "club_member.h"
#include "club_text.h"
#include "data_folder.h"
#include "manual_scheduler.h"
#include "marking_translator.h"
#include "observable_tournament_history.h"
#include "poker_card_back_style.h"
#include "poker_card_face_style.h"
#include "poker_tournament_lobby.h"
#include "poker_tournament_standings_model.h"
#include "random_source.h"
#include "recording_live_broadcast.h"
#include "reduce_motion.h"
#include "table_lobby_rules.h"
#include "table_view.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"
#include "wall_clock.h"

#include <gtest/gtest.h>

namespace {

class StringTable : public ::testing::Test {
protected:
    static QString marked(const std::string& key) {
        return MarkingTranslator::marked(QString::fromStdString(key));
    }

    // Installed later, the program's own table would answer its few keys before the marker.
    const bool clubTranslations = (installClubTranslations(), true);
    // Declaration order is initialisation order, so moving this member above clubTranslations
    // would reverse the installation.
    MarkingTranslator translator;
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
};

} // namespace

TEST_F(StringTable, CharacterNamesAreLookedUpInTheOneTable) {
    const ClubMember mira = *ClubMember::withID("mira");

    // The stored name differs from the key, so a pass means that the name came from the id
    // "bot:mira" and not from the record.
    EXPECT_EQ(
        ObservableTournamentHistory::displayName(QStringLiteral("bot:mira"), QStringLiteral("Stored"), true),
        marked(mira.nameResource));

    // A computer's stored name is the name it had at the table, which may be the key itself.
    const PokerTournamentResult::Standing standing{.id = "bot:mira",
                                                   .name = mira.nameResource,
                                                   .isComputer = true,
                                                   .place = 1,
                                                   .stack = 2500,
                                                   .chipsWon = 2000,
                                                   .chipsLost = 0};
    EXPECT_EQ(standingDisplayName(standing), marked(mira.nameResource));

    CharacterPickerModel picker;
    picker.setPickerWidth(1200);
    picker.setPickerHeight(600);
    ASSERT_FALSE(picker.cells().empty());
    const auto& first = picker.cells().front();
    // Comparing front with front also ties the picker's first cell to the first member of the
    // roster.
    const ClubMember& firstMember = ClubMember::roster().front();
    EXPECT_EQ(first.name, marked(firstMember.nameResource));
    EXPECT_EQ(first.description, marked(firstMember.descriptionResource));

    const PokerOnlineTable botsTable = *PokerOnlineTable::withNumber(100);
    const auto opponents = PokerTournamentLobby::botOpponents(std::nullopt, botsTable);
    ASSERT_FALSE(opponents.empty());
    // Only containment is checked, so the order of the names may change freely.
    EXPECT_TRUE(
        TableLobbyRules::botNames(QString(), botsTable).contains(marked(opponents.front().nameResource)));

    ManualScheduler scheduler;
    ObservableTournamentHistory history;
    RecordingLiveBroadcast broadcast;
    ReduceMotion reduceMotion;
    ApplicationState applicationState;
    // Starts from a copy of the shared environment and replaces parts of it with pointers to the
    // locals above. Those locals are declared before the table and so destroyed after it; a table
    // declared earlier would outlive what it points to.
    TableView::Environment environment = TableView::Environment::shared();
    environment.scheduler = &scheduler;
    environment.savedGameFile = DataFolder::filesystemPath(QStringLiteral("current-game.json"));
    environment.tournamentHistory = &history;
    environment.recordRankedResult = [](const PokerRankedPlay::Result&) {};
    environment.liveBroadcast = &broadcast;
    environment.reduceMotion = &reduceMotion;
    environment.applicationState = &applicationState;
    TableView::Inputs inputs;
    inputs.mode = PlayMode::practice;
    inputs.avatar = mira;
    const TableView table(std::move(inputs), environment);
    // Seat 0 is the player under the chosen avatar's name and seat 1 the first opponent; the size
    // check keeps both reads in range.
    ASSERT_GE(table.seatNames().size(), 2U);
    EXPECT_EQ(QString::fromStdString(table.seatNames().front()), marked(mira.nameResource));
    EXPECT_EQ(QString::fromStdString(table.seatNames()[1]), marked(table.opponents().front().nameResource));
}

TEST_F(StringTable, DeckLookTitlesAreLookedUpInTheOneTable) {
    EXPECT_EQ(title(PokerCardFaceStyle::classic), QStringLiteral("[Классика]"));
    EXPECT_TRUE(title(PokerCardBackStyle::burgundy).startsWith(QLatin1Char('[')));
}
