#pragma once

#include "play_mode.h"
#include "poker_card.h"
#include "poker_hand.h"

#include <QString>
#include <unordered_set>

// The street's name and the pot line in the middle of the felt.
struct BoardPotModel {
    static QString streetTitle(const PokerHand& hand);
    static QString potLine(const PokerHand& hand, bool payingOut);
    // The line turns gold once the hand is over.
    static bool potLineGold(const PokerHand& hand) { return hand.street == PokerStreet::complete; }
    // The 3D club piles no pot once the hand is over: the chips are on their way or awarded.
    static std::int64_t clubPot(const PokerHand& hand);
    // The beginner's emphasised cards: the winners' once the payout has landed, else the player's own
    // while the hint is shown; none outside beginner mode.
    static std::unordered_set<PokerCard> winningCards(const PokerHand& hand, PlayMode mode, bool payingOut,
                                                      bool highlightAdvice);
};
