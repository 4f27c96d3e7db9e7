/*
 * Loads three QML views while a marking translator is in place and expects no text that lacks its
 * mark. The translations and the translator are set up before the first scene, and the model
 * outlives the scenes that receive a pointer to it.
 */
#include "club_scene.h"
#include "club_text.h"
#include "marking_translator.h"
#include "poker_tournament_standings_model.h"

#include <QQuickItem>
#include <gtest/gtest.h>

TEST(ClubStringTable, SharedViewsShowTheirTextsThroughTheStringTable) {
    installClubTranslations();
    const MarkingTranslator translator;
    PokerTournamentResult result;
    result.id = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    result.hands = 12;
    result.standings = {{"bot:sofia", "Sofia", true, 1, 2000, 1500, 0},
                        {"7D444840-9DC0-11D1-B245-5FFDCE74FAD2", "Anna", false, 2, 0, 0, 1500}};
    PokerTournamentStandingsModel model;
    // Equals the id of the second standing, so the table holds the player's own row beside a
    // bot's.
    model.setPlayerID(QStringLiteral("7D444840-9DC0-11D1-B245-5FFDCE74FAD2"));
    model.setStorageError(true);
    model.setResult(result);

    const char* scenes[] = {
        R"(PokerDeckSettingsView {})",
        R"(PokerChipLegend {})",
        R"(PokerTournamentStandings { model: standingsModel })",
    };
    for (const char* body : scenes) {
        ClubScene scene({900, 700}, QString::fromUtf8(body),
                        {{QStringLiteral("standingsModel"), QVariant::fromValue<QObject*>(&model)}});
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        // Joining the texts lets a failure print the offending ones, with the view's QML after
        // them.
        EXPECT_EQ(MarkingTranslator::unmarkedTexts(scene.root()).join(" | ").toStdString(), "") << body;
    }
}
