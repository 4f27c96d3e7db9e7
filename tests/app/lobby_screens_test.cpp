/*
 * Checks the rule that turns the lobby's state into what is on screen. Six flags go into choose(),
 * and a main layer, the lobby's input flag and four overlay flags come out, with no scene or
 * controller involved. The first test runs a table of named cases through it, and the second
 * checks the stacking order of the overlays.
 */
#include "lobby_screens.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Layer = LobbyScreens::MainLayer;

// One case of the table; the name is printed when its result differs.
struct Row {
    std::string name;
    LobbyScreens::State state;
    LobbyScreens expected;
};

LobbyScreens screens(Layer layer, bool lobbyInput, bool rules, bool standings, bool settings,
                     bool tableLobby) {
    // The fields are set by name, so this helper does not depend on the order in which
    // LobbyScreens declares them.
    LobbyScreens result;
    result.mainLayer = layer;
    result.lobbyTakesInput = lobbyInput;
    result.rules = rules;
    result.standings = standings;
    result.settings = settings;
    result.tableLobby = tableLobby;
    return result;
}

// The braces fill State by position. With six flags of one type a changed field order would still
// compile, so this order has to follow the struct's.
LobbyScreens::State state(bool onlineMatch, bool mode, bool rules, bool rankings, bool settings, bool kind) {
    return {onlineMatch, mode, rules, rankings, settings, kind};
}

} // namespace

TEST(LobbyScreens, TheMainLayerAndTheOverlaysFollowTheStateAlone) {
    // The cases fix these rules: a match beats a mode, and either one replaces the lobby. The
    // lobby takes input when it is the main layer and no overlay is open. The table lobby shows
    // over the lobby layer alone, while the standings also stay over an online table.
    const std::vector<Row> rows{
        {"nothing chosen", state(false, false, false, false, false, false),
         screens(Layer::lobby, true, false, false, false, false)},
        {"a mode", state(false, true, false, false, false, false),
         screens(Layer::tableScreen, false, false, false, false, false)},
        {"a match wins over a mode", state(true, true, false, false, false, false),
         screens(Layer::onlineTable, false, false, false, false, false)},
        {"a match alone", state(true, false, false, false, false, false),
         screens(Layer::onlineTable, false, false, false, false, false)},
        {"the rules over the lobby", state(false, false, true, false, false, false),
         screens(Layer::lobby, false, true, false, false, false)},
        {"the settings over the lobby", state(false, false, false, false, true, false),
         screens(Layer::lobby, false, false, false, true, false)},
        {"the table lobby over the lobby", state(false, false, false, false, false, true),
         screens(Layer::lobby, false, false, false, false, true)},
        {"standings above the table lobby", state(false, false, false, true, false, true),
         screens(Layer::lobby, false, false, true, false, true)},
        {"the table lobby hides behind a table screen", state(false, true, false, false, false, true),
         screens(Layer::tableScreen, false, false, false, false, false)},
        {"the table lobby hides behind an online table", state(true, false, false, false, false, true),
         screens(Layer::onlineTable, false, false, false, false, false)},
        {"the standings stay over an online table", state(true, false, false, true, false, true),
         screens(Layer::onlineTable, false, false, true, false, false)},
        {"every overlay at once", state(false, false, true, true, true, true),
         screens(Layer::lobby, false, true, true, true, true)},
    };
    for (const Row& row : rows) {
        // A mismatch does not stop the loop, so one run reports every failing case.
        EXPECT_EQ(LobbyScreens::choose(row.state), row.expected) << row.name;
    }
}

TEST(LobbyScreens, RulesAndStandingsLieAboveSettingsAndTheTableLobby) {
    EXPECT_GT(LobbyScreens::upperOverlayZ, LobbyScreens::lowerOverlayZ);
    // The lower overlays still need a value above 0, the default z of a Qt Quick item, to cover
    // siblings that set none.
    EXPECT_GT(LobbyScreens::lowerOverlayZ, 0);
}
