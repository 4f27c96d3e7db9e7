#include "table_live_broadcast.h"

#include <chrono>

using namespace std::chrono_literals;

PokerLiveTableBroadcast::PokerLiveTableBroadcast(Scheduler& scheduler)
    : liveTable(std::nullopt, 10s, 5s, 2s, scheduler) {}

void PokerLiveTableBroadcast::update(std::int64_t tableNumber, bool tournament, std::int64_t round,
                                     const PokerHand& hand,
                                     const std::vector<PokerLiveTable::Identity>& identities,
                                     bool matchOver) {
    liveTable.update(tableNumber, tournament, round, hand, identities, matchOver);
}

void PokerLiveTableBroadcast::stop() {
    liveTable.stop();
}
