#pragma once

#include "poker_hand.h"

#include <QString>
#include <cstddef>
#include <vector>

// One settled pot of a finished online hand as its line reads: "Банк 1 · Мира +51 и Вера +50".
struct OnlinePotLine {
    // position counts from 0; seatNames are the shown names of the snapshot's seats, by seat index.
    // A winner index outside the seats (a peer's hand is never trusted) gets no entry, but keeps its
    // place in the split so that the other shares stay as the host paid them.
    static QString text(std::size_t position, const PokerPot& pot, const std::vector<QString>& seatNames);
};
