#pragma once

#include "poker_chip_move.h"
#include "poker_club_motion_layout.h"

#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

// The 3D club's inputs as QML hands them over: C++ values (pokerChipMove, pokerClubMotionLayout and lists
// of them) or plain JavaScript objects and arrays with the same field names.

// null, undefined or an empty value: no layout.
std::optional<PokerClubMotionLayout> motionLayoutFromVariant(const QVariant& value);

// Elements that are neither a move nor an object are left out; missing fields keep their defaults.
std::vector<PokerChipMove> chipMovesFromVariant(const QVariant& value);

// Elements that are not numbers count as 0.
std::vector<std::int64_t> seatStacksFromVariant(const QVariant& value);
