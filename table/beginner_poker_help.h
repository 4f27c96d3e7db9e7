#pragma once

#include "poker_action.h"
#include "poker_card.h"
#include "poker_hand.h"
#include "poker_rank.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_set>

// The beginner's coaching for one seat: what to do now, and why.
struct BeginnerAdvice {
    QString title;
    QString detail;
    // Absent while the seat may not act.
    std::optional<PokerAction> action;
};

// Pure answers from a hand and a seat index; nothing here keeps state.
struct BeginnerPokerHelp {
    static BeginnerAdvice advice(const PokerHand& hand, std::int64_t seatID);
    // The cards the table emphasises for the seat.
    static std::unordered_set<PokerCard> highlightedCards(const PokerHand& hand, std::int64_t seatID);
    // The name of the seat's current hand; the seat must be one of the hand.
    static QString handLabel(const PokerHand& hand, std::int64_t seatID);
    // The category's title, with the ace-high straight flush named apart.
    static QString displayName(const PokerRank& rank);
};
