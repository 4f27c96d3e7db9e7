#pragma once

#include "poker_hand.h"

#include <string>
#include <vector>

// Finished and running hands built field by field, so a test states exactly the outcome it shows.
inline PokerCard viewCard(std::int64_t rank, PokerSuit suit) {
    return PokerCard{rank, suit};
}

inline PokerSeat viewSeat(int id, std::string name, std::int64_t stack, std::vector<PokerCard> hole = {},
                          bool folded = false) {
    PokerSeat seat;
    seat.id = id;
    seat.name = std::move(name);
    seat.stack = stack;
    seat.holeCards = std::move(hole);
    seat.folded = folded;
    return seat;
}

inline PokerHand completedHand(std::vector<PokerSeat> seats, std::vector<PokerCard> board, bool showdown) {
    PokerHand hand;
    hand.seats = std::move(seats);
    hand.board = std::move(board);
    hand.street = PokerStreet::complete;
    hand.showdown = showdown;
    return hand;
}
