#pragma once

#include "poker_guest_motion_data.h"

class ClubAssetStore;

// The guests' two data assets, read once each on first use and kept for the life of the process; a
// missing or unreadable asset gives an empty map.
const PokerGuestHeadMotionLibrary& loadHeadMotionLibrary();
const PokerGuestMouthLandmarks& loadMouthLandmarks();

// The same reads from any asset store, every call anew.
PokerGuestHeadMotionLibrary readHeadMotionLibrary(const ClubAssetStore& store);
PokerGuestMouthLandmarks readMouthLandmarks(const ClubAssetStore& store);
