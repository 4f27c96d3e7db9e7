/*
 * Turns a snapshot of the lobby's flags into the layer to draw and its overlays, keeping no state
 * between calls.
 */
#include "lobby_screens.h"

bool LobbyScreens::State::isOverlayOpen() const {
    return showRules || showRankings || tableLobbyKindChosen || showDeckSettings;
}

LobbyScreens LobbyScreens::choose(const State& state) {
    LobbyScreens screens;
    if (state.onlineMatch) {
        screens.mainLayer = MainLayer::onlineTable;
    } else if (state.modeChosen) {
        screens.mainLayer = MainLayer::tableScreen;
    }
    screens.lobbyTakesInput = screens.mainLayer == MainLayer::lobby && !state.isOverlayOpen();
    screens.rules = state.showRules;
    screens.standings = state.showRankings;
    screens.settings = state.showDeckSettings;
    // Unlike the other overlays, the table lobby gives way once a mode or an online match takes
    // the main layer.
    screens.tableLobby = state.tableLobbyKindChosen && !state.modeChosen && !state.onlineMatch;
    return screens;
}
