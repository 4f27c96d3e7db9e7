#pragma once

#include "poker_saved_game.h"

// Games that pass every check, built card by card from the full deck, for tests to change one thing at a
// time.
namespace savedGameFixture {

// Three seats before the flop, seat 0 to act, the undealt cards still in the deck.
PokerHand handBeforeTheFlop();
// The same three seats at the end: seat 1 folded, seats 0 and 2 showed down, seat 0 won.
PokerHand finishedHand(bool showdown = true);
// A practice game on its third hand with two reviews.
PokerSavedGame practiceGame();
// A tournament game with its running record.
PokerSavedGame tournamentGame();

} // namespace savedGameFixture
