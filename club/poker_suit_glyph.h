#pragma once

#include "poker_card.h"

#include <QString>

// The sign drawn for a suit on a card face: ♣ ♦ ♥ ♠.
QString glyph(PokerSuit suit);
