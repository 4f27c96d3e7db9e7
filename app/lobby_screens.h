#pragma once

// What fills the window and which of the lobby's overlays lie above it, decided from the lobby's state
// alone on every change: an online match wins over everything, then a chosen play mode shows the table
// screen, otherwise the lobby shows and takes input only while no overlay is open.
struct LobbyScreens {
    enum class MainLayer { onlineTable, tableScreen, lobby };

    struct State {
        bool onlineMatch = false;
        bool modeChosen = false;
        bool showRules = false;
        bool showRankings = false;
        bool showDeckSettings = false;
        bool tableLobbyKindChosen = false;

        bool isOverlayOpen() const;
    };

    // Overlays above the main layer: rules and standings at this height, settings and table lobby below.
    static constexpr int upperOverlayZ = 3;
    static constexpr int lowerOverlayZ = 2;

    MainLayer mainLayer = MainLayer::lobby;
    // Only the lobby layer takes input, and only while no overlay is open.
    bool lobbyTakesInput = true;
    bool rules = false;
    bool standings = false;
    bool settings = false;
    bool tableLobby = false;

    static LobbyScreens choose(const State& state);

    friend bool operator==(const LobbyScreens&, const LobbyScreens&) = default;
};
