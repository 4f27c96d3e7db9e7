/*
 * Picks up to four computer opponents from the club roster by skipping the player's own character
 * and rotating the rest by the table number.
 */
#include "poker_tournament_lobby.h"

#include <algorithm>
#include <cstddef>

std::vector<ClubMember> PokerTournamentLobby::botOpponents(const std::optional<std::string>& avatarID,
                                                           const PokerOnlineTable& table) {
    std::vector<ClubMember> cast;
    for (const ClubMember& member : ClubMember::roster()) {
        if (!avatarID || member.id != *avatarID) {
            cast.push_back(member);
        }
    }
    const auto count = static_cast<std::int64_t>(std::max<std::size_t>(cast.size(), 1));
    // Adding count before the second remainder keeps the shift non-negative: for -1 and five
    // members, -1 + 5 gives 4.
    const auto shift = static_cast<std::ptrdiff_t>(((table.number % count) + count) % count);
    std::rotate(cast.begin(), cast.begin() + std::min<std::ptrdiff_t>(shift, std::ssize(cast)), cast.end());
    cast.resize(std::min<std::size_t>(cast.size(), 4));
    return cast;
}
