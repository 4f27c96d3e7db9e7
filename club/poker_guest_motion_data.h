#pragma once

#include "poker_guest_gesture.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

// Mouth landmarks of a character's table artwork by character id: (centre x, centre y, half width,
// half height) in fractions of the artwork, which the figure's shader bends with the expression.
using PokerGuestMouthLandmarks = std::map<std::string, std::array<float, 4>, std::less<>>;

// The "poker-head-motion" document: {"joy": [[[x, y], ...], ...], ...} keyed by the reactions' case
// names. Clips with fewer than two points or a point that is not two numbers are dropped; a document of
// any other form gives an empty library.
PokerGuestHeadMotionLibrary parseHeadMotionLibrary(std::string_view document);

// The "poker-mouth-landmarks" document: {"<character id>": [a, b, c, d], ...}. Entries without exactly
// four numbers are dropped; a document of any other form gives an empty map.
PokerGuestMouthLandmarks parseMouthLandmarks(std::string_view document);

// The reaction's case name as the head-motion document spells it ("calm", "joy", ...).
std::string_view caseName(ClubReaction reaction);
