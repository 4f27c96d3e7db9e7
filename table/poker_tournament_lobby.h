#pragma once

#include "club_member.h"
#include "poker_online_table.h"

#include <optional>
#include <string>
#include <vector>

// The catalogue's computer-players tables as the table screen deals them.
struct PokerTournamentLobby {
    // The four opponents of a catalogue table: the cast without the player's character, rotated left by
    // the table's number, so the same character at the same table always meets the same opponents.
    static std::vector<ClubMember> botOpponents(const std::optional<std::string>& avatarID,
                                                const PokerOnlineTable& table);
};
