#pragma once

#include "poker_hand.h"
#include "poker_live_table.h"
#include "scheduler.h"

#include <cstdint>
#include <memory>
#include <vector>

// Where an offline table sends its state for viewers; tests hand the table a recorder instead.
class TableLiveBroadcast {
public:
    virtual ~TableLiveBroadcast() = default;
    virtual void update(std::int64_t tableNumber, bool tournament, std::int64_t round, const PokerHand& hand,
                        const std::vector<PokerLiveTable::Identity>& identities, bool matchOver) = 0;
    virtual void stop() = 0;
};

// The real broadcast: a live table on the default endpoint with the table's heartbeat, acknowledgement and
// retry times.
class PokerLiveTableBroadcast final : public TableLiveBroadcast {
public:
    explicit PokerLiveTableBroadcast(Scheduler& scheduler);
    void update(std::int64_t tableNumber, bool tournament, std::int64_t round, const PokerHand& hand,
                const std::vector<PokerLiveTable::Identity>& identities, bool matchOver) override;
    void stop() override;

private:
    PokerLiveTable liveTable;
};
