#include "table_blind_schedule.h"

#include <algorithm>

std::int64_t TableBlindSchedule::startingStack(const std::optional<PokerOnlineTable>& table) {
    return table ? table->startingStack : plainStartingStack;
}

std::int64_t TableBlindSchedule::baseSmallBlind(const std::optional<PokerOnlineTable>& table) {
    if (!table) {
        return plainSmallBlind;
    }
    return table->startingStack < 50 ? 1 : table->startingStack / 50;
}

std::int64_t TableBlindSchedule::smallBlind(std::int64_t baseSmallBlind, bool tournament,
                                            std::int64_t handNumber) {
    if (!tournament) {
        return baseSmallBlind;
    }
    const std::int64_t doublings = std::clamp<std::int64_t>((handNumber - 1) / 4, 0, maximumDoublings);
    return baseSmallBlind << doublings;
}

int TableBlindSchedule::nextDealer(int dealer, int seatCount) {
    return seatCount > 0 ? (dealer + 1) % seatCount : 0;
}
