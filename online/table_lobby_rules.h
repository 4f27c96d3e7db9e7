#pragma once

#include "poker_online_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The table lobby's decisions and texts, from plain values: which tables it lists, what a typed number
// names, which buttons take clicks, and what every line says.
struct TableLobbyRules {
    // The service state that the buttons depend on.
    struct Service {
        bool signedIn = false;
        bool multiplayerAllowed = false;
        bool searching = false;
    };

    // The catalogue tables of one kind and composition, in catalogue order.
    static std::vector<PokerOnlineTable> listedTables(PokerOnlineTableKind kind,
                                                      PokerOnlineSeatMode composition);
    // The catalogue table a typed number names: trimmed, an optional sign and ASCII digits within 64 bits.
    static std::optional<PokerOnlineTable> typedTableNumber(const QString& text);
    // Restarts the request-count refresh whenever it changes: multiplayer allowed (1 or 0), then the ids.
    static std::vector<std::int64_t> refreshKey(bool multiplayerAllowed,
                                                const std::vector<PokerOnlineTable>& tables);

    static std::int64_t smallBlind(const PokerOnlineTable& table);
    static std::int64_t bigBlind(const PokerOnlineTable& table) { return 2 * smallBlind(table); }

    static bool joinByNumberEnabled(const std::optional<PokerOnlineTable>& typed, const Service& service);
    static bool inviteEnabled(const Service& service);
    static bool seatEnabled(const PokerOnlineTable& table, const Service& service);
    static bool refreshShown(PokerOnlineSeatMode composition, const Service& service);

    // Shown as they are, never looked up.
    static QString headerName(bool signedIn, const QString& displayName);

    static QString titleText(const PokerOnlineTable& table);
    static QString blindsText(const PokerOnlineTable& table);
    static QString stackText(const PokerOnlineTable& table);
    static QString seatsText(PokerOnlineSeatMode mode);
    static QString seatsSymbol(PokerOnlineSeatMode mode);
    // The four computer opponents of a bots table for this avatar, as one list; "" for other tables.
    static QString botNames(const QString& avatar, const PokerOnlineTable& table);
    // "" when no count above 0 is known, and always for a bots table.
    static QString waitingText(const PokerOnlineTable& table, std::optional<int> count);
    static QString searchText(const PokerOnlineTable& table);
    static QString joinIdentifier(const PokerOnlineTable& table);
};
