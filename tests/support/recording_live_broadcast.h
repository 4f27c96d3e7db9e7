/*
 * Keeps a copy of every update in order of arrival and counts the stops apart from them, so how
 * the two interleaved is not recorded.
 */
#pragma once

#include "table_live_broadcast.h"

#include <vector>

// Remembers what a table sent to its viewers.
class RecordingLiveBroadcast final : public TableLiveBroadcast {
public:
    struct Update {
        std::int64_t tableNumber = 0;
        bool tournament = false;
        std::int64_t round = 0;
        PokerHand hand;
        std::vector<PokerLiveTable::Identity> identities;
        bool matchOver = false;
    };

    void update(std::int64_t tableNumber, bool tournament, std::int64_t round, const PokerHand& hand,
                const std::vector<PokerLiveTable::Identity>& identities, bool matchOver) override {
        // Filled by position, so the fields of Update must stay in the order of these parameters.
        updates.push_back({tableNumber, tournament, round, hand, identities, matchOver});
    }
    void stop() override { ++stops; }

    std::vector<Update> updates;
    int stops = 0;
};
