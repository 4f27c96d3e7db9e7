#include "table_blind_schedule.h"

#include "poker_tournament.h"

std::int64_t TableBlindSchedule::startingStack(const std::optional<PokerOnlineTable>& table) {
    return table ? table->startingStack : plainStartingStack;
}

std::int64_t TableBlindSchedule::baseSmallBlind(const std::optional<PokerOnlineTable>& table) {
    if (!table) {
        return plainSmallBlind;
    }
    return table->baseSmallBlind();
}

std::int64_t TableBlindSchedule::smallBlind(std::int64_t baseSmallBlind, bool tournament,
                                            std::int64_t handNumber) {
    if (!tournament) {
        return baseSmallBlind;
    }
    return PokerTournament::smallBlind(baseSmallBlind, handNumber);
}

int TableBlindSchedule::nextDealer(int dealer, int seatCount) {
    return seatCount > 0 ? (dealer + 1) % seatCount : 0;
}
