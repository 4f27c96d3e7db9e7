#pragma once

#include "poker_card.h"
#include "poker_hand.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The texts of the hand result card, shown on the felt and in the "Итог раздачи" panel.
struct HandResultModel {
    using Payout = std::pair<int, std::int64_t>;

    // Larger payout first; equal payouts by lower seat.
    static bool winnerOrder(const Payout& first, const Payout& second);
    // The hand's payouts in winner order, at most limit of them.
    static std::vector<Payout> winners(const PokerHand& hand, std::size_t limit);

    static QString resultTitle(const PokerHand& hand);
    static QString potName(std::size_t position);
    static QString potWinnersLine(const PokerHand& hand, std::int64_t amount,
                                  const std::vector<int>& winners);
    static QString potRow(const PokerHand& hand, std::size_t position, const PokerPot& pot);
    // Empty when no bet came back.
    static QString returnedBetsLine(const PokerHand& hand);

    struct RankLine {
        QString text;
        std::vector<PokerCard> cards;
    };
    static RankLine handRankLine(const PokerHand& hand, int seat);

    // The card is compact in a window under 480 points high, whatever its width.
    static bool compactPanel(double windowHeight) { return windowHeight < 480; }
};
