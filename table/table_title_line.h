#pragma once

#include "play_mode.h"
#include "poker_hand.h"

#include <QString>
#include <cstdint>

// The texts of the offline table's top bar.
struct TableTitleLine {
    static QString modeTitle(PlayMode mode);
    // "Раздача N · sb/bb" in plain digits.
    static QString handLine(std::int64_t handNumber, const PokerHand& hand);
    // Compact bars show the chevron alone.
    static QString lobbyLabel(bool compact);
    static QString pauseIcon(bool paused);
    static QString pauseAccessibleName(bool paused);
    // The pause and hint buttons exist for the beginner only.
    static bool hasBeginnerButtons(PlayMode mode) { return mode == PlayMode::beginner; }
};
