#pragma once

#include "poker_live_table.h"

#include <vector>

// Hands for the broadcaster's tests: two seats dealt and running, and the same hand folded to the end.
PokerHand runningHand();
PokerHand finishedHand();
std::vector<PokerLiveTable::Identity> twoIdentities();
