#pragma once

#include "poker_online_table.h"

#include <cstdint>
#include <optional>

// Stakes of an offline table: its starting stack, its base blinds, the tournament schedule that doubles
// the small blind every four hands, and the dealer's move from hand to hand.
struct TableBlindSchedule {
    static constexpr std::int64_t plainStartingStack = 500;
    static constexpr std::int64_t plainSmallBlind = 10;

    // Absent table: a plain table.
    static std::int64_t startingStack(const std::optional<PokerOnlineTable>& table);
    static std::int64_t baseSmallBlind(const std::optional<PokerOnlineTable>& table);
    // The small blind of a hand (numbered from 1); only tournaments raise the blinds.
    static std::int64_t smallBlind(std::int64_t baseSmallBlind, bool tournament, std::int64_t handNumber);
    static std::int64_t bigBlind(std::int64_t smallBlind) { return 2 * smallBlind; }
    // The next hand's dealer: the next seat, whether or not it still has chips.
    static int nextDealer(int dealer, int seatCount);
};
