#pragma once

#include "poker_hand.h"

#include <cstddef>
#include <cstdint>

// The chips of an online hand as its seats hold them, for recording results and for checking a hand that
// another peer sent. Sums saturate: such a hand is never trusted.
struct OnlineHandChips {
    // The seat's stack when the hand began: its stack and what it put in, less what it was paid and given
    // back (a missing entry counts as 0).
    static std::int64_t startStack(const PokerHand& hand, std::size_t seat);
    // What the seats held together when the hand began: the table keeps it from hand to hand.
    static std::int64_t tableTotal(const PokerHand& hand);
    // Chips move only between the seats and the middle: nothing is paid or given back while the hand runs,
    // everything put in is once it is complete, and no seat began with less than nothing.
    static bool addUp(const PokerHand& hand);
};
